/*
 * Generates a level's city on the first request, draws it as a 256 by 192 sprite, and keeps that
 * sprite for later requests.
 */
#include "game/art/LevelPictures.h"

#include "game/art/CityPicture.h"
#include "game/art/Memo.h"

namespace game::art {

std::shared_ptr<rexo::Sprite> LevelPicture(int level) {
    static Memo<int, std::shared_ptr<rexo::Sprite>> pictures;
    return pictures.get(level, [level] {
        CityLayout city = GenerateCity(LevelTable::Get().level(level));
        constexpr int w = 256, h = 192;
        return std::make_shared<rexo::Sprite>(w, h, DrawCityPicture(city, w, h));
    });
}

}  // namespace game::art
