// The sprite registry: the engine's control looks are there from the start, a name added later is made once
// and shared, and adding a name again replaces what it makes.
#include <gtest/gtest.h>

#include "engine/ui/sprites.h"

namespace rexo {
namespace {

std::shared_ptr<Sprite> Plain(int size) {
    return std::make_shared<Sprite>(size, size, std::vector<uint8_t>(size * size * 4, 255));
}

TEST(Sprites, ControlLooksComeWithTheEngineAndOtherNamesAreAddedAndShared) {
    for (const char* name :
         {"panel", "button", "button_pressed", "pill", "circle", "ring", "focus", "shadow"})
        EXPECT_NE(Sprites::get(name), nullptr) << name;
    EXPECT_EQ(Sprites::get("test_square"), nullptr) << "unknown until added";
    int made = 0;
    Sprites::add("test_square", [&made] {
        ++made;
        return Plain(4);
    });
    auto first = Sprites::get("test_square");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Sprites::get("test_square"), first);
    EXPECT_EQ(made, 1) << "made once, then shared";
    Sprites::add("test_square", [] { return Plain(8); });
    EXPECT_EQ(Sprites::get("test_square")->width(), 8) << "a new maker replaces the made sprite";
    EXPECT_EQ(first->width(), 4) << "who holds the old one keeps it";
}

}  // namespace
}  // namespace rexo
