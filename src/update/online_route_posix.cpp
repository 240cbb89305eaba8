/*
 * Scans routing table text line by line and stops at the first usable default route.
 */
#include "update/online_route_posix.h"

#include <cstdlib>
#include <sstream>

bool HasDefaultRoute(const std::string& routeTable) {
    std::istringstream lines(routeTable);
    std::string line;
    std::getline(lines, line);  // column titles
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        // The flags are hexadecimal text, so "0003" has the up bit set and "0002" does not.
        const bool up = (std::strtoul(flags.c_str(), nullptr, 16) & 0x1) != 0;  // RTF_UP
        if (destination == "00000000" && iface != "lo" && up) return true;
    }
    return false;
}
