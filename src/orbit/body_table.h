#pragma once
// The ten major bodies: index 0 the Sun, 1 to 9 Mercury to Pluto.
#include <cstdint>

#include "orbit/planet.h"

struct Settings;

struct SolarSystem {
    Planet bodies[kBodyCount];
};

constexpr int kSun = 0;
constexpr int kMercury = 1;
constexpr int kEarth = 3;
constexpr int kJupiter = 5;
constexpr int kSaturn = 6;
constexpr int kUranus = 7;
constexpr int kNeptune = 8;
constexpr int kPluto = 9;

// One row of the display set, already in record units: distance in scene units,
// rotation period in Earth rotations, period in years, colour channels 0 to 1.
// The drawn radius follows `planetsize` and `distortplanets`.
void SetBodyDisplay(const Settings& settings, Planet& body, const char* name, const char* textureFile, double distance,
                    double rotationPeriod, double period, double tilt, double diameterKm, double red,
                    double green, double blue);

// One row of the element set: degrees, astronomical units, degrees per day;
// the eccentricity is exaggerated by the `eccentricity` setting.
void SetBodyElements(const Settings& settings, Planet& body, double inclination, double ascendingNode,
                     double perihelionLongitude, double semiMajorAxis, double dailyMotion,
                     double eccentricity, double meanLongitude);

// Eccentricity after the `eccentricity` setting (0 to 100) has exaggerated it.
double ExaggeratedEccentricity(double eccentricity, uint32_t exaggeration);

// Drawn radius in scene units of a body of radiusKm, blended between the true
// radius (distortplanets 0) and a logarithmic one (100).
double DisplayRadius(double radiusKm, uint32_t distortplanets, int32_t planetsize);

// Recomputes displayRadius of the ten bodies from the settings.
void UpdateDisplayRadii(SolarSystem& solarSystem, const Settings& s);

// Writes the display and element sets into the ten bodies (settings applied);
// moons, layout and textures are left to InitSolarSystem (render/solar_system_init.h).
void FillBodyTable(SolarSystem& solarSystem, const Settings& s);
