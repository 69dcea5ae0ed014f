// Barrels that burst and chain, blastable objects and pick-ups, the level object's health, and the small
// prop behaviours.
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/army/army_fixture.h"
#include "game/level/DinoCollider.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/PlayArea.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/Hit_Rdx.h"
#include "game/opponents/PickupTouch.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/PropMotions.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"
#include "game/state/MyGameprefs.h"

namespace army {
namespace {

using rexo::GameObject;
using rexo::Vec3;

// Builds barrels on top of the army fixture and sets them off through the dinosaur's own contact
// handler, so a test covers the scoring as well as the burst without having to move the dinosaur.
class DestructiblesTest : public ArmyTest {
  protected:
    // A barrel as the city makes it: a unit box, its body, a marker and a hidden explosion.
    game::BarrelBlast& barrel(Vec3 at) {
        GameObject& go = w.make("Barrel");
        go.setTag("Hydrant");
        go.transform().setPosition(at);
        go.addComponent<rexo::BoxCollider>();
        auto& b = go.addComponent<game::BarrelBlast>();
        // No mesh is needed, since the tests look only at whether the renderer is enabled.
        b.myobj = &go.addComponent<rexo::MeshRenderer>(nullptr);
        b.DestroyBlasterArrow = &w.make("Arrow", &go.transform());
        // Starts hidden, so finding it active later shows that the barrel has burst.
        b.BlastEffect = &w.make("Blast", &go.transform(), false);
        return b;
    }
    // The dinosaur's body touches the barrel, as the contact handler's "Hydrant" branch does.
    void touch(game::BarrelBlast& b) { body->CollionChecker(b.gameObject()); }
};

TEST_F(DestructiblesTest, ABurstShowsItsEffectOnceGrowsOnceAndSwitchesOffAfterAFifthOfASecond) {
    game::BarrelBlast& b = barrel({0, 0.5f, 0});
    b.MakeBlast();
    b.MakeBlast();  // a second burst only reschedules the switch-off
    auto* box = b.getComponent<rexo::BoxCollider>();
    EXPECT_TRUE(box->isTrigger());
    // The unit box has grown to 4 on each side. Two bursts have happened by now, so this also
    // shows that the second one did not enlarge it again.
    EXPECT_EQ(box->size(), (Vec3{4, 4, 4}));
    EXPECT_TRUE(b.compareTag("SecondHit"));
    EXPECT_FALSE(b.myobj->enabled());
    EXPECT_FALSE(b.DestroyBlasterArrow->activeSelf());
    EXPECT_TRUE(b.BlastEffect->activeSelf());
    EXPECT_EQ(b.BlastEffect->transform().parent(), nullptr);  // left where the barrel was
    // The two runs stop at 0.15 s and 0.25 s, on either side of the 0.2 s switch-off.
    w.runFor(0.15f);
    EXPECT_TRUE(b.gameObject().activeSelf());
    w.runFor(0.1f);
    EXPECT_FALSE(b.gameObject().activeSelf());
}

// The burst box of the first barrel is 4 wide and reaches x = 2. The second barrel's unit box
// spans 1.5 to 2.5, so the two overlap and the chain can start, although only the first is
// touched.
TEST_F(DestructiblesTest, TwoBarrelsInReachChainThroughTheDinosaursScoringAndBothHurtIt) {
    game::BarrelBlast& first = barrel({0, 0.5f, 0});
    game::BarrelBlast& second = barrel({2, 0.5f, 0});
    const float health = dinoHealth();
    touch(first);
    // The chain needs physics frames to report the overlap; touch itself handles only the first
    // barrel.
    w.step(3);
    EXPECT_TRUE(second.compareTag("SecondHit"));
    EXPECT_TRUE(second.BlastEffect->activeSelf());
    EXPECT_EQ(body->ScoreInGame, 20);
    EXPECT_FLOAT_EQ(dinoHealth(), health - 50);  // 25 per barrel with the default strength
}

TEST_F(DestructiblesTest, ABurstDestroysAFullTankAndAFullSoldier) {
    game::TanksAi& t = tank({0, 0, 3});
    // Keeps the tank at its place, so its distance from the barrel does not change before the
    // burst.
    t.IsFixedPostion = true;
    game::SoldierController& s = soldier({-2, 0, 0});
    // Lets the tank and the soldier start with their full health before the barrel goes off.
    w.step();
    touch(barrel({0, 0.5f, 0}));
    w.step(3);
    EXPECT_LE(t.TankHealth, 0);
    EXPECT_TRUE(t.IsBlasted);
    EXPECT_LE(s.personHealth, 0);  // 100 of its 100
}

// ShotDino is called directly, so only the damage rule is tested. A failed level still costs 25; a
// completed mission costs nothing.
TEST_F(DestructiblesTest, BarrelDamageIsSkippedOnlyAfterTheMissionIsComplete) {
    struct Case {
        bool levelFailed, missionComplete;
        float lost;
    };
    for (Case c : {Case{false, false, 25}, Case{true, false, 25}, Case{false, true, 0}}) {
        timer->Is_LevelFail = c.levelFailed;
        game::PlayArea::IsIn_missionComplete = c.missionComplete;
        // Health carries over from one case to the next, so the loss is measured from a fresh
        // reading each time.
        const float before = dinoHealth();
        barrel({0, 0.5f, 0}).ShotDino();
        EXPECT_FLOAT_EQ(before - dinoHealth(), c.lost) << c.levelFailed << c.missionComplete;
    }
}

TEST_F(DestructiblesTest, TheLevelObjectBlastsAtTenHitsAndAgainOnEveryHitPastZero) {
    GameObject& root = w.make("CityLevel_1");
    auto& info = root.addComponent<game::LevelInfo>();
    info.mg_HealthObj = &w.make("HealthObj", &root.transform());
    info.mg_BlastEffect = &w.make("Blast", &root.transform(), false);
    GameObject& piece = w.make("Piece", &root.transform());
    auto& rigid = piece.addComponent<rexo::Rigidbody>();
    // Held still at first, so the later check can see that the blast lets the piece fall free.
    rigid.setKinematic(true);
    info._rigid.emplace_back(&rigid);
    w.step();
    for (int hit = 0; hit < 9; ++hit) info.ApplyDamage();
    // Each hit takes 10 of 100. After nine hits 10 are left, so the bar's x scale is 10 / 100 =
    // 0.1; the tenth hit brings it to zero and sets off the blast.
    EXPECT_FLOAT_EQ(info.mg_HealthObj->transform().localScale().x, 0.1f);
    EXPECT_FALSE(info._isLF);
    info.ApplyDamage();
    EXPECT_TRUE(info._isLF);
    EXPECT_FALSE(info.mg_HealthObj->activeSelf());
    EXPECT_TRUE(info.mg_BlastEffect->activeSelf());
    EXPECT_FALSE(rigid.isKinematic());
    // The failure pop-up is only scheduled at this point, not shown.
    EXPECT_TRUE(area->isInvoking("LevelFailPopUp"));

    // Hidden by hand so that the next hit has to show it again. Health stays at 0 and does not go
    // on to -10.
    info.mg_BlastEffect->setActive(false);
    info.ApplyDamage();
    EXPECT_FLOAT_EQ(info.mf_Health, 0);
    EXPECT_TRUE(info.mg_BlastEffect->activeSelf());
}

class PickUpTest : public DestructiblesTest {
  protected:
    // The kind flags are left for the test to set. The panel and its three texts have no parent,
    // so they can stay visible after the pick-up itself is switched off. Their names match the
    // text column of the cases below.
    game::Hit_Rdx& pickUp() {
        GameObject& go = w.make("PickUp");
        go.addComponent<rexo::BoxCollider>();
        auto& p = go.addComponent<game::Hit_Rdx>();
        p.DestroyBlasterArrow = &w.make("Arrow");
        p.ObjParticle = &w.make("Sparkle", &go.transform(), false);
        p.TextBGImg = &w.make("Panel", nullptr, false).addComponent<rexo::Image>();
        p.RefillEnergy = &w.make("Refill", nullptr, false).addComponent<rexo::Text>();
        p.CashDisplayText = &w.make("Cash", nullptr, false).addComponent<rexo::Text>();
        p.EnergyBar = &w.make("Energy", nullptr, false).addComponent<rexo::Text>();
        return p;
    }
};

TEST_F(PickUpTest, APickUpActsAsTheFirstOfItsKindsShowsItsTextForThreeSecondsAndPays) {
    struct Case {
        bool health, coins, energy;
        const char* text;
        int money, energies;
        bool heals;
    };
    // Each row clears one more flag from the left, which shows the order of precedence: health,
    // then coins, then energy. In the second row coins and energy are both set, yet only the 1000
    // is paid.
    const Case cases[] = {
        {true, true, true, "Refill", 0, 0, true},
        {false, true, true, "Cash", 1000, 0, false},
        {false, false, true, "Energy", 0, 1, false},
    };
    for (const Case& c : cases) {
        rexo::Prefs::SetInt(game::MyGameprefs::TotalMoney, 0);
        rexo::Prefs::SetInt(game::MyGameprefs::NoOfEnergies, 0);
        // Low enough that a refill to DinoMainHealth cannot be mistaken for unchanged health.
        dino->DinoHealth = 10;
        game::Hit_Rdx& p = pickUp();
        p.IsHelath_obj = c.health, p.IsCoins_obj = c.coins, p.IsLivesEnergy_obj = c.energy;
        p.BlastObject();
        EXPECT_FALSE(p.gameObject().activeSelf()) << c.text;
        EXPECT_TRUE(p.ObjParticle->activeSelf()) << c.text;
        EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::TotalMoney), c.money) << c.text;
        EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::NoOfEnergies), c.energies) << c.text;
        EXPECT_EQ(dinoHealth() == dino->DinoMainHealth, c.heals) << c.text;
        for (rexo::Text* t : {p.RefillEnergy.get(), p.CashDisplayText.get(), p.EnergyBar.get()})
            EXPECT_EQ(t->gameObject().activeSelf(), t->gameObject().name() == c.text) << c.text;
        EXPECT_TRUE(p.TextBGImg->gameObject().activeSelf());
        // Just past the three seconds. The pick-up is already inactive here, so the hiding must
        // not depend on its object staying active.
        w.runFor(3.05f);
        EXPECT_FALSE(p.TextBGImg->gameObject().activeSelf()) << c.text;
        for (rexo::Text* t : {p.RefillEnergy.get(), p.CashDisplayText.get(), p.EnergyBar.get()})
            EXPECT_FALSE(t->gameObject().activeSelf()) << c.text;
    }
}

