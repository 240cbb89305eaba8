#pragma once
// The planet data file "solarsys.xml": each body's moons as Satellite records.
#include <cstdint>
#include <memory>
#include <string>

#include "orbit/planet.h"
#include "settings/settings.h"

class XmlNode;

// Full path of the data file: the parent folder of textureDir (cut after its
// last separator) plus "solarsys.xml", or a fixed place when textureDir holds
// no separator. Null only when the path block cannot be allocated.
std::unique_ptr<char[]> SatelliteFilePath(const char* textureDir, char separator);

// The moons listed for bodyName, in file order, with count set to their
// number; null with count 0 when the file cannot be loaded, the body is not
// listed or it has no moons. Enters and leaves the XML runtime once.
std::unique_ptr<Satellite[]> ReadSatellites(const Settings& s, const char* bodyName, int32_t& count);

// The text of the node at xpath below node; false (and text emptied) when
// there is no such node or its text cannot be fetched.
bool GetChildText(const XmlNode& node, const char* xpath, std::wstring& text);

// Text conversions of the file's fields, as the C runtime's wide scanning does.
float ScanNumber(const std::wstring& text);                  // "%f"; 0 when nothing scans
bool ScanHex(const std::wstring& text, unsigned int& value);  // "%x"
// Wide to 8-bit; names are plain ASCII, anything else becomes '?'.
std::string NarrowText(const std::wstring& text);
