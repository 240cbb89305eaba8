/*
 * Reads a binary catalogue into a zero-padded byte buffer that the star, comet and asteroid
 * loaders can parse record by record. ReadCatalogueFile takes the 16-byte header, has RejectReason
 * compare it with the expected format and the real file size, and allocates and reads the records
 * after that. Failures come back through the result's flags and a header count of 0, not as a null
 * buffer. CatalogueFilePath supplies the path beforehand.
 */
#include "bodies/catalogue_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "debug_log.h"

namespace {

constexpr long kHeaderSize = 16;

// Closes the file on each return path of ReadCatalogueFile, including the early rejections.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Bytes behind the header, or -1 when the size cannot be told.
long BytesAfterHeader(std::FILE* file) {
    // The position is put back after measuring, because the record read continues from where the
    // header read ended.
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    if (end < 0 || std::fseek(file, here, SEEK_SET) != 0) return -1;
    return end > kHeaderSize ? end - kHeaderSize : 0;
}

// Why a header cannot be used, or nullptr when it can. A file cut inside its
// last record is still accepted (that record keeps zeros); a count needing more
// records than that is refused before anything is allocated.
const char* RejectReason(const CatalogueHeader& header, const CatalogueFormat& format, long available) {
    if (std::memcmp(header.magic, format.magic, 4) != 0) return "wrong magic";
    if (header.recordSize != format.recordSize) return "wrong record size";
    if (header.count < 0) return "negative record count";
    if (available < 0) return "file size unknown";
    // Rounds up so that a cut last record counts: 250 bytes of 108-byte records give (250 + 107) /
    // 108 = 3. This also limits the later allocation to less than one record more than the file
    // holds.
    const long long recordsInFile = (static_cast<long long>(available) + format.recordSize - 1) / format.recordSize;
    if (header.count > recordsInFile) return "record count past the end of the file";
    return nullptr;
}

}  // namespace

// With '/' as separator, "/data/bmp" and "star.dat" give "/data/star.dat". A trailing separator
// would count as the last one and keep the file inside the texture folder.
std::string CatalogueFilePath(const char* textureDir, const char* fileName, const char* fallback,
                              char separator) {
    const std::string dir(textureDir);
    const size_t cut = dir.rfind(separator);
    if (cut == std::string::npos) return fallback;
    return dir.substr(0, cut + 1) + fileName;
}

CatalogueRead ReadCatalogueFile(const std::string& path, const CatalogueFormat& format,
                                CatalogueHeader& header) {
    CatalogueRead result;
    // Cleared before opening, so a missing file cannot leave the count of an earlier read behind.
    header = CatalogueHeader{};
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return result;
    result.opened = true;

    // Bytes missing from a short header stay zero. A file that ends before offset 12 therefore has
    // count 0, and if magic and record size match it is accepted with no records; callers must
    // test the count as well as accepted.
    uint8_t raw[kHeaderSize] = {};
    errno = 0;
    const size_t headerBytes = std::fread(raw, 1, sizeof raw, file.get());
    if (headerBytes == sizeof raw) {
        if (format.reportsReads) DebugLog("Read %u bytes from header\n", static_cast<unsigned>(headerBytes));
    } else if (std::ferror(file.get())) {
        std::perror("Read header failed");
    } else {
        // perror would add "Success": a short file is no error of the system's.
        std::fprintf(stderr, "Read header failed: %s ends after %u of its %u header bytes\n", path.c_str(),
                     static_cast<unsigned>(headerBytes), static_cast<unsigned>(sizeof raw));
    }
    std::memcpy(header.magic, raw, 4);
    header.recordSize = static_cast<int32_t>(CatalogueU32(raw + format.recordSizeOffset));
    header.count = static_cast<int32_t>(CatalogueU32(raw + 12));

    const char* reason = RejectReason(header, format, BytesAfterHeader(file.get()));
    if (reason != nullptr) {
        DebugLog("%s not used: %s (record size %d, count %d).\n", format.label, reason,
                 static_cast<int>(header.recordSize), static_cast<int>(header.count));
        header.count = 0;
        return result;
    }
    // Neither factor is negative here, since RejectReason has passed the count.
    const size_t wanted = static_cast<size_t>(header.count) * static_cast<size_t>(format.recordSize);
    try {
        result.records.assign(wanted, 0);
    } catch (const std::bad_alloc&) {
        DebugLog("%s not used: %u bytes could not be allocated.\n", format.label, static_cast<unsigned>(wanted));
        header.count = 0;
        return result;
    }
    // Set before the records are read: a read error or short file still counts as accepted, and
    // the unread part stays zero.
    result.accepted = true;

    // Cleared so that perror does not report an error left by an earlier call.
    errno = 0;
    result.bytesRead = wanted == 0 ? 0 : std::fread(result.records.data(), 1, wanted, file.get());
    if (std::ferror(file.get())) {
        std::perror("Read failed");
    } else {
        if (format.reportsReads) DebugLog("Read %u bytes from file\n", static_cast<unsigned>(result.bytesRead));
        if (result.bytesRead < wanted) {
            DebugLog("%s is short: %u of %u record bytes; the rest stay zero.\n", format.label,
                     static_cast<unsigned>(result.bytesRead), static_cast<unsigned>(wanted));
        }
    }
    return result;
}
