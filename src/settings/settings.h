#pragma once
// The record of user settings, its defaults and derived values. Each program's
// entry owns the live one and hands it down.
// Stored fields are named like their values in the settings store; the rows
// of setting_rows.h describe each of them.
#include <cstdint>
#include <string>

constexpr int kSettingsPathSize = 256;

struct Settings {
    uint32_t geosynchronous;
    char helpfile[kSettingsPathSize];
    uint32_t planetzoom;
    uint32_t randomorder;
    uint32_t sequential;
    uint32_t planetspecific;
    int32_t targetplanet;
    uint32_t camerarotation;
    uint32_t cameraadvance;
    uint32_t cameraapproachnum;
    uint32_t cameraretreatnum;
    uint32_t ambientlight;
    uint32_t diffuselight;
    uint32_t specularlight;
    uint32_t specularreflectance;
    uint32_t cometscale;
    uint32_t cometcount;
    uint32_t cometmax;
    uint32_t drawcometorbits;
    uint32_t asteroidscale;
    uint32_t asteroidcount;
    uint32_t asteroidmax;
    uint32_t drawasteroidorbits;
    uint32_t starscale;
    uint32_t starcount;
    uint32_t starmax;
    uint32_t celestialgrid;
    uint32_t framerate;
    uint32_t paused;  // never stored
    uint32_t realtime;
    uint32_t distortorbits;
    uint32_t orbitspeed;
    uint32_t orbitbrightness;
    uint32_t eccentricity;
    uint32_t clockhands;
    uint32_t showlegend;
    uint32_t legendsize;  // 0 after a read means "never stored"
    int32_t planetsize;
    uint32_t distortplanets;
    uint32_t rotationspeed;
    uint32_t polysides;
    uint32_t drawminorrings;
    uint32_t wireframe;
    uint32_t solids;
    uint32_t textures;
    uint32_t enhancedlook;  // filtered maps, the Sun's glow, atmospheres, shadows; off draws the Classic look
    char texturedir[kSettingsPathSize];
    uint32_t usedesktopsettings;
    uint32_t videomode;
    uint32_t drawmoons;
    uint32_t moonsizerelative;
    uint32_t monitors;  // what a saver over several monitors shows on each
    uint32_t alphablend;  // never stored; 1 after every read
};

// cdDrive: the drive letter when the program runs from a CD-ROM drive (the
// host finds it at start), 0 otherwise. From a CD the default paths point at
// the drive and nothing is ever written.
void ReadSettings(Settings& s, char cdDrive = 0);
// False when the store did not take the values (the old ones are kept); why,
// in `failure` when given.
bool WriteSettings(const Settings& s, char cdDrive = 0, std::string* failure = nullptr);
void DeriveBodyCounts(Settings& s);

// Step 6 of the read: fill empty paths from the CD drive or the installation
// directory. separator is '\\' on Windows and '/' on Linux. A stored path
// that no longer exists (its installation removed, its folder renamed) gives
// way to the shipped one when that exists: every texture, catalogue and moon
// is read from under the texture folder, and a stale one left the sky empty.
// The store keeps the old value until the settings are next saved.
void ApplyDefaultPaths(Settings& s, char cdDrive, const std::string& installDir, char separator,
                       bool (*pathExists)(const char* path));
