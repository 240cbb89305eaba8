#pragma once
// The first-run record, built from the settings' rows.
#include "settings/settings.h"

// Sets every numeric setting that has a first-run default to it; the three
// without one, the paths and the derived counts are left as they are.
void ApplyFirstRunDefaults(Settings& s);

// Every numeric setting at its first-run default; the three without one, the
// paths and the derived counts as a fresh record has them (0 and empty).
Settings DefaultSettings();
