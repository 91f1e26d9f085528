#pragma once

#include <memory>
#include <string>

namespace kovalt::server::test {

// A TCP forwarder on a free loopback port in front of a real server, that a test can cut (every
// relayed connection closed, new ones refused, as when a database goes down) and restore.
class TcpRelay {
public:
    TcpRelay(const std::string& host, int port);
    ~TcpRelay();

    int port() const;
    void cut();
    void restore();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kovalt::server::test
