/*
 * Notes the time of a check and the program version in the settings store, then hands over to the
 * external updater. Offline, it stops before it writes anything. The clock is read once, so the
 * stored time and the logged stamp agree.
 */
#include "update/update_check.h"

#include <stdexcept>

#include "debug_log.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

UpdateCheckState DefaultUpdateCheck() {
    return {IsOnline, [] { return std::time(nullptr); }};
}

std::string UpdaterPath() {
    char path[kSettingsPathSize] = "";
    // A stored empty path counts as unset and gives way to the platform default.
    if (ReadSettingString("updaterpath", path, sizeof path) && path[0] != '\0') return path;
    return DefaultUpdaterPath();
}

void CheckForUpdate(const UpdateCheckState& check, const std::atomic<bool>& stop) {
    if (!check.isOnline()) return;
    const std::time_t checked = check.now();
    {
        // The three values go in together, never between the values of a save.
        const auto storeLock = LockSettingsStore();
        WriteSettingDword("lastupdatecheck", static_cast<uint32_t>(checked));
        WriteSettingDword("MajorVersion", kMajorVersion);
        WriteSettingDword("MinorVersion", kMinorVersion);
    }

    const std::string updater = UpdaterPath();
    if (updater.empty()) return;  // updates come from elsewhere (a package manager)
    std::string response;
    try {
        response = RunAndCapture(updater, stop);
    } catch (const std::runtime_error& error) {
        DebugLog("%s (%s)\n", error.what(), updater.c_str());
        return;
    }
    DebugLog("UPDATER_RESPONSE: <<<\n%s\n<<<\n", response.c_str());

    char stamp[20] = "";
    std::tm local{};
    // If the conversion fails, stamp stays empty and the closing line is logged all the same.
    if (LocalTime(checked, local)) std::strftime(stamp, sizeof stamp, "%b %d %H:%M:%S", &local);
    DebugLog("Done Determining Download necessity ( CheckForUpdate(%s) )\n", stamp);
}
