#pragma once
// Reading the three binary catalogues (star.dat, Comet.dat, Asteroid.dat): the
// path beside the texture directory, the 16-byte header, and the record bytes,
// checked against the real file size before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The header as read; count is set to 0 whenever no records come of it.
struct CatalogueHeader {
    char magic[4] = {0, 0, 0, 0};
    int32_t recordSize = 0;
    int32_t count = 0;
};

// Where the header keeps its record size: the star file has it at offset 4,
// the comet and asteroid files at offset 8.
struct CatalogueFormat {
    const char* label;  // for log lines, e.g. "star.dat"
    char magic[4];
    int recordSizeOffset;
    int32_t recordSize;
    bool reportsReads;  // logs "Read %u bytes from ..." to the debug log
};

// The file name placed in the parent folder of the texture directory (the
// text up to and including its last separator), or fallback when the
// directory holds no separator.
std::string CatalogueFilePath(const char* textureDir, const char* fileName, const char* fallback,
                              char separator);

struct CatalogueRead {
    bool opened = false;          // false: the file could not be opened
    bool accepted = false;        // magic, record size and count passed the checks
    std::vector<uint8_t> records;  // count x record size bytes, zero-filled beyond a short read
    size_t bytesRead = 0;
};

// Reads header and records. A rejected file (wrong magic, record size or a
// count the file cannot hold) gives no records, header.count 0 and a debug-log
// line. "Read header failed" / "Read failed" go to standard error as the
// runtime reports them. A short record read keeps the zero-filled rest.
CatalogueRead ReadCatalogueFile(const std::string& path, const CatalogueFormat& format,
                                CatalogueHeader& header);

// Little-endian fields of a record.
inline uint32_t CatalogueU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline float CatalogueFloat(const uint8_t* p) {
    const uint32_t bits = CatalogueU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