TEST_F(PickUpTest, AHeavyObjectBlastsOnceThenOnlyHidesItsMarker) {
    // No kind flag is set, so this object is blasted and not collected: it stays active and gets a
    // heavier body and a larger trigger box.
    game::Hit_Rdx& heavy = pickUp();
    auto& rb = heavy.gameObject().addComponent<rexo::Rigidbody>();
    heavy.blastParticle = &w.make("Blast", nullptr, false);
    auto& renderer = heavy.gameObject().addComponent<rexo::MeshRenderer>(nullptr);
    heavy.BlastObject();
    auto* box = heavy.getComponent<rexo::BoxCollider>();
    EXPECT_FALSE(heavy.isAlive);
    EXPECT_TRUE(heavy.objectBlasted);
    EXPECT_TRUE(heavy.blastParticle->activeSelf());
    EXPECT_FLOAT_EQ(rb.mass(), 5);
    EXPECT_FALSE(renderer.enabled());
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), (Vec3{6, 6, 6}));

    // Both objects are set to the opposite of what the first blast left. The second call must hide
    // the marker again, but must neither show the particle nor enlarge the box.
    heavy.DestroyBlasterArrow->setActive(true);
    heavy.blastParticle->setActive(false);
    heavy.BlastObject();
    EXPECT_FALSE(heavy.DestroyBlasterArrow->activeSelf());
    EXPECT_FALSE(heavy.blastParticle->activeSelf());
    EXPECT_EQ(box->size(), (Vec3{6, 6, 6}));
    EXPECT_TRUE(heavy.gameObject().activeSelf());
    // No frame has run since the first blast, so this covers the whole second after which the box
    // is switched off.
    w.runFor(1.05f);
    EXPECT_FALSE(box->enabled());
}

