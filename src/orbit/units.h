#pragma once
// Unit conversions of the scene. One scene unit is 159 million km, so Earth's
// display distance is 1.0; a rotation is one Earth rotation of 23.93 hours.

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

constexpr double kDaysPerYear = 365.25;
constexpr double kHoursPerEarthRotation = 23.93;
constexpr double kMillionKmPerSceneUnit = 159.0;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// A colour channel of 0 to 255 as a fraction.
constexpr double ColourChannel(int n) { return n / 256.0; }

constexpr double DaysToYears(double days) { return days / kDaysPerYear; }
constexpr double YearsToDays(double years) { return years * kDaysPerYear; }

constexpr double HoursToEarthRotations(double hours) { return hours / kHoursPerEarthRotation; }
constexpr double EarthRotationsToHours(double rotations) { return rotations * kHoursPerEarthRotation; }

constexpr double KmToMillionKm(double km) { return km / 1000000.0; }
constexpr double MillionKmToSceneUnits(double millionKm) { return millionKm / kMillionKmPerSceneUnit; }
constexpr double SceneUnitsToMillionKm(double units) { return units * kMillionKmPerSceneUnit; }

constexpr double DegreesToRadians(double degrees) { return degrees * kRadiansPerDegree; }
