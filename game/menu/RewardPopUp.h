#pragma once
// A reward popup: the behaviour sits on an object that stays active and shows or hides its page, which is
// hidden when the popup is created and shown by the popup's Open.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/menu/RewardOffer.h"

namespace game {

class RewardPopUp : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::GameObject> Page;   // the dimmed page around the panel
    rexo::Ref<rexo::GameObject> PopUp;  // the panel

    bool IsShown() const { return Page && Page->activeSelf(); }
    // The current offer: a video's callback pays only while it is the one it was requested for.
    const RewardOffer& Offer() const { return offer_; }

  protected:
    void Awake() override { Hide(); }
    void Show() {
        if (Page) Page->setActive(true);
    }
    void Hide() {
        if (Page) Page->setActive(false);
    }

    RewardOffer offer_;
};

}  // namespace game
