#pragma once

#include <stdexcept>
#include <string>

namespace kovalt::server {

// A refusal that becomes the reply's status with a short plain-text reason; nothing was changed.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string& reason) : std::runtime_error(reason), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

}  // namespace kovalt::server
