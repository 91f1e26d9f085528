#pragma once

#include "server/core/clock.h"
#include "server/core/service_settings.h"
#include "server/http/rate_limiter.h"
#include "server/storage/database.h"

namespace kovalt::server {

// What every handler reaches: the database, the clock and the operator's settings.
struct ServiceContext {
    ServiceContext(Database& database, const Clock& clock, ServiceSettings settings)
        : database(database),
          clock(clock),
          settings(std::move(settings)),
          accountCreation(this->settings.accountsPerMinutePerAddress / 60.0,
                          std::max(1.0, this->settings.accountsPerMinutePerAddress)) {}

    Database& database;
    const Clock& clock;
    ServiceSettings settings;
    RateLimiter accountCreation;
};

}  // namespace kovalt::server
