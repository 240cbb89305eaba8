#pragma once
// Points the settings store at a place of the test's own and empties it.
void UseIsolatedSettingsStore();
// Removes every stored value (the state of a first run).
void ClearSettingsStore();
