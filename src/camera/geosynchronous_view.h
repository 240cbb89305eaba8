#pragma once
// The camera turning with its target: elevation at the body's axial tilt,
// azimuth following its spin backwards, so the same face stays towards the viewer.

#include "camera/camera.h"

// Overwrites the camera's pitch and yaw from its target body.
void ApplyGeosynchronousView(CameraState& c, const SolarSystem& solarSystem);
