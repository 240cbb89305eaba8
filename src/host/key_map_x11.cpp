/*
 * Translates X keysyms to the codes HandleKeyDown switches on. The navigation keys and their
 * keypad twins, sent with Num Lock off, share a code, while the arithmetic commands exist on the
 * keypad only. HandleKeyDown reports 0 as unhandled.
 */
#include "host/key_map_x11.h"

#include <X11/keysym.h>

#include "host/keyboard.h"

int VirtualKeyFromKeysym(unsigned long keysym) {
    switch (keysym) {
        case XK_Pause: return kVkPause;
        case XK_Prior: case XK_KP_Prior: return kVkPrior;
        case XK_Next: case XK_KP_Next: return kVkNext;
        case XK_End: case XK_KP_End: return kVkEnd;
        case XK_Home: case XK_KP_Home: return kVkHome;
        case XK_Left: case XK_KP_Left: return kVkLeft;
        case XK_Up: case XK_KP_Up: return kVkUp;
        case XK_Right: case XK_KP_Right: return kVkRight;
        case XK_Down: case XK_KP_Down: return kVkDown;
        case XK_KP_Multiply: return kVkMultiply;
        case XK_KP_Add: return kVkAdd;
        case XK_KP_Subtract: return kVkSubtract;
        case XK_KP_Divide: return kVkDivide;
        default: return 0;
    }
}
