/*
 * Turns the text of the room list into an ordered list of rooms per folder and answers from it who
 * may use whom. Parse reads line by line, remembering the folder of the last heading, and returns
 * either a whole list or the reason it failed. A position is a rank: MayUse compares folders first
 * and looks at rooms only when the folders are the same.
 */
#include "tools/layering/layer_list.h"

#include <algorithm>
#include <sstream>

namespace kovalt::layering {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::optional<std::size_t> FolderRank(std::string_view folder) {
    for (std::size_t i = 0; i < std::size(LayerList::kFolders); ++i)
        if (LayerList::kFolders[i] == folder) return i;
    return std::nullopt;
}

}  // namespace

std::optional<LayerList> LayerList::Parse(std::string_view text, std::string& error) {
    LayerList list;
    std::string folder;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        std::string_view line = Trim(raw);
        if (line.starts_with("## ")) {
            folder = std::string(Trim(line.substr(3)));
            if (!FolderRank(folder)) {
                error = "line " + std::to_string(number) + ": \"" + folder + "\" is not a layered folder";
                return std::nullopt;
            }
            if (list.rooms_.contains(folder)) {
                error = "line " + std::to_string(number) + ": " + folder + " is listed twice";
                return std::nullopt;
            }
            // Creates an empty entry at once, so a second heading for the folder is caught even
            // when no room followed the first.
            list.rooms_[folder];
            continue;
        }
        // A top heading ends the folder's section: room lines below it are ignored until the next
        // folder heading.
        if (line.starts_with("# ")) {
            folder.clear();
            continue;
        }
        if (folder.empty() || !line.starts_with("- `")) continue;
        // The search starts just past the opening quote at index 2. In "- `net`: text" the closing
        // quote is at 6, so the room is the 3 characters from index 3.
        auto end = line.find('`', 3);
        if (end == std::string_view::npos) {
            error = "line " + std::to_string(number) + ": a room name without its closing quote";
            return std::nullopt;
        }
        std::string room(line.substr(3, end - 3));
        auto& rooms = list.rooms_[folder];
        if (std::find(rooms.begin(), rooms.end(), room) != rooms.end()) {
            error = "line " + std::to_string(number) + ": " + folder + "/" + room + " is listed twice";
            return std::nullopt;
        }
        rooms.push_back(std::move(room));
    }
    // Catches both a folder that has no heading and one whose heading has no rooms.
    for (auto name : kFolders) {
        auto found = list.rooms_.find(name);
        if (found == list.rooms_.end() || found->second.empty()) {
            error = "no rooms listed for " + std::string(name);
            return std::nullopt;
        }
    }
    return list;
}

const std::vector<std::string>& LayerList::Rooms(std::string_view folder) const {
    // Gives unknown folders an empty list that outlives the call, since a reference is returned.
    static const std::vector<std::string> none;
    auto found = rooms_.find(folder);
    return found == rooms_.end() ? none : found->second;
}

std::optional<std::size_t> LayerList::Rank(std::string_view folder, std::string_view room) const {
    const auto& rooms = Rooms(folder);
    auto found = std::find(rooms.begin(), rooms.end(), room);
    if (found == rooms.end()) return std::nullopt;
    return static_cast<std::size_t>(found - rooms.begin());
}

bool LayerList::MayUse(std::string_view fromFolder, std::string_view fromRoom, std::string_view toFolder,
                       std::string_view toRoom) const {
    auto from = FolderRank(fromFolder);
    auto to = FolderRank(toFolder);
    if (!from) return true;  // Only the layered folders are held to the list.
    // A layered folder may use neither a higher folder nor one outside the list, such as app.
    if (!to || *to > *from) return false;
    if (*to < *from) return true;
    auto fromRank = Rank(fromFolder, fromRoom);
    auto toRank = Rank(toFolder, toRoom);
    // Both rooms must be listed. Equal ranks pass, so a room may use itself.
    return fromRank && toRank && *toRank <= *fromRank;
}

}  // namespace kovalt::layering
