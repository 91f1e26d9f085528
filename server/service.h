#pragma once

#include "server/core/clock.h"
#include "server/core/server_config.h"

#include <memory>
#include <string>

namespace kovalt::server {

// The whole web service: opens the database and brings its schema up to date, makes the self-signed
// certificate when none is configured, binds the listener. run() serves until stop().
class Service {
public:
    Service(const ServerConfig& config, const Clock& clock);
    ~Service();

    int port() const;
    int metricsPort() const;  // -1 without --metrics-listen
    const std::string& certificateFile() const;
    bool createdCertificate() const;

    void run();
    void stop();
    bool running() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kovalt::server
