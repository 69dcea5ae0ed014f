/*
 * Feeds ad loads, viewer answers and event handlers through one queue that pump() empties once a
 * frame. Clients put timed work on their own channel, while raised events go on channel 0; due
 * time, then sequence number, sets the order. The mutex guards the queue, the open channels and
 * both counters, but not the random generator, the request list or the on-screen flag. Entries run
 * with the mutex released, so they may schedule and raise more.
 */
#include "engine/sdk/ads/ad_service.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/settings.h"

namespace rexo::ads {

const char* networkKey(Network n) {
    switch (n) {
        case Network::Admob:
            return "admob";
        case Network::UnityAds:
            return "unity";
        case Network::IronSource:
            return "ironsource";
    }
    return "?";
}

const char* formatName(Format f) {
    return f == Format::Interstitial ? "interstitial" : "rewarded";
}

NetworkRules NetworkRules::fromSettings(const Settings& s, Network n) {
    NetworkRules r;
    std::string own = std::string("ads.") + networkKey(n) + ".";
    // A value that is no number keeps the default; the others are held to their range.
    auto num = [&](const char* key, float fallback, float lo, float hi) {
        float v = s.getFloat(own + key, s.getFloat(std::string("ads.") + key, fallback));
        // NaN is tested first because clamp() would let it through, comparisons with it being
        // false. A fill of 1.7 becomes 1.
        return std::isnan(v) ? fallback : std::clamp(v, lo, hi);
    };
    r.fillRate = num("fill", r.fillRate, 0, 1);
    r.loadSeconds = num("load_seconds", r.loadSeconds, 0, kMaxSeconds);
    r.showFailRate = num("show_fail", r.showFailRate, 0, 1);
    // The floor of 0.1 keeps a client that reloads by itself from retrying every frame when
    // load_seconds is 0 and nothing fills.
    r.retrySeconds = num("retry_seconds", r.retrySeconds, 0.1f, kMaxSeconds);
    r.closedBeforeEarned =
        s.getBool(own + "closed_before_earned", s.getBool("ads.closed_before_earned", r.closedBeforeEarned));
    return r;
}

AdService::AdService(World& world)
    : world_(world), random_(static_cast<uint32_t>(Settings::global().getInt("ads.seed", 1))) {
    for (Network n : {Network::Admob, Network::UnityAds, Network::IronSource})
        rules(n) = NetworkRules::fromSettings(Settings::global(), n);
}

AdService& AdService::of(World& world) {
    return world.subsystem<AdService>();
}

bool AdService::draw(float chance) {
    // Always draw, so that one rule's value does not shift the decisions of the others.
    float v = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
    // The comparison is strict, so a chance of 0 never passes.
    return v < chance;
}

bool AdService::fills(Network n, Format f) {
    requests_.push_back({n, f});
    return draw(rules(n).fillRate);
}

bool AdService::showFails(Network n) {
    return draw(rules(n).showFailRate);
}

int AdService::openChannel() {
    std::lock_guard lock(mutex_);
    // Numbers start at 1 and are not reused, which leaves 0 to raised events and keeps late work
    // of a closed channel from reaching a newer client.
    openChannels_.push_back(nextChannel_);
    return nextChannel_++;
}

void AdService::closeChannel(int channel) {
    std::lock_guard lock(mutex_);
    // Closing a channel twice is harmless: the second call finds nothing to erase.
    std::erase(openChannels_, channel);
    std::erase_if(queue_, [&](const Entry& e) { return e.channel == channel; });
}

void AdService::schedule(int channel, float delaySeconds, std::function<void()> work) {
    double due = world_.clock().unscaledTime() + std::max(0.0f, delaySeconds);
    std::lock_guard lock(mutex_);
    // Checked under the same lock as the push, so the channel cannot close in between. Work for a
    // closed channel is dropped silently.
    if (std::find(openChannels_.begin(), openChannels_.end(), channel) == openChannels_.end()) return;
    queue_.push_back({due, nextSeq_++, channel, std::move(work)});
}

void AdService::raise(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    // Due time 0 sorts events ahead of timed work with a later due time in the same batch.
    queue_.push_back({0.0, nextSeq_++, 0, std::move(event)});
}

bool AdService::present(int channel, const Showing& what, ViewDone done) {
    if (onScreen_) return false;
    onScreen_ = true;
    // The presenter may answer at once or frames later; either way the answer arrives as an event, once.
    auto answered = std::make_shared<bool>(false);
    // Copies of this callback share the answered flag, so a repeated answer cannot clear onScreen_
    // under a later ad.
    ViewDone close = [this, channel, answered, done = std::move(done)](bool completed) {
        if (*answered) return;
        *answered = true;
        // The screen is free from here on, although done itself waits for a later pump().
        onScreen_ = false;
        schedule(channel, 0, [done, completed] { done(completed); });
    };
    if (presenter_)
        presenter_(what, close);
    else
        close(true);
    return true;
}

void AdService::pump() {
    double now = world_.clock().unscaledTime();
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        // Waiting entries move to the front and due ones to the tail. At time 2.0, entries due at
        // 0, 2.5 and 1.5 leave 2.5 queued and take out the other two.
        auto split =
            std::stable_partition(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
        queue_.erase(split, queue_.end());
    }
    // What these entries raise or schedule waits for a later frame.
    std::sort(due.begin(), due.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (Entry& e : due) {
        // An earlier entry of this batch may have closed the channel, and closeChannel() cannot
        // reach entries already taken out of the queue.
        if (e.channel != 0) {
            std::lock_guard lock(mutex_);
            if (std::find(openChannels_.begin(), openChannels_.end(), e.channel) == openChannels_.end())
                continue;
        }
        e.fn();
    }
}

}  // namespace rexo::ads
