// Animation, tweens and the mixer at the scale of a busy level: 100 animated rigs cross-fading between gaits,
// 500 running tweens and 32 voices mixed per device buffer.
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/anim/gaits.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "game/art/Sounds.h"

namespace {

using namespace rexo;

// Body (Head (Jaw), ArmL, ArmR, Tail1 .. Tail3), LegL, LegR.
GameObject& makeRig(World& world) {
    // The names tie the rig to its clips: the three tail segments here are the ones BM_AnimateRigs
    // lists in limbs.tail, so a segment renamed or added in one place must be changed in the
    // other.
    GameObject& root = world.createObject("rig");
    Transform& body = world.createObject("Body", &root.transform()).transform();
    Transform& head = world.createObject("Head", &body).transform();
    world.createObject("Jaw", &head);
    for (const char* limb : {"ArmL", "ArmR"}) world.createObject(limb, &body);
    Transform* tail = &body;
    // The pointer moves on to each new segment, which makes a chain: Tail1 hangs from Body, Tail2
    // from Tail1 and Tail3 from Tail2. The two arms are plain siblings.
    for (const char* seg : {"Tail1", "Tail2", "Tail3"}) tail = &world.createObject(seg, tail).transform();
    for (const char* limb : {"LegL", "LegR"}) world.createObject(limb, &root.transform());
    return root;
}

void BM_AnimateRigs(benchmark::State& state) {
    World world;
    gait::Limbs limbs{.tail = {"Tail1", "Tail2", "Tail3"}};
    // One controller serves every rig, so the three gait clips are built once and adding rigs adds
    // only animators.
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Idle", gait::share(gait::idle(limbs))},
                          {"Walk", gait::share(gait::biped(limbs, gait::walk()))},
                          {"Run", gait::share(gait::biped(limbs, gait::run()))}};
    // AnimCount alone picks the gait. The loop below writes only 0, 1 or 2, so each value it
    // writes has a transition.
    controller->transitions = {{.to = "Idle", .when = {equals("AnimCount", 0)}},
                               {.to = "Walk", .when = {equals("AnimCount", 1)}},
                               {.to = "Run", .when = {equals("AnimCount", 2)}}};
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto& a = makeRig(world).addComponent<Animator>();
        a.setController(controller);
        animators.push_back(&a);
    }
    int frame = 0;
    for (auto _ : state) {
        // Every rig changes gait every 20 frames, so fades are always running somewhere.
        if (++frame % 20 == 0)
            for (size_t i = 0; i < animators.size(); ++i)
                animators[i]->setInteger("AnimCount", (frame / 20 + i) % 3);
        world.frame(1.0f / 60);
    }
    state.counters["rigs"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AnimateRigs)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_StepTweens(benchmark::State& state) {
    World world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 500; ++i) objects.push_back(&world.createObject("ui"));
    // One leg of 0.5 s takes 30 steps of 1/60 s. Looping back and forth keeps the tweens from
    // ending after that first leg.
    for (GameObject* o : objects)
        tween::scale(*o, {1.1f, 1.1f, 1}, 0.5f).setEase(Ease::Spring).setLoop(LoopType::PingPong);
    for (auto _ : state) world.frame(1.0f / 60);
    state.counters["tweens"] = 500;
}
BENCHMARK(BM_StepTweens)->Unit(benchmark::kMicrosecond);

void BM_MixVoices(benchmark::State& state) {
    Mixer mixer;
    for (int i = 0; i < 32; ++i) mixer.play(game::soundClip(game::Sound::TankEngine), 0.5f, true);
    std::vector<float> buffer(512);
    for (auto _ : state) {
        mixer.mix(buffer.data(), buffer.size());
        // Nothing here reads the mixed samples, so the pointer is handed over to make the compiler
        // treat them as used.
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["voices"] = 32;
}
BENCHMARK(BM_MixVoices)->Unit(benchmark::kMicrosecond);

}  // namespace
