// settings.ini reader: the file's lines, number and text values, and the
// record built from them (ranges, derived counts, default paths).
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "fuzz_input_file.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool configured = [] {
        // The store lives in $XDG_CONFIG_HOME/orvane/settings.ini.
        setenv("XDG_CONFIG_HOME", FuzzFolder().c_str(), 1);
        return mkdir((FuzzFolder() + "/orvane").c_str(), 0700) == 0;
    }();
    if (!configured) std::abort();
    WriteFuzzInput(data, size, "orvane/settings.ini");
    Settings record{};
    ReadSettings(record);
    return 0;
}
