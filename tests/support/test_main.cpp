#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"

namespace {
bool isDeathTestChild(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).find("internal_run_death_test") != std::string::npos) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    // A death test's child runs in its parent's folder and dies before it could tidy one of its own.
    bool child = isDeathTestChild(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Threads (network, analytics) are running when death tests fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    rexo::log::setEnabled(false);
    // Whatever a test writes into the user's data folder lands in a folder of its own, removed at the end.
    std::string dir = (std::filesystem::temp_directory_path() / "rexo-test-XXXXXX").string();
    bool own = !child && mkdtemp(dir.data()) != nullptr;
    if (own) rexo::paths::setUserDataDir(dir);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    if (own) std::filesystem::remove_all(dir, ec);
    return result;
}
