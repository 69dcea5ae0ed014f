#pragma once
// Fetching a picture: the download goes through engine/net with the picture limits, the decoding runs on a
// worker thread, and the texture is made on the main thread. A failure leaves no texture and says why.
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace rexo {
class Texture;
}

namespace game {

struct PictureFetch {
    std::shared_ptr<rexo::Texture> texture;  // null when the picture could not be had
    std::string error;                       // why, for the log
};

// A routine to co_await from another routine of the same owner; fills *out when it ends.
rexo::Routine FetchPicture(std::string url, std::shared_ptr<PictureFetch> out);

}  // namespace game
