// The reminder series file of the data folder, read at start and by --notifications.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/sdk/notifications/notifications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rexo::log::setEnabled(false);
    auto series =
        rexo::notifications::parseSeries(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    rexo::notifications::formatSeries(std::move(series));
    return 0;
}
