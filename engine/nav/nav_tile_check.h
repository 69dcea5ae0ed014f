#pragma once
// Checks the parts of a navigation mesh read back from a cache file before Detour sees them: Detour trusts
// every count and index of a tile, so a damaged file would make it read and write out of bounds.
#include <string>

struct dtNavMeshParams;

namespace rexo {

// An origin within a million units, tiles of 1 to 10,000 units, a tile count of at most 2^14 and poly refs
// that fit their 22 bits.
bool navParamsSound(const dtNavMeshParams& params, std::string* why);
// A tile whose counts account for exactly `size` bytes and whose indices all stay inside it.
bool navTileSound(const unsigned char* data, int size, const dtNavMeshParams& params, std::string* why);

}  // namespace rexo
