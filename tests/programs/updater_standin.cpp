// Stands in for the external updater in tests. It takes no arguments (the
// updater is started without any), so ORVANE_STANDIN_MODE picks the behaviour:
//   lines  two short lines
//   long   one line of 300 characters
//   hang   prints a line, creates the file named by ORVANE_STANDIN_MARKER,
//          then never ends
//   mark   creates the file named by ORVANE_STANDIN_MARKER
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {
void CreateMarker() {
    const char* path = std::getenv("ORVANE_STANDIN_MARKER");
    if (path == nullptr) return;
    if (FILE* marker = std::fopen(path, "w")) std::fclose(marker);
}
}  // namespace

int main() {
    const char* mode = std::getenv("ORVANE_STANDIN_MODE");
    if (mode == nullptr) mode = "lines";
    if (std::strcmp(mode, "lines") == 0) {
        std::printf("first line\nsecond line\n");
    } else if (std::strcmp(mode, "long") == 0) {
        std::string line;
        for (int i = 0; i < 300; ++i) line += static_cast<char>('a' + i % 26);
        std::printf("%s\n", line.c_str());
    } else if (std::strcmp(mode, "mark") == 0) {
        CreateMarker();
    } else if (std::strcmp(mode, "hang") == 0) {
        std::printf("started\n");
        std::fflush(stdout);
        CreateMarker();
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    return 0;
}
