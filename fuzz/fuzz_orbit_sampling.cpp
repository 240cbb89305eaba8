// One catalogue record's orbit from any eight element values (as a damaged
// comet or asteroid file hands them over): sampling the path and
// interpolating a position on it at any finite time (the orbit clock is
// never infinite or NaN).
#include <atomic>
#include <cmath>
#include <cstring>

#include "bodies/comets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::atomic<bool> noStop{false};
    float fields[9] = {};
    std::memcpy(fields, data, size < sizeof fields ? size : sizeof fields);
    OrbitBlock record;
    record.inclination = fields[0];
    record.ascendingNode = fields[1];
    record.perihelionLongitude = fields[2];
    record.semiMajorAxis = fields[3];
    record.eccentricity = fields[4];
    record.meanLongitude = fields[5];
    record.dailyMotion = fields[6];
    record.period = fields[7];
    SampleCataloguePath(record, noStop);
    double x, y, z;
    CometPosition(record, std::isfinite(fields[8]) ? fields[8] : 0.0, x, y, z);
    return 0;
}
