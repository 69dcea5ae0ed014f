/*
 * Drives the dinosaur in use from selection to defeat and revival. Awake picks the body, creates
 * the level layout and sets the start pose; Start places the camera and finds the animation
 * player; Update then turns input into steps, turns and jumps. Steps move the parent given by
 * Mover while physics acts on the body, so Update first brings the two together. Damage and
 * revival work on the body's DinoHealth and the bar that shows it. A failed level stops input
 * handling, and Call_VideoSuccessEvent lifts that again.
 */
#include "game/level/DinoController.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelChoice.h"
#include "game/level/ParentPage.h"
#include "game/level/PlayArea.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Input;
using rexo::Key;
using rexo::Prefs;
using rexo::Time;
using rexo::Vec3;

rexo::Ref<DinoController> DinoController::myScript;

namespace {
constexpr float JumpImpulse = 3000;
constexpr float ReviveHealth = 50;

// Numbers as the diagnostics line shows them: shortest form, "0.5", "-0.4", "24".
std::string number(float v) {
    // 32 characters hold the shortest form of any float, so the error code of to_chars needs no
    // check.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

bool anyInputHeld(const Input& in) {
    return in.touchCount() > 0 || in.mouseButton(0) || in.mouseButton(1) || in.mouseButton(2) ||
           in.anyKeyHeld() || in.anyGamepadHeld();
}

// W walks, runs and enters forward mode exactly as the Up arrow does.
bool forwardKeyHeld(const Input& in) {
    return in.key(Key::Up) || in.key(Key::W);
}

// An index into a scene list; a damaged store can hold any number, which falls back to the first entry.
template <class List>
int checkedIndex(const List& list, int index, const char* what) {
    // Callers must rule out an empty list first, since the fallback index 0 would not exist in it.
    if (index >= 0 && index < static_cast<int>(list.size())) return index;
    rexo::log::warn("dino", std::string("no ") + what + " " + std::to_string(index) + ", using the first");
    return 0;
}
}  // namespace

void DinoController::Awake() {
    myScript = this;
    if (_gEnvironment) _gEnvironment->setActive(true);
    Forward_speed = Input::current().axis("Vertical");

    // Without bodies MainDino_player stays empty and no layout is created; Start and Update then
    // skip everything that needs the body.
    if (MyDino.empty()) return;
    DinoCount = checkedIndex(MyDino, LevelChoice::Dino(), "dinosaur");
    rexo::GameObject& body = *MyDino[DinoCount];
    MainDino_player = body.getComponent<Dino_Obj>();
    if (MainDino_player) Dinohealthpercnet = MainDino_player->DinoHealth;
    body.setActive(true);

    if (Is_Test) {
        // Stored and resolved again before LevelChoice::Level() is read below, so that the test
        // level can take effect in this same run.
        Prefs::SetInt(MyGameprefs::Current1Level, LevelNum);
        if (LevelChoice* choice = LevelChoice::current.get()) choice->Resolve();
    }
    const int L = LevelChoice::Level();
    if (!LevelsObj.empty()) {
        // Levels count from 1 and the list from 0, so level 4 takes entry 3. Level 0 would give
        // -1, which logs a warning and takes the first layout.
        const auto& layout = LevelsObj[checkedIndex(LevelsObj, L - 1, "layout for level")];
        levelObj = world().subsystem<rexo::Templates>().instantiate(
            layout.name, MyDinoPlaces ? &MyDinoPlaces->transform() : nullptr);
        if (levelObj) levelObj->setActive(true);
    }
    if (!mt_DinoPos.empty() && MainDino_player) {
        const rexo::Transform& pose = *mt_DinoPos[checkedIndex(mt_DinoPos, L - 1, "start pose for level")];
        // The mover is placed and not the body, so everything that hangs under it comes along to
        // the start pose.
        Mover().setPositionAndRotation(pose.position(), pose.rotation());
    }
}

void DinoController::Start() {
    MoveSpeed = 10;
    Is_Jump = false;
    Input::current().setMultiTouch(true);
    if (!MainDino_player) return;
    if (MyCameraa && !MainDino_player->CamPos.empty() && MainDino_player->CamPos[0]) {
        // Read in Start, after Awake has moved the dinosaur, so the anchor already stands at the
        // start pose.
        const rexo::Transform& anchor = MainDino_player->CamPos[0]->transform();
        MyCameraa->transform().setPositionAndRotation(anchor.position(), anchor.rotation());
    }
    m_ANim = MainDino_player->gameObject().getComponentInChildren<rexo::ClipPlayer>();
}

// Callers must have checked MainDino_player. A body without a parent is its own mover.
rexo::Transform& DinoController::Mover() const {
    rexo::Transform& body = MainDino_player->transform();
    return body.parent() ? *body.parent() : body;
}

// The mover carries the body, but the body's physics has the last word: a statue it walks into holds it
// back, a car it steps on lifts it. Were the mover to run on alone, what rides on it (the camera anchor, the
// map arrow) would leave the body behind and the turns would swing it round a far point, so it comes along
// with the body's drift on the ground; the body keeps its height (jumps and falls).
void DinoController::KeepMoverOnBody() {
    rexo::Transform& body = MainDino_player->transform();
    rexo::Transform* mover = body.parent();
    // The drift is handed from body to mover without changing the body's place in the world. With
    // a local position of (0.2, 1, 0), the mover advances by its own (0.2, 0, 0) and the body is
    // reset to (0, 1, 0).
    const Vec3 drift = body.localPosition();
    if (!mover || (drift.x == 0 && drift.z == 0)) return;
    const Vec3 ground = mover->transformVector({drift.x, 0, drift.z});
    mover->setPosition(mover->position() + ground);
    body.setLocalPosition({0, drift.y, 0});
}

void DinoController::Update() {
    if (!MainDino_player) return;
    // Runs ahead of the failure check, so the mover keeps up with the body even when input is no
    // longer handled.
    KeepMoverOnBody();
    if (GameTimerHandler::myScript && GameTimerHandler::myScript->Is_LevelFail) return;
    const Input& in = Input::current();

    // Steps scale this vector, which is MoveSpeed long: at 10, a walk covers 10 * 0.9 = 9 units
    // per second.
    MoveDir = MainDino_player->transform().right() * MoveSpeed;
    VerticalForce = in.axis("Vertical");
    HorizontalForce = in.axis("Horizontal");
    const float V = VerticalForce;

    const bool forwardKey = forwardKeyHeld(in);
    // A forward key enters both this block and the run block below, so the two steps add up. With
    // the key held and V at 1, that is 9 + 10 * 1.5 = 24 units per second; a stick at 1 without
    // the key only runs, at 15.
    if (forwardKey || (V > 0.1f && V < 0.7f)) {
        Forward_speed = V;
        WalkStep();
        // Stays set after the forward input ends, until backward input clears it, and decides how
        // Turning treats sideways input.
        IsForward = true;
        auto* footstep = Sound_FootStep ? Sound_FootStep->getComponent<rexo::AudioSource>() : nullptr;
        // The isPlaying test keeps a step that is still sounding from being started over.
        if (footstep && !footstep->isPlaying()) invoke("FootStep", 0.1f, [this] { FootStep(); });
    }
    if (forwardKey || V > 0.7f) {
        Forward_speed = V;
        RunStep();
    }
    if (in.key(Key::Down) || V < -0.1f) {
        IsForward = false;
        BackStep();
    }
    Turning();
    // The "Jump" button (Space, the pad's south button, an on-screen Jump) jumps like the level's jump
    // control.
    if (in.keyDown(Key::Space) || in.buttonDown("Jump")) JumpFromButton();
    // Idle needs every key, button and touch released; holding an unrelated key is enough to keep
    // the last animation.
    if (!anyInputHeld(in)) CrossFade("IdleNew", 0.5f);
    // MoveDir was taken before Turning, so this holds the heading from before this frame's turn.
    // It keeps its full length while the dinosaur stands still.
    DinoMovement = MoveDir;
}

// In forward mode sideways input beyond 0.35 also drives the dinosaur on; otherwise it turns on the spot.
void DinoController::Turning() {
    const Input& in = Input::current();
    const float H = HorizontalForce;
    if (IsForward) {
        if (in.key(Key::Left) || H < -0.3f) {
            // RunStep uses the Forward_speed left by the last forward input. If that was 0.8,
            // sideways input of -0.5 drives on at 10 * 0.8 * 1.5 = 12 units per second, while
            // -0.32 only turns.
            if (H < -0.35f) RunStep();
            TurnStep();
        }
        if (in.key(Key::Right) || H > 0.3f) {
            if (H > 0.35f) RunStep();
            TurnStep();
        }
        return;
    }
    if (in.key(Key::Left) || H < -0.1f) TurnStep();
    if (in.key(Key::Right) || H > 0.1f) TurnStep();
}

void DinoController::WalkStep() {
    Mover().translate(MoveDir * 0.9f * Time::deltaTime(), rexo::Space::World);
    // During a jump the dinosaur still moves, but the walking animation is held back.
    if (!Is_Jump) CrossFade("WalkNew", rexo::ClipPlayer::kDefaultFade);
}

void DinoController::RunStep() {
    Mover().translate(MoveDir * (Forward_speed * 1.5f) * Time::deltaTime(), rexo::Space::World);
    // The body with catalogue index 3 keeps its walking animation while running.
    if (!Is_Jump && DinoCount != 3) CrossFade("RunNew", rexo::ClipPlayer::kDefaultFade);
}

void DinoController::BackStep() {
    // The pace is fixed at half of MoveDir, 5 units per second at a MoveSpeed of 10, however far
    // the stick is pulled.
    Mover().translate(MoveDir * -0.5f * Time::deltaTime(), rexo::Space::World);
    CrossFade("WalkNew", rexo::ClipPlayer::kDefaultFade);
}

void DinoController::TurnStep() {
    // The sign of the axis gives the direction, which is why left and right share this method:
    // -0.5 gives -30 and 0.5 gives 30.
    RotateSpeed = HorizontalForce * 60;
    Mover().rotate(MainDino_player->transform().up(), RotateSpeed * Time::deltaTime(), rexo::Space::World);
    if (MyHelpText)
        MyHelpText->text =
            number(VerticalForce) + "  :: " + number(HorizontalForce) + " ::: " + number(RotateSpeed);
}

void DinoController::JumpUp() {
    if (Is_Jump) return;
    if (auto* body =
            MainDino_player ? MainDino_player->gameObject().getComponentInParent<rexo::Rigidbody>() : nullptr)
        body->addForce(Vec3::up() * JumpImpulse, rexo::ForceMode::Impulse);
    // A jump ends by time, one second after it starts, and not by landing. Presses within that
    // second return above and start no second timer.
    invoke("JumpFalse", 1.0f, [this] { JumpFalse(); });
}

void DinoController::JumpFromButton() {
    // JumpUp must come before the flag is set, since it returns at once when Is_Jump is true.
    JumpUp();
    Is_Jump = true;
}

void DinoController::CrossFade(const char* state, float seconds) {
    if (m_ANim) m_ANim->crossFade(state, seconds);
}

void DinoController::MakeIdle() {
    if (!m_ANim) return;
    m_ANim->setSpeed("IdleNew", AnimSpeed);
    m_ANim->crossFade("IdleNew", 0.5f);
}

void DinoController::FootStep() {
    if (auto* source = Sound_FootStep ? Sound_FootStep->getComponent<rexo::AudioSource>() : nullptr)
        source->play();
}

void DinoController::BodyTouched(const rexo::Collision& collision) {
    rexo::GameObject& other = collision.gameObject;
    // The test for an existing body keeps a wall touched again from getting a second one.
    if (other.compareTag("Wall") && !other.getComponent<rexo::Rigidbody>())
        other.addComponent<rexo::Rigidbody>();
}

void DinoController::RefreshHealthBar() {
    // Callers must have checked MainDino_player. Health 60 of 120 fills the bar to 0.5.
    if (HealthObj_ui)
        HealthObj_ui->setFillAmount(MainDino_player->DinoHealth / MainDino_player->DinoMainHealth);
}

void DinoController::ApplyDamagetoDino(float _val) {
    if (!MainDino_player || !HealthObj_ui) return;
    // The bar's fill decides whether the dinosaur is still alive, so an empty bar takes no further
    // damage and shows no blood.
    if (HealthObj_ui->fillAmount() > 0) {
        MainDino_player->DinoHealth -= _val;
        if (PlayArea::mYScript) PlayArea::mYScript->Call_BloodEffect();
    }
    // Must come before the failure test, which reads the fill just set. With 5 health of 100 and
    // 10 damage, the ratio is -0.05 and the level fails on this same hit.
    RefreshHealthBar();
    if (HealthObj_ui->fillAmount() <= 0 && PlayArea::mYScript) PlayArea::mYScript->makeFailForce();
}

void DinoController::Call_VideoSuccessEvent() {
    // Update handles input again once this flag is cleared.
    if (GameTimerHandler::myScript) GameTimerHandler::myScript->Is_LevelFail = false;
    if (MainDino_player) {
        // Capped at the body's maximum: with a maximum of 100, -5 becomes 45 and 80 becomes 100
        // instead of 130.
        MainDino_player->DinoHealth =
            std::min(MainDino_player->DinoHealth + ReviveHealth, MainDino_player->DinoMainHealth);
        RefreshHealthBar();
    }
    if (PlayArea::mYScript) SetParentActive(PlayArea::mYScript->PopUpLevelFail.get(), false);
}

}  // namespace game
