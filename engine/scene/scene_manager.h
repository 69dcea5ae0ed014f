#pragma once
// A World's build list of named scenes and scene loading (world.scenes(), a subsystem). A load replaces the
// current scene at the end of a frame: every object that does not survive scene changes is destroyed, the
// scene's builder runs, and the loaded event fires with the scene's build position. A background load reports
// progress over several frames first.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/subsystem.h"

namespace rexo {

class World;

using SceneBuilder = std::function<void(World&)>;

// Progress of a background load, 0..1; done once the new scene is in place.
class SceneLoad {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

  private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft = 0;
    int index = -1;
};

class SceneManager : public Subsystem {
  public:
    static constexpr int kLoadFrames = 2;  // frames a background load takes before the switch

    explicit SceneManager(World& world) : world_(world) {}

    // Appends a scene to the build list; its position is the build index.
    void addScene(std::string name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int indexOf(std::string_view name) const;
    const std::string& nameAt(int index) const;

    // Replaces the current scene at the end of this frame. Unknown names are refused with a log line.
    bool load(std::string_view name);
    bool load(int index);
    std::shared_ptr<const SceneLoad> loadAsync(std::string_view name);
    std::shared_ptr<const SceneLoad> loadAsync(int index);
    // Builds a scene at once (start-up and tests).
    void loadNow(int index);

    const std::string& activeName() const;
    // 1 when the named scene can be loaded (every scene of the build list is local), else 0.
    float streamProgress(std::string_view name) const { return indexOf(name) >= 0 ? 1.0f : 0.0f; }

    using LoadedHandler = std::function<void(int buildIndex)>;
    int subscribeLoaded(LoadedHandler handler);
    void unsubscribeLoaded(int id);

    // Advances background loads and performs a due switch, at the end of each frame.
    void endFrame(World&) override;

  private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    int indexOrWarn(std::string_view name) const;
    std::shared_ptr<SceneLoad> request(int index, int frames);
    void switchTo(int index);

    World& world_;
    std::vector<Entry> scenes_;
    std::shared_ptr<SceneLoad> pending_;
    int active_ = -1;
    std::vector<std::pair<int, LoadedHandler>> loadedHandlers_;
    int nextHandlerId_ = 1;
};

}  // namespace rexo
