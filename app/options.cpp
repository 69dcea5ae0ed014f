/*
 * Turns the command line into an Options value without printing or exiting. Numeric values pass
 * through number, which adds a range check to the strict parsers parseFloat and parseInt. The
 * first problem found is kept in Options::error while parsing goes on, and main looks at help
 * before it looks at error. ParseFrameTime serves both --set and the value from the settings file,
 * so the two obey one rule.
 */
#include "app/options.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "game/common/Counts.h"
#include "game/services/SampleScreen.h"

namespace {
// Accepts the text only if strtof uses all of it. On failure out may already be overwritten, so
// read it only after a true result.
bool parseFloat(const char* s, float& out) {
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an old error would otherwise
    // reject a good number.
    errno = 0;
    out = std::strtof(s, &end);
    // "1.5x" stops at the x, "" leaves end at s, and "1e99" sets errno; "inf" and "nan" do parse,
    // and only isfinite turns them away.
    return end && *end == '\0' && end != s && errno == 0 && std::isfinite(out);
}
bool parseInt(const char* s, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    // The INT_MIN and INT_MAX tests matter where long is wider than int: 3000000000 fits a 64-bit
    // long but would not survive the cast. Here out is left alone on failure.
    if (!end || *end != '\0' || end == s || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
// A number in [lo, hi], or nothing when the text is missing, malformed, not finite or out of range.
template <class T>
std::optional<T> number(const char* s, T lo, T hi) {
    T v{};
    bool ok = false;
    if constexpr (std::is_same_v<T, float>)
        ok = s && parseFloat(s, v);
    else
        ok = s && parseInt(s, v);
    // Both bounds are inclusive. Written as a negated "inside" test, it would also refuse a NaN,
    // for which each comparison is false.
    if (!ok || !(v >= lo && v <= hi)) return std::nullopt;
    return v;
}
}  // namespace

std::optional<float> ParseFrameTime(const std::string& text) {
    // Only a plain decimal passes: "0.0166" is accepted, while "1/60" stops at the slash and gives
    // nothing.
    return number(text.c_str(), 0.001f, 0.25f);
}

// The level and dinosaur ranges are written out here and in the messages of ParseOptions, while
// the checks use game::kLevelCount and game::kDinoCount; a change of the counts has to reach the
// texts too.
const char* UsageText() {
    return "usage: rexopolis [options]\n"
           "  --headless            run without a window (also when no display is found)\n"
           "  --fullscreen          start in full screen (Alt+Enter or F11 switches)\n"
           "  --demo                show the renderer's test scene instead of the game\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --frames N            stop after N frames\n"
           "  --data-dir DIR        keep the progress store in DIR\n"
           "  --screenshot FILE     write a PNG of the game to FILE (ends the run unless "
           "--seconds/--frames)\n"
           "  --at SECONDS          ... at this moment (default 1)\n"
           "  --input FILE          play the input script FILE (format in README.md)\n"
           "  --level N --dino K    start level N (1-15) with dinosaur K (0-14) directly\n"
           "  --autoplay            let the bot play the mission; prints one JSON line per level\n"
           "  --levels A-B          with --autoplay: play levels A to B in a row through the menu\n"
           "  --scene NAME          open a sample screen after the boot: MenuSample, LevelSelectionSample,\n"
           "                        UpgradeSample or InGameSample\n"
           "  --set KEY=VALUE       override a setting of data/settings.json\n"
           "  --notifications       list the reminders planned at the last start and quit\n"
           "  --help                show this text\n";
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    auto fail = [&](std::string msg) {
        // The first message wins. After a trailing "--at", next reports "--at needs a value", and
        // the branch's own "--at needs a number" is then dropped.
        if (o.error.empty()) o.error = std::move(msg);
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option. The next word
        // is taken whatever it looks like, and null means there was none.
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                fail(std::string(a) + " needs a value");
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullScreen = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--seconds") {
            // The type of the bounds selects the parser, float here and int for --frames. Zero is
            // valid for both and differs from an absent option: run then simulates no frame.
            if (auto v = number(next(), 0.0f, 1e9f))
                o.seconds = *v;
            else
                fail("--seconds needs a number");
        } else if (a == "--frames") {
            if (auto v = number(next(), 0, INT_MAX))
                o.frames = *v;
            else
                fail("--frames needs a whole number");
        } else if (a == "--data-dir") {
            const char* s = next();
            // An empty value is refused because run treats an empty string in Options as "not
            // given".
            if (s && *s)
                o.dataDir = s;
            else
                fail("--data-dir needs a folder");
        } else if (a == "--screenshot") {
            const char* s = next();
            if (s && *s)
                o.screenshot = s;
            else
                fail("--screenshot needs a file name");
        } else if (a == "--input") {
            const char* s = next();
            if (s && *s)
                o.inputScript = s;
            else
                fail("--input needs a file");
        } else if (a == "--at") {
            if (auto v = number(next(), 0.0f, 1e9f))
                o.screenshotAt = *v;
            else
                fail("--at needs a number");
        } else if (a == "--level") {
            if (auto v = number(next(), 1, game::kLevelCount))
                o.level = *v;
            else
                fail("--level needs 1..15");
        } else if (a == "--dino") {
            // Dinosaurs count from 0, so the last index is one below the count; levels count from
            // 1.
            if (auto v = number(next(), 0, game::kDinoCount - 1))
                o.dino = *v;
            else
                fail("--dino needs 0..14");
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--levels") {
            const char* s = next();
            int lo = 0, hi = 0;
            // A string_view must not be built from a null pointer, so a missing value becomes
            // empty text, which parseInt refuses below.
            std::string_view v = s ? s : "";
            size_t dash = v.find('-');
            // "3-7" splits into "3" and "7". Without a dash both halves are the whole text, so "5"
            // means levels 5 to 5. The copies give parseInt the terminating zero that a view
            // lacks.
            std::string first(v.substr(0, dash)),
                second(dash == std::string_view::npos ? v : v.substr(dash + 1));
            if (parseInt(first.c_str(), lo) && parseInt(second.c_str(), hi) && lo >= 1 &&
                hi <= game::kLevelCount && lo <= hi)
                o.levels = std::make_pair(lo, hi);
            else
                fail("--levels needs A-B within 1..15");
        } else if (a == "--set") {
            // The condition runs first, so i already points at the value when argv[i] is read.
            std::string_view kv = next() ? argv[i] : "";
            size_t eq = kv.find('=');
            // The first equals sign splits the text: "a=b=c" sets a to "b=c". An empty key is
            // refused, an empty value is not.
            if (eq == std::string_view::npos || eq == 0)
                fail("--set needs KEY=VALUE");
            else if (kv.substr(0, eq) == kFrameTimeKey && !ParseFrameTime(std::string(kv.substr(eq + 1))))
                fail(std::string("--set ") + kFrameTimeKey + " " + kFrameTimeNeeds);
            else
                o.settings.emplace_back(std::string(kv.substr(0, eq)), std::string(kv.substr(eq + 1)));
        } else if (a == "--scene") {
            const char* name = next();
            if (name && game::IsSampleScene(name))
                o.scene = name;
            else
                fail("--scene needs one of " + game::SampleSceneNames());
        } else if (a == "--notifications") {
            o.listNotifications = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            // Stray words without dashes land here too. Parsing continues, so a later --help still
            // gets the usage text and exit code 0.
            fail("unknown option " + std::string(a));
        }
    }
    return o;
}
