#pragma once
// The body lines of a positions report (`orvane -positions`): name, then the
// ecliptic longitude and latitude in degrees; '#' lines are comments.
#include <sstream>
#include <string>
#include <vector>

struct ReportLine {
    std::string name;
    double longitude = 0, latitude = 0;
};

inline std::vector<ReportLine> BodyLines(const std::string& report) {
    std::vector<ReportLine> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        ReportLine r;
        std::istringstream fields(line);
        fields >> r.name >> r.longitude >> r.latitude;
        lines.push_back(r);
    }
    return lines;
}
