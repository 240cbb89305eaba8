// BMP reader: header fields, row order, sizes against the file.
#include "data/bitmap_file.h"
#include "fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BitmapInfo info;
    const std::unique_ptr<uint8_t[]> pixels = LoadBitmapFile(WriteFuzzInput(data, size, "map.bmp").c_str(), info);
    if (pixels) {
        // Everything the texture upload reads must be there.
        volatile uint8_t last = pixels[static_cast<size_t>(info.width) * info.height * 3 - 1];
        (void)last;
    }
    return 0;
}
