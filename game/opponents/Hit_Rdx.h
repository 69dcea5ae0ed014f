#pragma once
// A blastable object of the level: either a heavy physics object that explodes away (and then throws the
// "rdxBox" pieces it touches), or one of three pick-ups (health, coins, energy) that show a short text for
// 3 s. The scene calls BlastObject.
//
// `Hit_Rdx`, `IsHelath_obj` and `diablecoll` are spelled as the scene calls them.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Image;
class Text;
struct Material;
}  // namespace rexo

namespace game {

class Hit_Rdx : public rexo::Behaviour {
  public:
    static constexpr int kCoins = 1000;    // added to "totalMoney" per coin pick-up
    static constexpr float kTextTime = 3;  // seconds a pick-up's text stays up
    static constexpr float kNormaliseDelay = 1.5f;
    static constexpr float kTriggerTime = 1;  // the blasted object's enlarged trigger lasts this long
    static constexpr float kGrowth = 5;       // added to the box on each axis at the blast

    rexo::Ref<rexo::GameObject> DestroyBlasterArrow;  // marker, hidden on every BlastObject
    rexo::Ref<rexo::GameObject> blastParticle;        // shown when the heavy object blasts
    // As the scene passes them: `radius` is the explosion's force and `power` its radius.
    float radius = 1000;
    float power = 1000;
    std::shared_ptr<rexo::Material> objectBlastMaterial;
    bool objectBlasted = false;
    bool isAlive = true;
    bool IsHelath_obj = false;
    bool IsCoins_obj = false;
    bool IsLivesEnergy_obj = false;
    rexo::Ref<rexo::GameObject> ObjParticle;  // collection effect (may be empty)
    rexo::Ref<rexo::Text> CashDisplayText, RefillEnergy, EnergyBar;
    rexo::Ref<rexo::Image> TextBGImg;
    bool DisableCollider = false;  // on blast: collider off at once, or an enlarged trigger for 1 s

    // Hides the marker, then acts as the first that applies: health, coin or energy pick-up, or the heavy
    // object's one blast.
    void BlastObject();
    // Logs "blast obj" and blasts.
    void BlastandKill();
    // Hide the panel and one pick-up text each.
    void CashDisplay();
    void Energy();
    void FullHealth();
    // The box collider back to (1, 1, 1).
    void NormaliseObject();
    // Switches the box collider off.
    void diablecoll();

  protected:
    void OnTriggerEnter(rexo::Collider& other) override;

  private:
    void collect();
    void showText(rexo::Text* text, const char* hide, void (Hit_Rdx::*hider)());
    void hideText(rexo::Text* text);
    void blastHeavy();
    void throwPiece(rexo::GameObject& piece);
    void normaliseLater();
};

}  // namespace game
