/*
 * Handles the requests that replace a friend list, add one friend and fetch friends' display
 * records. Each handler first checks the form's field names, then parses the ids, and only then
 * opens a transaction in which it authenticates and does its work, so a malformed list is refused
 * before the database is touched. The list arrives as one text field, which parseIdList turns into
 * numbers for two of the three handlers.
 */
#include "server/handlers/profile_json.h"
#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/http/http_error.h"
#include "server/storage/account_store.h"

#include <charconv>
#include <set>

namespace kovalt::server {

namespace {

constexpr std::size_t MAX_FRIENDS = 200;

// "3,5,7" or empty; each id a decimal account number, none twice.
std::vector<std::int64_t> parseIdList(const std::string& text) {
    std::vector<std::int64_t> ids;
    if (text.empty()) return ids;
    std::set<std::int64_t> seen;
    std::size_t start = 0;
    for (;;) {
        // The piece runs to the next comma or to the end of the text. For "3," the second piece
        // starts at the text's end and is empty, so a trailing comma is refused below.
        std::size_t end = text.find(',', start);
        std::string_view piece(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        std::int64_t id = 0;
        auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // from_chars stops at the first character that is no digit, so "3x" is caught by comparing
        // stop with the piece's end. It accepts a minus sign, which the id <= 0 test refuses.
        if (piece.empty() || piece.size() > 10 || error != std::errc() || stop != piece.data() + piece.size() ||
            id <= 0)
            throw HttpError(400, "a friend list is account numbers separated by \",\"");
        if (!seen.insert(id).second) throw HttpError(400, "a friend appears twice");
        ids.push_back(id);
        // Tested after each insertion, so 200 ids pass and the 201st ends the parse at once.
        if (ids.size() > MAX_FRIENDS) throw HttpError(400, "too many friends");
        if (end == std::string::npos) return ids;
        start = end + 1;
    }
}

Reply updateFriends(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "friendIds"});
    auto ids = parseIdList(request.form.text("friendIds"));
    context.database.transact([&](Transaction& tx) {
        std::int64_t id = authenticate(tx, request.form);
        // The whole list is checked before replaceFriends runs. An empty list passes and replaces
        // the friends with none.
        for (std::int64_t friendId : ids)
            if (friendId == id || !account_store::exists(tx, friendId))
                throw HttpError(400, "the list names an unknown account");
        account_store::replaceFriends(tx, id, ids);
    });
    return Reply::text("");
}

// The game reports a refused friend only on status 500, so that is the refusal's status here.
Reply addFriend(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "friendId"});
    std::int64_t friendId = idField(request.form, "friendId");
    bool added = false;
    context.database.transact([&](Transaction& tx) {
        std::int64_t id = authenticate(tx, request.form);
        if (friendId == id || !account_store::exists(tx, friendId)) return;
        if (account_store::friends(tx, id).size() >= MAX_FRIENDS) return;
        account_store::addFriend(tx, id, friendId);
        added = true;
    });
    return added ? Reply::text("") : Reply::withStatus(500, "no such player");
}

Reply friendDisplays(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "friendIds"});
    auto ids = parseIdList(request.form.text("friendIds"));
    std::vector<DisplayProfile> displays;
    context.database.read([&](Transaction& tx) {
        authenticate(tx, request.form);
        displays.clear();
        // Ids without a display record are left out, so the reply can be shorter than the list but
        // keeps its order.
        for (std::int64_t friendId : ids)
            if (auto display = account_store::display(tx, friendId)) displays.push_back(*display);
    });
    return Reply::json(displayCatalogJson(displays));
}

}  // namespace

void addFriendRoutes(Router& router, ServiceContext& context) {
    router.add("/UserProfile/UpdateFriends", withContext(context, updateFriends));
    router.add("/UserProfile/AddFriend", withContext(context, addFriend));
    router.add("/UserProfile/GetFriendDisplays", withContext(context, friendDisplays));
}

}  // namespace kovalt::server
