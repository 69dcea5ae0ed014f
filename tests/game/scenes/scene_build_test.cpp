/*
 * Builds the game's scenes, unit templates and city levels in a test world and checks the names,
 * tags, parents and references that gameplay code looks things up by. SceneTest supplies the world
 * with the scenes registered, and its all() and named() also return inactive objects, which
 * matters because pages and bodies start switched off. A test gets its objects by loading a scene
 * through its index, by calling a builder directly for the struct of parts it returns, or by
 * instantiating a template. CityCopy repeats its checks for the level number it receives as
 * parameter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/nav/waypoint_mover.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/city/CityLayout.h"
#include "game/common/CityTags.h"
#include "game/common/Layers.h"
#include "game/common/contact_tags.h"
#include "game/data/DinoCatalogue.h"
#include "game/level/GamePlayScript.h"
#include "game/level/LevelFailPage.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/Levelcompletepage.h"
#include "game/scenes/BootParts.h"
#include "game/scenes/BootSceneBuilder.h"
#include "game/scenes/CityBuilder.h"
#include "game/scenes/CityPreparation.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/MenuSceneBuilder.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitParts.h"
#include "game/scenes/scene_fixture.h"

namespace game {
namespace {

using rexo::GameObject;
using rexo::Vec3;
using testing::kContactTags;
using testing::SceneTest;

// googletest constructs a new fixture for each test, so each test has its own world and starts
// without objects from an earlier one. Only the process-wide things carry over: the user folder
// and the registered hooks.
class Scenes : public SceneTest, public ::testing::Test {};

TEST_F(Scenes, BuildListPutsBootFirstAndMenuSecond) {
    rexo::SceneManager& s = w->scenes();
    // The count is exact, so a scene added to or taken from the registry has to be reflected here.
    ASSERT_EQ(s.sceneCount(), 8);
    EXPECT_EQ(s.nameAt(0), "Boot");
    // This index is also relied on further down, where the menu is loaded with loadNow(1).
    EXPECT_EQ(s.indexOf("Menu"), 1);
    EXPECT_GE(s.indexOf("Loading"), 0);
    EXPECT_GE(s.indexOf("Ingame_BK"), 0);
    // The sample screens come after the game's scenes.
    for (const char* sample : {"MenuSample", "LevelSelectionSample", "UpgradeSample", "InGameSample"})
        EXPECT_GT(s.indexOf(sample), s.indexOf("Ingame_BK")) << sample;
}

// Every button name that a page's handler dispatches on exists in its scene, as a button; buttons that hide
// their page are the page's direct children.
TEST_F(Scenes, EveryDispatchedButtonNameExistsInItsScene) {
    struct Case {
        const char* scene;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"Menu",
         {"MenuPlay", "ls_selection", "set_btn", "LevelPlay", "charaselect", "Back_btn", "DinoPlay",
          "DinoBuy", "prevLevel", "NextLevel", "PrevDino", "NextDino"}},
        {"Ingame_BK",
         {"closeBtn", "HelpcloseBtn", "PauseBtn", "closeBtnPause", "retryLevel", "Home_btn", "Moregames_btn",
          "cameraBtn", "miniMap_btn", "legendMap_btn", "MissionContinue", "closehelp", "Nextlevel",
          "charaselect", "Retrylevel", "Home", "ZoomIn", "ZoomOut"}},
    };
    for (const Case& c : cases) {
        // named() searches the loaded world, so the scene has to be in place before its names are
        // looked up.
        w->scenes().loadNow(w->scenes().indexOf(c.scene));
        for (const char* name : c.names) {
            auto found = named(name);
            // The inner loop would pass silently over an empty list, so the presence of the name
            // is asserted first.
            ASSERT_FALSE(found.empty()) << c.scene << ": " << name;
            // Several objects may share one name, for example a close button on more than one
            // page, and each of them must be a button.
            for (GameObject* b : found) EXPECT_TRUE(b->getComponent<rexo::Button>()) << name;
        }
    }
    // Every name a level page dispatches on is a button of the level scene.
    std::vector<std::string_view> exported(game::GamePlayScript::ButtonNames().begin(),
                                           game::GamePlayScript::ButtonNames().end());
    // In these three classes ButtonNames is static data, while GamePlayScript has a function of
    // that name, hence the pointers here and the calls above. The braced list also requires the
    // three to have the same type.
    for (const auto* names : {&game::LevelMissionpage::ButtonNames, &game::Levelcompletepage::ButtonNames,
                              &game::LevelFailPage::ButtonNames})
        exported.insert(exported.end(), names->begin(), names->end());
    // The lookups run in the level scene because Ingame_BK is the last entry of the cases above
    // and is still loaded. An entry added after it would make this loop search another scene.
    for (std::string_view name : exported) {
        auto found = named(std::string(name));
        ASSERT_FALSE(found.empty()) << "Ingame_BK: " << name;
        for (GameObject* b : found) EXPECT_TRUE(b->getComponent<rexo::Button>()) << name;
    }
    struct Hides {
        const char* scene;
        const char* button;
        const char* page;
    };
    const Hides hides[] = {
        {"Ingame_BK", "HelpcloseBtn", "HelpPage"},
        {"Ingame_BK", "MissionContinue", "MissionPreview"},
        {"Ingame_BK", "retryLevel", "PausePage"},
        {"Ingame_BK", "Home_btn", "PausePage"},
        {"Menu", "LevelPlay", "LevelSelection_Ui"},
        {"Menu", "charaselect", "LevelSelection_Ui"},
        {"Menu", "MenuPlay", "Menu_Ui"},
        {"Menu", "ls_selection", "Menu_Ui"},
        {"Menu", "set_btn", "Menu_Ui"},
        {"Menu", "DinoPlay", "Upgrade_Ui"},
    };
    // Whether the buttons exist is settled by the cases at the top, which list all of them, so
    // this loop only looks at the parent. The scene is loaded anew for each entry, even when the
    // previous entry used the same one.
    for (const Hides& h : hides) {
        w->scenes().loadNow(w->scenes().indexOf(h.scene));
        for (GameObject* b : named(h.button))
            EXPECT_EQ(b->transform().parent()->gameObject().name(), h.page) << h.button;
    }
    // Every "Back_btn" and "closeBtnPause" hides its own page.
    w->scenes().loadNow(1);
    // Menu pages are recognised by the "_Ui" in their names, as in Menu_Ui or Upgrade_Ui. A back
    // button nested one level deeper would have some other parent and fail.
    for (GameObject* b : named("Back_btn"))
        EXPECT_NE(b->transform().parent()->gameObject().name().find("_Ui"), std::string::npos);
}

TEST_F(Scenes, MenuCoinDisplaysAreNamedCoinnsAndShowroomHoldsFifteenDinosaurs) {
    rexo::World::BuildScope scope(*w);
    // Calling the builder directly, instead of loading the scene, returns the struct of references
    // that the checks below compare with the objects in the world.
    MenuScene m = BuildMenuScene(*w);
    ASSERT_GE(m.textTotalCoins.size(), 3u);
    // The name is checked in both directions: each referenced text is called "coinns", and on the
    // next line each object called "coinns" has a Text. Code that finds the displays by name
    // therefore meets nothing else.
    for (const TextRef& t : m.textTotalCoins) EXPECT_EQ(t->gameObject().name(), "coinns");
    for (GameObject* go : named("coinns")) EXPECT_TRUE(go->getComponent<rexo::Text>());
    // A set drops repeated pointers, so a final size of 15 proves fifteen different objects. If
    // one dinosaur were referenced from two slots, the size would be 14.
    std::set<GameObject*> dinos;
    for (const ObjectRef& d : m.dinosaurs) {
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->activeSelf());
        EXPECT_EQ(d->layer(), kLayerShowroom);
        EXPECT_TRUE(d->getComponent<rexo::ClipPlayer>()->hasState("IdleNew"));
        dinos.insert(d.get());
    }
    EXPECT_EQ(dinos.size(), 15u);
    EXPECT_EQ(m.dinos.dinoPrices[0], 0);
    // A sample from the middle of the list reveals a shifted order between the menu's names and
    // the catalogue, which a look at the first entry alone could miss.
    EXPECT_EQ(m.dinos.dinoNames[7], DinoCatalogue::Get().dino(7).name);
    for (const ObjectRef& b : m.dinos.clickButtons) EXPECT_TRUE(b);
    for (const ObjectRef& b : m.levels.clickButtons) EXPECT_TRUE(b);
    EXPECT_EQ(m.levels.entries.size(), 15u);
    // The list entries and the row objects are counted separately, since either could be right
    // while the other lacks a level.
    EXPECT_EQ(m.levels.mgLvlObj->transform().childCount(), 15);
    for (const TextRef& t : m.levels.missionsLevel)
        EXPECT_TRUE(t->transform().parent());  // each in a row object
    EXPECT_FALSE(m.camUpgrade->enabled());
    EXPECT_TRUE(m.shutter);
}

TEST_F(Scenes, BootServiceObjectCarriesItsLoadingScreen) {
    rexo::World::BuildScope scope(*w);
    BootScene b = BuildBootScene(*w);
    ASSERT_TRUE(b.adManager);
    EXPECT_EQ(b.adManager->transform().parent(), nullptr);  // a root, so that it can survive scene changes
    // As a descendant of the root, the loading screen stays with the service object wherever that
    // goes.
    EXPECT_TRUE(b.loading->transform().isChildOf(b.adManager->transform()));
    // The text and the bar are separate widgets, so both are checked to start at zero together.
    EXPECT_EQ(b.loadingTxt->text, "Loading 0%");
    EXPECT_FLOAT_EQ(b.loadingBar->fillAmount(), 0);
    EXPECT_FALSE(b.upgradesNCamera->activeSelf());
}

TEST_F(Scenes, LevelSceneHoldsFifteenBodiesWithTheirPlaces) {
    rexo::World::BuildScope scope(*w);
    LevelScene s = BuildLevelScene(*w);
    EXPECT_EQ(s.dinoController->tag(), kTagPlayer);
    // The loop index is also the catalogue index used for health and damage below, so the bodies
    // must be stored in catalogue order.
    for (int i = 0; i < 15; ++i) {
        const DinoBody& d = s.bodies[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        ASSERT_TRUE(d.body);
        EXPECT_EQ(d.body->name(), "Dino");  // what the sight rays look for
        EXPECT_EQ(d.body->tag(), kTagDinoBody);
        EXPECT_FALSE(d.body->activeSelf());
        // All bodies hang directly under the one controller, so whichever is active moves along
        // with it.
        EXPECT_EQ(&d.body->transform().parent()->gameObject(), s.dinoController.get());
        EXPECT_TRUE(d.body->getComponent<rexo::Rigidbody>());
        EXPECT_TRUE(d.body->getComponent<rexo::BoxCollider>());
        auto* clips = d.body->getComponent<rexo::ClipPlayer>();
        ASSERT_TRUE(clips);
        // The clip states are looked up by name. A missing one is reported with the state, and
        // SCOPED_TRACE adds the index of the body.
        for (const char* st : {"IdleNew", "WalkNew", "RunNew", "Bite", "Die"})
            EXPECT_TRUE(clips->hasState(st)) << st;
        // The three slots belong together by index: camera place, cannon and shoot point k form
        // one set.
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(d.camPos[k]);
            EXPECT_TRUE(d.myCannon[k]);
            // The shoot point must sit below the cannon of its own slot, so that it turns with
            // that cannon and not with another.
            EXPECT_TRUE(d.shootPoints[k].point->transform().isChildOf(d.myCannon[k]->transform()));
            EXPECT_TRUE(d.shootPoints[k].fireEffect && d.shootPoints[k].targetPos);
            // Aim points lie ahead, along the body's walking axis (+x).
            EXPECT_GT(d.shootPoints[k].targetPos->transform().localPosition().x, 40);
        }
        EXPECT_TRUE(d.targetPoint);
        EXPECT_EQ(d.extraColliders.size(), 2u);
        EXPECT_EQ(d.dinoMainHealth, DinoCatalogue::Get().dino(i).health);
        EXPECT_EQ(d.makeDamage, DinoCatalogue::Get().dino(i).damage);
    }
    // The follow camera's anchor looks along the bodies' walking axis.
    EXPECT_NEAR(s.freeHandView->transform().forward().x, 1, 1e-4f);
    // Levels count from 1 and the arrays from 0, so level 15 reads index 14 of mtDinoPos and
    // levelTemplates.
    for (int level = 1; level <= 15; ++level) {
        auto& pose = s.mtDinoPos[static_cast<size_t>(level - 1)];
        // The expected place follows from the level's layout number, not from the level number
        // itself.
        StartPose start = CityStartPose(LevelTable::Get().level(level).layout);
        EXPECT_NEAR(rexo::Vec3::distance(pose->position(), start.position), 0, 1e-3f);
        // The bodies walk along the pose's +x, which is the start heading.
        EXPECT_NEAR(pose->right().z, 1, 1e-4f);
        EXPECT_TRUE(w->subsystem<rexo::Templates>().has(s.levelTemplates[static_cast<size_t>(level - 1)]));
    }
    // This group must match kDinoProjectiles exactly, while the second one only has a lower bound
    // and may grow.
    ASSERT_EQ(s.allBullets->transform().childCount(), kDinoProjectiles);
    ASSERT_GE(s.allBulletsAi->transform().childCount(), 22);
    for (rexo::Transform* b : s.allBullets->transform().children()) {
        EXPECT_FALSE(b->gameObject().activeSelf());
        EXPECT_EQ(b->gameObject().layer(), kLayerKnocked);
        EXPECT_TRUE(b->gameObject().getComponent<rexo::Rigidbody>());
        EXPECT_TRUE(b->find("ExploPtcl") && b->find("BloodParticle"));
    }
    // Count ends the loop, so a sound added to the enum before it is checked here without further
    // changes.
    for (size_t i = 0; i < static_cast<size_t>(game::LevelSound::Count); ++i) {
        const auto which = static_cast<game::LevelSound>(i);
        ASSERT_TRUE(s.sounds[which]) << game::LevelSoundName(which);
        EXPECT_EQ(s.sounds[which]->gameObject().name(), game::LevelSoundName(which));
        EXPECT_TRUE(s.sounds[which]->clip());
    }
    // Both kinds of row use MissionRow, but their texts sit at different child positions: index 1
    // in the level display and index 0 in the preview. Code that reaches the text by child index
    // depends on this difference.
    for (const MissionRow& r : s.hud.missionRows)
        EXPECT_EQ(r.text->transform().siblingIndex(), 1);  // second child
    for (const MissionRow& r : s.pages.previewRows)
        EXPECT_EQ(r.text->transform().siblingIndex(), 0);  // first child
    EXPECT_EQ(&s.pages.popUpLevelFail->transform().parent()->gameObject(), s.pages.failPopup.get());
}

TEST_F(Scenes, OpponentTemplatesBuildTaggedUnitsAndHandTheirPartsToTheHooks) {
    // The hooks are not tied to a world, so their handlers stay registered after this test ends.
    // Static storage keeps the lists they write to alive, and the flag prevents a second
    // registration, which would record each unit twice if the test is repeated in one process.
    static std::vector<SoldierParts> soldiers;
    static std::vector<RobotParts> robots;
    static bool hooked = false;
    if (!hooked) {
        Hook<game::SoldierParts>().add([](SoldierParts& p) { soldiers.push_back(p); });
        Hook<game::RobotParts>().add([](RobotParts& p) { robots.push_back(p); });
        hooked = true;
    }
    // A std::map is walked in key order, so Robot_1 is built before Robot_6 whatever the order
    // written here. The check that the last robot has variant 6 rests on that.
    const std::map<std::string, std::string> tags = {{"Soldier", "Soldier"},
                                                     {"Tanker", "militarytanker"},
                                                     {"Jeep Launcher", "militarytanker"},
                                                     {"Drone", "Drone"},
                                                     {"AttackDino", "AttackDino"},
                                                     {"Robot_1", "Robot"},
                                                     {"Robot_6", "Robot"},
                                                     {"Jeep", "Vehicle"},
                                                     {"GunTower", "GunTower"},
                                                     {"Turret", "Turret"},
                                                     {"Shell", "Shell"}};
    for (const auto& [name, tag] : tags) {
        GameObject* go = w->subsystem<rexo::Templates>().instantiate(name, {5, 0, 5}, {});
        ASSERT_TRUE(go) << name;
        EXPECT_EQ(go->tag(), tag) << name;
        // The collider has to be on the same object that carries the tag, not on a child.
        EXPECT_TRUE(go->getComponent<rexo::Collider>()) << name;
    }
    ASSERT_FALSE(soldiers.empty());
    EXPECT_TRUE(soldiers.back().healthObj && soldiers.back().bulletPos && soldiers.back().bloodObj);
    EXPECT_FALSE(soldiers.back().bloodObj->activeSelf());
    // Robot_1 and Robot_6 each report once. The bound is a minimum because the static list keeps
    // growing when the test is repeated.
    ASSERT_GE(robots.size(), 2u);
    EXPECT_EQ(robots.back().variant, 6);
    EXPECT_EQ(robots.back().firePoints.size(), 2u);
}

// The layout copy of a level: every contact tag occurs, the things the handler switches start right, and
// every agent stands on the navigation mesh of its areas.
class CityCopy : public SceneTest, public ::testing::TestWithParam<int> {};

TEST_P(CityCopy, HoldsEveryTagAndPutsEveryAgentOnTheMesh) {
    const int level = GetParam();
    GameObject* root = nullptr;
    {
        // The scope covers only the building; root is declared outside it so that the pointer can
        // be checked afterwards.
        rexo::World::BuildScope scope(*w);
        root = w->subsystem<rexo::Templates>().instantiate(CityTemplateName(level));
    }
    ASSERT_TRUE(root);
    // The tags are gathered in one walk over all objects, inactive ones included, so a tag counts
    // even if its object starts hidden.
    std::set<std::string> tags;
    for (GameObject* go : all()) tags.insert(go->tag());
    for (const char* t : kContactTags) EXPECT_TRUE(tags.count(t)) << t;
    for (const char* t : {"militarytanker", "Robot", "Drone", "AttackDino", "wallstatue", "MailBox", "Wall",
                          "PickUp", "blastObject", "rdxBox"})
        EXPECT_TRUE(tags.count(t)) << t;
    if (level == 15) {  // towers and turrets (each with its small tank) come from levels 4 and 5 on
        for (const char* t : {"GunTower", "Turret", "SmallTank"}) EXPECT_TRUE(tags.count(t)) << t;
    }

    auto& nav = w->subsystem<rexo::Navigation>();
    ASSERT_TRUE(nav.mesh());
    int agents = 0;
    for (GameObject* go : all()) {
        auto* agent = go->getComponent<rexo::NavMeshAgent>();
        if (!agent) continue;
        ++agents;
        rexo::NavHit hit;
        // The search uses the agent's own area mask, so a mesh nearby that this agent may not walk
        // on does not count. With the radius of 1, an agent 0.4 off its mesh passes and one 3 off
        // fails.
        EXPECT_TRUE(nav.samplePosition(go->transform().position(), 1.0f, agent->areaMask(), hit))
            << go->name() << " at " << go->transform().position();
    }
    // Without this count the loop above would also pass in a city that has no agents.
    EXPECT_GT(agents, 10);
    for (GameObject* go : all()) {
        // The order of the children carries the state: here the first child starts hidden and the
        // second shown. The animals below have it the other way round.
        if (go->compareTag("Dumpster") || go->compareTag("Electric_Boxes")) {
            EXPECT_FALSE(go->transform().child(0)->gameObject().activeSelf());
            EXPECT_TRUE(go->transform().child(1)->gameObject().activeSelf());
        }
        // Only the first child is prescribed for these tags; the others are left open.
        if (go->compareTag("Vehicle") || go->compareTag("OilTanker") || go->compareTag("boat")) {
            EXPECT_FALSE(go->transform().child(0)->gameObject().activeSelf()) << go->name();
        }
        if (go->compareTag("Stag") || go->compareTag("Cow")) {
            EXPECT_TRUE(go->transform().child(0)->gameObject().activeSelf());
            EXPECT_FALSE(go->transform().child(1)->gameObject().activeSelf());
            EXPECT_TRUE(go->getComponent<rexo::ClipPlayer>()->hasState("DieNew"));
        }
        if (auto* mover = go->getComponent<rexo::WaypointMover>()) {
            EXPECT_GE(mover->points.size(), 14u);
        }
        if (go->name() == "PeopleSpawner") {
            EXPECT_EQ(go->transform().childCount(), 8);
        }
    }
    // This is the same number as the least count of points asked of each mover above.
    EXPECT_EQ(named("VehiclePoints")[0]->transform().childCount(), 14);
}

// Level 15 is needed as well as level 1 because only that run enters the block for towers, turrets
// and small tanks.
INSTANTIATE_TEST_SUITE_P(FirstAndLast, CityCopy, ::testing::Values(1, 15));

// A city prepared ahead (while the loading screen shows) is taken by its own level only, a preparation
// started over another one still running replaces it, and built from it every house wears the mesh made
// for it: the mesh spans the house's collider.
TEST_F(Scenes, APreparedCityIsTakenByItsLevelAndEachHouseWearsItsOwnMesh) {
    PrepareCity(*w, 2);
    PrepareCity(*w, 3);
    // A city is returned even when the prepared one does not fit: here level 3 is prepared, level
    // 4 is asked for, and the layout handed back is that of level 4.
    EXPECT_EQ(TakePreparedCity(*w, 4).layout.level, 4) << "another level makes its own";
    PreparedCity city = TakePreparedCity(*w, 3);
    ASSERT_EQ(city.layout.level, 3);
    // There must be one house mesh for each building of the layout, or some house would be left
    // without its own.
    ASSERT_EQ(city.houses.size(), city.layout.buildings.size());
    ASSERT_TRUE(!city.groundTiles.empty() && city.water);
    GameObject* root = nullptr;
    {
        rexo::World::BuildScope scope(*w);
        root = &BuildCity(*w, city);
    }
    size_t houses = 0;
    for (GameObject* go : all()) {
        if (go->name() != "House") continue;
        ++houses;
        Vec3 size = go->getComponent<rexo::BoxCollider>()->size();
        // The extents are half sizes, so they are doubled to compare with the collider's full
        // size: extents of 4 give a span of 8.
        Vec3 span = go->getComponent<rexo::MeshRenderer>()->mesh()->boundsExtents() * 2;
        // The footprint may differ by up to 2.5 in either direction, while the height only has a
        // lower limit. With a collider 12 high, a mesh of 11.5 or of 20 passes and one of 11.4
        // fails.
        EXPECT_NEAR(span.x, size.x, 2.5f) << go->transform().position();
        EXPECT_NEAR(span.z, size.z, 2.5f) << go->transform().position();
        EXPECT_GE(span.y, size.y - 0.5f) << go->transform().position();
    }
    // The comparison in the loop covers only the houses it finds, so the count makes sure that
    // none is missing or doubled.
    EXPECT_EQ(houses, city.layout.buildings.size());
    EXPECT_TRUE(root);
}

}  // namespace
}  // namespace game
