#pragma once
// What build this is: the source revision and the build type, fixed when the build was configured.
#include <string>

namespace rexo {

std::string buildId();

}  // namespace rexo
