/*
 * Downloads a picture and turns it into a texture inside one routine. The routine suspends twice,
 * first for the download and then for a decode on another thread, and reports through the shared
 * PictureFetch.
 */
#include "game/services/PictureFetch.h"

#include <chrono>
#include <future>
#include <optional>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace game {

struct Decoded {
    std::optional<rexo::Picture> picture;
    std::string error;
};

// Both parameters are taken by value so that they live in the routine's frame across its
// suspensions.
rexo::Routine FetchPicture(std::string url, std::shared_ptr<PictureFetch> out) {
    rexo::net::HttpRequest request = rexo::World::current().subsystem<rexo::net::HttpClient>().getBytes(url);
    co_await request;
    const rexo::net::HttpResult& result = request.result();
    if (!result.ok) {
        out->error = result.error.empty() ? "the download failed" : result.error;
        co_return;
    }
    // The body is copied into the task, so the worker shares no data with the routine.
    std::future<Decoded> decoding = std::async(std::launch::async, [body = result.body] {
        Decoded d;
        d.picture =
            rexo::decodePicture({reinterpret_cast<const uint8_t*>(body.data()), body.size()}, &d.error);
        return d;
    });
    // The zero wait only polls, so frames go on during the decode. It relies on
    // std::launch::async: a deferred task would never report ready.
    co_await rexo::WaitUntil{
        [&decoding] { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    Decoded d = decoding.get();
    if (!d.picture) {
        out->error = d.error;
        co_return;
    }
    out->texture = rexo::Texture::fromRgba(d.picture->width, d.picture->height, d.picture->rgba.data());
}

}  // namespace game
