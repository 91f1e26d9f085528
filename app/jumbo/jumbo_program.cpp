#include "app/jumbo/jumbo_program.h"

#include "platform/assets/data_directory.h"
#include "platform/log/log.h"

namespace kovalt {

namespace {

std::filesystem::path ChooseAssetsDir(const JumboOptions& options) {
    if (!options.assetsDir.empty()) return options.assetsDir;
#ifdef KOVALT_BUILD_DATA_DIR
    return KOVALT_BUILD_DATA_DIR;
#else
    return "data";
#endif
}

}  // namespace

JumboProgram::JumboProgram(const JumboOptions& options, const JumboSponsor& sponsor) {
    DataDirectory::SetRoot(ChooseAssetsDir(options));
    screens_ = BuildJumboScene(scene_, sponsor);
    log::Info("Kovalt jumbo: packages in {}", DataDirectory::Root().string());
}

}  // namespace kovalt
