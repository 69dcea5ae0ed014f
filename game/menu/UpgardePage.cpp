/*
 * Drives the dinosaur selection from one index, DinoCount. Stepping and enabling the page both go
 * through CheckDinoStart, which refreshes the showroom, texts and buttons for that index.
 * Ownership and balance are kept in Prefs and read again when needed, so the page holds no copy
 * that could go stale.
 */
#include "game/menu/UpgardePage.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menu/MenuScript.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Prefs;

rexo::Ref<UpgardePage> UpgardePage::mee;

namespace {

// Positions in ClickButtons; the order must match the one the array is filled in.
enum Control { Prev, Next, Buy, Play, BuyExtra };

void setInteractable(const rexo::Ref<rexo::GameObject>& object, bool on) {
    if (auto* b = object ? object->getComponent<rexo::Button>() : nullptr) b->interactable = on;
}
void setShown(const rexo::Ref<rexo::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

bool UpgardePage::IsOwned(int index) {
    return Prefs::GetString("dino" + std::to_string(index)) != "false";
}

void UpgardePage::OnEnable() {
    if (CoinsTxt) CoinsTxt->text = std::to_string(Prefs::GetInt(MyGameprefs::Coinns));
    mee = this;
    EntryAnimation::Play(groups, val, Timings);
    CheckDinoStart();
}

void UpgardePage::NextDino() {
    // No range check here or in PrevDino: CheckDinoStart disables the button at either end of the
    // catalogue.
    ++DinoCount;
    CheckDinoStart();
}

void UpgardePage::PrevDino() {
    --DinoCount;
    CheckDinoStart();
}

int UpgardePage::price() const {
    return DinoCount >= 0 && DinoCount < static_cast<int>(Dino_prices.size()) ? Dino_prices[DinoCount] : 0;
}

void UpgardePage::CheckDinoStart() {
    const int i = DinoCount;
    if (MenuScript* menu = MenuScript::myScript.get()) menu->DinoSelection(i);
    if (DinoPrice_txt) DinoPrice_txt->text = std::to_string(price());
    if (DinoName_txt && i >= 0 && i < static_cast<int>(DinoNames.size())) DinoName_txt->text = DinoNames[i];
    setInteractable(ClickButtons[Prev], i != 0);
    // The price list sets the catalogue's length: with 15 prices, Next is off at index 14.
    setInteractable(ClickButtons[Next], i != static_cast<int>(Dino_prices.size()) - 1);
    showBuy(!IsOwned(i));
}

void UpgardePage::showBuy(bool locked) {
    setShown(ClickButtons[Buy], locked);
    setShown(ClickButtons[BuyExtra], locked);
    setShown(ClickButtons[Play], !locked);
}

void UpgardePage::checkBuy() {
    const int balance = Prefs::GetInt(MyGameprefs::Coinns);
    const int cost = price();
    // A balance equal to the price is enough: 500 coins buy a dinosaur for 500 and leave 0.
    if (balance < cost) return;
    Prefs::SetString("dino" + std::to_string(DinoCount), "true");
    showBuy(false);
    Prefs::SetInt(MyGameprefs::Coinns, balance - cost);
    const std::string shown = std::to_string(balance - cost);
    // Coin counters are found by their object's name, so a counter named otherwise keeps showing
    // the old balance.
    for (rexo::Text* t : world().findObjectsOfType<rexo::Text>(true))
        if (t->gameObject().name() == "coinns") t->text = shown;
}

void UpgardePage::charSelect() {
    Prefs::SetInt(MyGameprefs::SelectedDino, DinoCount);
}

}  // namespace game
