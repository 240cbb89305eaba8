#pragma once
// Two side-by-side monitors of different sizes for tests that run a real
// program on them, and the pixels a test reads back.
//
// Xvfb cannot place screens side by side, so a nested Xephyr with two Xinerama
// heads (800 x 600 at 0,0 and 640 x 480 at 800,0) runs inside a private Xvfb.
// Xephyr's RandR is switched off: Wine then reads the heads from Xinerama and
// reports both monitors (with RandR it reports one).
#include <sys/types.h>

#include <string>
#include <vector>

// A server started with -displayfd, ended with the object. The number is
// written to a file (Xephyr cannot write it into a pipe).
class XServer {
public:
    XServer(std::vector<std::string> args, const std::string& display, const std::string& numberFile);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

class TwoMonitorDisplay {
public:
    // Server files go into `folder`.
    explicit TwoMonitorDisplay(const std::string& folder);
    // Empty when either server did not start.
    const std::string& display() const { return nested_.display(); }
    static constexpr int kWidth = 1440, kHeight = 600;

private:
    XServer host_;
    XServer nested_;
};

// A part of an image, in pixels from its top-left corner.
struct ImageRegion {
    int x, y, width, height;
};

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // rows from the top
    // True when a pixel within `radius` of (x, y) is clearly brighter than black.
    bool Lit(int x, int y, int radius) const;
    // True when some pixel of the region is.
    bool AnyLit(const ImageRegion& region) const;
    // The mean difference (0 to 255 a channel) of two regions sampled at the
    // same places relative to each, on a 64 x 48 grid: near 0 when they show
    // the same picture, whatever their sizes.
    double MeanDifference(const ImageRegion& a, const ImageRegion& b) const;
};

bool ReadPng(const std::string& path, Image& image);
bool WritePng(const std::string& path, const Image& image);
// The root window of `display` as the screen shows it; false when it cannot be
// read.
bool CaptureRoot(const std::string& display, Image& image);

bool OnPath(const char* program);

// Starts args[0] (looked up on the PATH) with the test's environment, in which
// each of `env` ("NAME=value") replaces or adds a variable; standard output
// and error go to `output` when given. 0 when it cannot start.
pid_t StartProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& output = "");
// Its exit code, 128 + the signal that ended it, or -1 when it has not ended
// within `seconds`: it is then killed.
int WaitForProgram(pid_t pid, int seconds);
