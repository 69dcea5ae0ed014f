// Settings file text: parsed, flattened and read back by every getter.
#include <cstdint>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rexo::log::setEnabled(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rexo::Settings settings;
    settings.loadJson(text, "fuzz");
    // The keys are fixed, so a value is found only when the input spells one of these names.
    // Having both a and a.b tries a name that may be a plain value or the parent of another.
    for (std::string_view key : {"a", "a.b", "app.product_name", "headless.frame_time", "headless.seed"}) {
        settings.getString(key);
        settings.getInt(key, 7);
        settings.getFloat(key, 7);
        settings.getBool(key, true);
    }
    return 0;
}
