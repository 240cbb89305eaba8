#pragma once
// The chance a frame's drawing takes (each comet tail's flicker), kept with
// the instant it belongs to: drawn from the C library's generator the first
// time the instant is drawn, and replayed when the same instant is drawn again
// (the Linux program's geometry screenshot draws it twice), so both drawings
// flicker alike.
#include <cstddef>
#include <vector>

class FrameChance {
public:
    // The next value, 0 to RAND_MAX.
    int Next();
    // The instant is drawn again from its start: the values drawn so far come
    // back in the same order.
    void Replay() { next_ = 0; }
    // A new instant: nothing drawn for it yet.
    void NewInstant() {
        drawn_.clear();
        next_ = 0;
    }

private:
    std::vector<int> drawn_;
    size_t next_ = 0;
};
