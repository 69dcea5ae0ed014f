/*
 * Checks that settings survive bad input: a text that fails to load leaves earlier values alone,
 * and a malformed number yields the caller's default.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace rexo {
namespace {

TEST(Settings, DeeplyNestedOrBrokenTextIsIgnoredAndKeepsTheValues) {
    Settings s;
    ASSERT_TRUE(s.loadJson(R"({"app": {"name": "Rexo", "rate": 0.5}})"));
    // 100,000 nested arrays would exhaust the stack of a parser that recursed without a limit.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text : {deep, std::string(""), std::string("{\"app\": {\"name\": ")})
        EXPECT_FALSE(s.loadJson(text)) << text.substr(0, 20);
    EXPECT_EQ(s.getString("app.name"), "Rexo");
}

TEST(Settings, NumbersThatAreNotFiniteOrNotWholeFallBack) {
    Settings s;
    // 7 is the default passed to getFloat, so it marks a refusal.
    const std::pair<const char*, float> cases[] = {
        {"nan", 7}, {"inf", 7}, {"-inf", 7}, {"1e99", 7}, {"0.25x", 7}, {"", 7}, {"0.25", 0.25f}, {"-3", -3},
    };
    for (const auto& [text, want] : cases) {
        s.set("v", text);
        EXPECT_EQ(s.getFloat("v", 7), want) << text;
    }
}

}  // namespace
}  // namespace rexo
