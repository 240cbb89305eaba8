#pragma once
// Line figures: circles in the xy plane, wire spheres about the z axis.
#include "orbit/planet.h"
#include "settings/settings.h"

// A circle of 360 segments in solid mode, 96 otherwise; the last segment is left open.
void DrawRingCircle(const Settings& s, double radius);

// 180 dashes of 1° with 1° gaps.
void DrawDashedCircle(double radius);

// `slices` meridians from pole to pole and `stacks` − 1 parallels, poles on z.
void DrawWireSphere(double radius, int slices, int stacks);

// The body's wire sphere, a little outside its solid one, with its three axes,
// as fine as polysides asks.
void DrawWireBody(const Settings& s, const Planet& body);
