/*
 * Registers a builder for coin markers under a template name and creates the layer that spawns
 * them. The spawner stores only that name, so the template has to be registered before the first
 * spawn.
 */
#include "game/level/RewardMarker.h"

#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/sprites.h"
#include "engine/ui/ui_rect.h"
#include "game/level/TextUPtween.h"
#include "game/level/Text_Up.h"

namespace game {
namespace {

constexpr rexo::Vec2 kMarkerSize{56, 56};

rexo::GameObject& BuildMarker(rexo::World& world) {
    rexo::GameObject& marker = world.createObject(kRewardMarkerTemplate, nullptr, false);
    marker.addComponent<rexo::UiRect>().sizeDelta = kMarkerSize;
    auto& coin = marker.addComponent<rexo::Image>();
    coin.sprite = rexo::Sprites::get("icon_coin");
    coin.preserveAspect = true;
    // Keeps the coin from catching touches meant for the controls beneath it.
    coin.raycastTarget = false;
    // TextUPtween reads this flag in its Start; with neither flag set the marker would neither fly
    // nor be removed.
    marker.addComponent<TextUPtween>().Is_Pos1 = true;
    return marker;
}

}  // namespace

void RegisterRewardMarker(rexo::World& world) {
    rexo::Templates& templates = world.subsystem<rexo::Templates>();
    if (!templates.has(kRewardMarkerTemplate)) templates.add(kRewardMarkerTemplate, BuildMarker);
}

Text_Up& BuildRewardMarkers(rexo::Transform& canvas) {
    RegisterRewardMarker(canvas.gameObject().world());
    rexo::GameObject& layer = canvas.gameObject().world().createObject("RewardMarkers", &canvas);
    // Spawn points are computed in this layer's rectangle, so it has to cover the whole canvas.
    layer.addComponent<rexo::UiRect>().stretch();
    auto& spawner = layer.addComponent<Text_Up>();
    spawner.MainText2.name = kRewardMarkerTemplate;
    return spawner;
}

}  // namespace game
