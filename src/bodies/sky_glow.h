#pragma once
// The Milky Way as a dim glow behind the star points, built once from the
// star catalogue itself.
//
// The catalogue (Hipparcos) resolves only the nearest of the Milky Way's
// stars: those of magnitude 4.5 to 7.3 lie about twice as densely along the
// galactic plane as away from it, so as points they make a band only a
// little denser than the rest of the sky. The glow turns that density into
// light: the number of those stars around each point of a sphere mesh,
// smoothed over about 13 degrees, is mapped from the sky's typical density
// (its median, reached some 30 degrees from the plane) to its densest (the
// 99.5th percentile) onto 0..1. The band from Cygnus through Sagittarius,
// Scorpius and Carina to Cassiopeia then glows and the galactic poles stay
// dark. A sky without such structure does not get its noise stretched into
// blotches: full glow always needs at least half as many stars again as the
// median. Each point's tint is the mean colour of the stars around it, washed
// out towards white as a diffuse glow looks.
#include <cstdint>
#include <vector>

struct Star;

// Colour of the densest sky per channel, before the tint: dim beside the stars.
constexpr float kSkyGlowPeak = 0.2f;

struct SkyGlow {
    // A subdivided icosahedron on the unit sphere, in the frame of
    // Star::direction: x, y, z per vertex.
    std::vector<float> vertices;
    // Red, green, blue per vertex, up to kSkyGlowPeak, at full strength; 0
    // where the sky is no denser than its median.
    std::vector<float> colors;
    // Three vertex indices per triangle, only for triangles that glow at one
    // of their corners at least.
    std::vector<uint32_t> triangles;
    // The catalogue records [firstStar, endStar) whose light the glow holds.
    int32_t firstStar = 0;
    int32_t endStar = 0;
};

// The glow of the `count` stars (sorted brightest first) from record
// kSphereStarCount to the last star of magnitude 7.3. Without such stars the
// glow has its mesh but no triangles.
SkyGlow BuildSkyGlow(const Star* stars, int32_t count);

// How strongly the glow shows, 0..1, when the first `shown` records are drawn:
// the share of its stars among them, so the glow appears with the faint stars
// it stands for and a sky of bright stars only has none.
float SkyGlowStrength(const SkyGlow& glow, int32_t shown);
