/*
 * Turns input events into state that stays fixed for a frame. beginFrame raises the frame number,
 * drops finished pointers, adds due timeline entries to the queue, applies the queue and then
 * rebuilds touches and named buttons. Presses and releases are stored as the number of the frame
 * they happened in, so buttonDown and buttonUp turn false by themselves once the number moves on.
 * Named buttons and axes merge keys, gamepad, on-screen controls and scripted values when they are
 * refreshed or read.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_map.h"

namespace rexo {
namespace {

using T = InputEvent::Type;

// Picks the larger magnitude and keeps its sign: -1 and 0.4 give -1. On a tie, such as 1 and -1,
// the first wins.
float strongest(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

template <class Map>
float lookup(const Map& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}

}  // namespace

bool Input::ButtonState::set(bool on, uint64_t frame) {
    // A repeated press of something already held changes nothing, so key repeats do not count as
    // new presses.
    if (on == held) return false;
    held = on;
    (on ? downFrame : upFrame) = frame;
    return true;
}

Input::Input(World& world) : world_(world) {
    // Bound names are entered up front so that refreshButtons visits them; other names join when
    // first set.
    for (const ButtonBinding& b : buttonBindings()) buttons_.emplace(std::string(b.name), NamedButton{});
}

Input& Input::current() {
    return World::current().subsystem<Input>();
}

void Input::beginFrame(World&) {
    ++frame_;
    // Pointers that ended were reported as such in the last frame and can go now.
    std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
    // Interface marks go with their pointer, so a later touch that gets the same id does not
    // inherit one.
    std::erase_if(overInterface_, [this](int id) {
        return std::none_of(pointers_.begin(), pointers_.end(),
                            [id](const Pointer& p) { return p.id == id; });
    });
    mouseDelta_ = {};
    wheel_ = 0;
    applyTimeline();
    std::vector<InputEvent> events;
    // Swapped out first: an event queued while these are applied waits for the next frame.
    events.swap(queue_);
    for (const InputEvent& e : events) apply(e);
    buildTouches();
    refreshButtons();
}

void Input::play(InputTimeline timeline) {
    timeline_ = std::move(timeline);
    timelineNext_ = 0;
    timelineStart_ = world_.clock().unscaledTime();
    playing_ = true;
}

void Input::applyTimeline() {
    if (!playing_) return;
    // The small tolerance lets an entry at 0.5 fire when the clock's sum has come to 0.4999999.
    double now = world_.clock().unscaledTime() - timelineStart_ + 1e-6;
    const auto& entries = timeline_.entries();
    // Stops at the first entry still ahead, so entries must be in order of time. Due ones go
    // behind the events already queued.
    while (timelineNext_ < entries.size() && entries[timelineNext_].time <= now)
        queue_.push_back(entries[timelineNext_++].event);
    playing_ = timelineNext_ < entries.size();
}

void Input::apply(const InputEvent& e) {
    switch (e.type) {
        case T::KeyDown:
            // anyKeyDown_ moves only on a real change to held, not on repeats.
            if (e.key != Key::None && keys_[index(e.key)].set(true, frame_)) anyKeyDown_ = frame_;
            break;
        case T::KeyUp:
            keys_[index(e.key)].set(false, frame_);
            break;
        case T::PointerDown:
        case T::PointerMove:
        case T::PointerUp:
            applyPointer(e);
            break;
        case T::MouseMove:
            mousePosition_ = e.position;
            mouseDelta_ += e.delta;
            break;
        case T::MouseButtonDown:
        case T::MouseButtonUp:
            mousePosition_ = e.position;
            if (validMouse(e.index)) mouse_[e.index].set(e.type == T::MouseButtonDown, frame_);
            break;
        case T::MouseWheel:
            wheel_ += e.value;
            break;
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
            if (e.index >= 0 && e.index < static_cast<int>(pad_.size()))
                pad_[e.index].set(e.type == T::GamepadButtonDown, frame_);
            break;
        case T::GamepadAxisMove:
            if (e.index >= 0 && e.index < static_cast<int>(padAxes_.size()))
                padAxes_[e.index] = std::clamp(e.value, -1.0f, 1.0f);
            break;
        case T::AxisValue:
            // The value holds until another event sets the same axis.
            scriptedAxes_[e.name] = e.value;
            break;
        case T::ButtonDown:
        case T::ButtonUp: {
            NamedButton& b = named(e.name);
            b.scripted = e.type == T::ButtonDown;
            // Remembered apart from the held state, so a down and an up applied in one frame still
            // count as a press in refreshButton.
            if (b.scripted) b.scriptedDownFrame = frame_;
            break;
        }
    }
}

// Pixel positions are taken as they are and others go to the placer when one is set. Without it a
// canvas position is used unchanged, and the remaining kinds have no position.
std::optional<Vec2> Input::placePointer(const InputEvent& e) const {
    if (e.at == InputEvent::At::Pixels) return e.position;
    if (placer_) return placer_(e);
    if (e.at == InputEvent::At::Canvas) return e.position;
    return std::nullopt;
}

void Input::applyPointer(const InputEvent& e) {
    // Released pointers are passed over, so a source can press again in the same frame and get a
    // new finger id while its old touch still has to end.
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.source == e.source && !p.released; });
    std::optional<Vec2> position = placePointer(e);
    if (e.type == T::PointerDown) {
        if (it != pointers_.end() || !position) return;
        bool anyHeld =
            std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.ended; });
        // A pointer that was released but not yet reported as ended still blocks a second one
        // here.
        if (!multiTouch_ && anyHeld) return;
        pointers_.push_back(Pointer{e.source, freeFingerId(), *position, *position});
        return;
    }
    if (it == pointers_.end()) return;
    // A finger aimed at a button that has gone stays where it is, so it still lifts.
    if (position) it->position = *position;
    // Only noted here; buildTouches decides in which frame the end is reported.
    if (e.type == T::PointerUp) it->released = true;
}

bool Input::anyKeyHeld() const {
    // Index 0 is Key::None.
    return std::any_of(keys_.begin() + 1, keys_.end(), [](const ButtonState& b) { return b.held; });
}

bool Input::anyGamepadHeld() const {
    // There is no dead zone: an axis value other than zero counts.
    return std::any_of(pad_.begin(), pad_.end(), [](const ButtonState& b) { return b.held; }) ||
           std::any_of(padAxes_.begin(), padAxes_.end(), [](float v) { return v != 0; });
}

// Gives the lowest id not in use: with 0 and 2 taken it returns 1. The list is finite, so the loop
// ends.
int Input::freeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; }))
            return id;
}

void Input::buildTouches() {
    touches_.clear();
    for (Pointer& p : pointers_) {
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        // Checked before released, so a tap that goes down and up within one frame is Began in
        // this frame and Ended in the next.
        if (p.began) {
            t.phase = TouchPhase::Began;
            p.began = false;
        } else if (p.released) {
            t.phase = TouchPhase::Ended;
            t.deltaPosition = p.position - p.reported;
            p.ended = true;
        } else {
            t.deltaPosition = p.position - p.reported;
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        // The next delta counts from here, so several moves in one frame add up to one. Movement
        // before the Began report gives no delta.
        p.reported = p.position;
        touches_.push_back(t);
    }
}

const Touch* Input::findTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::setPointerOverInterface(int fingerId, bool over) {
    auto it = std::find(overInterface_.begin(), overInterface_.end(), fingerId);
    if (over && it == overInterface_.end()) overInterface_.push_back(fingerId);
    if (!over && it != overInterface_.end()) overInterface_.erase(it);
}

bool Input::isPointerOverInterface(int fingerId) const {
    return std::find(overInterface_.begin(), overInterface_.end(), fingerId) != overInterface_.end();
}

float Input::axis(std::string_view name) const {
    float v = 0;
    if (const AxisBinding* b = findAxisBinding(name)) {
        // Mouse axes return straight away: they are neither clamped nor mixed with other sources.
        if (b->mouse == MouseAxis::X) return mouseDelta_.x * kMouseAxisPerPixel;
        if (b->mouse == MouseAxis::Y) return mouseDelta_.y * kMouseAxisPerPixel;
        // Both keys held cancel out to 0.
        auto keyPair = [this](Key neg, Key pos) {
            return (pos != Key::None && key(pos) ? 1.0f : 0.0f) -
                   (neg != Key::None && key(neg) ? 1.0f : 0.0f);
        };
        // Sources are not summed: a held positive key (1) against a stick at -0.3 gives 1.
        v = strongest(keyPair(b->negative, b->positive), keyPair(b->altNegative, b->altPositive));
        if (b->stick != GamepadAxis::Count) v = strongest(v, gamepadAxis(b->stick));
    }
    v = strongest(v, lookup(onScreenAxes_, name));
    v = strongest(v, lookup(scriptedAxes_, name));
    return std::clamp(v, -1.0f, 1.0f);
}

void Input::setVirtualAxis(std::string_view name, float value) {
    auto it = onScreenAxes_.find(name);
    if (it == onScreenAxes_.end()) it = onScreenAxes_.emplace(std::string(name), 0.0f).first;
    it->second = value;
}

Input::NamedButton& Input::named(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), NamedButton{}).first;
    return it->second;
}

void Input::setVirtualButton(std::string_view name, bool held) {
    NamedButton& b = named(name);
    b.onScreen = held;
    // Refreshed at once, so reads later in this frame already see the change.
    refreshButton(name, b);
}

void Input::refreshButtons() {
    for (auto& [name, b] : buttons_) refreshButton(name, b);
}

// A source pressed and released between two frames still gives one frame with a press and a release.
void Input::refreshButton(std::string_view name, NamedButton& b) {
    bool held = b.onScreen || b.scripted;
    bool pressed = b.scriptedDownFrame == frame_;
    for (const ButtonBinding& bind : buttonBindings()) {
        if (bind.name != name) continue;
        for (Key k : {bind.key, bind.altKey}) {
            if (k == Key::None) continue;
            held = held || key(k);
            pressed = pressed || keyDown(k);
        }
        if (bind.pad != GamepadButton::Count) {
            held = held || gamepadButton(bind.pad);
            pressed = pressed || gamepadButtonDown(bind.pad);
        }
        // A trigger at exactly 0.5 is not held. Triggers add nothing to pressed; their press shows
        // through the change of held.
        held = held || (bind.trigger != GamepadAxis::Count && gamepadAxis(bind.trigger) > 0.5f);
    }
    b.state.set(held, frame_);
    // A key that goes down and up in frame 40 leaves held false, so set records nothing. Both
    // frames become 40 here: buttonDown and buttonUp are true for that frame while button stays
    // false.
    if (pressed && !held && !b.state.downAt(frame_)) b.state.downFrame = b.state.upFrame = frame_;
}

// A name that was never bound or set reads as not held, and reading does not create it.
bool Input::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.state.held;
}
bool Input::buttonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.state.downAt(frame_);
}
bool Input::buttonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.state.upAt(frame_);
}

}  // namespace rexo
