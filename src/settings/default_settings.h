#pragma once
// The first-run record, built from the table of numeric settings.
#include "settings/settings.h"

// Every numeric setting at its first-run default; the three without one, the
// paths and the derived counts as a fresh record has them (0 and empty).
Settings DefaultSettings();
