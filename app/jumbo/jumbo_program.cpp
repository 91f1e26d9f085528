/*
 * Sets the asset root first, then builds the scene, so that whatever the building loads comes from
 * the packages the options chose.
 */
#include "app/jumbo/jumbo_program.h"

#include "app/desktop/desktop_run.h"
#include "platform/assets/data_directory.h"
#include "platform/log/log.h"

namespace kovalt {

JumboProgram::JumboProgram(const JumboOptions& options, const JumboSponsor& sponsor) {
    DataDirectory::SetRoot(AssetsDirectory(options.assetsDir));
    screens_ = BuildJumboScene(scene_, sponsor);
    log::Info("Kovalt jumbo: packages in {}", DataDirectory::Root().string());
}

}  // namespace kovalt
