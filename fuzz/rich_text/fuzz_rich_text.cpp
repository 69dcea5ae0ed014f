// Text with colour tags: parsed and laid out in a narrow wrapping box and an unwrapped one.
#include <cstdint>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rexo::log::setEnabled(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rexo::StyledText styled = rexo::parseRichText(text);
    // Each character must have its own colour entry, so a parser that drops a tag from one list
    // but not from the other traps here.
    if (styled.chars.size() != styled.colors.size()) __builtin_trap();
    rexo::Font& font = rexo::Font::get(rexo::FontStyle::Regular);
    rexo::TextSettings wrapped;
    rexo::layoutText(font, styled, wrapped, rexo::Rect{{0, 0}, {120, 40}});
    rexo::TextSettings oneLine{.size = 18, .align = rexo::TextAlign::LowerRight, .wrap = false};
    // The raw input goes in through plainText instead of parseRichText, so the layout also meets
    // text that the tag parser never handled.
    rexo::layoutText(font, rexo::plainText(text), oneLine, rexo::Rect{{0, 0}, {300, 20}});
    return 0;
}
