/*
 * Chooses a target once in Start, then presses one page button per step until the target is
 * played. Each step reads the page afresh, so paging, buying and playing follow from the current
 * state without a stored plan.
 */
#include "game/bot/DinoShopper.h"
#include "game/bot/PressButton.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "game/data/DinoCatalogue.h"
#include "game/menu/UpgardePage.h"
#include "game/state/MyGameprefs.h"

namespace game {
namespace {

// Damage counts only when health is equal.
bool Stronger(const DinoDefinition& a, const DinoDefinition& b) {
    return a.health != b.health ? a.health > b.health : a.damage > b.damage;
}

}  // namespace

int DinoShopper::Strongest(int coins, const std::function<bool(int)>& owned) {
    const auto& dinos = DinoCatalogue::Get().dinos();
    // Index 0 is the fallback when no stronger one is owned or payable; ties keep the lower index.
    int best = 0;
    for (int i = 0; i < static_cast<int>(dinos.size()); ++i)
        if ((owned(i) || dinos[i].price <= coins) && Stronger(dinos[i], dinos[best])) best = i;
    return best;
}

void DinoShopper::Start() {
    target_ = Strongest(rexo::Prefs::GetInt(MyGameprefs::Coinns), UpgardePage::IsOwned);
    step();
}

void DinoShopper::step() {
    UpgardePage* page = UpgardePage::mee.get();
    if (!page || !page->gameObject().activeInHierarchy() ||
        (target_ == rexo::Prefs::GetInt(MyGameprefs::SelectedDino) && UpgardePage::IsOwned(target_)))
        return finish();
    // From 1 to an unowned 3: NextDino twice, DinoBuy, then DinoPlay once it is owned.
    const char* button = page->DinoCount < target_       ? "NextDino"
                         : page->DinoCount > target_     ? "PrevDino"
                         : UpgardePage::IsOwned(target_) ? "DinoPlay"
                                                         : "DinoBuy";
    if (!PressButton(button)) return finish();  // the page does not let it: play what is selected
    if (std::string_view(button) == "DinoPlay") return finish();
    invoke("Step", kPressGap, [this] { step(); });
}

void DinoShopper::finish() {
    if (finished_) return;
    finished_ = true;
    // The delay also leaves the creator time to set done after adding the component.
    invoke("Done", kPressGap, [this] {
        if (done) done();
    });
}

}  // namespace game
