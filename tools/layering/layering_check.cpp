/*
 * Checks the includes and build files of a source tree against the order of rooms in
 * docs/layers.md. CheckTree loads the list and runs a Checker, which first looks for unlisted
 * rooms, then collects the build targets of the whole tree, and then walks the layered folders.
 * Each include or linked target is turned into a Place, and CheckUse asks the LayerList whether
 * the one place may use the other. Findings gather in found_ and come back sorted by file and
 * line.
 */
#include "tools/layering/layering_check.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string_view>

#include "tools/layering/layer_list.h"

namespace kovalt::layering {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 7> kTopFolders{"platform", "game", "tools", "server", "app", "tests", "bench"};
constexpr std::array<std::string_view, 5> kSourceExtensions{".h", ".hpp", ".cpp", ".cc", ".inl"};

// Where a path of the tree lies: its top-level folder and, below it, its room.
struct Place {
    std::string folder;
    std::string room;
    std::string Name() const { return room.empty() ? folder : folder + "/" + room; }
};

// The last part of a path is taken as the file name and never as a room: game/net/a.cpp gives
// folder game and room net, while game/a.cpp gives game with an empty room. Deeper directories
// count towards the room above them.
Place PlaceOf(const fs::path& relative) {
    Place place;
    auto part = relative.begin();
    if (part != relative.end()) place.folder = (part++)->string();
    if (part != relative.end() && std::next(part) != relative.end()) place.room = part->string();
    return place;
}

bool IsTopFolder(std::string_view name) {
    return std::find(kTopFolders.begin(), kTopFolders.end(), name) != kTopFolders.end();
}

bool IsLayered(std::string_view folder) {
    return std::find(std::begin(LayerList::kFolders), std::end(LayerList::kFolders), folder) !=
           std::end(LayerList::kFolders);
}

// A file that cannot be opened reads as empty text, so it yields no findings.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Skipped(const fs::path& directory) {
    auto name = directory.filename().string();
    return name.starts_with(".") || name == "build";
}

