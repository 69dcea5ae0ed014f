/*
 * Draws world markers as interface images over the map pictures. Icons and layers sign on with the
 * world's MapIcons subsystem when enabled and off when disabled. After LateUpdate the subsystem
 * passes its icons, sorted by order, to Place on each layer, which projects them through the map
 * camera and fills a pool of reused images from the front.
 */
#include "game/level/MapIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"

namespace game {
namespace {

// Keeps the order of the remaining entries, which decides the drawing order among icons of equal
// order.
template <class T>
void Erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

// Tests x and y only, with both edges counting as inside; depth plays no part.
bool OnView(rexo::Vec3 viewport) {
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace

void MapIcon::OnEnable() {
    world().subsystem<MapIcons>().add(*this);
}

// The subsystem holds raw pointers, so an icon has to sign off before it goes away.
void MapIcon::OnDisable() {
    world().subsystem<MapIcons>().remove(*this);
}

void MapIconLayer::OnEnable() {
    world().subsystem<MapIcons>().add(*this);
}

void MapIconLayer::OnDisable() {
    world().subsystem<MapIcons>().remove(*this);
}

// Adds images until slot i exists and replaces a slot whose image was destroyed. The new slot has
// no roll yet, so Place is bound to set its rotation. A later call may grow the pool, which ends
// the validity of the returned reference.
MapIconLayer::Slot& MapIconLayer::SlotAt(size_t i) {
    while (pool_.size() <= i || !pool_[i].image || !pool_[i].rect) {
        rexo::Image& image = rexo::ui::image(transform(), "MapIcon", rexo::ui::Place::centre({}, {22, 22}),
                                             {.catchesPointers = false});
        const Slot slot{&image, image.getComponent<rexo::UiRect>(), std::nullopt};
        if (pool_.size() <= i)
            pool_.push_back(slot);
        else
            pool_[i] = slot;
    }
    return pool_[i];
}

bool MapIconLayer::Shows(const MapIcon& icon) const {
    const int layer = icon.gameObject().layer();
    for (const auto& cam : layerCameras)
        if (cam && cam->drawsLayer(layer)) return true;
    return false;
}

void MapIconLayer::Place(const std::vector<MapIcon*>& icons) {
    const rexo::Camera* cam = mapCamera.get();
    auto* rect = getComponent<rexo::UiRect>();
    size_t used = 0;
    if (cam && rect && cam->isActiveAndEnabled()) {
        const rexo::Vec2 area = rect->size();
        const rexo::Camera::ViewportMapping toViewport = cam->viewportMapping();
        for (const MapIcon* icon : icons) {
            const rexo::Transform& t = icon->transform();
            const rexo::Vec3 at = toViewport(t.position());
            if (!OnView(at) || !icon->sprite || !Shows(*icon)) continue;
            // A slot is taken only after the tests above, so the used ones run from 0 without gaps
            // and the rest can be hidden from `used` on.
            Slot& slot = SlotAt(used++);
            rexo::Image& image = *slot.image;
            image.gameObject().setActive(true);
            if (image.sprite != icon->sprite) image.sprite = icon->sprite;
            image.color = icon->color;
            const float size = icon->size * icon->scale * iconScale;
            rexo::UiRect* r = slot.rect.get();
            r->sizeDelta = {size, size};
            // Viewport positions run from 0 to 1 and anchored ones from the centre: x = 0.75 on a
            // layer 200 wide gives 50 units to the right.
            r->setAnchoredPosition({(at.x - 0.5f) * area.x, (at.y - 0.5f) * area.y});
            float roll = 0;
            if (icon->turns) {
                // Projects a point one unit ahead and scales the difference by the layer's size,
                // so the angle is right on maps that aren't square. An arrow heading right has dx
                // = 10, dy = 0 and gets a roll of -90.
                const rexo::Vec3 ahead = toViewport(t.position() + t.forward());
                const float dx = (ahead.x - at.x) * area.x, dy = (ahead.y - at.y) * area.y;
                // The picture points up; a positive roll turns it counter-clockwise.
                if (dx != 0 || dy != 0) roll = std::atan2(-dx, dy) * 57.29578f;
            }
            if (slot.roll != roll) image.transform().setLocalRotation(rexo::Quat::euler(0, 0, roll));
            slot.roll = roll;
        }
    }
    shown_ = static_cast<int>(used);
    // Without an active camera `used` is still 0, so every image is hidden.
    for (size_t i = used; i < pool_.size(); ++i)
        if (pool_[i].image) pool_[i].image->gameObject().setActive(false);
}

void MapIcons::add(MapIcon& icon) {
    icons_.push_back(&icon);
    sorted_.clear();
}

void MapIcons::remove(MapIcon& icon) {
    Erase(icons_, icon);
    // Needed even though Sorted compares sizes: it reads each old entry's order, and a removed
    // icon may be gone by then. An add after a remove would also bring the size back to the old
    // value.
    sorted_.clear();
}

void MapIcons::remove(MapIconLayer& layer) {
    Erase(layers_, layer);
}

// The icons by order, the earlier added first among equals; sorted again after a change of the list or of
// an order.
const std::vector<MapIcon*>& MapIcons::Sorted() {
    // Orders may be changed directly on the icons, so they are compared with those noted at the
    // last sort.
    bool same = sorted_.size() == icons_.size();
    for (size_t i = 0; same && i < sorted_.size(); ++i) same = sorted_[i]->order == sortedOrders_[i];
    if (same) return sorted_;
    sorted_ = icons_;
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const MapIcon* a, const MapIcon* b) { return a->order < b->order; });
    sortedOrders_.clear();
    for (const MapIcon* icon : sorted_) sortedOrders_.push_back(icon->order);
    return sorted_;
}

void MapIcons::afterLateUpdate(rexo::World&) {
    if (layers_.empty()) return;
    const std::vector<MapIcon*>& sorted = Sorted();
    for (MapIconLayer* layer : layers_) layer->Place(sorted);
}

}  // namespace game
