#include "camera/geosynchronous_view.h"

#include "camera/camera.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/scene.h"

void ApplyGeosynchronousView() {
    // spinAngle is the one the body pass wrote last frame, so the view lags the
    // drawn spin by a frame.
    const Planet& target = solarSystem.bodies[camera.targetBody];
    camera.cameraPitch = target.tilt;
    camera.cameraYaw = -target.spinAngle;
}
