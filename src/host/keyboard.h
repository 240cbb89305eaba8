#pragma once
// Keyboard commands shared by every host. Hosts translate their key events to
// these Windows virtual-key codes.
#include "camera/key_rates.h"
#include "render/world.h"

enum VirtualKey {
    kVkPause = 19,
    kVkPrior = 33,
    kVkNext = 34,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkMultiply = 106,
    kVkAdd = 107,
    kVkSubtract = 109,
    kVkDivide = 111,
};

// The rates the commands below drive; the frame passes them to the scene.
extern KeyboardState keyboard;

// True when the key is one of the thirteen commands.
bool HandleKeyDown(World& world, int virtualKey);
