#include "host/keyboard.h"

#include "orbit/body_table.h"
#include "orbit/orbit_layout.h"

namespace {

constexpr double kRateStep = 0.2;

// One press towards `direction` (+1 or -1): a rate running the other way stops,
// otherwise it grows by one step.
// `rate` is one of the rates of `keys`.
void StepRate(KeyboardState& keys, float& rate, int direction) {
    if (rate * direction < 0) {
        rate = 0;
        keys.keyMotionCount -= 1;
    } else {
        rate = static_cast<float>(static_cast<double>(rate) + direction * kRateStep);
        keys.keyMotionCount += 1;
    }
}

// value + delta, kept within [low, high]; true when the value changed.
template <typename T>
bool StepSetting(T& value, int delta, T low, T high) {
    // Widened so that an unsigned 0 with delta -1 becomes -1 and is clamped to low, instead of
    // wrapping to 4294967295.
    long long next = static_cast<long long>(value) + delta;
    if (next < static_cast<long long>(low)) next = low;
    if (next > static_cast<long long>(high)) next = high;
    // Compared after clamping: a step up from 100 with high 100 counts as no change.
    const bool changed = next != static_cast<long long>(value);
    value = static_cast<T>(next);
    return changed;
}

// A step of `value`, a field of `settings` that shapes the planets' layout,
// then applyLayout; the comets and asteroids follow the planets when the value
// changed.
template <typename T>
void StepLayoutSetting(Settings& settings, World& world, CatalogueLoader& loader, T& value, int delta, T low,
                       T high, void (*applyLayout)(SolarSystem&, const Settings&)) {
    const bool changed = StepSetting(value, delta, low, high);
    applyLayout(world.solarSystem, settings);
    if (changed) RelayCatalogueOrbits(loader, world, settings);
}

}  // namespace

bool HandleKeyDown(int virtualKey, Settings& settings, World& world, KeyboardState& keys, CatalogueLoader& loader) {
    switch (virtualKey) {
        case kVkPause:
            settings.paused = settings.paused ? 0 : 1;
            keys = KeyboardState{};
            return true;
        case kVkPrior:
            StepLayoutSetting<uint32_t>(settings, world, loader, settings.distortorbits, +1, 0, 100, LayOutOrbits);
            return true;
        case kVkNext:
            StepLayoutSetting<uint32_t>(settings, world, loader, settings.distortorbits, -1, 0, 100, LayOutOrbits);
            return true;
        case kVkEnd:
            StepRate(keys, keys.cameraAdvanceRate, -1);
            return true;
        case kVkHome:
            StepRate(keys, keys.cameraAdvanceRate, +1);
            return true;
        case kVkLeft:
            StepRate(keys, keys.cameraYawRate, +1);
            return true;
        case kVkUp:
            StepRate(keys, keys.cameraPitchRate, +1);
            return true;
        case kVkRight:
            StepRate(keys, keys.cameraYawRate, -1);
            return true;
        case kVkDown:
            StepRate(keys, keys.cameraPitchRate, -1);
            return true;
        case kVkMultiply:
            StepLayoutSetting<uint32_t>(settings, world, loader, settings.distortplanets, +1, 1, 100,
                                        UpdateDisplayRadii);
            return true;
        case kVkAdd:
            StepLayoutSetting<int32_t>(settings, world, loader, settings.planetsize, +1, 1, 100, UpdateDisplayRadii);
            return true;
        case kVkSubtract:
            StepLayoutSetting<int32_t>(settings, world, loader, settings.planetsize, -1, 1, 100, UpdateDisplayRadii);
            return true;
        case kVkDivide:
            StepLayoutSetting<uint32_t>(settings, world, loader, settings.distortplanets, -1, 1, 100,
                                        UpdateDisplayRadii);
            return true;
        default:
            return false;
    }
}
