/*
 * Joins the revision and build type macros into one id, with fallbacks where the build leaves them
 * undefined.
 */
#include "engine/platform/build_info.h"

#ifndef REXO_BUILD_REVISION
#define REXO_BUILD_REVISION "unknown"
#endif
#ifndef REXO_BUILD_TYPE
#define REXO_BUILD_TYPE ""
#endif

namespace rexo {

std::string buildId() {
    std::string type = REXO_BUILD_TYPE;
    return std::string(REXO_BUILD_REVISION) + (type.empty() ? "" : " " + type);
}

}  // namespace rexo