TEST_F(PickUpTest, OnlyTheDinosaurWalkingIntoAPickUpCollectsIt) {
    rexo::Prefs::SetInt(game::MyGameprefs::TotalMoney, 0);
    game::Hit_Rdx& coin = pickUp();
    coin.IsCoins_obj = true;
    // A trigger on a kinematic body reports overlaps without being pushed, so the pick-up stays
    // where it is placed.
    coin.getComponent<rexo::BoxCollider>()->setTrigger(true);
    coin.gameObject().addComponent<rexo::Rigidbody>().setKinematic(true);
    coin.gameObject().addComponent<game::PickupTouch>();
    coin.transform().setPosition({0, 0.5f, 20});

    GameObject& soldier = w.make("Soldier");
    soldier.setLayer(13);
    soldier.addComponent<rexo::BoxCollider>();
    // Exactly on the pick-up, so the overlap is certain and only the identity of the visitor can
    // keep it from being collected.
    soldier.transform().setPosition({0, 0.5f, 20});
    w.step(3);
    EXPECT_TRUE(coin.gameObject().activeSelf());

    placeDino({0, 0, 19});
    w.step(3);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::TotalMoney), 1000);
    EXPECT_TRUE(coin.CashDisplayText->gameObject().activeSelf());
}

TEST_F(DestructiblesTest, EffectsRemoveThemselvesAndSwingingPropsStayBetweenTheirEnds) {
    // A Ref turns null once its object is destroyed, which is how the last check sees the removal.
    rexo::Ref<GameObject> fx(&w.make("Effect"));
    fx->addComponent<game::ParticleDel>().lifeTime = 0.5f;
    GameObject& swing = w.make("Swing");
    swing.transform().setPosition({1, 0, 0});
    auto& move = swing.addComponent<game::pingPongMove>();
    move.startPos = {0, 0, -2};
    move.endPos = {0, 0, 2};
    move.factor = 3;  // clamped at the ends
    // Starting values far outside the range, so the first frame replaces both.
    float lo = 1e9f, hi = -1e9f;
    // Enough frames for the effect's half second to pass and for the prop to reach both ends; a
    // shorter run could miss one of them.
    for (int frame = 0; frame < 300; ++frame) {
        w.step();
        lo = std::min(lo, swing.transform().position().z);
        hi = std::max(hi, swing.transform().position().z);
    }
    EXPECT_FLOAT_EQ(lo, -2);
    EXPECT_FLOAT_EQ(hi, 2);
    EXPECT_FALSE(fx);
}

}  // namespace
}  // namespace army
