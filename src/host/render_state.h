#pragma once
// The root record of one render window: what its frames need besides the
// world. Each program's entry owns one (app_x11.cpp's main; on Windows the
// render window itself, from its creation to its destruction) and hands it to
// the calls of host/frame_loop.h.
#include <atomic>

#include "camera/key_rates.h"
#include "host/loader_thread.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "render/scene_views.h"
#include "render/world.h"
#include "settings/settings.h"

struct RenderWindowState {
    int clientWidth = 0;
    int clientHeight = 0;
    int maxWidth = 0;   // size of the window when maximised
    int maxHeight = 0;
    bool smallWindow = false;  // created under 200 pixels wide: the display mode is left alone
    int hwAccelerated = 0;
    bool iconic = false;
    // The live settings: read from the store by the program's entry before
    // the window opens, changed only by the keys and the settings sheet, read
    // by every frame.
    Settings settings{};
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
    // The camera rates the keys drive.
    KeyboardState keys;
    // Raised by the settings sheet on every change it makes to the live
    // record; the next frame takes it and applies the light settings.
    std::atomic<bool> settingsChanged{false};
    // Last, so that it goes first: its thread is stopped and joined before
    // anything it may still reach goes away.
    CatalogueLoader loader;
};
