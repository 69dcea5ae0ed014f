#pragma once
// The rating page: five stars; four or five lead to the store's page of the game, fewer only thank the
// player. Either way the game counts as rated and is not offered for rating again.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class RatePage : public rexo::Behaviour {
  public:
    // Raised once the player has rated.
    using RateSuccessCheck = std::function<void()>;
    class RateSuccessEvent {
      public:
        int Subscribe(RateSuccessCheck fn);
        void Unsubscribe(int token);
        bool HasSubscribers() const { return !subscribers_.empty(); }
        void Raise() const;

      private:
        std::map<int, RateSuccessCheck> subscribers_;
        int next_ = 1;
    };
    static RateSuccessEvent RateSuccessCallBack;

    static rexo::Ref<RatePage> instance;
    static constexpr int StoreStars = 4;  // from this many stars the rate button leads to the store

    rexo::Ref<rexo::GameObject> PopUp;                   // the panel
    std::vector<rexo::Ref<rexo::GameObject>> FillStars;  // the filled stars, in star order
    rexo::Ref<rexo::GameObject> RateBtn, ThankYouBtn;
    rexo::Ref<rexo::Text> Desc;

    void Open();
    // Bound to the five stars with 1 .. 5.
    void StarClick(int StarCount);
    void RateClick();
    void ThankYouClick();
    void Close();

  protected:
    void Awake() override;
};

// The panel of a service popup slides in from local y = 1000 on the spring curve.
void SlideInPanel(rexo::GameObject& panel);

}  // namespace game
