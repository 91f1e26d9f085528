/*
 * Gathers bytes into partial_ and hands out whole lines, keeping an unfinished one for the next
 * call.
 */
#include "platform/automation/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/automation/command_words.h"

namespace kovalt {

std::vector<std::string> LineReader::Poll() {
    std::vector<std::string> lines;
    while (!closed_) {
        pollfd p{fd_, POLLIN, 0};
        // A timeout of zero returns at once, and read is called only when there is something to
        // report.
        int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[4096];
        ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the end of the input; a read error is treated the same way.
        if (got <= 0) {
            closed_ = true;
            break;
        }
        for (ssize_t i = 0; i < got; ++i) {
            char c = buffer[i];
            if (c == '\n') {
                lines.push_back(std::move(partial_));
                partial_.clear();
            } else if (partial_.size() <= MAX_COMMAND_LINE) {
                partial_.push_back(c);
            }
        }
    }
    // A last line without a newline still counts once the input has closed.
    if (closed_ && !partial_.empty()) {
        lines.push_back(std::move(partial_));
        partial_.clear();
    }
    return lines;
}

}  // namespace kovalt
