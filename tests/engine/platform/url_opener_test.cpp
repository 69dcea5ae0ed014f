/*
 * Checks which addresses the opener passes on and how the process runner treats its arguments. A
 * recording launcher stands in for the real one, so no browser starts: open() either refuses an
 * address before the launcher sees it or hands it over and returns the launcher's result. The
 * process test does start real programs and judges them by exit code.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/process.h"

namespace {

struct Recorder {
    std::vector<std::string> opened;
    bool succeed = true;
    Recorder() {
        // The launcher keeps a pointer to this object, so the destructor has to unset it before
        // the recorder goes away.
        rexo::url::setLauncher([this](const std::string& a) {
            opened.push_back(a);
            return succeed;
        });
    }
    ~Recorder() { rexo::url::setLauncher(nullptr); }
};

struct Case {
    const char* address;
    bool opens;
};

TEST(UrlOpener, OpensOnlyWebAddressesAndHandsThemOnUnchanged) {
    const Case cases[] = {
        {"https://example.org/games?id=7&x=1", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/Path", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", false},
        {"ftp://example.org/file", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm -rf", false},
        {"https://example.org/\x7f", false},
        {"http:example.org", false},
    };
    Recorder rec;
    for (const Case& c : cases) {
        // Emptied for each case, so an address recorded earlier cannot pass for this one.
        rec.opened.clear();
        EXPECT_EQ(rexo::url::open(c.address), c.opens) << c.address;
        if (c.opens)
            EXPECT_EQ(rec.opened, std::vector<std::string>{c.address});
        else
            EXPECT_TRUE(rec.opened.empty()) << c.address;
    }
}

TEST(UrlOpener, RefusesOverlongAddressesAndReportsALauncherThatFails) {
    Recorder rec;
    // 20 characters plus 2100 make 2120, past the accepted length though otherwise well formed.
    EXPECT_FALSE(rexo::url::open("https://example.org/" + std::string(2100, 'a')));
    EXPECT_TRUE(rec.opened.empty());
    rec.succeed = false;
    EXPECT_FALSE(rexo::url::open("https://example.org/"));
    // The launcher was called once and not retried; the failure came from its result.
    EXPECT_EQ(rec.opened.size(), 1u);
}

TEST(Process, ArgumentsReachTheProgramLiterallyWithoutAShell) {
    using rexo::process::run;
    // A shell would split at ';' and expand "$(...)"; test(1) compares the two words as they stand.
    EXPECT_EQ(run({"test", "a;b $(false)", "=", "a;b $(false)"}), 0);
    // An exit code of 1 is the program's own answer, while -1 below means that nothing was run.
    EXPECT_EQ(run({"test", "a", "=", "b"}), 1);
    EXPECT_EQ(run({"no-such-program-rexo"}), -1);
    EXPECT_EQ(run({}), -1);
    EXPECT_TRUE(rexo::process::onPath("sh"));
    // Only bare names are looked up; a path is refused even where the file exists.
    EXPECT_FALSE(rexo::process::onPath("/bin/sh"));
    EXPECT_FALSE(rexo::process::onPath("no-such-program-rexo"));
}

}  // namespace
