/*
 * Holds the constant display and orbit data of the ten bodies and writes it, with the settings
 * applied, into their Planet records. FillBodyTable walks both tables by body index and passes
 * each row to SetBodyDisplay and SetBodyElements, which convert units and narrow to float. The
 * drawn radius and the eccentricity are the two values that depend on settings. The radius can be
 * refreshed later by UpdateDisplayRadii, because the true radius is kept beside it; the
 * eccentricity is stored already exaggerated.
 */
#include "orbit/body_table.h"

#include <cmath>

#include "orbit/units.h"
#include "settings/settings.h"

namespace {

// Rows are initialised by position, so the field order must match the table, and the row order
// must match the body indices. Distance, diameter and colours stay raw until FillBodyTable and
// SetBodyDisplay convert them; periods given in days or hours are converted inside the table
// itself.
struct DisplayRow {
    const char* name;
    const char* textureFile;
    double distanceMillionKm;
    double rotationPeriod;  // Earth rotations
    double tilt;            // degrees
    double period;          // years
    double diameterKm;
    int red, green, blue;   // 0 to 255
};

// The Sun's, Mercury's and Pluto's spins are given in days and kept as they
// are; the others are given in hours.
const DisplayRow kDisplaySet[kBodyCount] = {
    {"Sol", "sol.bmp", 0, 24.6, 7.25, 0, 1390000, 255, 255, 122},
    {"Mercury", "mercury.bmp", 57.91, 58.65, 0, DaysToYears(87.969), 4880, 160, 113, 54},
    {"Venus", "venus.bmp", 108.2, HoursToEarthRotations(-5832.5), 177.36, DaysToYears(224.701),
     12103.6, 178, 101, 36},
    {"Earth", "earth.bmp", 159, HoursToEarthRotations(23.93), 23.44, 1, 12756.3, 145, 172, 179},
    {"Mars", "mars.bmp", 227.9, HoursToEarthRotations(24.62), 23.59, DaysToYears(687), 6794, 150,
     113, 75},
    {"Jupiter", "jupiter.bmp", 778, HoursToEarthRotations(9.8), 3.12, 11.86, 142984, 193, 142, 115},
    {"Saturn", "saturn.bmp", 1427, HoursToEarthRotations(10.2), 26.73, 29.5, 120536, 206, 186, 120},
    {"Uranus", "uranus.bmp", 2900, HoursToEarthRotations(17.24), 97.86, 84, 51118, 153, 176, 183},
    {"Neptune", "neptune.bmp", 4500, HoursToEarthRotations(17), 29.56, 164, 51118, 94, 125, 214},
    {"Pluto", "pluto.bmp", 5900, 6.3, 50, 248, 2274, 190, 161, 136},
};

// Also filled by position and indexed by body. The angles and the daily motion stay in degrees
// here and become radians in SetBodyElements.
struct ElementRow {
    double inclination, ascendingNode, perihelionLongitude;  // degrees
    double semiMajorAxis;                                     // AU
    double dailyMotion;                                       // degrees per day
    double eccentricity;
    double meanLongitude;  // degrees
};

// Osculating elements of the planets; the orbit clock counts from their epoch.
const ElementRow kElementSet[kBodyCount] = {
    {},  // the Sun has no orbit
    {7.00507, 48.3339, 77.454, 0.3870978, 4.092353, 0.2056324, 314.42369},
    {3.39472, 76.6889, 131.761, 0.7233238, 1.602158, 0.0067933, 236.94045},
    {0.00041, 349.2, 102.8517, 1.00002, 0.9855796, 0.0166967, 328.40353},
    {1.84992, 49.5664, 336.0882, 1.5236365, 0.5240613, 0.0934231, 262.42784},
    {1.30463, 100.4713, 15.6978, 5.202597, 0.08309618, 0.0484646, 322.55983},
    {2.48524, 113.6358, 88.863, 9.5719, 0.03328656, 0.0531651, 20.95759},
    {0.77343, 74.0954, 175.6807, 19.30181, 0.01162295, 0.0428959, 303.18967},
    {1.7681, 131.7925, 7.206, 30.26664, 0.005919282, 0.0102981, 299.8641},
    {17.12137, 110.3833, 224.8025, 39.5804, 0.003958072, 0.2501272, 235.7656},
};

// The exaggeration at full setting adds K squared to every eccentricity.
constexpr double kExaggerationBase = 0.4998728;

// The Sun's radius in km: the unit of the logarithmic blend.
constexpr double kSunRadiusKm = 695000.0;

}  // namespace