// Calls visit with the full path and the path relative to root for each regular file below start.
// A start that does not exist gives an end iterator and so no visits, and an error while advancing
// ends the walk quietly. The order of the files is unspecified.
template <typename Visit>
void ForEachFile(const fs::path& root, const fs::path& start, Visit visit) {
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(start, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        if (it->is_directory() && Skipped(it->path())) {
            // Keeps the walk out of the skipped directory; continue alone would still descend into
            // it.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) visit(it->path(), it->path().lexically_relative(root));
    }
}

// Holds the state of one check. The root must be absolute and normalized, because Resolve compares
// paths by their text. Run moves the findings out, so a Checker serves for one run.
class Checker {
public:
    Checker(fs::path root, LayerList list) : root_(std::move(root)), list_(std::move(list)) {}

    std::vector<Violation> Run() {
        for (auto folder : LayerList::kFolders) CheckRoomsListed(std::string(folder));
        // Must come before the walk below: a build file may link a target whose own build file is
        // visited later.
        CollectTargets();
        for (auto folder : LayerList::kFolders) {
            ForEachFile(root_, root_ / folder, [&](const fs::path& file, const fs::path& relative) {
                auto extension = file.extension().string();
                if (file.filename() == "CMakeLists.txt")
                    CheckBuild(file, relative);
                else if (std::find(kSourceExtensions.begin(), kSourceExtensions.end(), extension) !=
                         kSourceExtensions.end())
                    CheckIncludes(file, relative);
            });
        }
        std::sort(found_.begin(), found_.end(), [](const Violation& a, const Violation& b) {
            return std::tie(a.file, a.line) < std::tie(b.file, b.line);
        });
        return std::move(found_);
    }

private:
    void Report(const fs::path& relative, int line, std::string what) {
        found_.push_back({relative.generic_string(), line, std::move(what)});
    }

    void CheckRoomsListed(const std::string& folder) {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(root_ / folder, ignored)) {
            if (!entry.is_directory() || Skipped(entry.path())) continue;
            bool hasFiles = false;
            // One file of any kind at any depth is enough. Directories without files are not
            // reported.
            ForEachFile(root_, entry.path(), [&](const fs::path&, const fs::path&) { hasFiles = true; });
            auto room = entry.path().filename().string();
            if (hasFiles && !list_.Rank(folder, room))
                Report(fs::path(folder) / room, 0, folder + "/" + room + " is not listed in docs/layers.md");
        }
    }

    // What a quoted include names, as a place in the tree; nullopt for a
    // header from outside it.
    std::optional<Place> Resolve(const fs::path& file, const std::string& include) const {
        fs::path named(include);
        // Paths that start with a top-level folder are read from the root of the tree, without
        // looking whether the file exists.
        if (IsTopFolder(named.begin()->string())) return PlaceOf(named);
        // Otherwise the name is tried next to the including file: "../ui/b.h" in game/net/a.cpp
        // becomes game/ui/b.h, which lies in room ui.
        auto beside = (file.parent_path() / named).lexically_normal();
        if (!fs::exists(beside)) return std::nullopt;
        auto relative = beside.lexically_relative(root_);
        // An empty result or a leading ".." means that the header lies outside the root.
        if (relative.empty() || relative.begin()->string() == "..") return std::nullopt;
        return PlaceOf(relative);
    }

    void CheckUse(const fs::path& relative, int line, const Place& from, const Place& to, const std::string& what) {
        // Use within one place passes before the list is asked, because MayUse would refuse a room
        // that is not listed.
        if (to.folder == from.folder && to.room == from.room) return;
        if (list_.MayUse(from.folder, from.room, to.folder, to.room)) return;
        std::string why = IsLayered(to.folder) && !to.room.empty() && !list_.Rank(to.folder, to.room)
                              ? to.Name() + " is not listed in docs/layers.md"
                              : to.Name() + " stands above " + from.Name();
        Report(relative, line, what + ": " + why);
    }

    void CheckIncludes(const fs::path& file, const fs::path& relative) {
        // Matches quoted includes only, so headers in angle brackets are not checked. The quotes
        // must hold at least one character, which Resolve relies on when it takes the first part
        // of the path.
        static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
        auto from = PlaceOf(relative);
        std::istringstream lines(ReadFile(file));
        std::string text;
        int number = 0;
        while (std::getline(lines, text)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(text, match, include)) continue;
            if (auto to = Resolve(file, match[1].str()))
                CheckUse(relative, number, from, *to, "includes \"" + match[1].str() + "\"");
        }
    }

    // A call of the build language: its name, its arguments, the line each starts on.
    struct Call {
        std::string name;
        std::vector<std::pair<std::string, int>> args;
    };

    static std::vector<Call> ParseCalls(const std::string& text) {
        std::vector<Call> calls;
        std::size_t i = 0;
        int line = 1;
        // Stops at the line break without consuming it, so the loops still see it and count the
        // line.
        auto skipComment = [&] {
            while (i < text.size() && text[i] != '\n') ++i;
        };
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') ++line;
            if (c == '#') {
                skipComment();
                continue;
            }
            if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                std::size_t start = i;
                while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
                std::size_t open = i;
                while (open < text.size() && (text[open] == ' ' || text[open] == '\t')) ++open;
                // The index already stands behind the word, so going on here cannot loop forever.
                if (open >= text.size() || text[open] != '(') continue;
                Call call{text.substr(start, i - start), {}};
                i = open + 1;
                int depth = 1;
                std::string arg;
                int argLine = line;
                auto flush = [&] {
                    // Skipping empty text means that runs of spaces and neighbouring parentheses
                    // add no empty arguments.
                    if (!arg.empty()) call.args.emplace_back(arg, argLine);
                    arg.clear();
                };
                bool quoted = false;
                while (i < text.size() && depth > 0) {
                    char d = text[i];
                    if (d == '\n') ++line;
                    if (quoted) {
                        if (d == '"') quoted = false;
                        // The quotes stay part of the argument. Spaces, parentheses and # between
                        // them do not split it.
                        arg += d;
                    } else if (d == '"') {
                        if (arg.empty()) argLine = line;
                        quoted = true;
                        arg += d;
                    } else if (d == '#') {
                        flush();
                        skipComment();
                        continue;
                    } else if (d == '(') {
                        // Nested parentheses are flattened: what they hold joins the arguments of
                        // the outer call, and depth only finds where that call ends.
                        ++depth;
                        flush();
                    } else if (d == ')') {
                        --depth;
                        flush();
                    } else if (std::isspace(static_cast<unsigned char>(d))) {
                        flush();
                    } else {
                        if (arg.empty()) argLine = line;
                        arg += d;
                    }
                    ++i;
                }
                calls.push_back(std::move(call));
                continue;
            }
            ++i;
        }
        return calls;
    }

    static bool Defines(const std::string& call) {
        return call == "kovalt_library" || call == "add_library" || call == "add_executable" || call == "kovalt_test";
    }

    // Maps each target's name, the first argument of a defining call, to the place of its build
    // file. It walks the whole tree, not just the layered folders, so links to targets in places
    // like tools can be judged too. If a name is defined twice, the one visited last stays.
    void CollectTargets() {
        ForEachFile(root_, root_, [&](const fs::path& file, const fs::path& relative) {
            if (file.filename() != "CMakeLists.txt") return;
            for (const auto& call : ParseCalls(ReadFile(file)))
                if (Defines(call.name) && !call.args.empty()) targets_[call.args.front().first] = PlaceOf(relative);
        });
    }

    void CheckBuild(const fs::path& file, const fs::path& relative) {
        auto from = PlaceOf(relative);
        for (const auto& call : ParseCalls(ReadFile(file))) {
            bool defines = Defines(call.name);
            if (!defines && call.name != "target_link_libraries") continue;
            // Starts at 1 because the first argument is the target itself.
            for (std::size_t i = 1; i < call.args.size(); ++i) {
                const auto& [arg, line] = call.args[i];
                if (defines && arg.find("..") != std::string::npos) {
                    // Resolves the path against the build file: ../ui/a.cpp in game/net lands in
                    // game/ui and is reported, while ../net/a.cpp comes back to the same room and
                    // passes.
                    auto source = (file.parent_path() / arg).lexically_normal().lexically_relative(root_);
                    if (PlaceOf(source).Name() != from.Name())
                        Report(relative, line, "compiles " + arg + ": a room builds only its own files");
                    continue;
                }
                auto target = targets_.find(arg);
                // Arguments that name no collected target, such as keywords, plain source files
                // and outside libraries, are passed over.
                if (target != targets_.end()) CheckUse(relative, line, from, target->second, "links " + arg);
            }
        }
    }

    fs::path root_;
    LayerList list_;
    std::map<std::string, Place> targets_;
    std::vector<Violation> found_;
};

}  // namespace

// A missing or unreadable list gives a single finding and the tree is not walked, since no order
// exists to check against. An empty result means that nothing was found.
std::vector<Violation> CheckTree(const fs::path& root) {
    auto layers = root / "docs" / "layers.md";
    if (!fs::exists(layers)) return {{"docs/layers.md", 0, "missing: it lists the rooms in their order"}};
    std::string error;
    auto list = LayerList::Parse(ReadFile(layers), error);
    if (!list) return {{"docs/layers.md", 0, error}};
    return Checker(fs::absolute(root).lexically_normal(), std::move(*list)).Run();
}

std::string Describe(const Violation& violation) {
    return violation.file + (violation.line > 0 ? ":" + std::to_string(violation.line) : "") + ": " + violation.what;
}

}  // namespace kovalt::layering
