#pragma once
// State of the one render window that other subsystems read.
#include <atomic>

#include "render/overlay.h"
#include "render/scene.h"
#include "render/scene_views.h"
#include "render/world.h"

struct RenderWindowState {
    int clientWidth = 0;
    int clientHeight = 0;
    int maxWidth = 0;   // size of the window when maximised
    int maxHeight = 0;
    bool smallWindow = false;  // created under 200 pixels wide (the saver's preview)
    int hwAccelerated = 0;
    bool iconic = false;
    // What the window's frames step and draw: the bodies, clocks, catalogues
    // and textures. The catalogue loader fills it while the scene runs
    // (StartScene to StopScene).
    World world;
    // What the drawing keeps between frames in the window's rendering context.
    SceneState scene;
    // The views the window's frames draw, and their cameras.
    SceneViews views;
    // The legend and the status line drawn over the primary view.
    OverlayState overlay;
};

extern RenderWindowState renderWindow;
