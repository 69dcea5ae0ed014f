#pragma once
// Keys, mouse, touches, gamepads, named axes and virtual buttons for one World.
//
// Events (from SDL through SdlInput, from code through post, from a playing timeline) are queued and
// applied at the start of the next frame, before everything else runs, so that "pressed this frame" holds
// for exactly one frame and every reader in a frame sees the same state. On-screen widgets may change their
// virtual axes and buttons during a frame; such a press counts for the frame it happens in.
//
// Touches: each finger down gets the lowest free id; with a mouse, the held left button is a touch too (id 0
// on a desktop). A touch is reported Began in its first frame, Moved or Stationary while held, and Ended once
// in the frame after its release (also when it went down and up between two frames).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/input/input_event.h"
#include "engine/input/input_timeline.h"
#include "engine/input/touch.h"

namespace rexo {

class World;

class Input final : public Subsystem {
  public:
    static constexpr float kMouseAxisPerPixel = 0.1f;
    static constexpr float kStickDeadZone = 0.15f;

    explicit Input(World& world);
    // The Input of the current world (created on first use).
    static Input& current();

    int order() const override { return -1000; }
    void beginFrame(World&) override;

    void post(const InputEvent& event) { queue_.push_back(event); }
    // Plays a timeline from now on; replaces a timeline still playing.
    void play(InputTimeline timeline);
    bool isPlaying() const { return playing_; }
    // Drawable size used to place events of windows SDL does not know (tests, headless runs).
    void setSurfaceSize(int width, int height) {
        surface_ = {static_cast<float>(width), static_cast<float>(height)};
    }
    Vec2 surfaceSize() const { return surface_; }
    // Turns pointer events given in canvas units or aimed at a named button into drawable pixels (the
    // interface installs it). Nothing: the event is dropped. Without a placer, canvas units count as pixels
    // and named buttons are never found.
    using PointerPlacer = std::function<std::optional<Vec2>(const InputEvent&)>;
    void setPointerPlacer(PointerPlacer placer) { placer_ = std::move(placer); }

    bool key(Key k) const { return keys_[index(k)].held; }
    bool keyDown(Key k) const { return keys_[index(k)].downAt(frame_); }
    bool keyUp(Key k) const { return keys_[index(k)].upAt(frame_); }
    bool anyKeyHeld() const;
    bool anyKeyDown() const { return anyKeyDown_ == frame_; }
    // The back key: Escape (the device back button arrives as Escape) or the pad's Back button.
    bool backPressed() const { return keyDown(Key::Escape) || gamepadButtonDown(GamepadButton::Back); }
    // A screen that used this frame's back press says so; a fallback (the exit popup) looks in LateUpdate
    // and leaves a claimed press alone.
    void claimBack() { backClaimed_ = frame_; }
    bool backClaimed() const { return backClaimed_ == frame_ && frame_ != 0; }

    // Mouse buttons 0 left, 1 right, 2 middle.
    bool mouseButton(int b) const { return validMouse(b) && mouse_[b].held; }
    bool mouseButtonDown(int b) const { return validMouse(b) && mouse_[b].downAt(frame_); }
    bool mouseButtonUp(int b) const { return validMouse(b) && mouse_[b].upAt(frame_); }
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    float mouseWheel() const { return wheel_; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* findTouch(int fingerId) const;
    // Off: only the first finger down is followed; further fingers are ignored until it is lifted.
    void setMultiTouch(bool on) { multiTouch_ = on; }
    bool multiTouch() const { return multiTouch_; }
    // Set by the interface for touches that began on (or hover) one of its elements; the 3D view skips them.
    void setPointerOverInterface(int fingerId, bool over);
    bool isPointerOverInterface(int fingerId) const;

    // True while a pad button is held or a stick or trigger is off its rest.
    bool anyGamepadHeld() const;
    bool gamepadButton(GamepadButton b) const { return pad_[index(b)].held; }
    bool gamepadButtonDown(GamepadButton b) const { return pad_[index(b)].downAt(frame_); }
    float gamepadAxis(GamepadAxis a) const { return padAxes_[static_cast<int>(a)]; }

    // Named axes: the strongest of keys, stick, on-screen stick and script, clamped to -1..1 ("Mouse X" and
    // "Mouse Y" are the mouse movement of this frame times kMouseAxisPerPixel). Unknown names read 0.
    float axis(std::string_view name) const;
    // Named virtual buttons ("Jump", "Fire", "Submit", "Cancel" and any name an on-screen button uses).
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    // On-screen controls feed these; a value or press stays until changed.
    void setVirtualAxis(std::string_view name, float value);
    void setVirtualButton(std::string_view name, bool held);

    uint64_t frame() const { return frame_; }

  private:
    struct ButtonState {
        bool held = false;
        uint64_t downFrame = 0, upFrame = 0;
        bool downAt(uint64_t f) const { return downFrame == f; }
        bool upAt(uint64_t f) const { return upFrame == f; }
        // Returns whether the state changed.
        bool set(bool on, uint64_t frame);
    };
    struct NamedButton {
        ButtonState state;
        bool onScreen = false, scripted = false;
        uint64_t scriptedDownFrame = 0;
    };
    struct Pointer {
        int64_t source;
        int id;
        Vec2 position, reported;
        bool began = true, released = false, ended = false;
    };

    static int index(Key k) { return static_cast<int>(k); }
    static int index(GamepadButton b) { return static_cast<int>(b); }
    static bool validMouse(int b) { return b >= 0 && b < 3; }

    void apply(const InputEvent& e);
    void applyPointer(const InputEvent& e);
    std::optional<Vec2> placePointer(const InputEvent& e) const;
    void applyTimeline();
    void buildTouches();
    void refreshButtons();
    void refreshButton(std::string_view name, NamedButton& b);
    NamedButton& named(std::string_view name);
    int freeFingerId() const;

    World& world_;
    uint64_t frame_ = 0;
    std::vector<InputEvent> queue_;
    InputTimeline timeline_;
    size_t timelineNext_ = 0;
    double timelineStart_ = 0;
    bool playing_ = false;

    std::array<ButtonState, static_cast<int>(Key::Count)> keys_{};
    uint64_t anyKeyDown_ = 0;
    uint64_t backClaimed_ = 0;
    std::array<ButtonState, 3> mouse_{};
    Vec2 mousePosition_, mouseDelta_;
    float wheel_ = 0;
    std::array<ButtonState, static_cast<int>(GamepadButton::Count)> pad_{};
    std::array<float, static_cast<int>(GamepadAxis::Count)> padAxes_{};

    std::vector<Pointer> pointers_;
    std::vector<Touch> touches_;
    std::vector<int> overInterface_;
    bool multiTouch_ = true;

    std::map<std::string, NamedButton, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> onScreenAxes_, scriptedAxes_;
    Vec2 surface_{1280, 720};
    PointerPlacer placer_;
};

}  // namespace rexo
