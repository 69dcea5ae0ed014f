#pragma once
// A clickable element. A click (press and release over the button) calls the one handler with the button's
// object; page handlers compare its name. A button that is not interactable (itself or through a page
// group) shows its disabled look, ignores clicks, and still stops pointers from reaching what lies below.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/sprite.h"

namespace rexo {

struct ButtonLook {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
    // Optional sprites shown instead of the image's own while pressed or disabled.
    std::shared_ptr<Sprite> pressedSprite, disabledSprite;
};

class Image;

class Button final : public Component, public PointerHandler {
  public:
    using Handler = std::function<void(GameObject& pressed)>;

    bool interactable = true;
    ButtonLook look;

    // The page's handler; setHandler replaces it. Listeners run after it, in the order they were added.
    void setHandler(Handler h) { handler_ = std::move(h); }
    void addListener(Handler h) { listeners_.push_back(std::move(h)); }
    // Calls target.method(button object) while target lives.
    template <class T>
    void bind(T& target, void (T::*method)(GameObject&)) {
        Ref<T> ref(target);
        handler_ = [ref, method](GameObject& pressed) {
            if (T* t = ref.get()) (t->*method)(pressed);
        };
    }

    // Interactable here and in every page group above.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    // Runs the click (focus submit, tests); nothing when not interactable.
    void click();
    // Shows the current state on the button's graphic. Run by the interface each frame.
    void applyLook();

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onClick(const PointerEvent&) override { click(); }

  protected:
    void OnDisable() override { pressed_ = false; }

  private:
    Handler handler_;
    std::vector<Handler> listeners_;
    bool pressed_ = false;
    std::shared_ptr<Sprite> normalSprite_;
};

}  // namespace rexo
