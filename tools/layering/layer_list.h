#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt::layering {

// The order of the rooms inside each top-level folder, bottom first, as
// docs/layers.md writes it: a "## folder" heading, then one "- `room`: ..."
// line per room.
class LayerList {
public:
    // The folders in the order they stand: a later one may use an earlier one.
    static constexpr std::string_view kFolders[] = {"platform", "game"};

    // A heading that names no known folder, a room listed twice or a folder
    // without rooms: nullopt and the reason in error.
    static std::optional<LayerList> Parse(std::string_view text, std::string& error);

    const std::vector<std::string>& Rooms(std::string_view folder) const;
    // The room's place in its folder's list; nullopt when it is not listed.
    std::optional<std::size_t> Rank(std::string_view folder, std::string_view room) const;
    // True when code in `from` may use `to`; both are "folder/room" or a
    // bare top-level folder ("app", "tools", ...).
    bool MayUse(std::string_view fromFolder, std::string_view fromRoom, std::string_view toFolder,
                std::string_view toRoom) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> rooms_;
};

}  // namespace kovalt::layering
