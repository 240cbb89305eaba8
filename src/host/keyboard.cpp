#include "host/keyboard.h"

#include "host/loader_thread.h"
#include "orbit/body_table.h"
#include "orbit/orbit_layout.h"
#include "settings/settings.h"

KeyboardState keyboard;

namespace {

constexpr double kRateStep = 0.2;

// One press towards `direction` (+1 or -1): a rate running the other way stops,
// otherwise it grows by one step.
void StepRate(float& rate, int direction) {
    if (rate * direction < 0) {
        rate = 0;
        keyboard.keyMotionCount -= 1;
    } else {
        rate = static_cast<float>(static_cast<double>(rate) + direction * kRateStep);
        keyboard.keyMotionCount += 1;
    }
}

// value + delta, kept within [low, high]; true when the value changed.
template <typename T>
bool StepSetting(T& value, int delta, T low, T high) {
    long long next = static_cast<long long>(value) + delta;
    if (next < static_cast<long long>(low)) next = low;
    if (next > static_cast<long long>(high)) next = high;
    const bool changed = next != static_cast<long long>(value);
    value = static_cast<T>(next);
    return changed;
}

// A step of a setting that shapes the planets' layout, then applyLayout; the
// comets and asteroids follow the planets when the value changed.
template <typename T>
void StepLayoutSetting(World& world, T& value, int delta, T low, T high,
                       void (*applyLayout)(SolarSystem&, const Settings&)) {
    const bool changed = StepSetting(value, delta, low, high);
    applyLayout(world.solarSystem, settings);
    if (changed) RelayCatalogueOrbits(world);
}

}  // namespace

bool HandleKeyDown(World& world, int virtualKey) {
    switch (virtualKey) {
        case kVkPause:
            settings.paused = settings.paused ? 0 : 1;
            keyboard = KeyboardState{};
            return true;
        case kVkPrior:
            StepLayoutSetting<uint32_t>(world, settings.distortorbits, +1, 0, 100, LayOutOrbits);
            return true;
        case kVkNext:
            StepLayoutSetting<uint32_t>(world, settings.distortorbits, -1, 0, 100, LayOutOrbits);
            return true;
        case kVkEnd:
            StepRate(keyboard.cameraAdvanceRate, -1);
            return true;
        case kVkHome:
            StepRate(keyboard.cameraAdvanceRate, +1);
            return true;
        case kVkLeft:
            StepRate(keyboard.cameraYawRate, +1);
            return true;
        case kVkUp:
            StepRate(keyboard.cameraPitchRate, +1);
            return true;
        case kVkRight:
            StepRate(keyboard.cameraYawRate, -1);
            return true;
        case kVkDown:
            StepRate(keyboard.cameraPitchRate, -1);
            return true;
        case kVkMultiply:
            StepLayoutSetting<uint32_t>(world, settings.distortplanets, +1, 1, 100, UpdateDisplayRadii);
            return true;
        case kVkAdd:
            StepLayoutSetting<int32_t>(world, settings.planetsize, +1, 1, 100, UpdateDisplayRadii);
            return true;
        case kVkSubtract:
            StepLayoutSetting<int32_t>(world, settings.planetsize, -1, 1, 100, UpdateDisplayRadii);
            return true;
        case kVkDivide:
            StepLayoutSetting<uint32_t>(world, settings.distortplanets, -1, 1, 100, UpdateDisplayRadii);
            return true;
        default:
            return false;
    }
}
