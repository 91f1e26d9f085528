#pragma once

#include "server/http/form.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kovalt::server {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    int retryAfterSeconds = 0;  // sent as Retry-After when above 0

    static Reply text(std::string body) { return {200, std::move(body), "text/plain; charset=utf-8"}; }
    static Reply json(std::string body) { return {200, std::move(body), "application/json"}; }
    static Reply withStatus(int code, std::string body = {}) {
        return {code, std::move(body), "text/plain; charset=utf-8"};
    }
};

struct Request {
    std::string_view path;
    const Form& form;
    std::string_view remoteAddress;
};

using Handler = std::function<Reply(const Request&)>;

// How a route's handler may be run. A QuickRead reads a few rows by their keys and writes nothing:
// where reads never wait on the network (SQLite), the I/O thread that read the request answers it
// itself, which spares the hop to a handler thread and back (about a third of a login's CPU).
// Everything else may wait (for the writer, the disk, the network) and runs on a handler thread.
enum class RouteWork { MayWait, QuickRead };

// Exact, case-sensitive paths to handlers. A refusal thrown as HttpError becomes its status; any
// other failure is a 500 that is logged, never a crash.
class Router {
public:
    void add(std::string path, Handler handler, RouteWork work = RouteWork::MayWait);
    bool knows(std::string_view path) const;
    // How the route of a path may be run; none for an unknown path.
    std::optional<RouteWork> workOf(std::string_view path) const;
    // Index of a path among the routes, for per-route metrics; size() for an unknown path.
    std::size_t indexOf(std::string_view path) const;
    std::size_t size() const { return paths_.size(); }
    const std::string& pathAt(std::size_t index) const { return paths_.at(index); }

    Reply dispatch(std::string_view path, std::string_view body, std::string_view remoteAddress) const;

private:
    struct Route {
        std::size_t index;
        Handler handler;
        RouteWork work;
    };
    std::unordered_map<std::string, Route> routes_;
    std::vector<std::string> paths_;
};

}  // namespace kovalt::server
