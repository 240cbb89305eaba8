#include "host/keyboard.h"

#include "orbit/body_table.h"
#include "orbit/orbit_layout.h"
#include "settings/settings.h"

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

// value + delta, kept within [low, high].
template <typename T>
void StepSetting(T& value, int delta, T low, T high) {
    long long next = static_cast<long long>(value) + delta;
    if (next < static_cast<long long>(low)) next = low;
    if (next > static_cast<long long>(high)) next = high;
    value = static_cast<T>(next);
}

}  // namespace

bool HandleKeyDown(int virtualKey) {
    switch (virtualKey) {
        case kVkPause:
            settings.paused = settings.paused ? 0 : 1;
            keyboard = KeyboardState{};
            return true;
        case kVkPrior:
            StepSetting<uint32_t>(settings.distortorbits, +1, 0, 100);
            LayOutOrbits();
            return true;
        case kVkNext:
            StepSetting<uint32_t>(settings.distortorbits, -1, 0, 100);
            LayOutOrbits();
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
            StepSetting<uint32_t>(settings.distortplanets, +1, 1, 100);
            UpdateDisplayRadii();
            return true;
        case kVkAdd:
            StepSetting<int32_t>(settings.planetsize, +1, 1, 100);
            UpdateDisplayRadii();
            return true;
        case kVkSubtract:
            StepSetting<int32_t>(settings.planetsize, -1, 1, 100);
            UpdateDisplayRadii();
            return true;
        case kVkDivide:
            StepSetting<uint32_t>(settings.distortplanets, -1, 1, 100);
            UpdateDisplayRadii();
            return true;
        default:
            return false;
    }
}
