#include "render/overlay.h"

#include <cstdio>

#include "camera/camera.h"
#include "gl.h"
#include "host/render_state.h"
#include "orbit/body_table.h"
#include "settings/settings.h"

OverlayState overlay;

namespace {

constexpr int32_t kFirstOverlayChar = 32;
constexpr int32_t kLastOverlayChar = 128;
constexpr float kLegendCellSize = 32;
constexpr float kTitleCellSize = 64;

void SetFontDescription(FontDescription& font, int32_t height, int32_t weight, uint8_t italic,
                        const char* faceName) {
    font = FontDescription{};
    font.height = height;
    font.weight = weight;
    font.italic = italic;
    std::snprintf(font.faceName, kFaceNameSize, "%s", faceName);
}

// (Re)bakes both fonts for line height L.
void BuildOverlayFonts(int32_t lineHeight) {
    overlay.legendHeight = lineHeight;
    SetFontDescription(overlay.legendLogFont, lineHeight, 400, 0, "Arial Narrow");
    SetFontDescription(overlay.titleLogFont, 2 * lineHeight, 700, 1, "Arial");
    overlay.legendFont.reset();
    overlay.titleFont.reset();
    overlay.legendFont.reset(new GLTextFont);
    overlay.legendFont->Build(&overlay.legendLogFont, kFirstOverlayChar, kLastOverlayChar, kLegendCellSize,
                              GL_NEAREST);
    overlay.titleFont.reset(new GLTextFont);
    overlay.titleFont->Build(&overlay.titleLogFont, kFirstOverlayChar, kLastOverlayChar, kTitleCellSize,
                             GL_NEAREST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void InitOverlay() {
    overlay.fontsLegendSize = settings.legendsize;
    BuildOverlayFonts(static_cast<int32_t>(settings.legendsize));
    overlay.rateStart = overlay.now();
}

void ResizeOverlay(int32_t width, int32_t height) {
    overlay.overlayWidth = width;
    overlay.overlayHeight = height;
    overlay.fontsLegendSize = settings.legendsize;
    BuildOverlayFonts(LegendHeightFor(settings.legendsize, height, renderWindow.maxHeight));
}

void DrawOverlay() {
    if (!overlay.legendFont || !overlay.titleFont) return;
    // Fonts are baked only on a change, never per frame.
    if (settings.legendsize != overlay.fontsLegendSize) ResizeOverlay(overlay.overlayWidth, overlay.overlayHeight);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, overlay.overlayWidth, overlay.overlayHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glColor3ub(255, 255, 255);
    glEnable(GL_BLEND);
    if (overlay.showStatus) {
        overlay.legendFont->DrawString(1, static_cast<float>(renderWindow.clientHeight - overlay.legendHeight), 1,
                                       overlay.statusText);
    }
    if (settings.showlegend != 0) DrawLegend(camera.targetBody);

    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    UpdateFrameRate();
}

void DrawLegendFor(const Planet& body, int32_t index, float cameraDistance, float approachFactor) {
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

void DrawLegend(int32_t bodyIndex) {
    if (bodyIndex < 0 || bodyIndex >= kBodyCount) return;
    DrawLegendFor(solarSystem.bodies[bodyIndex], bodyIndex, camera.cameraDistance, camera.approachFactor);
}

void ShutdownOverlay() {
    overlay.legendFont.reset();
    overlay.titleFont.reset();
}
