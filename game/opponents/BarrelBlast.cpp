/*
 * Bursts a barrel once and lets the burst reach its surroundings for a moment. MakeBlast turns the
 * box into a larger trigger, and until the timed diablecoll ends it, OnTriggerEnter sorts whatever
 * enters by tag and passes on damage or a score. The "SecondHit" tag records that the burst has
 * happened. ShotDino stands apart from this path and only takes health from the dinosaur.
 */
#include "game/opponents/BarrelBlast.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/DinoCollider.h"
#include "game/level/LevelServices.h"
#include "game/level/PlayArea.h"
#include "game/opponents/ArmouredUnit.h"
#include "game/opponents/SoldierController.h"

namespace game {

void BarrelBlast::MakeBlast() {
    // The tag is the one-shot guard. Without it a repeated call would grow the box again: a side
    // of 1 becomes 4 at the burst and would become 7.
    if (!compareTag("SecondHit")) {
        if (rexo::GameObject* effect = BlastEffect.get()) {
            // Detached because a child would vanish with the barrel 0.2 s later.
            effect->transform().setParent(nullptr);
            effect->setActive(true);
        }
        if (rexo::GameObject* arrow = DestroyBlasterArrow.get()) arrow->setActive(false);
        if (auto* box = getComponent<rexo::BoxCollider>()) {
            box->setTrigger(true);
            box->setSize(box->size() + rexo::Vec3::one() * kGrowth);
        }
        gameObject().setTag("SecondHit");
        if (rexo::MeshRenderer* body = myobj.get()) body->setEnabled(false);
    }
    invoke("diablecoll", kDisableDelay, [this] { diablecoll(); });
}

void BarrelBlast::ShotDino() {
    if (PlayArea::IsIn_missionComplete) return;
    HurtDino(DamagePercent * 0.5f, {.bloodFlash = false, .failDelay = kFailDelay});
}

void BarrelBlast::diablecoll() {
    gameObject().setActive(false);
}

void BarrelBlast::OnTriggerEnter(rexo::Collider& other) {
    rexo::GameObject& obj = other.gameObject();
    if (obj.compareTag("militarytanker") || obj.compareTag("wallstatue")) {
        // At the default strength of 50 this is 100 damage.
        if (auto* tank = obj.getComponent<ArmouredUnit>()) tank->RecieveDamage(2 * DamagePercent);
    } else if (obj.compareTag("Soldier")) {
        if (auto* soldier = obj.getComponent<SoldierController>()) soldier->RecieveDamage(2 * DamagePercent);
    } else if (!obj.compareTag("breath") && !obj.compareTag("Untagged")) {
        if (DinoCollider* scorer = DinoCollider::myScript.get()) scorer->FromBulletHit(obj, &gameObject());
    }
}

}  // namespace game
