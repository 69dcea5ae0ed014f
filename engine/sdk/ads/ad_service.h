#pragma once
// The local ad service behind the three network clients. It decides, per network, whether a load fills, how
// long it takes, whether a show fails and in which order a rewarded video's closing events come, from the
// settings "ads.<network>.<rule>" (falling back to "ads.<rule>", then to the defaults below) and the seed
// "ads.seed", so that runs repeat.
//
// Timing: nothing is raised inside the call that caused it. Work of the SDK side (a load finishing, a reload)
// is scheduled on the service's own timeline, in unscaled seconds, so loads go on while the game is paused.
// Raised events are queued and delivered on the main thread after the frame's updates, in the order raised;
// raise() may be called from any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/sdk/ads/ad_network.h"

namespace rexo {
class World;
class Settings;
}  // namespace rexo

namespace rexo::ads {

struct NetworkRules {
    static constexpr float kMaxSeconds = 600;  // longest load or retry time a setting may ask for

    float fillRate = 1;               // chance that a load fills; 0 makes every load fail with "no fill"
    float loadSeconds = 0.5f;         // from a load to its loaded or failed event
    float showFailRate = 0;           // chance that showing a loaded ad fails
    bool closedBeforeEarned = false;  // rewarded: "closed" comes before "earned" (AdMob allows either order)
    float retrySeconds = 5;           // a network that loads by itself tries again this long after a failure

    static NetworkRules fromSettings(const Settings& s, Network n);
};

// What is being put on screen.
struct Showing {
    Network network;
    Format format;
};
// The viewer's answer: completed = watched to the end (a rewarded video earns its reward).
using ViewDone = std::function<void(bool completed)>;
// Puts an ad on screen and calls done exactly once when it is closed.
using Presenter = std::function<void(const Showing&, ViewDone done)>;

class AdService : public Subsystem {
  public:
    explicit AdService(World& world);
    static AdService& of(World& world);

    NetworkRules& rules(Network n) { return rules_[static_cast<int>(n)]; }
    void seed(uint32_t s) { random_.seed(s); }

    // Decisions, each drawing from the seeded generator. Every load decided is kept in requests(), in order.
    bool fills(Network n, Format f);
    bool showFails(Network n);
    const std::vector<Showing>& requests() const { return requests_; }

    // A client owns a channel; closing it drops the scheduled work still waiting for it (events already
    // raised are delivered all the same, as an SDK's queued callbacks are).
    int openChannel();
    void closeChannel(int channel);
    void schedule(int channel, float delaySeconds, std::function<void()> work);
    void raise(std::function<void()> event);

    // Presentation, one ad at a time. Without a presenter every ad is watched to the end at once.
    void setPresenter(Presenter p) { presenter_ = std::move(p); }
    bool onScreen() const { return onScreen_; }
    // Returns false (and presents nothing) while another ad is on screen. done comes as scheduled work of
    // the channel, so a client that closed its channel meanwhile hears nothing.
    bool present(int channel, const Showing& what, ViewDone done);

    void afterUpdate(World&) override { pump(); }

  private:
    struct Entry {
        double due;
        uint64_t seq;
        int channel;  // 0: a raised event
        std::function<void()> fn;
    };
    void pump();
    bool draw(float chance);

    World& world_;
    NetworkRules rules_[3];
    std::mt19937 random_;
    Presenter presenter_;
    std::vector<Showing> requests_;
    bool onScreen_ = false;
    std::mutex mutex_;
    std::vector<Entry> queue_;
    std::vector<int> openChannels_;
    uint64_t nextSeq_ = 1;
    int nextChannel_ = 1;
};

}  // namespace rexo::ads
