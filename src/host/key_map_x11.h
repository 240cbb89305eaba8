#pragma once
// X keysyms of the keyboard commands, as Windows virtual-key codes.

// 0 when the keysym is not one of the commands.
int VirtualKeyFromKeysym(unsigned long keysym);
