/*
 * Turns script text into an InputTimeline, one line at a time. parse cuts off the comment, splits
 * the rest into words and checks the time, then a LineReader picks the action by its verb and adds
 * events to the timeline. Problems travel back as text, with an empty string meaning success, and
 * parse puts the line number in front. The first bad line ends the parse, so the caller gets
 * either a complete timeline or none.
 */
#include "engine/input/input_script.h"

#include <SDL_keyboard.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/input/keys.h"

namespace rexo {
namespace {

using T = InputEvent::Type;

constexpr float kMaxTime = 1e6f;
constexpr float kMaxCoordinate = 1e5f;
constexpr int kMaxFinger = 9;

// The words are views into the caller's text, so they must not outlive it. A carriage return
// counts as a space, which lets text with Windows line ends parse the same.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<float> number(std::string_view word, float lo, float hi) {
    float v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be a number: "1.5s" stops at the s and is refused. from_chars also
    // accepts "nan", which would slip through both range comparisons, hence isfinite.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v) || v < lo || v > hi)
        return std::nullopt;
    return v;
}

// One line's words after the time; returns an error text, empty when the line was added.
class LineReader {
  public:
    LineReader(InputTimeline& timeline, float time, const std::vector<std::string_view>& w)
        : tl_(timeline), time_(time), w_(w) {}

    std::string read() {
        // Needs at least two words; parse checks that before it calls read.
        std::string_view verb = w_[1];
        if (verb == "key") return key();
        if (verb == "pointer") return pointer();
        if (verb == "press") return press();
        return "unknown action '" + std::string(verb) + "' (key, pointer or press)";
    }

  private:
    std::string key() {
        if (w_.size() < 3) return "key needs a name";
        // Case matters here: "key down" still lacks a name, while "key Down" presses the Down
        // arrow for the default hold time.
        bool edge = w_[2] == "down" || w_[2] == "up";
        size_t nameAt = edge ? 3 : 2;
        if (w_.size() <= nameAt) return "key " + std::string(w_[2]) + " needs a name";
        std::string name(w_[nameAt]);
        Key k = keyFromScancode(SDL_GetScancodeFromName(name.c_str()));
        if (k == Key::None) return "unknown key '" + name + "'";
        if (edge) {
            if (w_.size() > 4) return "too many words";
            tl_.at(time_, w_[2] == "down" ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
            return {};
        }
        std::optional<float> hold = holdAt(3);
        if (!hold) return "bad hold time";
        tl_.press(time_, k, *hold);
        return {};
    }

    std::string pointer() {
        if (w_.size() != 5 && w_.size() != 7) return "pointer needs down|move|up X Y [finger N]";
        T type;
        if (w_[2] == "down")
            type = T::PointerDown;
        else if (w_[2] == "move")
            type = T::PointerMove;
        else if (w_[2] == "up")
            type = T::PointerUp;
        else
            return "pointer needs down, move or up";
        std::optional<float> x = number(w_[3], -kMaxCoordinate, kMaxCoordinate);
        std::optional<float> y = number(w_[4], -kMaxCoordinate, kMaxCoordinate);
        if (!x || !y) return "bad pointer position";
        int finger = 0;
        if (w_.size() == 7) {
            // Read as a float, so 2.5 passes the range check and only the floor comparison turns
            // it away.
            std::optional<float> f = number(w_[6], 0, kMaxFinger);
            if (w_[5] != "finger" || !f || *f != std::floor(*f)) return "finger needs a number 0..9";
            finger = static_cast<int>(*f);
        }
        tl_.at(time_, InputEvent::canvasPointer(type, finger, {*x, *y}));
        return {};
    }

    std::string press() {
        if (w_.size() < 3 || w_.size() > 4) return "press needs a button name [and a hold time]";
        std::optional<float> hold = holdAt(3);
        if (!hold) return "bad hold time";
        tl_.pressButton(time_, std::string(w_[2]), *hold);
        return {};
    }

    // Word i must be the last one: if it is missing the default applies, while a further word or a
    // value outside 0..60 gives nothing.
    std::optional<float> holdAt(size_t i) {
        if (w_.size() <= i) return InputScript::kDefaultHold;
        if (w_.size() > i + 1) return std::nullopt;
        return number(w_[i], 0, 60);
    }

    InputTimeline& tl_;
    float time_;
    const std::vector<std::string_view>& w_;
};

}  // namespace

std::optional<InputTimeline> InputScript::parse(std::string_view text, std::string* error) {
    InputTimeline timeline;
    int lineNo = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the text.
        ++lineNo;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and the last line would be read again
        // forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        line = line.substr(0, line.find('#'));
        std::vector<std::string_view> w = words(line);
        if (w.empty()) continue;
        std::string problem;
        std::optional<float> time = number(w[0], 0, kMaxTime);
        if (!time)
            problem = "'" + std::string(w[0]) + "' is not a time in seconds";
        else if (w.size() < 2)
            problem = "an action must follow the time";
        else
            problem = LineReader(timeline, *time, w).read();
        if (!problem.empty()) {
            if (error) *error = "line " + std::to_string(lineNo) + ": " + problem;
            return std::nullopt;
        }
    }
    return timeline;
}

}  // namespace rexo
