#pragma once
// Drawing of the Milky Way's glow (bodies/sky_glow.h) behind the star points.
#include "bodies/sky_glow.h"

// The glow's mesh compiled into a display list once per glow and strength.
class SkyGlowList {
public:
    // Adds the glow, its colours scaled by `strength` (0 draws nothing), to
    // what is drawn, in the current frame: the stars' frame scaled to the
    // star sphere.
    void Draw(const SkyGlow& glow, float strength);
    // Gives back the display list; with the rendering context current.
    void Free();

private:
    void Compile(const SkyGlow& glow, float strength);
    // The compiled glow and what it was compiled from.
    unsigned list_ = 0;
    const SkyGlow* glow_ = nullptr;
    float strength_ = 0;
};
