/*
 * Writes a noise picture twice, once freely and once in a child process whose files may not grow
 * past 1000 bytes, and checks that the failed write is reported and leaves nothing behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/render/screenshot.h"

namespace fs = std::filesystem;

TEST(PngWrite, AFullDiskIsAnErrorAndLeavesNoTruncatedPicture) {
    fs::path dir = fs::temp_directory_path() / ("rexo_png_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const int w = 64, h = 64;
    std::vector<uint8_t> noise(w * h * 4);
    std::mt19937 rng(7);
    // Noise hardly compresses, so the file is sure to outgrow the child's limit.
    for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
    ASSERT_TRUE(rexo::writePng(dir / "fits.png", w, h, noise));
    EXPECT_GT(fs::file_size(dir / "fits.png"), 1000u);

    // A child, because the limit would stay on the test process.
    pid_t pid = fork();
    if (pid == 0) {
        // Ignored, the signal no longer kills the child and the write fails with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        rlimit small{1000, 1000};  // files may not grow past 1000 bytes: the disk fills up mid-picture
        setrlimit(RLIMIT_FSIZE, &small);
        // 0 stands for the expected failure. _exit skips the exit handlers inherited from the test
        // runner.
        _exit(rexo::writePng(dir / "full.png", w, h, noise) ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a failed write is reported";
    EXPECT_FALSE(fs::exists(dir / "full.png"));
    EXPECT_FALSE(fs::exists(dir / "full.png.partial"));
    fs::remove_all(dir);
}
