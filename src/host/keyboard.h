#pragma once
// Keyboard commands shared by every host. Hosts translate their key events to
// these Windows virtual-key codes.
#include "camera/key_rates.h"
#include "host/loader_thread.h"
#include "render/world.h"
#include "settings/settings.h"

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

// True when the key is one of the thirteen commands. The commands drive the
// key rates `keys` (the frame passes them to the scene) and the live
// `settings` of the window; a key that moves the planets of `world` moves its
// catalogues with them, restarting `loader` when it runs.
bool HandleKeyDown(int virtualKey, Settings& settings, World& world, KeyboardState& keys, CatalogueLoader& loader);
