#pragma once
// A primary view over a whole width × height window, as the overlay draws in.
#include "camera/camera.h"
#include "render/scene_views.h"

inline SceneView WholeWindowView(int width, int height, CameraState& camera, float displayScale) {
    SceneView view;
    view.rect = {0, 0, width, height};
    view.camera = &camera;
    view.primary = true;
    view.displayScale = displayScale;
    return view;
}
