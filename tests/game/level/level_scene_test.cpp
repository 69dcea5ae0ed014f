#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "game/SceneRegistry.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "game/data/LevelTable.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/LevelChoice.h"
#include "game/menu/DirectLevelStart.h"
#include "game/menu/MenuScript.h"
#include "support/test_world.h"

using game::CameraSmoothFollowWithRotation;
using game::DinoController;
using rexo::InputEvent;
using rexo::Vec3;

namespace {
// The game's own scenes: boot, then a level started directly with the given dinosaur.
struct RealLevel {
    rexo::testing::TestWorld w;
    rexo::Input& input = w->subsystem<rexo::Input>();

    RealLevel(int level, int dino) {
        input.setSurfaceSize(1280, 720);
        game::RegisterScenes(*w);
        w->scenes().loadNow(0);
        game::DirectLevelStart::SelectDino(dino);
        game::DirectLevelStart::StartLevel(level);
        for (int i = 0; i < 600 && w->scenes().activeName() != "Ingame_BK"; ++i) w.step();
        w.runFor(0.5f);  // the camera is released after 0.3 s
    }
    DinoController& dino() { return *DinoController::myScript; }
    Vec3 dinoPosition() { return dino().MainDino_player->transform().position(); }
    // The camera looks at the anchor on the dinosaur from behind it, along the way it walks.
    void expectCameraBehind() {
        rexo::Transform& cam = CameraSmoothFollowWithRotation::Instance->transform();
        const Vec3 toDino = dinoPosition() - cam.position();
        EXPECT_LT(toDino.length(), 30);
        EXPECT_GT(Vec3::dot(toDino.normalized(), cam.forward()), 0.8f);
        EXPECT_GT(Vec3::dot(toDino, dino().MainDino_player->transform().right()), 0);
    }
};
}  // namespace

// A damaged store can hold any number as the level and the dinosaur: each is checked once when the level
// is built, with a warning, and the city, the start pose and the mission are all those of level 1.
TEST(LevelScene, AStoredChoiceOutOfRangePlaysTheFirstLevelAndDinosaur) {
    for (int stored : {20, 0, -3}) {
        SCOPED_TRACE(stored);
        testing::internal::CaptureStderr();
        RealLevel level(stored, stored);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("there is no level " + std::to_string(stored)), std::string::npos) << log;
        EXPECT_EQ(log.find("there is no dinosaur 0"), std::string::npos);
        if (stored != 0) {
            EXPECT_NE(log.find("there is no dinosaur " + std::to_string(stored)), std::string::npos) << log;
        }
        ASSERT_TRUE(DinoController::myScript);
        EXPECT_EQ(level.dino().DinoCount, 0);
        ASSERT_TRUE(level.dino().levelObj);
        EXPECT_EQ(level.dino().levelObj->name(), "CityLevel_1");
        ASSERT_TRUE(game::CityTaskScript::myScript);
        EXPECT_EQ(game::CityTaskScript::myScript->CurrentLevel, 1);
        EXPECT_EQ(game::CityTaskScript::myScript->LevelTime, 70);
        EXPECT_EQ(game::CityTaskScript::myScript->TargetCount, 2);
        EXPECT_EQ(game::LevelChoice::Level(), 1);
        EXPECT_EQ(game::MenuScript::TaskTextt, game::LevelTable::Get().level(1).missionTexts);
    }
}

TEST(LevelScene, ArrowKeysDriveTheSelectedDinosaurWithTheCameraBehind) {
    RealLevel level(1, 2);
    ASSERT_TRUE(DinoController::myScript);
    EXPECT_EQ(level.dino().DinoCount, 2);
    ASSERT_TRUE(CameraSmoothFollowWithRotation::Instance);
    EXPECT_TRUE(CameraSmoothFollowWithRotation::Instance->target);

    const Vec3 start = level.dinoPosition();
    const Vec3 heading = level.dino().MainDino_player->transform().right();
    level.input.post(InputEvent::keyDown(rexo::Key::Up));
    level.w.runFor(1);
    level.input.post(InputEvent::keyUp(rexo::Key::Up));
    level.w.step();
    const Vec3 moved = level.dinoPosition() - start;
    EXPECT_GT(Vec3::dot(moved, heading), 15);  // walk and run together: 24 units a second, less what it hits
    level.w.runFor(3);
    level.expectCameraBehind();
}

TEST(LevelScene, OnScreenStickDrivesTheDinosaur) {
    RealLevel level(2, 0);
    rexo::GameObject* preview = rexo::GameObject::find("MissionPreview");
    ASSERT_TRUE(preview);
    preview->setActive(false);  // the mission preview covers the interface until play begins
    level.w.runFor(0.5f);

    const Vec3 start = level.dinoPosition();
    const rexo::Vec2 stick{175, 175};  // the stick's centre, drawable pixels from the bottom-left
    level.input.post(InputEvent::pointer(InputEvent::Type::PointerDown, 1, stick));
    level.w.step();
    level.input.post(InputEvent::pointer(InputEvent::Type::PointerMove, 1, stick + rexo::Vec2{0, 100}));
    level.w.runFor(1);
    EXPECT_NEAR(level.dino().VerticalForce, 1, 0.05f);
    EXPECT_GT((level.dinoPosition() - start).length(), 8);
    level.input.post(InputEvent::pointer(InputEvent::Type::PointerUp, 1, stick + rexo::Vec2{0, 100}));
    level.w.runFor(3);
    level.expectCameraBehind();
}
