/*
 * Maps paths to handlers and turns what a handler throws into a Reply. The tables have no lock, so
 * add() must not run while another thread looks up or dispatches.
 */
#include "server/http/router.h"

#include "server/http/http_error.h"
#include "server/storage/sql_value.h"

#include <spdlog/spdlog.h>

namespace kovalt::server {

void Router::add(std::string path, Handler handler, RouteWork work) {
    // Taken before the push, so the index equals the path's position in paths_.
    std::size_t index = paths_.size();
    paths_.push_back(path);
    routes_.emplace(std::move(path), Route{index, std::move(handler), work});
}

bool Router::knows(std::string_view path) const { return routes_.find(std::string(path)) != routes_.end(); }

std::optional<RouteWork> Router::workOf(std::string_view path) const {
    auto found = routes_.find(std::string(path));
    if (found == routes_.end()) return std::nullopt;
    return found->second.work;
}

std::size_t Router::indexOf(std::string_view path) const {
    auto found = routes_.find(std::string(path));
    return found == routes_.end() ? paths_.size() : found->second.index;
}

Reply Router::dispatch(std::string_view path, std::string_view body, std::string_view remoteAddress) const {
    auto found = routes_.find(std::string(path));
    if (found == routes_.end()) return Reply::withStatus(404, "no such path");
    try {
        // Parsed inside the try, so an exception from parsing becomes a reply as well. The Request
        // only refers to this local form and to the caller's strings, so a handler must not keep
        // it after returning.
        Form form = Form::parse(body);
        return found->second.handler(Request{path, form, remoteAddress});
    } catch (const HttpError& refusal) {
        // The refusal's own text goes to the client, whereas the std::exception case logs the
        // reason and sends a fixed text. That general case must stay last, because the first
        // matching catch wins.
        return Reply::withStatus(refusal.status(), refusal.what());
    } catch (const TransactionConflict&) {
        Reply busy = Reply::withStatus(503, "busy, try again");
        busy.retryAfterSeconds = 1;
        return busy;
    } catch (const DatabaseUnavailable& down) {
        spdlog::warn("{}: database unavailable: {}", path, down.what());
        Reply unavailable = Reply::withStatus(503, "database unavailable, try again");
        unavailable.retryAfterSeconds = 5;
        return unavailable;
    } catch (const std::exception& failure) {
        spdlog::error("{} failed: {}", path, failure.what());
        return Reply::withStatus(500, "internal error");
    }
}

}  // namespace kovalt::server
