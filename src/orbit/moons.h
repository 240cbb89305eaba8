#pragma once
// The moons: sizes and orbit radii derived from their true values, and their
// drawing in their planet's frame.

// Sets every moon's displayRadius, orbitRadius and semiMajorAxis from its
// true radius and distance and samples its orbit. Gives the same result
// however often it runs.
void LayOutMoons();

// Moves and draws the moons of one body with their trails and clock hands.
// The matrix must be at the body's centre, rotated by its tilt.
void DrawMoons(int bodyIndex);
