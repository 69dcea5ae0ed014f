/*
 * Keeps the list of scenes, each a name with a builder, and switches the world between them.
 * Requests by name or index end in a single pending load, which endFrame counts down and then
 * carries out, so the world isn't torn down while the frame is still using it. loadNow is the
 * exception and switches inside the call.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace rexo {

SceneManager& World::scenes() {
    return subsystem<SceneManager>();
}

void SceneManager::addScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

// Names are not checked for duplicates; the first one added wins.
int SceneManager::indexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::nameAt(int index) const {
    // The result is a reference, so the empty name needs static storage to outlive the call.
    static const std::string none;
    return index >= 0 && index < sceneCount() ? scenes_[index].name : none;
}

const std::string& SceneManager::activeName() const {
    return nameAt(active_);
}

int SceneManager::indexOrWarn(std::string_view name) const {
    int i = indexOf(name);
    if (i < 0) log::warn("scene", "no scene named '" + std::string(name) + "' in the build list");
    return i;
}

// With zero frames the switch happens at the next endFrame; a larger count delays it by that many
// calls.
std::shared_ptr<SceneLoad> SceneManager::request(int index, int frames) {
    if (index < 0 || index >= sceneCount()) {
        log::warn("scene", "no scene at build position " + std::to_string(index));
        return nullptr;
    }
    // A newer request supersedes a pending one; its waiters see it done.
    if (pending_) pending_->progress_ = 1, pending_->done_ = true;
    pending_ = std::make_shared<SceneLoad>();
    pending_->index = index;
    pending_->framesLeft = frames;
    return pending_;
}

bool SceneManager::load(std::string_view name) {
    int i = indexOrWarn(name);
    return i >= 0 && load(i);
}
bool SceneManager::load(int index) {
    return request(index, 0) != nullptr;
}

std::shared_ptr<const SceneLoad> SceneManager::loadAsync(std::string_view name) {
    int i = indexOrWarn(name);
    return i < 0 ? nullptr : loadAsync(i);
}
std::shared_ptr<const SceneLoad> SceneManager::loadAsync(int index) {
    return request(index, kLoadFrames);
}

void SceneManager::loadNow(int index) {
    if (index < 0 || index >= sceneCount()) return;
    switchTo(index);
}

void SceneManager::endFrame(World&) {
    if (!pending_) return;
    if (pending_->framesLeft > 0) {
        --pending_->framesLeft;
        // Progress climbs to 0.9 while waiting, with 0.45 at half the frames; the last tenth is
        // reserved for the switch itself.
        pending_->progress_ = 0.9f * (1.0f - static_cast<float>(pending_->framesLeft) / kLoadFrames);
        return;
    }
    // The request is taken out before switching, so a builder or handler that asks for another
    // scene starts a new pending load that isn't overwritten here.
    auto load = std::move(pending_);
    pending_.reset();
    switchTo(load->index);
    load->progress_ = 1;
    load->done_ = true;
}

void SceneManager::switchTo(int index) {
    log::info("scene", "loading scene " + std::to_string(index) + " '" + scenes_[index].name + "'");
    world_.clearScene();
    // Set before the builder runs, so activeName() already gives the new scene during the build.
    active_ = index;
    {
        // The inner block ends the build scope before the loaded handlers are called.
        World::BuildScope scope(world_);
        scenes_[index].builder(world_);
    }
    auto handlers = loadedHandlers_;  // a handler may subscribe or unsubscribe
    for (auto& [id, h] : handlers) h(index);
}

int SceneManager::subscribeLoaded(LoadedHandler handler) {
    // Ids only count up, so an old id can't remove a later subscriber.
    loadedHandlers_.emplace_back(nextHandlerId_, std::move(handler));
    return nextHandlerId_++;
}

void SceneManager::unsubscribeLoaded(int id) {
    std::erase_if(loadedHandlers_, [id](const auto& p) { return p.first == id; });
}

}  // namespace rexo
