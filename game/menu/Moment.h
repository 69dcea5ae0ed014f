#pragma once
// The stored form of a moment: a signed 64-bit value written in decimal. A local clock time keeps bit 63 set,
// bit 62 clear and, in bits 0..61, the same moment in universal time as 100-ns ticks since 0001-01-01
// 00:00:00 (a universal time before that epoch wraps by adding 2^62); such a value is negative. A value
// without bit 63 is a plain tick count of a clock time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::moment {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The local clock time `localTicks` with the time-zone offset `offsetTicks` (local minus universal).
int64_t Encode(int64_t localTicks, int64_t offsetTicks);
// The local clock time of a stored value, read with the current offset.
int64_t DecodeLocal(int64_t stored, int64_t offsetTicks);
// A decimal integer (an optional minus, then digits, nothing else); anything else gives nothing.
std::optional<int64_t> Parse(std::string_view text);
std::string Format(int64_t stored);

}  // namespace game::moment
