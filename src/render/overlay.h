#pragma once
// Text over the 3D scene in window pixels: the status line (frame rate, a
// waiting mark or the pause notice) in the bottom-left corner and the legend of
// facts about the body the camera visits in the top-left corner.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "camera/camera.h"
#include "orbit/planet.h"
#include "render/font_description.h"
#include "render/scene_views.h"
#include "render/text_label.h"
#include "settings/settings.h"

constexpr int kStatusTextSize = 32;
constexpr int kLegendLineSize = 1024;
constexpr int kLegendLastLine = 10;
// Frames counted between two frame-rate measurements, plus the measuring one.
constexpr int32_t kFramesPerMeasurement = 100;

struct OverlayState {
    int32_t legendHeight = 0;  // L: legend font height, half the title's, line spacing
    // The legendsize the fonts were baked for; a frame that finds another one
    // (the settings sheet applied a new size) bakes them again.
    uint32_t fontsLegendSize = 0;
    // The view's DPI / 96 they were baked for: legendsize is the size at 96 DPI.
    float fontsScale = 1.0f;
    FontDescription legendLogFont;
    FontDescription titleLogFont;
    std::unique_ptr<GLTextFont> legendFont;
    std::unique_ptr<GLTextFont> titleFont;
    int32_t overlayWidth = 0, overlayHeight = 0;
    int32_t overlayMaxHeight = 0;  // the window's height when maximised, as last resized
    char statusText[kStatusTextSize] = "";
    float framesPerSecond = -1;  // negative: nothing measured yet
    int32_t frameCounter = 0;
    // The status line is always shown in the programs' own windows; as an
    // xscreensaver hack only when asked for (-fps).
    bool showStatus = true;
    // In the saver modes the status line and the legend drift slowly, so an
    // OLED panel never shows them on the same pixels for hours.
    bool drifts = false;
    std::chrono::steady_clock::time_point driftStart{};
    std::chrono::steady_clock::time_point rateStart{};
    // The clock the frame rate is measured with; tests put their own here.
    std::chrono::steady_clock::time_point (*now)() = std::chrono::steady_clock::now;
};

// The entry points bind the settings record and the primary view once and pass
// them down. With the OpenGL context current.
void InitOverlay(OverlayState& overlay, const Settings& s);
// The primary view's size, and the height of the window when maximised (a
// preview under 200 pixels scales the legend by it).
void ResizeOverlay(OverlayState& overlay, const Settings& s, int32_t width, int32_t height, int32_t maxHeight);
// The status line and the legend in the corners of `view`, as its camera sees
// the scene; re-bakes the fonts first when legendsize or the view's display
// scale changed since they were baked.
void DrawOverlay(OverlayState& overlay, const SolarSystem& solarSystem, const Settings& s, const SceneView& view);
void ShutdownOverlay(OverlayState& overlay);
// The legend of the body camera c visits, seen from c.
void DrawLegend(const OverlayState& overlay, const SolarSystem& solarSystem, const CameraState& c);
// The legend of body number index seen from cameraDistance; drawn only when
// approachFactor is close enough to 1.
void DrawLegendFor(const OverlayState& overlay, const Planet& body, int32_t index, float cameraDistance, float approachFactor);

// Counts a frame and sets statusText: "..." until the first measurement, the
// rate every 101st frame, "PAUSED" while paused.
void UpdateFrameRate(OverlayState& overlay, const Settings& s);

// L for a window height: legendsize, scaled to a preview window under 200 pixels
// high, limited so 24 lines fit, at least 1.
int32_t LegendHeightFor(uint32_t legendsize, int32_t height, int32_t maxHeight);

// How far in from their corners the status line and the legend have drifted
// after `seconds`: each axis swings between 0 and 4 pixels (at 96 DPI, more at
// displayScale) and back, x over 7 minutes and y over 11, so the path takes
// over an hour to repeat and never leaves the corner.
struct OverlayOffset {
    int32_t x = 0, y = 0;
};
OverlayOffset OverlayDrift(double seconds, float displayScale);

// The legend colour's grey level for the tour's approach factor; 0 hides the
// legend. It shows in the nearest quarter of the approach, black to white.
float LegendBrightness(float approachFactor);

// Legend line 2 to kLegendLastLine of body number index; false when that body
// has no such line (the Sun has no orbit lines). The title, line 0, is the name.
bool FormatLegendLine(int line, const Planet& body, int32_t index, float cameraDistance, char* buffer,
                      size_t size);
