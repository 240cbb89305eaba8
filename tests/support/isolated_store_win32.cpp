#include "support/isolated_store.h"

#include <windows.h>

// Tests run in the build tree's own Wine prefix, so the real per-user key is
// private to the test run; emptying it gives the state of a first run.
void UseIsolatedSettingsStore() { ClearSettingsStore(); }

void ClearSettingsStore() { RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Quillmere\\Orvane"); }
