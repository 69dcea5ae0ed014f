#pragma once
// A small level for the dinosaur controller: a player root holding 15 bodies (each with a Dino_Obj and a clip
// player with the three movement states; a test may give them a rigid body and a collider), the level's timer
// and controller, and a health bar.
#include <memory>

#include "engine/anim/clip_player.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/PlayArea.h"
#include "game/state/MyGameprefs.h"
#include "support/test_world.h"

struct DinoLevel {
    static constexpr int kJoystickFinger = 3;

    rexo::testing::TestWorld w;
    rexo::Input& input = w->subsystem<rexo::Input>();
    rexo::GameObject* player = nullptr;
    game::DinoController* controller = nullptr;
    game::Dino_Obj* body = nullptr;
    rexo::ClipPlayer* anim = nullptr;
    rexo::Image* healthBar = nullptr;
    game::GameTimerHandler* timer = nullptr;
    game::PlayArea* playArea = nullptr;
    rexo::GameObject* failPopUp = nullptr;

    // Builds the level with the dinosaur of catalogue index `dino`; `setupBody` may add to each body before
    // Awake.
    explicit DinoLevel(int dino = 0, void (*setupBody)(rexo::GameObject& body) = nullptr) {
        rexo::Prefs::SetInt(game::MyGameprefs::SelectedDino, dino);
        rexo::World::BuildScope scope(*w);
        timer = &w.make("timer").addComponent<game::GameTimerHandler>();
        playArea = &w.make("playArea").addComponent<game::PlayArea>();
        failPopUp = &w.make("failPopUp", nullptr, false);
        playArea->PopUpLevelFail = &w.make("failMessage", &failPopUp->transform());
        healthBar = &w.make("health").addComponent<rexo::Image>();

        player = &w.make("player");
        controller = &player->addComponent<game::DinoController>();
        controller->HealthObj_ui = healthBar;
        auto clip = std::make_shared<rexo::Clip>();
        for (int i = 0; i < 15; ++i) {
            rexo::GameObject& b = w.make("dino" + std::to_string(i), &player->transform(), false);
            b.addComponent<game::Dino_Obj>();
            if (setupBody) setupBody(b);
            auto& clips = b.addComponent<rexo::ClipPlayer>();
            for (const char* state : {"IdleNew", "WalkNew", "RunNew"}) clips.addClip(state, clip);
            controller->MyDino.push_back(&b);
        }
        body = controller->MyDino[dino]->getComponent<game::Dino_Obj>();
        anim = controller->MyDino[dino]->getComponent<rexo::ClipPlayer>();
    }

    rexo::Transform& mover() { return player->transform(); }
    // Scripted joystick values, and a finger held on the joystick (so the idle pose does not take over).
    void stick(float vertical, float horizontal) {
        input.post(rexo::InputEvent::axis("Vertical", vertical));
        input.post(rexo::InputEvent::axis("Horizontal", horizontal));
        input.post(
            rexo::InputEvent::pointer(rexo::InputEvent::Type::PointerDown, kJoystickFinger, {150, 150}));
    }
};
