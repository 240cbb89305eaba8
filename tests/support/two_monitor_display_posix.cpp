/*
 * Runs X servers and other programs as child processes, and reads, compares and stores the
 * pictures they show. An XServer spawns its process and waits for the display number in a file;
 * TwoMonitorDisplay chains two of them, the second drawing on the first. StartProgram and
 * WaitForProgram do the same job for an arbitrary program, with 0 standing for a process that did
 * not start. Screens and PNG files both become an Image with three bytes per pixel, which the
 * brightness and difference checks index directly.
 */
#include "support/two_monitor_display_posix.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

// Blocks until the server reports its number, exits, or about 10 seconds pass (200 waits of 50
// ms). After a timeout display_ stays empty but pid_ is kept, so the destructor still ends the
// process.
XServer::XServer(std::vector<std::string> args, const std::string& display, const std::string& numberFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 3 is the one the callers name with -displayfd 3. Truncating the file keeps a
    // number left by an earlier server from being read as this one's.
    posix_spawn_file_actions_addopen(&actions, 3, numberFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        // The inherited DISPLAY is dropped even when no new one is given, so a server never
        // attaches to the user's own screen.
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
    }
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The number appears, with a line end, once the server accepts clients.
    for (int wait = 0; pid_ != 0 && wait < 200; ++wait) {
        std::ifstream file(numberFile);
        std::string line;
        // Reaching the end of the file before a line end means the number may be half written: "1"
        // of "12" sets eof and is read again on the next pass.
        if (std::getline(file, line) && !file.eof()) {
            display_ = ":" + line;
            break;
        }
        // A server that has exited is reaped by this call, so pid_ is cleared to keep the
        // destructor from signalling a process number that may be reused.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

XServer::~XServer() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

// The order of the members matters: host_ is complete, with its number known, before nested_ asks
// for its display, and nested_ is ended first.
TwoMonitorDisplay::TwoMonitorDisplay(const std::string& folder)
    : host_({"Xvfb", "-displayfd", "3", "-screen", "0", "1600x700x24", "-nolisten", "tcp"}, "",
            folder + "/host-display"),
      nested_({"Xephyr", "-displayfd", "3", "+xinerama", "-extension", "RANDR", "-screen", "800x600", "-screen",
               "640x480", "-nolisten", "tcp"},
              host_.display(), folder + "/nested-display") {}

// Adds the three channels, so (20, 20, 20) with a sum of 60 is not lit while (61, 0, 0) is. The
// square of side 2 * radius + 1 must lie inside the image, as the coordinates are not clipped.
bool Image::Lit(int x, int y, int radius) const {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const size_t i = 3 * (static_cast<size_t>(y + dy) * width + (x + dx));
            if (rgb[i] + rgb[i + 1] + rgb[i + 2] > 60) return true;
        }
    }
    return false;
}

bool Image::AnyLit(const ImageRegion& region) const {
    for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) {
            if (Lit(x, y, 0)) return true;
        }
    }
    return false;
}

// Samples the centre of each grid cell. For a region 640 wide, column 0 falls at 640 / 128 = 5 and
// column 63 at 127 * 640 / 128 = 635; 800 wide, they fall at 6 and 793, the same relative places.
double Image::MeanDifference(const ImageRegion& a, const ImageRegion& b) const {
    constexpr int kColumns = 64, kRows = 48;
    double total = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int ax = a.x + (2 * column + 1) * a.width / (2 * kColumns);
            const int ay = a.y + (2 * row + 1) * a.height / (2 * kRows);
            const int bx = b.x + (2 * column + 1) * b.width / (2 * kColumns);
            const int by = b.y + (2 * row + 1) * b.height / (2 * kRows);
            for (int channel = 0; channel < 3; ++channel) {
                total += std::abs(rgb[3 * (static_cast<size_t>(ay) * width + ax) + channel] -
                                  rgb[3 * (static_cast<size_t>(by) * width + bx) + channel]);
            }
        }
    }
    return total / (kColumns * kRows * 3);
}

bool ReadPng(const std::string& path, Image& image) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format; libpng
    // converts the file's own format to it.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
}

bool WritePng(const std::string& path, const Image& image) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr) != 0;
}

bool CaptureRoot(const std::string& display, Image& image) {
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return false;
    XWindowAttributes root;
    XGetWindowAttributes(x, DefaultRootWindow(x), &root);
    XImage* shot = XGetImage(x, DefaultRootWindow(x), 0, 0, root.width, root.height, AllPlanes, ZPixmap);
    if (shot != nullptr) {
        image.width = root.width;
        image.height = root.height;
        image.rgb.resize(3 * static_cast<size_t>(root.width) * root.height);
        for (int y = 0; y < root.height; ++y) {
            for (int px = 0; px < root.width; ++px) {
                const unsigned long pixel = XGetPixel(shot, px, y);
                unsigned char* out = &image.rgb[3 * (static_cast<size_t>(y) * root.width + px)];
                // The shifts fit a visual with eight bits a channel and red on top: 0x336699 gives
                // 0x33, 0x66, 0x99.
                out[0] = static_cast<unsigned char>((pixel & shot->red_mask) >> 16);
                out[1] = static_cast<unsigned char>((pixel & shot->green_mask) >> 8);
                out[2] = static_cast<unsigned char>(pixel & shot->blue_mask);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(x);
    return shot != nullptr;
}

// The shell's exit status gives the answer. The name goes into the command unquoted, so it must be
// a plain program name.
bool OnPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

pid_t StartProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& output) {
    std::vector<std::string> arguments = args;
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        // Compares names up to and including '=', so "PATH=x" replaces PATH but leaves PATHEXT
        // alone. Each item of env needs its '='.
        for (const std::string& v : env)
            replaced = replaced || entry.compare(0, v.find('=') + 1, v, 0, v.find('=') + 1) == 0;
        if (!replaced) variables.push_back(entry);
    }
    variables.insert(variables.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& e : variables) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Sharing one open file, and so one offset, keeps the two streams from overwriting each
        // other.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int WaitForProgram(pid_t pid, int seconds) {
    if (pid == 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 as long as the child runs, so the loop polls every 20 ms.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this wait ends soon and leaves no zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A program ended by SIGTERM (15) gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
