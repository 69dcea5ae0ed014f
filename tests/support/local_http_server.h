#pragma once
// A real HTTP server on the loopback interface, inside the test process. Add routes, then start().
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/http_client.h"

namespace rexo::testing {

class LocalHttpServer {
  public:
    ~LocalHttpServer();
    httplib::Server& routes() { return server_; }
    void start();
    // "http://127.0.0.1:<port>" + path
    std::string url(std::string_view path) const;
    // Waits up to ms but returns as soon as the server closes, so slow answers do not hold up the test's end.
    void pause(int ms) const;

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> closing_{false};
};

// Polls the client in real time until the request is delivered; false after the timeout.
bool WaitFor(net::HttpClient& client, const net::HttpRequest& request, double seconds = 10);

}  // namespace rexo::testing
