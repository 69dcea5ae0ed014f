#pragma once
// The dinosaur selection page: steps through the catalogue in the showroom, shows each dinosaur's name and
// price, buys a locked one with coins and stores the shown one as selected. (The spelling is the game's.)
#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/ui/EntryAnimation.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class UpgardePage : public rexo::Behaviour {
  public:
    static constexpr EntryTimings Timings{
        {0.8f, 0.1f}, {0.0f, 0.1f}, {0.0f, 0.1f}, {1.0f, 0.1f}, {0.6f, 0.2f}, true, false, true, 1000};

    static rexo::Ref<UpgardePage> mee;

    float val = 500;
    EntryGroups groups;
    rexo::Ref<rexo::Text> DinoPrice_txt, DinoName_txt;
    std::vector<int> Dino_prices;        // by catalogue index 0..14
    std::vector<std::string> DinoNames;  // by catalogue index 0..14
    rexo::Ref<rexo::Text> CoinsTxt;
    int DinoCount = 0;  // the shown catalogue index; kept for one menu visit
    // [0] previous, [1] next, [2] buy, [3] play, [4] a control shown together with the buy button
    std::array<rexo::Ref<rexo::GameObject>, 5> ClickButtons;

    void NextDino();
    void PrevDino();
    void CheckDinoStart();
    // Buys the shown dinosaur when the balance covers its price; otherwise nothing changes.
    void checkBuy();
    // Stores the shown dinosaur as the one to play.
    void charSelect();

    // Owned unless its flag ("dino" + index) is exactly "false".
    static bool IsOwned(int index);

  protected:
    void OnEnable() override;

  private:
    int price() const;
    void showBuy(bool locked);
};

}  // namespace game
