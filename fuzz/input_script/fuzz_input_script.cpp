// Input scripts: any text either parses into a time-ordered timeline or is refused with a line number.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto timeline = rexo::InputScript::parse(text, &error);
    if (!timeline) {
        if (error.rfind("line ", 0) != 0) __builtin_trap();
        return 0;
    }
    float last = 0;
    for (const auto& e : timeline->entries()) {
        if (!(e.time >= last)) __builtin_trap();
        last = e.time;
    }
    return 0;
}
