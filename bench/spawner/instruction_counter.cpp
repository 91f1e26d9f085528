/*
 * Opens one perf event in the constructor and keeps its descriptor in fd_, which decides the rest:
 * while it is negative, Read gives no value and the destructor closes nothing.
 */
#include "bench/spawner/instruction_counter.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

InstructionCounter::InstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    // Pid 0 with cpu -1 follows the calling thread on whichever CPU it runs.
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
}

InstructionCounter::~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
}

std::optional<std::uint64_t> InstructionCounter::Read() const {
    if (fd_ < 0) return std::nullopt;
    std::uint64_t value = 0;
    // A short read also yields no value.
    if (read(fd_, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return std::nullopt;
    return value;
}
