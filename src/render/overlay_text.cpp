// The overlay's texts and numbers, kept apart from the drawing.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "render/display_scale.h"
#include "render/overlay.h"

int32_t LegendHeightFor(uint32_t legendsize, int32_t height, int32_t maxHeight, bool preview) {
    uint32_t lineHeight = legendsize;
    if (preview && maxHeight != 0) {
        lineHeight = legendsize * static_cast<uint32_t>(height) / static_cast<uint32_t>(maxHeight);
    }
    int32_t result = static_cast<int32_t>(lineHeight);
    // Keeps 24 lines within the height: at 480 pixels a size of 24 would need 576, so it becomes
    // 480 / 24 = 20. Under 24 pixels the division gives 0, which the next line raises to 1.
    if (result * 24 > height) result = height / 24;
    if (result < 1) result = 1;
    return result;
}

OverlayOffset OverlayDrift(double seconds, float displayScale) {
    constexpr double kTwoPi = 6.283185307179586;
    constexpr double kSecondsX = 7 * 60, kSecondsY = 11 * 60;
    constexpr int32_t kReachAt96 = 4;
    // Written as a negated comparison so that NaN is caught as well as zero and negative times;
    // infinity needs its own test. Each of these gives no drift.
    if (!(seconds > 0) || !std::isfinite(seconds)) return {};
    const double reach = ScaledPixels(kReachAt96, displayScale);
    // From 0 out to the reach and back over each period.
    const auto swing = [&](double period) {
        // Taking the remainder first keeps the angle within one turn, so the cosine stays accurate
        // however long the program runs.
        const double phase = kTwoPi * std::fmod(seconds, period) / period;
        return static_cast<int32_t>(std::lround(reach * (1 - std::cos(phase)) / 2));
    };
    // The cosine starts and ends each period at offset 0 with no jump. With a reach of 4, after
    // 210 seconds x is half way through its 420 and stands at 4, while y is 210 / 660 of a turn
    // along and rounds from 2.83 to 3.
    return {swing(kSecondsX), swing(kSecondsY)};
}

float LegendBrightness(float approachFactor) {
    // Maps 0.75 to 0 and 1 to 1, so a factor of 0.9 gives 0.6. Smaller factors turn negative, and
    // 0 gives -3.
    const float brightness = 4 * approachFactor - 3;
    const int level = static_cast<int>(brightness * 255);
    // A grey that would truncate to level 0 of 255 counts as hidden, so DrawLegendFor skips the
    // text instead of drawing it black.
    return level < 1 ? 0.0f : brightness;
}

namespace {
const char* OrdinalSuffix(int32_t n) {
    switch (n) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}
}  // namespace

bool FormatLegendLine(int line, const Planet& body, int32_t index, float cameraDistance, char* buffer,
                      size_t size) {
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    const double rotation = body.rotationPeriod;
    if (line >= 6 && !(body.period > 0)) return false;
    switch (line) {
        case 2:
            std::snprintf(buffer, size, "%7.0lf km Equatorial Diameter (rendered as %2.4lf AUs radius)",
                          double(body.radius) * 2, double(body.displayRadius));
            return true;
        case 3:
            std::snprintf(buffer, size, "%5.2lf Earth days Equatorial Rotation (%0.0lf hr)", rotation,
                          rotation * 24);
            return true;
        case 4:
            std::snprintf(buffer, size, "%8.1f million kilometers from the camera ( %2.2lf AUs )",
                          double(cameraDistance) * 159, double(cameraDistance));
            return true;
        case 5:
            std::snprintf(buffer, size, "Inclination: %8.1lf degrees", double(body.tilt));
            return true;
        case 6:
            // The body number itself serves as the planet's place, so index 3 reads "3rd planet
            // from the Sun".
            std::snprintf(buffer, size, "%d%s planet from the Sun", static_cast<int>(index),
                          OrdinalSuffix(index));
            return true;
        case 7:
            std::snprintf(buffer, size, "%8.0f million kilometers from the sun ( %2.1lf AUs )",
                          double(body.distance) * 159, double(body.distance));
            return true;
        case 8:
            // The period is held in years: 1.88 prints as 687 days and 1.9 years.
            std::snprintf(buffer, size, "%5.0f Earth days in %s's year ( %3.1f years )",
                          double(body.period) * 365.25, body.name.c_str(), double(body.period));
            return true;
        case 9:
            std::snprintf(buffer, size, "Sidereal Period: %3.1lf [Earth] days  ( %0.1f hours )",
                          std::fabs(rotation), std::fabs(rotation) * 23.93);
            return true;
        case 10:
            // Dividing by the radians in a degree gives degrees: 0.1222 becomes 7.0.
            std::snprintf(buffer, size, "Orbital Inclination: %3.1lf degrees",
                          double(body.inclination) / kRadiansPerDegree);
            return true;
        default:
            return false;
    }
}

void UpdateFrameRate(OverlayState& overlay, const Settings& s) {
    if (s.paused != 0) {
        overlay.frameCounter = kFramesPerMeasurement;
        overlay.framesPerSecond = -1;
        std::snprintf(overlay.statusText, sizeof overlay.statusText, "PAUSED");
        return;
    }
    overlay.frameCounter += 1;
    if (overlay.frameCounter <= kFramesPerMeasurement) {
        // Only a negative rate, meaning nothing measured, shows the dots; otherwise the last
        // measured text stays up while frames are counted.
        if (overlay.framesPerSecond < 0) std::snprintf(overlay.statusText, sizeof overlay.statusText, "...");
        return;
    }
    const auto now = overlay.now();
    const float seconds = std::chrono::duration<float>(now - overlay.rateStart).count();
    // The counter is 101 here, as the measuring frame was added above: 101 frames in 2 seconds
    // give 50.5 fps.
    overlay.framesPerSecond = static_cast<float>(overlay.frameCounter) / seconds;
    std::snprintf(overlay.statusText, sizeof overlay.statusText, "%0.1f fps", double(overlay.framesPerSecond));
    overlay.frameCounter = 0;
    // Reuses the time read above, so the next interval begins exactly where this one ended.
    overlay.rateStart = now;
}
