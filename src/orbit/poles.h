#pragma once
// The bodies' rotation poles: published directions (IAU, J2000 equator) turned
// into the scene, and the frame in which a body, its moons and rings are drawn.

// Julian centuries from J2000 at an orbit clock reading.
double CenturiesFromJ2000(double orbitClock);

// Unit vector of the north pole of body 0 (the Sun) to 9 (Pluto) in scene
// coordinates (x equinox, y ecliptic north, z = -ecliptic Y), t centuries from J2000.
void ScenePole(int body, double t, double pole[3]);

// +1 when body 0 to 9 turns counterclockwise seen from above the pole ScenePole
// gives, -1 when it turns the other way (Venus and Uranus). The body table's
// rotation periods keep the signs of the published display values, which say
// this for Venus only.
int SpinSenseAboutPole(int body);

// Column-major rotation matrix (for glMultMatrixd) that turns the scene's y
// axis onto the body's pole: the body's equator is then its xz plane.
void PoleFrame(int body, double t, double matrix[16]);
