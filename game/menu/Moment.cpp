/*
 * Converts clock times to and from their stored 64-bit form and decimal text. Encode and
 * DecodeLocal undo each other when given the same offset.
 */
#include "game/menu/Moment.h"

#include <charconv>

namespace game::moment {
namespace {

constexpr uint64_t kLocalMask = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

}  // namespace

int64_t Encode(int64_t localTicks, int64_t offsetTicks) {
    int64_t utc = localTicks - offsetTicks;
    // Local tick 0 at two hours ahead gives -72,000,000,000, stored as 2^62 minus that amount.
    // DecodeLocal finds it within a day of 2^62, subtracts 2^62 and adds the offset, giving 0
    // again.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>((static_cast<uint64_t>(utc) & kTicksMask) | kLocalMask);
}

int64_t DecodeLocal(int64_t stored, int64_t offsetTicks) {
    const uint64_t bits = static_cast<uint64_t>(stored);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (!(bits & kLocalMask)) return ticks;
    // Undo the wrap of a universal time just before the epoch.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    return ticks + offsetTicks;
}

std::optional<int64_t> Parse(std::string_view text) {
    if (text.empty() || (text.front() == '-' && text.size() == 1)) return std::nullopt;
    if (text.front() == '+') return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Rejects trailing characters as well as numbers beyond 64 bits.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string Format(int64_t stored) {
    return std::to_string(stored);
}

}  // namespace game::moment
