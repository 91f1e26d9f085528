#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Counts the user-space instructions this thread retires, through the kernel's
// performance counters. Where they are not allowed (a container, a strict
// perf_event_paranoid) it says why and counts nothing.
class InstructionCounter {
public:
    InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    ~InstructionCounter();

    bool Available() const { return fd_ >= 0; }
    const std::string& Unavailable() const { return reason_; }
    // Instructions retired so far, or none when unavailable.
    std::optional<std::uint64_t> Read() const;

private:
    int fd_ = -1;
    std::string reason_;
};
