#include "game/art/LevelPictures.h"

#include <map>
#include <mutex>

#include "game/scenes/CityPicture.h"

namespace game::art {

std::shared_ptr<rexo::Sprite> LevelPicture(int level) {
    static std::mutex lock;
    static std::map<int, std::shared_ptr<rexo::Sprite>> pictures;
    std::lock_guard<std::mutex> guard(lock);
    auto& s = pictures[level];
    if (!s) {
        CityLayout city = GenerateCity(LevelTable::Get().level(level));
        constexpr int w = 256, h = 192;
        s = std::make_shared<rexo::Sprite>(w, h, DrawCityPicture(city, w, h));
    }
    return s;
}

}  // namespace game::art
