/*
 * Draws a status text and the facts about the visited body as flat text over the scene, with two
 * baked fonts held in OverlayState. InitOverlay comes first, baking the fonts and starting the
 * clocks; ResizeOverlay then supplies the view size on which the projection and the font height
 * depend. DrawOverlay bakes again if the wanted size or scale differs from the recorded one, draws
 * in pixels with y downward, and counts the frame last, so a new status text shows one frame
 * later.
 */
#include "render/overlay.h"

#include <cstdio>

#include "gl.h"
#include "orbit/body_table.h"
#include "render/display_scale.h"
#include "render/scene.h"

namespace {

constexpr int32_t kFirstOverlayChar = 32;
constexpr int32_t kLastOverlayChar = 128;
constexpr float kLegendCellSize = 32;
// Twice the legend's cell, as title glyphs are baked at twice the legend's height.
constexpr float kTitleCellSize = 64;

void SetFontDescription(FontDescription& font, int32_t height, int32_t weight, uint8_t italic,
                        const char* faceName) {
    // Clears what an earlier bake left, so fields not set below go back to their defaults. A face
    // name too long for the record is cut and still terminated.
    font = FontDescription{};
    font.height = height;
    font.weight = weight;
    font.italic = italic;
    std::snprintf(font.faceName, kFaceNameSize, "%s", faceName);
}

// (Re)bakes both fonts for line height L.
void BuildOverlayFonts(OverlayState& overlay, int32_t lineHeight) {
    overlay.legendHeight = lineHeight;
    SetFontDescription(overlay.legendLogFont, lineHeight, 400, 0, "Arial Narrow");
    SetFontDescription(overlay.titleLogFont, 2 * lineHeight, 700, 1, "Arial");
    // Both old fonts are released before either new one is made, so old and new are not held at
    // once.
    overlay.legendFont.reset();
    overlay.titleFont.reset();
    overlay.legendFont.reset(new GLTextFont);
    overlay.legendFont->Build(&overlay.legendLogFont, kFirstOverlayChar, kLastOverlayChar, kLegendCellSize,
                              GL_NEAREST);
    overlay.titleFont.reset(new GLTextFont);
    overlay.titleFont->Build(&overlay.titleLogFont, kFirstOverlayChar, kLastOverlayChar, kTitleCellSize,
                             GL_NEAREST);
    // DrawOverlay enables blending but sets no blend function itself; it draws with whatever is
    // current, which this file sets only here.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Both fonts for legendsize (at 96 DPI) at the overlay's current size and `scale`.
void BakeFontsFor(OverlayState& overlay, uint32_t legendsize, float scale) {
    // Records the size asked for, not the height that results. DrawOverlay compares against these
    // two, so a limited height does not cause a bake every frame.
    overlay.fontsLegendSize = legendsize;
    overlay.fontsScale = scale;
    const int32_t scaled = ScaledPixels(static_cast<int32_t>(legendsize), scale);
    BuildOverlayFonts(overlay, LegendHeightFor(static_cast<uint32_t>(scaled), overlay.overlayHeight, overlay.overlayMaxHeight));
}

}  // namespace

void InitOverlay(OverlayState& overlay, const Settings& s) {
    overlay.fontsLegendSize = s.legendsize;
    overlay.fontsScale = 1.0f;  // as baked here; the first frame at another scale bakes again
    // The view size is not known yet, so legendsize is used as it is; with overlayHeight still 0,
    // LegendHeightFor would come down to 1.
    BuildOverlayFonts(overlay, static_cast<int32_t>(s.legendsize));
    overlay.rateStart = overlay.now();
    overlay.driftStart = overlay.rateStart;
}

void ResizeOverlay(OverlayState& overlay, const Settings& s, int32_t width, int32_t height, int32_t maxHeight) {
    // The sizes must be stored before the bake, which reads them. The scale stays that of the last
    // bake until DrawOverlay sees another.
    overlay.overlayWidth = width;
    overlay.overlayHeight = height;
    overlay.overlayMaxHeight = maxHeight;
    BakeFontsFor(overlay, s.legendsize, overlay.fontsScale);
}

void DrawOverlay(OverlayState& overlay, const SolarSystem& solarSystem, const Settings& s, const SceneView& view) {
    // Without fonts, before InitOverlay or after ShutdownOverlay, the frame is not counted either.
    if (!overlay.legendFont || !overlay.titleFont) return;
    // Fonts are baked only on a change, never per frame.
    if (s.legendsize != overlay.fontsLegendSize || view.displayScale != overlay.fontsScale) {
        BakeFontsFor(overlay, s.legendsize, view.displayScale);
    }
    // The view's top-left and bottom-left corners.
    glViewport(view.rect.x, view.rect.y, view.rect.width, view.rect.height);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom is the height and top is 0, so y grows downward from the top-left corner and text is
    // placed in pixels.
    glOrtho(0, overlay.overlayWidth, overlay.overlayHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    OverlayOffset drift;
    if (overlay.drifts) {
        drift = OverlayDrift(std::chrono::duration<double>(overlay.now() - overlay.driftStart).count(),
                             view.displayScale);
    }
    glColor3ub(255, 255, 255);
    glEnable(GL_BLEND);
    if (overlay.showStatus) {
        // Up and right, away from the bottom-left corner.
        overlay.legendFont->DrawString(static_cast<float>(1 + drift.x),
                                       static_cast<float>(overlay.overlayHeight - overlay.legendHeight - drift.y), 1,
                                       overlay.statusText);
    }
    // Comes after the status line because the translation would move that too; the glPopMatrix
    // below undoes it.
    if (s.showlegend != 0) {
        // Down and right, away from the top-left corner.
        glTranslatef(static_cast<float>(drift.x), static_cast<float>(drift.y), 0);
        DrawLegend(overlay, solarSystem, *view.camera);
    }

    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    UpdateFrameRate(overlay, s);
}

void DrawLegendFor(const OverlayState& overlay, const Planet& body, int32_t index, float cameraDistance, float approachFactor) {
    const float brightness = LegendBrightness(approachFactor);
    if (brightness <= 0) return;
    glColor3f(brightness, brightness, brightness);
    const float x = static_cast<float>(overlay.legendHeight / 2);
    overlay.titleFont->DrawString(x, 0, 1, body.name.c_str());
    char line[kLegendLineSize];
    for (int k = 2; k <= kLegendLastLine; ++k) {
        if (!FormatLegendLine(k, body, index, cameraDistance, line, sizeof line)) continue;
        overlay.legendFont->DrawString(x, static_cast<float>(k * overlay.legendHeight), 1, line);
    }
}

void DrawLegend(const OverlayState& overlay, const SolarSystem& solarSystem, const CameraState& c) {
    const int32_t index = c.targetBody;
    // Guards the bodies array: a camera with no body in range as its target gets no legend.
    if (index < 0 || index >= kBodyCount) return;
    DrawLegendFor(overlay, solarSystem.bodies[index], index, c.cameraDistance, c.approachFactor);
}

void ShutdownOverlay(OverlayState& overlay) {
    overlay.legendFont.reset();
    overlay.titleFont.reset();
}
