#pragma once
// The Milky Way of the Enhanced look: an all-sky photograph (milkyway.bmp,
// right ascension 0 to 360 degrees from left to right, declination +90 at the
// top) on the inside of the star sphere, in place of the glow the Classic
// look builds from the catalogue. Its shape, the bright core towards
// Sagittarius and the dark rift are the photograph's.

#include "gl.h"

// The map, loaded at the first frame that draws the band, and the sphere's display list.
struct MilkyWayState {
    GLuint map = 0;
    bool mapTried = false;  // a missing file is not looked for every frame
    unsigned list = 0;
    float level = 0;  // the brightness the map's texels were scaled to
};

// Draws the band over the black sky, in place of what is there (no
// blending: nothing may be drawn under it first), scaled by `strength`
// (0 draws nothing), in the current frame: the stars' frame scaled to the
// star sphere. Loads the map from textureDir at the first call; without it,
// returns false and draws nothing. With leaveOutBlack (taken at that first
// call) the parts of the sphere where the map is black are not sent
// (render/milky_way_mesh.h): the picture is the same, on fewer pixels.
// The map is made with its texels at the band's brightness, and made again
// from the file when `strength` changes.
bool DrawMilkyWay(MilkyWayState& m, float strength, const char* textureDir, bool leaveOutBlack);
// Gives back the map and the sphere's display list; with the rendering
// context current.
void FreeMilkyWayDrawing(MilkyWayState& m);
