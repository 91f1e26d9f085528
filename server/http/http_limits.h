#pragma once

#include <chrono>
#include <cstddef>

namespace kovalt::server {

// What one connection may cost. An idle or slow connection holds a socket and a small buffer, never a
// thread, and is closed when its time runs out.
struct HttpLimits {
    // The request line and all header lines together (431 above it).
    std::size_t headerBytes = 8 * 1024;
    // The largest legal form, a 4096-character push token with every character escaped, is about
    // 12.4 KiB (413 above it).
    std::size_t bodyBytes = 16 * 1024;
    // From the connection's first byte to the end of the TLS handshake, and from a request's first byte
    // to the end of its headers; then again for its body.
    std::chrono::milliseconds headerTimeout{10000};
    std::chrono::milliseconds bodyTimeout{10000};
    // A keep-alive connection with no request under way.
    std::chrono::milliseconds idleTimeout{75000};
    std::chrono::milliseconds writeTimeout{10000};
    // Open connections of the listener; a connection over it is closed as soon as it is accepted.
    std::size_t maxConnections = 20000;
};

}  // namespace kovalt::server
