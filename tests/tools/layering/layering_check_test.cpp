/*
 * Checks the layering checker against small source trees written to a temporary folder. The
 * fixture lays out a tree that obeys its own docs/layers.md, and each breach case overwrites or
 * adds one file and expects exactly one violation with exact wording. Further tests cover lists
 * the parser must refuse, and the last one runs the checker over the real source tree.
 */
#include "tools/layering/layering_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <string>

#include "tools/layering/layer_list.h"

namespace kovalt::layering {
namespace {

namespace fs = std::filesystem;

// Joins the violations one to a line, so a failed check shows what was found and not just a count.
std::string Listing(const std::vector<Violation>& violations) {
    std::string text;
    for (const auto& violation : violations) text += Describe(violation) + "\n";
    return text;
}

// A small tree that keeps to its list: platform base < scene, game core < shell.
const std::map<std::string, std::string> kGoodTree{
    {"docs/layers.md",
     "# Layers\n\n## platform\n\n- `base`: errors\n- `scene`: the tree\n\n"
     "## game\n\n- `core`: vocabulary\n- `shell`: the controller\n"},
    {"platform/base/errors.h", "#pragma once\n"},
    {"platform/scene/scene.h", "#pragma once\n#include <vector>\n#include \"platform/base/errors.h\"\n"},
    {"platform/scene/CMakeLists.txt", "kovalt_library(kovalt_scene\n  SOURCES scene.cpp\n  DEPS kovalt_base)\n"},
    {"platform/base/CMakeLists.txt", "add_library(kovalt_base INTERFACE)\n"},
    {"game/core/names.h", "#pragma once\n#include \"platform/scene/scene.h\"\n"},
    {"game/core/names.cpp", "#include \"names.h\"\n#include \"nlohmann/json.hpp\"\n"},
    {"game/core/CMakeLists.txt",
     "# The vocabulary.\nkovalt_library(kovalt_core SOURCES names.cpp DEPS kovalt_scene)\n"},
    {"game/shell/view.h", "#pragma once\n#include \"game/core/names.h\"\n"},
    {"game/shell/CMakeLists.txt",
     "kovalt_library(kovalt_shell\n  SOURCES view.cpp\n  DEPS kovalt_core kovalt_scene)\n"},
};

class LayeringTree : public testing::Test {
protected:
    void SetUp() override {
        // A random number in the folder name keeps tests that run at the same time in separate
        // trees.
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("kovalt-layering-" + std::to_string(seed()));
        for (const auto& [path, text] : kGoodTree) Write(path, text);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Replaces the whole file if it exists, which is how a breach takes the place of a good file.
    // The stream is a temporary, so it is closed and its text written out by the end of the
    // statement, before CheckTree reads the tree.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    fs::path root_;
};

// The baseline for the breach cases: as the untouched tree gives no violations, the one they find
// must come from the file they write.
TEST_F(LayeringTree, ATreeThatKeepsToItsListPasses) {
    auto violations = CheckTree(root_);
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

// One way to break the good tree: the file to write, its full new text and the message that must
// result.
struct Breach {
    const char* name;
    const char* file;
    const char* text;
    const char* expected;  // the one violation, as described
};

// Takes the good tree from the fixture and adds GetParam, so SetUp has written the tree before the
// test body puts the breach into it.
class LayeringBreach : public LayeringTree, public testing::WithParamInterface<Breach> {};

TEST_P(LayeringBreach, IsTheOneViolationFound) {
    Write(GetParam().file, GetParam().text);
    auto violations = CheckTree(root_);
    // This has to stop the test on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(violations.size(), 1u) << Listing(violations);
    EXPECT_EQ(Describe(violations.front()), GetParam().expected);
}

// Line numbers in the messages count from 1: the upward include is the third line of its text, so
// it is reported at 3. A room missing from the list has no line, as the folder itself is at fault.
// Links name a target but are judged by its room, so kovalt_core is reported as game/core. The
// function at the end turns each name into part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayeringBreach,
    testing::Values(
        Breach{"UpwardInclude", "game/core/names.h",
               "#pragma once\n#include \"platform/scene/scene.h\"\n#include \"game/shell/view.h\"\n",
               "game/core/names.h:3: includes \"game/shell/view.h\": game/shell stands above game/core"},
        Breach{"RelativeIncludeIntoAnotherRoom", "game/core/names.cpp", "#include \"../shell/view.h\"\n",
               "game/core/names.cpp:1: includes \"../shell/view.h\": game/shell stands above game/core"},
        Breach{"PlatformIncludesGame", "platform/base/errors.h", "#pragma once\n#include \"game/core/names.h\"\n",
               "platform/base/errors.h:2: includes \"game/core/names.h\": game/core stands above platform/base"},
        Breach{"IncludeOfAnAppHeader", "game/shell/view.cpp", "#include \"app/scene/parts.h\"\n",
               "game/shell/view.cpp:1: includes \"app/scene/parts.h\": app/scene stands above game/shell"},
        Breach{"RoomMissingFromTheList", "game/extra/thing.h", "#pragma once\n",
               "game/extra: game/extra is not listed in docs/layers.md"},
        Breach{"UpwardLink", "platform/scene/CMakeLists.txt",
               "kovalt_library(kovalt_scene\n  SOURCES scene.cpp\n  DEPS kovalt_base\n  PRIVATE_DEPS kovalt_core)\n",
               "platform/scene/CMakeLists.txt:4: links kovalt_core: game/core stands above platform/scene"},
        Breach{
            "UpwardLinkByTargetLinkLibraries", "game/core/CMakeLists.txt",
            "kovalt_library(kovalt_core SOURCES names.cpp)\ntarget_link_libraries(kovalt_core PRIVATE kovalt_shell)\n",
            "game/core/CMakeLists.txt:2: links kovalt_shell: game/shell stands above game/core"},
        Breach{"SourceOfAnotherRoomCompiled", "game/shell/CMakeLists.txt",
               "kovalt_library(kovalt_shell\n  SOURCES view.cpp ../core/names.cpp\n  DEPS kovalt_core)\n",
               "game/shell/CMakeLists.txt:2: compiles ../core/names.cpp: a room builds only its own files"}),
    [](const testing::TestParamInfo<Breach>& info) { return std::string(info.param.name); });

// The comment names kovalt_shell, which stands above game/core, so a checker that read comments as
// code would report it here.
TEST_F(LayeringTree, ALinkNamedOnlyInACommentIsNoLink) {
    Write("game/core/CMakeLists.txt",
          "# Not kovalt_shell: it stands above.\nkovalt_library(kovalt_core SOURCES names.cpp)\n");
    EXPECT_TRUE(CheckTree(root_).empty());
}

TEST(LayerList, RefusesAListItCannotOrder) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const auto& c : {
             Case{"## platform\n- `base`\n- `base`\n## game\n- `core`\n", "line 3: platform/base is listed twice"},
             Case{"## platform\n- `base`\n## gaem\n- `core`\n", "line 3: \"gaem\" is not a layered folder"},
             Case{"## platform\n- `base`\n", "no rooms listed for game"},
         }) {
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(LayerList::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// A failure here points to an include, link or list entry in the project's own tree.
// KOVALT_SOURCE_DIR must be defined when this is compiled.
TEST(LayeringOfThisTree, EveryIncludeAndLinkKeepsToDocsLayers) {
    auto violations = CheckTree(KOVALT_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

}  // namespace
}  // namespace kovalt::layering
