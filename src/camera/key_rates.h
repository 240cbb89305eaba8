#pragma once
// The camera rates the keys drive (degrees per frame): the keyboard commands
// write them (host/keyboard.h), the frame hands them to every camera.
struct KeyboardState {
    int keyMotionCount = 0;  // camera rates currently driven by keys
    float cameraPitchRate = 0;
    float cameraYawRate = 0;
    float cameraAdvanceRate = 0;
};
