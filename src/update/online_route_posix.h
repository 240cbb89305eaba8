#pragma once
#include <string>

// True when a Linux routing table (/proc/net/route) has a default route on an
// interface other than loopback.
bool HasDefaultRoute(const std::string& routeTable);
