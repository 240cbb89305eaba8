/*
 * Finds one body in the planet data file and turns its satellite elements into an array of
 * records. ReadSatellites brackets the work with the XML runtime, while ReadFromDocument builds
 * the path, loads the document, runs the queries and fills one record per node. The readers share
 * GetChildText to fetch a field and the scanning functions to convert it. A field whose element is
 * absent keeps the value the record was created with, whereas a number that is present but does
 * not scan becomes 0.
 */
#include "data/satellite_file.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>
#include <vector>

#include "data/xml_document.h"
#include "debug_log.h"
#include "orbit/units.h"
#include "settings/settings_store.h"

namespace {

const char kDataFileName[] = "solarsys.xml";

// Where the data file is looked for when the texture folder names no parent.
const char* FixedDataFilePath(char separator) {
    return separator == '\\' ? "C:\\Orvane\\solarsys.xml" : "/usr/share/orvane/data/solarsys.xml";
}

// The hex form packs red, green and blue into one number, 8 bits each, and is scaled to 0 to 1:
// "80ff00" gives about 0.502, 1 and 0. The component attributes are stored as scanned, without
// scaling.
void ReadColor(const XmlNode& color, Satellite& moon) {
    std::wstring text;
    if (GetChildText(color, "./@hex", text)) {
        // A hex attribute that does not scan leaves the moon black: the
        // component attributes are only a fallback for a missing hex.
        unsigned int v = 0;
        if (ScanHex(text, v)) {
            moon.red = static_cast<float>(((v >> 16) & 255) / 255.0);
            moon.green = static_cast<float>(((v >> 8) & 255) / 255.0);
            moon.blue = static_cast<float>((v & 255) / 255.0);
        }
        return;
    }
    if (GetChildText(color, "./@red", text)) moon.red = ScanNumber(text);
    if (GetChildText(color, "./@green", text)) moon.green = ScanNumber(text);
    if (GetChildText(color, "./@blue", text)) moon.blue = ScanNumber(text);
}

// The inclination is the one value converted here, from degrees to radians; the others keep the
// file's units. SemiMajorAxis sets two fields, so distance starts out equal to the semi-major
// axis.
void ReadOrbit(const XmlNode& orbit, Satellite& moon) {
    std::wstring text;
    if (GetChildText(orbit, "Period", text)) moon.period = ScanNumber(text);
    if (GetChildText(orbit, "Inclination", text)) {
        moon.inclination = static_cast<float>(DegreesToRadians(ScanNumber(text)));
    }
    if (GetChildText(orbit, "SemiMajorAxis", text)) {
        moon.semiMajorAxis = moon.distance = ScanNumber(text);
    }
    if (GetChildText(orbit, "Eccentricity", text)) moon.eccentricity = ScanNumber(text);
    if (GetChildText(orbit, "MeanAnomaly", text)) moon.meanLongitude = ScanNumber(text);
}

void ReadSatellite(const XmlNode& node, Satellite& moon) {
    std::wstring text;
    if (GetChildText(node, "Name", text)) moon.name = NarrowText(text);
    if (GetChildText(node, "Texture", text)) moon.textureFile = NarrowText(text);
    if (GetChildText(node, "Radius", text)) moon.radius = ScanNumber(text);
    if (GetChildText(node, "RotationPeriod", text)) moon.rotationPeriod = ScanNumber(text);
    if (const XmlNode color = node.SelectSingleNode("Color")) ReadColor(color, moon);
    if (const XmlNode orbit = node.SelectSingleNode("Orbit")) ReadOrbit(orbit, moon);
}

// Runs after ReadSatellite, so the inclination appears in the log in radians and not as the file
// writes it.
void LogSatellite(const Satellite& moon) {
    if (!moon.name.empty()) DebugLog("  Satellite is named=[%s]\n", moon.name.c_str());
    DebugLog("  Radius=[%f]\n", moon.radius);
    DebugLog("    Period=[%f]\n", moon.period);
    DebugLog("    Eccentricity=[%f]\n", moon.eccentricity);
    DebugLog("    Inclination=[%f]\n", moon.inclination);
    DebugLog("    MeanAnomaly=[%f]\n", moon.meanLongitude);
    DebugLog("    SemiMajorAxis=[%f]\n", moon.semiMajorAxis);
}

// Everything between entering and leaving the XML runtime; every DOM object
// is released when this returns.
std::unique_ptr<Satellite[]> ReadFromDocument(const Settings& s, const char* bodyName, int32_t& count) {
    const std::unique_ptr<XmlDocument> document = XmlDocument::Create();
    if (!document) return nullptr;
    const std::unique_ptr<char[]> path = SatelliteFilePath(s.texturedir, PathSeparator());
    if (!path || !document->Load(path.get())) return nullptr;

    // The name is placed between single quotes, so it must not contain one itself. The fixed part
    // takes 19 characters and the terminator one, which leaves room for a name of 60.
    char query[80];
    std::snprintf(query, sizeof query, "//Planet[./Name='%s']", bodyName);
    const XmlNode planet = document->Root().SelectSingleNode(query);
    if (!planet) return nullptr;

    // The path is relative to the planet node, so moons of other bodies are not picked up.
    const std::vector<XmlNode> nodes = planet.SelectNodes("Satellites/Satellite");
    if (nodes.empty()) return nullptr;
    std::unique_ptr<Satellite[]> moons(new (std::nothrow) Satellite[nodes.size()]);
    if (!moons) return nullptr;
    for (size_t i = 0; i < nodes.size(); ++i) {
        ReadSatellite(nodes[i], moons[i]);
        LogSatellite(moons[i]);
    }
    // Set only once the array is complete; on the null returns above, count keeps the 0 that
    // ReadSatellites gave it.
    count = static_cast<int32_t>(nodes.size());
    return moons;
}

}  // namespace

