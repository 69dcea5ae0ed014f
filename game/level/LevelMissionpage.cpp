/*
 * Shows the missions of a level before play and starts play when the player continues.
 * TasksinLevel copies the level's texts into MenuScript::TaskTextt, from which GamePlayScript
 * later fills its own rows, then lays out the preview. MyLevelMissionSprite must hold the icons in
 * row order by the time the rows are laid out.
 */
#include "game/level/LevelMissionpage.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/LevelTable.h"
#include "game/level/ParentPage.h"
#include "game/level/PlayArea.h"
#include "game/menu/MenuScript.h"

namespace game {

rexo::Ref<LevelMissionpage> LevelMissionpage::mee;

void LevelMissionpage::OnEnable() {
    // Set on enabling, so mee names the page enabled last and stays empty until a page has been
    // shown.
    mee = this;
    EntryAnimation::Play(groups, val, EntryAnimation::MissionPreview);
}

LevelMissionpage::SpritePtr LevelMissionpage::IconOf(MissionKind kind) const {
    switch (kind) {
        case MissionKind::Soldier:
            return Soldier_image;
        case MissionKind::Tanker:
            return Tanker_image;
        case MissionKind::Robots:
            return Robot_image;
        case MissionKind::Drones:
            return Drone_image;
        case MissionKind::AttackDinos:
            return AttackDino_image;
        case MissionKind::Statue:
            return statue1_image;
    }
    // Reached for a kind without a case above; the caller then gets an empty sprite pointer.
    return nullptr;
}

void LevelMissionpage::TasksinLevel(int ccl) {
    // The level data set outlives the menu scene: it is the shipped level table.
    const auto& texts = LevelTable::Get().level(ccl).missionTexts;
    // Reset first because the count is built up anew. With two texts and two empty entries it ends
    // at 2, and the rows at index 2 and 3 are destroyed.
    TotalTasksInlevels = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        MenuScript::TaskTextt[i] = texts[i];
        if (!texts[i].empty()) ++TotalTasksInlevels;
    }
    for (size_t i = 0; i < MissionsObj_ui.size(); ++i) {
        rexo::GameObject* row = MissionsObj_ui[i].get();
        if (!row) continue;
        rexo::log::info("mission", row->name());
        if (rexo::Transform* first = row->transform().child(0))
            if (auto* text = first->gameObject().getComponent<rexo::Text>())
                text->text = MenuScript::TaskTextt[i];
        if (MenuScript::TaskTextt[i].empty()) {
            world().destroy(*row);
        } else if (auto* image = row->getComponent<rexo::Image>(); image && i < MyLevelMissionSprite.size()) {
            // A text beyond the level's rows has no icon; its row keeps the one it has.
            image->sprite = MyLevelMissionSprite[i];
        }
    }
}

void LevelMissionpage::ButtonClicks(rexo::GameObject& obj) {
    if (obj.name() == ContinueButton) {
        // The flag is raised before removeMissionOut, so code run from there already sees play as
        // started.
        gameStarted = true;
        SetParentActive(&obj, false);
        if (PlayArea* level = PlayArea::mYScript.get()) level->removeMissionOut();
    }
    if (obj.name() == CloseHelpButton) SetParentActive(&obj, false);
}

}  // namespace game
