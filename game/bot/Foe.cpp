/*
 * Answers the bot's questions about an opponent by reading its live components. KindOf sorts a tag
 * into a kind, and that kind decides which controller the other queries look at. Nothing is
 * cached, and each query copes with an object that is gone, so a Foe can be kept after its
 * opponent has been destroyed.
 */
#include "game/bot/Foe.h"

#include "engine/core/game_object.h"
#include "game/opponents/ArmouredUnit.h"
#include "game/opponents/AttackDino.h"
#include "game/opponents/DroneController.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"

namespace game {

// Soldier and armour tags must match exactly, while the other kinds need only contain their word,
// with the same capitals. On false, kind is left unchanged.
bool Foe::KindOf(const std::string& tag, FoeKind& kind) {
    if (tag == "Soldier")
        kind = FoeKind::Soldier;
    else if (tag == "militarytanker" || tag == "wallstatue" || tag == "MailBox")
        kind = FoeKind::Armour;
    else if (tag.find("Robot") != std::string::npos)
        kind = FoeKind::Robot;
    else if (tag.find("Drone") != std::string::npos)
        kind = FoeKind::Drone;
    else if (tag.find("AttackDino") != std::string::npos)
        kind = FoeKind::Rival;
    else
        return false;
    return true;
}

// The tag is compared because a killed opponent may still be an active object, but under another
// tag.
bool Foe::alive() const {
    const rexo::GameObject* obj = object.get();
    return obj && obj->activeInHierarchy() && obj->tag() == tag;
}

bool Foe::awake() const {
    const rexo::GameObject* obj = object.get();
    if (!obj) return false;
    switch (kind) {
        case FoeKind::Soldier: {
            const auto* s = obj->getComponent<SoldierController>();
            return s && s->CanFollow && !s->IsKilled;
        }
        case FoeKind::Armour:
        // An armoured unit or robot without a gun never counts as awake.
        case FoeKind::Robot: {
            const auto* u = obj->getComponent<ArmouredUnit>();
            return u && u->CanFollow && u->HasGun && !u->IsBlasted;
        }
        case FoeKind::Rival: {
            const auto* r = obj->getComponent<AttackDino>();
            using S = AttackDino::e_AnimState;
            return r && (r->m_AnimState == S::Walk || r->m_AnimState == S::Attack);
        }
        case FoeKind::Drone: {
            const auto* d = obj->getComponent<DroneController>();
            return d && d->mb_CanShoot && d->mf_Health > 0;
        }
    }
    return false;
}

// Narrower than awake(), which also accepts a walking rival.
bool Foe::biting() const {
    const rexo::GameObject* obj = object.get();
    const auto* r = kind == FoeKind::Rival && obj ? obj->getComponent<AttackDino>() : nullptr;
    return r && r->m_AnimState == AttackDino::e_AnimState::Attack;
}

bool Foe::launcher() const {
    const rexo::GameObject* obj = object.get();
    const auto* t = kind == FoeKind::Armour && obj ? obj->getComponent<TanksAi>() : nullptr;
    return t && t->IsRocketLauncher;
}

// Each kind reads its own controller's trigger distance; a missing object or controller gives 0 as
// well.
float Foe::wakeDistance() const {
    const rexo::GameObject* obj = object.get();
    if (!obj) return 0;
    if (kind == FoeKind::Robot)
        if (const auto* u = obj->getComponent<ArmouredUnit>())
            return static_cast<float>(u->MakeMoveFromDistance);
    if (kind == FoeKind::Drone)
        if (const auto* d = obj->getComponent<DroneController>()) return d->mf_DisttoShoot;
    if (kind == FoeKind::Rival)
        if (const auto* r = obj->getComponent<AttackDino>()) return r->_fDisttoRespond;
    return 0;
}

// A vanished object yields the origin, which looks like a real place, so check alive() first.
rexo::Vec3 Foe::position() const {
    return object ? object->transform().position() : rexo::Vec3{};
}

// Goes by the components found rather than by kind. 50 health left of 200 gives 0.25; a missing
// object gives 0, and one with none of these controllers counts as full.
float Foe::health() const {
    const rexo::GameObject* obj = object.get();
    if (!obj) return 0;
    if (const auto* u = obj->getComponent<ArmouredUnit>()) return u->TankHealth / u->TankMainHealth;
    if (const auto* r = obj->getComponent<AttackDino>()) return r->mf_Health / r->mf_MainHealth;
    if (const auto* s = obj->getComponent<SoldierController>()) return s->personHealth / s->MainHealth;
    if (const auto* d = obj->getComponent<DroneController>()) return d->mf_Health / d->mf_MainHealth;
    return 1;
}

}  // namespace game
