#include "camera/geosynchronous_view.h"

#include "orbit/body_table.h"

void ApplyGeosynchronousView(CameraState& c, const SolarSystem& solarSystem) {
    // spinAngle is the one the previous frame's step wrote (spins are stepped
    // after the cameras), so the view lags the drawn spin by a frame.
    const Planet& target = solarSystem.bodies[c.targetBody];
    c.cameraPitch = target.tilt;
    c.cameraYaw = -target.spinAngle;
}
