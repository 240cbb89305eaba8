/*
 * Builds the body table in order: built-in values, then each body's moons looked up by its name,
 * then the orbit layout over the result.
 */
#include "data/solar_system_load.h"

#include "data/satellite_file.h"
#include "data/xml_document.h"
#include "debug_log.h"
#include "orbit/body_table.h"
#include "orbit/orbit_layout.h"
#include "settings/settings.h"

void LoadSolarSystem(SolarSystem& solarSystem, const Settings& settings) {
    FillBodyTable(solarSystem, settings);
    // One hold on the XML runtime across all ten reads, released after the last.
    const bool xmlHeld = AcquireXmlRuntime();
    for (Planet& body : solarSystem.bodies) {
        // A failed read leaves null and a count of 0, and the loop carries on.
        body.satellites = ReadSatellites(settings, body.name.c_str(), body.satelliteCount);
        DebugLog("Planet: %s.\n", body.name.c_str());
        DebugLog("The number of Satellites is %i.\n", body.satelliteCount);
    }
    // Gives back only a hold that was obtained; without one, each read still entered and left the
    // runtime itself.
    if (xmlHeld) ReleaseXmlRuntime();
    LayOutOrbits(solarSystem, settings);
}
