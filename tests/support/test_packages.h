#pragma once

// Whether the build made the asset packages a test reads (pictures, sounds,
// the ball's frames): a test target built with them defines KOVALT_TEST_DATA_DIR.
namespace kovalt::testing {

inline bool PackagesBuilt() {
#ifdef KOVALT_TEST_DATA_DIR
    return true;
#else
    return false;
#endif
}

}  // namespace kovalt::testing
