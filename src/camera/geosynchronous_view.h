#pragma once
// The camera turning with its target: elevation at the body's axial tilt,
// azimuth following its spin backwards, so the same face stays towards the viewer.

// Overwrites camera.cameraPitch and camera.cameraYaw from camera.targetBody.
void ApplyGeosynchronousView();