// With '/', "/a/textures" keeps "/a/" and yields "/a/solarsys.xml". A trailing separator counts as
// the last one, so "/a/textures/" yields "/a/textures/solarsys.xml".
std::unique_ptr<char[]> SatelliteFilePath(const char* textureDir, char separator) {
    const char* lastSeparator = std::strrchr(textureDir, separator);
    const char* fixed = FixedDataFilePath(separator);
    const size_t keep = lastSeparator ? static_cast<size_t>(lastSeparator - textureDir) + 1 : 0;
    // Both sizes include the terminator: sizeof counts the one in kDataFileName, and the fixed
    // path adds it explicitly. The copies below therefore bring it along.
    const size_t size = lastSeparator ? keep + sizeof kDataFileName : std::strlen(fixed) + 1;
    std::unique_ptr<char[]> path(new (std::nothrow) char[size]());
    if (!path) return nullptr;
    DebugLog("XMLDataFile calloc=[%p]\n", static_cast<void*>(path.get()));
    if (lastSeparator) {
        std::memcpy(path.get(), textureDir, keep);
        std::memcpy(path.get() + keep, kDataFileName, sizeof kDataFileName);
    } else {
        std::memcpy(path.get(), fixed, size);
    }
    return path;
}

std::unique_ptr<Satellite[]> ReadSatellites(const Settings& s, const char* bodyName, int32_t& count) {
    count = 0;
    if (!AcquireXmlRuntime()) return nullptr;
    // The document and its nodes are locals of this call, so they are gone before the runtime is
    // released on the next line. The moons hold plain copies and outlive it.
    std::unique_ptr<Satellite[]> moons = ReadFromDocument(s, bodyName, count);
    ReleaseXmlRuntime();
    return moons;
}

bool GetChildText(const XmlNode& node, const char* xpath, std::wstring& text) {
    const XmlNode child = node.SelectSingleNode(xpath);
    if (child && child.GetText(text)) return true;
    text.clear();
    return false;
}

// Leading white space is skipped and text after the number is ignored, so "12.5 km" gives 12.5.
float ScanNumber(const std::wstring& text) {
    float value = 0;
    return std::swscanf(text.c_str(), L"%f", &value) == 1 ? value : 0.0f;
}

// When nothing scans, value is left as the caller set it.
bool ScanHex(const std::wstring& text, unsigned int& value) {
    return std::swscanf(text.c_str(), L"%x", &value) == 1;
}

std::string NarrowText(const std::wstring& text) {
    std::string narrow;
    narrow.reserve(text.size());
    // The cast to unsigned makes a negative wchar_t a large number, so it fails the ASCII test and
    // becomes '?' too.
    for (wchar_t c : text) narrow += static_cast<unsigned long>(c) < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}
