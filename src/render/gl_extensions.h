#pragma once
// Extension lists as drivers report them: names separated by spaces.

// True when `name` is one whole entry of `list` (a null list has none), so
// that a longer name it begins, such as GLX_EXT_swap_control_tear, does not
// count for it.
bool ExtensionListHas(const char* list, const char* name);
