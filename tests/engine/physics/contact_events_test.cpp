// Contact and trigger events: who hears them, how often, and handlers that change the world meanwhile.
#include "physics_fixture.h"

namespace rexo::testing {
namespace {

using ContactEventsTest = PhysicsTest;

// The ground's top is at y = 0 and the crate's underside starts at 1.5. After landing, the contact
// lasts for the rest of the 100 steps, yet each side may log only one enter.
TEST_F(ContactEventsTest, CollisionEnterAndExitReachBothSidesWithTheOtherObject) {
    GameObject& floor = ground();
    GameObject& crate = dynamicBox("crate", {0, 2, 0});
    EventLog& floorLog = log(floor);
    EventLog& crateLog = log(crate);
    steps(100);
    EXPECT_EQ(crateLog.events, std::vector<std::string>{"enter:ground"});
    EXPECT_EQ(floorLog.events, std::vector<std::string>{"enter:crate"});
    EXPECT_NEAR(crateLog.normals[0].y, 1.0f, 1e-3f);  // from the ground towards the crate
    EXPECT_NEAR(floorLog.normals[0].y, -1.0f, 1e-3f);
    // The event must carry the approach speed from before the contact stopped the crate; a
    // velocity read after the solver ran would be near zero.
    EXPECT_LT(crateLog.relativeVelocities[0].y, -4.0f);  // it fell 1.5 units onto the ground
    EXPECT_EQ(floorLog.relativeVelocities[0], -crateLog.relativeVelocities[0]);

    // Ten steps at about 10 units/s lift the crate clear of the ground, and it is still in the air
    // when the exits are counted.
    crate.getComponent<Rigidbody>()->addForce({0, 10, 0}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_EQ(crateLog.count("exit:ground"), 1);
    EXPECT_EQ(floorLog.count("exit:crate"), 1);
}

// The zone reaches 1 unit from its centre and the walker 0.5, so they overlap while the walker's x
// is within 1.5. The stops at -1, 0 and 1 are one entry, 5 is the exit, and 0 and 0.5 are the
// second entry. The walker ends inside, so no second untrigger is expected.
TEST_F(ContactEventsTest, TriggerEnterFiresOncePerEntryToBothSides) {
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    GameObject& walker = box("walker", {-5, 0, 0});
    // A pair needs a body on one side to report anything; a kinematic one stays where the test
    // puts it.
    body(walker).setKinematic(true);
    EventLog& zoneLog = log(zone);
    EventLog& walkerLog = log(walker);

    for (float x : {-5.0f, -1.0f, 0.0f, 1.0f, 5.0f, 0.0f, 0.5f}) {
        walker.transform().setPosition({x, 0, 0});
        steps(3);
    }
    std::vector<std::string> expected{"trigger:walker", "untrigger:walker", "trigger:walker"};
    EXPECT_EQ(zoneLog.events, expected);
    expected = {"trigger:zone", "untrigger:zone", "trigger:zone"};
    EXPECT_EQ(walkerLog.events, expected);
}

// The blast first reaches x = 0.5 and the tank starts at 2. Growing the size from 1 to 4 brings
// the blast's face to exactly 2, so touching faces are enough. Neither object moves, so the resize
// alone must make the pair appear.
TEST_F(ContactEventsTest, GrowingTriggerReachesWhatItDidNotTouch) {
    GameObject& blast = box("blast", {0, 0, 0});
    auto& shape = *blast.getComponent<BoxCollider>();
    shape.setTrigger(true);
    EventLog& blastLog = log(blast);
    GameObject& tank = box("tank", {2.5f, 0, 0});
    body(tank).setKinematic(true);
    steps(3);
    EXPECT_TRUE(blastLog.events.empty());
    shape.setSize(shape.size() + Vec3{3, 3, 3});
    steps(3);
    EXPECT_EQ(blastLog.events, std::vector<std::string>{"trigger:tank"});
}

// Two conditions are tested apart: the post shares the zone's layer but neither has a body, while
// the ghost has a body but its layer is ignored at first.
TEST_F(ContactEventsTest, PairsNeedABodyAndMeetingLayers) {
    GameObject& zone = box("zone", {0, 0, 0}, {4, 4, 4});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    EventLog& zoneLog = log(zone);
    box("post", {0, 0, 0});  // static in a static trigger: nothing
    GameObject& ghost = box("ghost", {0, 1, 0});
    ghost.setLayer(9);
    body(ghost).setKinematic(true);
    layers().ignore(0, 9);
    steps(3);
    EXPECT_TRUE(zoneLog.events.empty());

    // The two already overlap and stay still, so the changed matrix alone has to start the pair.
    layers().setCollides(0, 9, true);
    steps(3);
    EXPECT_EQ(zoneLog.events, std::vector<std::string>{"trigger:ghost"});

    ghost.setLayer(10);  // moving to a layer the matrix keeps away ends the pair
    layers().ignore(0, 10);
    steps(3);
    EXPECT_EQ(zoneLog.count("untrigger:ghost"), 1);
}

TEST_F(ContactEventsTest, IgnoredLayersPassThroughEachOther) {
    ground().setLayer(3);
    GameObject& crate = dynamicBox("crate", {0, 1, 0});
    crate.setLayer(4);
    layers().ignore(3, 4);
    steps(50);
    // The ground slab ends at y = -1, so at -2 the crate, half a unit tall each way, is wholly
    // below it. Had the layers met, it would rest at 0.5.
    EXPECT_LT(crate.transform().position().y, -2.0f);
    // The matrix is this world's: another world's layers still meet.
    testing::TestWorld other;
    EXPECT_TRUE(other->subsystem<CollisionLayers>().collides(3, 4));
    EXPECT_FALSE(layers().collides(3, 4));
}

// Handlers that change the world while the events of a step are being sent.
TEST_F(ContactEventsTest, HandlersMayRemoveDeactivateOrDestroyAnything) {
    struct Case {
        const char* name;
        // Runs inside the wall's first enter event, so self is the wall and other is the crate.
        std::function<void(World&, GameObject& self, GameObject& other)> act;
        bool otherStillHears;  // the crate's own enter event still arrives
    };
    const Case cases[] = {
        {"remove the other body",
         [](World& w, GameObject&, GameObject& o) { w.destroyImmediate(*o.getComponent<Rigidbody>()); },
         true},
        {"remove the other collider",
         [](World& w, GameObject&, GameObject& o) { w.destroyImmediate(*o.getComponent<BoxCollider>()); },
         false},
        {"destroy the other now", [](World& w, GameObject&, GameObject& o) { w.destroyImmediate(o); }, false},
        {"destroy self now", [](World& w, GameObject& s, GameObject&) { w.destroyImmediate(s); }, false},
        {"destroy both at frame end",
         [](World& w, GameObject& s, GameObject& o) { w.destroy(s), w.destroy(o); }, false},
        {"switch the other off", [](World&, GameObject&, GameObject& o) { o.setActive(false); }, false},
        {"give self a body and retag",
         [](World&, GameObject& s, GameObject& o) {
             s.addComponent<Rigidbody>();
             o.setTag("SecondHit");
             o.setLayer(15);
         },
         true},
        {"make self a trigger",
         [](World&, GameObject& s, GameObject&) { s.getComponent<BoxCollider>()->setTrigger(true); }, true},
    };
    // A fresh world for each case, since the actions destroy or change the objects beyond reuse.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        GameObject& wall = world.make("wall");
        wall.addComponent<BoxCollider>().setSize({1, 4, 4});
        GameObject& crate = world.make("crate");
        crate.transform().setPosition({-3, 0, 0});
        crate.addComponent<BoxCollider>();
        auto& rb = crate.addComponent<Rigidbody>();
        rb.setUseGravity(false);
        // The crate has 2 units to cover to the wall, about 10 steps at 0.2 units each, well
        // inside the 40 frames run below.
        rb.setVelocity({10, 0, 0});
        auto& wallLog = wall.addComponent<EventLog>();
        auto& crateLog = crate.addComponent<EventLog>();
        int calls = 0;
        wallLog.onEnter = [&](Collider& other) {
            // Only the first event acts. Later enters may follow from the action itself, and
            // repeating it could touch objects that are already gone.
            if (calls++ == 0) c.act(*world, wall, other.gameObject());
        };
        int crateEnters = 0;
        crateLog.onEnter = [&](Collider&) { ++crateEnters; };
        world.world.frames(40, 0.02f);
        // More than one call is allowed: a wall turned into a trigger can send a trigger enter,
        // which runs the same handler.
        EXPECT_GE(calls, 1);
        // A false flag leaves the crate's count unchecked rather than demanding silence. For the
        // cases that remove something, getting through the remaining frames is the test.
        if (c.otherStillHears) {
            EXPECT_GE(crateEnters, 1);
        }
    }
}

}  // namespace
}  // namespace rexo::testing
