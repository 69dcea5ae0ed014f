/*
 * Tests put objects into the fixture's world with the builders, attach a log where events matter,
 * and then run fixed steps. During those steps the world calls the log's overrides, which append
 * to its lists in the order of arrival, and the test reads the lists afterwards. A log hears only
 * what happens after it is attached, so it has to be added before the steps of interest.
 */
#pragma once
// A world with a physics subsystem, a few builders for boxes, and a behaviour that records its events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace rexo::testing {

// Records contact and trigger events as "enter:other", "exit:other", "trigger:other", "untrigger:other".
class EventLog : public Behaviour {
  public:
    std::vector<std::string> events;
    // Filled only by collision enters, as is the next list, so index 0 belongs to the first
    // "enter" entry and not to the first event of any kind.
    std::vector<Vec3> normals;
    std::vector<Vec3> relativeVelocities;
    std::function<void(Collider& other)>
        onEnter;  // runs inside enter events, for handlers that change things

    int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }

    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter:" + c.gameObject.name());
        normals.push_back(c.normal);
        relativeVelocities.push_back(c.relativeVelocity);
        // Called last, because the handler may destroy the other object, whose name and contact
        // data have been copied by then.
        if (onEnter) onEnter(c.collider);
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit:" + c.gameObject.name()); }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("trigger:" + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back("untrigger:" + other.gameObject().name());
    }
};

// googletest builds a new fixture for each test, so gravity, layers and objects never carry over
// from one test to the next.
class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsWorld& physics() { return w->subsystem<PhysicsWorld>(); }
    CollisionLayers& layers() { return w->subsystem<CollisionLayers>(); }

    // The box has a collider but no body, which makes it static until body() is called on it.
    GameObject& box(std::string name, Vec3 position, Vec3 size = {1, 1, 1}) {
        GameObject& go = w.make(std::move(name));
        go.transform().setPosition(position);
        go.addComponent<BoxCollider>().setSize(size);
        return go;
    }
    // Half a unit down with a height of 1, so the top face lies at y = 0 and a unit box rests on
    // it at y = 0.5.
    GameObject& ground() { return box("ground", {0, -0.5f, 0}, {100, 1, 100}); }
    Rigidbody& body(GameObject& go, float mass = 1) {
        auto& rb = go.addComponent<Rigidbody>();
        rb.setMass(mass);
        return rb;
    }
    GameObject& dynamicBox(std::string name, Vec3 position, Vec3 size = {1, 1, 1}) {
        GameObject& go = box(std::move(name), position, size);
        body(go);
        return go;
    }
    EventLog& log(GameObject& go) { return go.addComponent<EventLog>(); }
    // Runs whole fixed steps (one frame of 0.02 s each).
    void steps(int n) { w->frames(n, 0.02f); }

    TestWorld w;
};

}  // namespace rexo::testing
