#pragma once

#include <string>
#include <vector>

namespace kovalt {

// Reads whole lines from a file descriptor without ever blocking, so a window
// keeps drawing while a script thinks. Of a line longer than a command may
// be, only one character past the limit is kept, so the driver refuses it
// rather than running a cut-off command.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}

    // The complete lines that arrived since the last call.
    std::vector<std::string> Poll();
    // The other end closed; no more lines will come.
    bool Closed() const { return closed_; }

private:
    int fd_;
    std::string partial_;
    bool closed_ = false;
};

}  // namespace kovalt