// Expects distance and colours already converted, but the diameter still in km. The one distance
// fills both distance and orbitRadius.
void SetBodyDisplay(const Settings& settings, Planet& body, const char* name, const char* textureFile, double distance,
                    double rotationPeriod, double period, double tilt, double diameterKm, double red,
                    double green, double blue) {
    body.name = name;
    body.textureFile = textureFile;
    body.radius = static_cast<float>(diameterKm / 2);
    // Reads body.radius, so the line above has to run first. UpdateDisplayRadii repeats this same
    // expression when the settings change.
    body.displayRadius =
        static_cast<float>(DisplayRadius(body.radius, settings.distortplanets, settings.planetsize));
    body.distance = static_cast<float>(distance);
    body.orbitRadius = static_cast<float>(distance);
    body.rotationPeriod = static_cast<float>(rotationPeriod);
    body.period = static_cast<float>(period);
    body.tilt = static_cast<float>(tilt);
    body.red = static_cast<float>(red);
    body.green = static_cast<float>(green);
    body.blue = static_cast<float>(blue);
}

// The angles must arrive in degrees, as in the table; passing radians would convert them twice.
void SetBodyElements(const Settings& settings, Planet& body, double inclination, double ascendingNode,
                     double perihelionLongitude, double semiMajorAxis, double dailyMotion,
                     double eccentricity, double meanLongitude) {
    body.inclination = static_cast<float>(DegreesToRadians(inclination));
    body.ascendingNode = static_cast<float>(DegreesToRadians(ascendingNode));
    body.perihelionLongitude = static_cast<float>(DegreesToRadians(perihelionLongitude));
    body.meanLongitude = static_cast<float>(DegreesToRadians(meanLongitude));
    body.dailyMotion = static_cast<float>(DegreesToRadians(dailyMotion));
    body.semiMajorAxis = static_cast<float>(semiMajorAxis);
    // Only the exaggerated value is kept, so a new setting must be applied to the table's figure
    // again; feeding body.eccentricity back in would add the offset twice.
    body.eccentricity = static_cast<float>(ExaggeratedEccentricity(eccentricity, settings.eccentricity));
}

double ExaggeratedEccentricity(double eccentricity, uint32_t exaggeration) {
    return eccentricity + exaggeration / 100.0 * kExaggerationBase * kExaggerationBase;
}

// The logarithmic radius is scaled so that the Sun keeps its size at any distortplanets, and
// smaller bodies grow towards it. For Earth, 6378 km, the true ratio to the Sun is about 0.009; at
// distortplanets 100 it is ln(6378) / ln(695000), about 0.65. With planetsize 100 that draws Earth
// at about 2.6 scene units against the Sun's 4.
double DisplayRadius(double radiusKm, uint32_t distortplanets, int32_t planetsize) {
    // The logarithm of 0 is minus infinity, and multiplied by a p of 0 it would give NaN, so the
    // undistorted case needs this guard as well.
    if (radiusKm <= 0) return 0;
    const double p = distortplanets / 100.0;
    const double blend = (1 - p) * radiusKm + p * kSunRadiusKm * std::log(radiusKm) / std::log(kSunRadiusKm);
    // The Sun's radius at planetsize 100 is four scene units (636 million km).
    const double millionKm = KmToMillionKm(blend / kSunRadiusKm * 636000000.0 * planetsize / 100.0);
    return MillionKmToSceneUnits(millionKm);
}

// Starts from the stored true radius, not the last drawn one, so repeated calls do not compound.
// Distances and eccentricities are left alone.
void UpdateDisplayRadii(SolarSystem& solarSystem, const Settings& s) {
    for (Planet& body : solarSystem.bodies) {
        body.displayRadius =
            static_cast<float>(DisplayRadius(body.radius, s.distortplanets, s.planetsize));
    }
}

void FillBodyTable(SolarSystem& solarSystem, const Settings& s) {
    for (int i = 0; i < kBodyCount; ++i) {
        const DisplayRow& row = kDisplaySet[i];
        SetBodyDisplay(s, solarSystem.bodies[i], row.name, row.textureFile,
                       MillionKmToSceneUnits(row.distanceMillionKm), row.rotationPeriod, row.period,
                       row.tilt, row.diameterKm, ColourChannel(row.red), ColourChannel(row.green),
                       ColourChannel(row.blue));
    }
    // Starts at 1 because the Sun's element row is an empty placeholder; its element fields keep
    // whatever they held before.
    for (int i = 1; i < kBodyCount; ++i) {
        const ElementRow& row = kElementSet[i];
        SetBodyElements(s, solarSystem.bodies[i], row.inclination, row.ascendingNode,
                        row.perihelionLongitude, row.semiMajorAxis, row.dailyMotion,
                        row.eccentricity, row.meanLongitude);
    }
}
