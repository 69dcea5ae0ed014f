/*
 * Runs an HTTP server on a background thread for tests and polls a client until its request
 * settles. The port is bound before the thread starts listening, so url is valid once start
 * returns.
 */
#include "support/local_http_server.h"

namespace rexo::testing {

LocalHttpServer::~LocalHttpServer() {
    // Set before stopping so that handlers waiting in pause return at their next 5 ms check; the
    // join would otherwise last as long as their delay.
    closing_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LocalHttpServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs is ignored by the server, which would then listen for ever.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::pause(int ms) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!closing_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool WaitFor(net::HttpClient& client, const net::HttpRequest& request, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (request.pending() && std::chrono::steady_clock::now() < end) {
        client.poll();
        // Checked again after the poll, so a request that has just finished returns without
        // another sleep.
        if (request.pending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.done();
}

}  // namespace rexo::testing
