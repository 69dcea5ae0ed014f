/*
 * Turns the contacts of a dinosaur collider or projectile into scores, knock-aways and effects. A
 * collision or bullet hit goes to CollionChecker, which walks the ContactBranches table and hands
 * the actions of matching branches to run. Steps that knock something away end in ForceObj, which
 * also starts the mission check and refreshes the damage display, so completion is noticed on a
 * knock-away and not by polling each frame. Points are kept per collider and in the static
 * LevelDamage shared by all colliders.
 */
#include "game/level/DinoCollider.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/common/Layers.h"
#include "game/level/CityTaskScript.h"
#include "game/level/ContactEffects.h"
#include "game/level/MissionTexts.h"
#include "game/level/PlayArea.h"
#include "game/state/MyGameprefs.h"

namespace game {

rexo::Ref<DinoCollider> DinoCollider::myScript;

namespace {

void SetChildActive(rexo::GameObject& obj, int index, bool on) {
    if (rexo::Transform* child = obj.transform().child(index)) child->gameObject().setActive(on);
}

}  // namespace

void DinoCollider::Awake() {
    // Each collider overwrites this on waking, so the reference names the latest one and not a
    // particular body part.
    myScript = this;
}

void DinoCollider::AddScore(int points) {
    ScoreInGame += points;
    LevelDamage += points;
}

void DinoCollider::OnCollisionEnter(const rexo::Collision& collision) {
    CollionChecker(collision.gameObject);
}

void DinoCollider::FromBulletHit(rexo::GameObject& Obj, rexo::GameObject*) {
    CollionChecker(Obj);
}

void DinoCollider::CollionChecker(rexo::GameObject& Obj) {
    for (const ContactBranch& branch : ContactBranches()) {
        // Tag and guard are tested when a branch's turn comes, not up front. Actions of an earlier
        // branch can therefore decide later ones: once a push has retagged Obj "SecondHit",
        // branches for its former tag no longer match.
        if (!Obj.compareTag(branch.tag) || !passes(branch.guard, Obj)) continue;
        for (const ContactAction& action : branch.actions)
            if (!action.unlessCheckerOnLayer15 || !checkerOnKnockedLayer()) run(action, Obj);
    }
}

bool DinoCollider::checkerOnKnockedLayer() const {
    return gameObject().layer() == kLayerKnocked;
}

bool DinoCollider::passes(ContactGuard guard, const rexo::GameObject& obj) const {
    // An object counts as free while it has no rigid body. A pushed object is not free until its
    // body is removed after kBodyLifetime.
    const bool free = obj.getComponent<rexo::Rigidbody>() == nullptr;
    switch (guard) {
        case ContactGuard::Always:
            return true;
        case ContactGuard::Free:
            return free;
        case ContactGuard::CheckerOnLayer15Free:
            return checkerOnKnockedLayer() && free;
        case ContactGuard::CheckerNotOnLayer15:
            return !checkerOnKnockedLayer();
    }
    return false;
}

void DinoCollider::run(const ContactAction& action, rexo::GameObject& obj) {
    const int v = action.value;
    switch (action.step) {
        case ContactStep::Points:
            AddScore(v);
            break;
        case ContactStep::Marker:
            spawnMarker(obj);
            break;
        case ContactStep::Push:
            ForceObj(static_cast<float>(v), obj, false, false);
            break;
        case ContactStep::PushFlat:
            ForceObj(static_cast<float>(v), obj, false, true);
            break;
        case ContactStep::PushIfFree:
            // An object still carrying a body from an earlier push is left alone, so repeated
            // contacts do not add up their forces.
            if (!obj.getComponent<rexo::Rigidbody>()) ForceObj(static_cast<float>(v), obj, false, false);
            break;
        case ContactStep::ChildOn:
            SetChildActive(obj, v, true);
            break;
        case ContactStep::ChildOff:
            SetChildActive(obj, v, false);
            break;
        case ContactStep::Sound:
            PlayContactSound(static_cast<ContactSound>(v));
            break;
        case ContactStep::TagSecondHit:
            obj.setTag("SecondHit");
            break;
        case ContactStep::MoveToLayer15:
            obj.setLayer(kLayerKnocked);
            break;
        case ContactStep::StopMover:
            StopWaypointMover(obj);
            break;
        case ContactStep::StopNavigation:
            StopNavigation(obj);
            break;
        case ContactStep::Heal:
            HealDino(static_cast<float>(v));
            // Switching the object off keeps it from healing again on the next contact.
            obj.setActive(false);
            break;
        case ContactStep::CountSoldier:
            ++Count_Soldier;
            break;
        case ContactStep::SoldierRow:
            soldierRow();
            break;
        case ContactStep::PersonDies:
            personDies(obj);
            break;
        case ContactStep::AnimalDies:
        case ContactStep::BurstBarrel:
        case ContactStep::BarrelHurtsDino:
        case ContactStep::DamageSoldier:
            // These steps need nothing from this collider, so they are passed on with the object
            // and the table's value.
            RunContactStep(action.step, obj, v);
            break;
    }
}

void DinoCollider::spawnMarker(const rexo::GameObject& obj) const {
    // The marker is a fixed graphic; the points are passed along but not shown.
    ShowScoreText(0, obj.transform().position());
}

void DinoCollider::personDies(rexo::GameObject& person) {
    RunContactStep(ContactStep::PersonDies, person, 0);
    if (auto* animator = person.getComponent<rexo::Animator>()) {
        animator->setTrigger("DieAnim");
        animator->setApplyRootMotion(true);
    }
    DisableAgent(person);
    // Points are added before ForceObj runs below, because ForceObj writes LevelDamage to the
    // display and the store.
    AddScore(50);
    spawnMarker(person);
    if (rexo::GameObject* blood = BloodPart.instantiate(world(), person.transform().position(), rexo::Quat{},
                                                        &person.transform())) {
        BloodClone = blood;
        // Puts the copy exactly on the person's origin, now that it is a child of the person.
        blood->transform().setLocalPosition({});
        blood->setActive(true);
    }
    ForceObj(80, person, true, false);
}

void DinoCollider::ForceObj(float speed, rexo::GameObject& obj, bool _remove, bool noY) {
    // The mission is checked before the push, so a kill counted by an earlier action of the same
    // branch is seen here, while one counted later waits for the next check. Game mode 1 has no
    // mission check.
    if (rexo::Prefs::GetInt(MyGameprefs::GameMode) != 1) TargetCheck();
    obj.setTag("SecondHit");
    if (speed > 0) {
        auto* body = obj.getComponent<rexo::Rigidbody>();
        if (!body) body = &obj.addComponent<rexo::Rigidbody>();
        // The constraint is added to those already set, so an existing body keeps its other locks.
        if (noY) body->setConstraints(body->constraints() | rexo::kFreezePositionY);
        body->addForce(CurrentDinoMovement() * speed, rexo::ForceMode::Force);
        // The removal applies to the body that was pushed, whether it was added here or was there
        // before.
        obj.world().destroy(*body, kBodyLifetime);
    } else {
        // Replaces the "SecondHit" tag set above, so a speed of 0 leaves the object tagged
        // "Finish" with no body and no push.
        obj.setTag("Finish");
    }
    if (_remove) obj.setActive(false);
    // LevelScore is stored only by colliders that have a display; the others still raise
    // LevelDamage, which the next refresh by a collider with a display then shows.
    if (rexo::Text* display = Text_ScoreInGame.get()) {
        display->text = "Damage   " + std::to_string(LevelDamage);
        rexo::Prefs::SetInt(MyGameprefs::LevelScore, LevelDamage);
    }
}

void DinoCollider::TargetCheck() {
    CityTaskScript* task = CityTaskScript::myScript.get();
    if (!task) return;  // no mission set up in this level, so none is fulfilled
    PlayArea* level = PlayArea::mYScript.get();
    if (rexo::Text* display = level ? level->Text_TargetCount.get() : nullptr)
        display->text = MissionTexts::Target(task->TargetCountDone, task->TargetCount);
    // Every listed kind must reach its required count, and the first one short ends the check.
    // With 3 soldiers required, 2 kills return here and 3 pass. A kind with a requirement of 0
    // passes at once, and kinds missing from this list never hold the level back.
    for (MissionKind kind : {MissionKind::Statue, MissionKind::Tanker, MissionKind::Drones,
                             MissionKind::AttackDinos, MissionKind::Soldier, MissionKind::Robots})
        if (CityTaskScript::KillCounter(kind) < task->RequiredOf(kind)) return;
    rexo::log::info("level", "---- Level Complete");
    DamageScore = LevelDamage;  // paid as shown, whichever collider completes the level
    if (level) level->LevelCompleteIn();
}

void DinoCollider::soldierRow() {
    // Without a task script the kill is not counted.
    if (CityTaskScript* task = CityTaskScript::myScript.get()) task->CountKill(MissionKind::Soldier);
}

void DinoCollider::CheckDataObj(rexo::GameObject* TickObk, rexo::Text* TextObj, int remainCount,
                                int mainCount, std::string_view) {
    if (!TickObk || !TextObj) return;
    // Overshooting counts as done too: 4 of 3 shows the completed text.
    if (remainCount >= mainCount) {
        TextObj->color = rexo::Color::green();
        TextObj->text = "Task Completed";
        return;
    }
    std::string text = TextObj->text;
    // Cutting at the first colon drops the previous count, so "Soldiers: 2/5" becomes "Soldiers:
    // 3/5". A text without a colon is kept whole, because find then returns npos and substr takes
    // everything. A count of 1 appends to the text as it stands.
    if (remainCount != 1) text = text.substr(0, text.find(':'));
    TextObj->text = text + ": " + std::to_string(remainCount) + "/" + std::to_string(mainCount);
}

}  // namespace game
