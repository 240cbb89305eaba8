#pragma once
// Keyboard commands shared by every host. Hosts translate their key events to
// these Windows virtual-key codes.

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

struct KeyboardState {
    int keyMotionCount = 0;  // camera rates currently driven by keys
    float cameraPitchRate = 0;
    float cameraYawRate = 0;
    float cameraAdvanceRate = 0;
};

extern KeyboardState keyboard;

// True when the key is one of the thirteen commands.
bool HandleKeyDown(int virtualKey);
