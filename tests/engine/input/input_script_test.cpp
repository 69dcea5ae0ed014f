// The text form of input timelines: what each line becomes, and the lines it refuses.
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using T = InputEvent::Type;

// The script lists its lines out of time order and mixes in a comment line, an empty line, a
// trailing comment and a carriage return, none of which may disturb the result.
TEST(InputScript, EachActionBecomesItsEventsInTimeOrder) {
    std::string error;
    auto tl = InputScript::parse(
        "# walk the menu\n"
        "2.0 press MenuPlay\n"
        "\n"
        "0.5 key down Return   # comments end lines\n"
        "0.75 key up Return\n"
        "1 key Escape 0.25\n"
        "3 pointer down 640 360 finger 2\r\n"
        "3.5 pointer move 700 360 finger 2\n"
        "4 pointer up 700 360.5 finger 2\n",
        &error);
    ASSERT_TRUE(tl) << error;
    struct Want {
        float time;
        T type;
    };
    // One line can become two events. "1 key Escape 0.25" goes down at 1 and up at 1.25, and a
    // press without a hold time is let go 0.1 later, so 2.0 gives 2 and 2.1.
    const Want want[] = {{0.5f, T::KeyDown},  {0.75f, T::KeyUp},      {1, T::KeyDown},
                         {1.25f, T::KeyUp},   {2, T::PointerDown},    {2.1f, T::PointerUp},
                         {3, T::PointerDown}, {3.5f, T::PointerMove}, {4, T::PointerUp}};
    // Fatal on failure, because the loop and the fixed indices below rely on nine entries.
    ASSERT_EQ(tl->entries().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_FLOAT_EQ(tl->entries()[i].time, want[i].time) << i;
        EXPECT_EQ(tl->entries()[i].event.type, want[i].type) << i;
    }
    EXPECT_EQ(tl->entries()[0].event.key, Key::Return);
    // Entry 4 is the press at 2.0, which names its button instead of giving a position.
    const InputEvent& press = tl->entries()[4].event;
    EXPECT_EQ(press.at, InputEvent::At::NamedButton);
    EXPECT_EQ(press.name, "MenuPlay");
    const InputEvent& up = tl->entries()[8].event;
    EXPECT_EQ(up.at, InputEvent::At::Canvas);
    EXPECT_EQ(up.source, 2);
    EXPECT_FLOAT_EQ(up.position.y, 360.5f);
}

TEST(InputScript, RefusesBadLinesNamingTheLine) {
    // Each says is a fragment that the error must contain, not the whole message. The last case
    // shows that comment lines count towards the line number, and that one bad line refuses the
    // script even though a good one came before it.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"soon key Return", "line 1: 'soon' is not a time"},
        {"-1 key Return", "not a time"},
        {"nan key Return", "not a time"},
        {"1e9 key Return", "not a time"},
        {"1", "an action must follow"},
        {"1 jump", "unknown action 'jump'"},
        {"1 key", "key needs a name"},
        {"1 key down", "key down needs a name"},
        {"1 key down Hyperspace", "unknown key 'Hyperspace'"},
        {"1 key Return -2", "bad hold time"},
        {"1 key down Return extra", "too many words"},
        {"1 pointer down 10", "pointer needs"},
        {"1 pointer hover 10 10", "down, move or up"},
        {"1 pointer down 10 ten", "bad pointer position"},
        {"1 pointer down 10 10 finger 1.5", "finger needs"},
        {"1 pointer down 10 10 thumb 1", "finger needs"},
        {"1 press", "press needs"},
        {"1 press A 0.1 more", "press needs"},
        {"1 press A inf", "bad hold time"},
        {"# fine\n1 key Return\n2 key Nope", "line 3: unknown key"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
    // The error pointer may be null.
    EXPECT_TRUE(InputScript::parse("", nullptr)) << "an empty script plays nothing";
}

TEST(InputScript, PlaysOnTheInputOfTheWorldAtItsTimes) {
    testing::TestWorld w;
    Input& in = w->subsystem<Input>();
    // The parse result is dereferenced unchecked, so this text has to stay valid.
    in.play(*InputScript::parse("0.5 key down Space\n1.0 key up Space\n", nullptr));
    w.runFor(0.4f);
    EXPECT_FALSE(in.key(Key::Space));
    // Brings the time to 0.52, just past the key going down at 0.5; the next run ends at 1.02,
    // past its release.
    w.runFor(0.12f);
    EXPECT_TRUE(in.key(Key::Space));
    EXPECT_TRUE(in.button("Jump")) << "through the same bindings as a person's key";
    w.runFor(0.5f);
    EXPECT_FALSE(in.key(Key::Space));
}

}  // namespace
}  // namespace rexo
