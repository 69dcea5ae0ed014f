#pragma once
// Map markers drawn over the map pictures. A MapIcon sits on a world object (a unit's icon, a radar arrow)
// and names its picture; every MapIconLayer (an interface element over a map's picture) shows each active
// icon where its map camera sees the object, at a fixed size in canvas units, so that icons stay readable
// at every zoom. A layer shows the icons whose object's layer one of its cameras draws (the minimap's icons
// and the large map's differ). An icon that turns is drawn along its object's forward direction as the
// map shows it.
// Layers are placed after every behaviour's LateUpdate, where the markers have moved for the frame.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/math/color.h"

namespace rexo {
class Camera;
class Image;
class Sprite;
class UiRect;
}  // namespace rexo

namespace game {

class MapIcon : public rexo::Behaviour {
  public:
    std::shared_ptr<rexo::Sprite> sprite;
    rexo::Color color = rexo::Color::white();
    float size = 22;     // canvas units on the minimap
    float scale = 1;     // set by the marker (a pinned icon is drawn smaller)
    bool turns = false;  // drawn along the object's forward direction (the picture points up)
    int order = 0;       // higher ones are drawn over lower ones

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MapIconLayer : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Camera> mapCamera;                  // places the icons
    std::vector<rexo::Ref<rexo::Camera>> layerCameras;  // the icons' layers: those these cameras draw
    float iconScale = 1;                                // the large map shows its icons larger

    // Shows the icons where mapCamera sees them; icons outside its view are hidden.
    void Place(const std::vector<MapIcon*>& icons);
    // How many icons it shows now.
    int shown() const { return shown_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Slot {
        rexo::Ref<rexo::Image> image;
        rexo::Ref<rexo::UiRect> rect;
        std::optional<float> roll;  // the image's turn, once set
    };
    Slot& SlotAt(size_t i);
    bool Shows(const MapIcon& icon) const;
    std::vector<Slot> pool_;
    int shown_ = 0;
};

// The live icons and layers of a world.
class MapIcons final : public rexo::Subsystem {
  public:
    explicit MapIcons(rexo::World&) {}
    void afterLateUpdate(rexo::World&) override;

    void add(MapIcon& icon);
    void remove(MapIcon& icon);
    void add(MapIconLayer& layer) { layers_.push_back(&layer); }
    void remove(MapIconLayer& layer);

  private:
    const std::vector<MapIcon*>& Sorted();
    std::vector<MapIcon*> icons_;
    std::vector<MapIcon*> sorted_;  // empty after a change of icons_
    std::vector<int> sortedOrders_;
    std::vector<MapIconLayer*> layers_;
};

}  // namespace game
