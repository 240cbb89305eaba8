// star.dat reader: header checks and record parsing.
#include "bodies/stars.h"
#include "fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CatalogueHeader header;
    StarCatalogue* catalogue = LoadStarsFrom(WriteFuzzInput(data, size, "star.dat"), header);
    // A loaded catalogue must hold exactly header.count stars; a negative count becomes a huge
    // size_t in the cast and traps too.
    if (catalogue != nullptr && catalogue->stars.size() != static_cast<size_t>(header.count)) __builtin_trap();
    delete catalogue;
    return 0;
}
