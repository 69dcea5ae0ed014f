#include "game/art/Icons.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/ui/sprite_painter.h"
#include "game/art/Palette.h"
#include "game/scenes/CityPicture.h"

namespace game::art {
namespace {

using namespace palette;
using rexo::SpritePainter;
using rexo::Vec2;
namespace sh = rexo::shapes;

constexpr int kSize = 96;

void disc(SpritePainter& p, Color c) {
    p.fill(sh::circle({48, 48}, 46), c);
}

std::shared_ptr<rexo::Sprite> soldier() {
    SpritePainter p(kSize, kSize);
    disc(p, rgb(120, 140, 90));
    p.fill(sh::circle({48, 30}, 13), kSkin);
    p.fill(sh::intersect(sh::circle({48, 28}, 16), sh::roundedBox({48, 20}, {18, 10}, 2)), kArmyDark);
    p.fill(sh::roundedBox({48, 62}, {17, 20}, 6), kKhaki);
    p.fill(sh::segment({30, 58}, {72, 50}, 3.5f), kBlack);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> tank() {
    SpritePainter p(kSize, kSize);
    disc(p, rgb(150, 160, 120));
    p.fill(sh::roundedBox({48, 64}, {34, 10}, 8), kTyre);
    p.fill(sh::roundedBox({48, 52}, {30, 8}, 3), kArmyGreen);
    p.fill(sh::roundedBox({44, 40}, {15, 8}, 5), kArmyDark);
    p.fill(sh::segment({52, 38}, {84, 32}, 3.5f), kArmyDark);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> robot() {
    SpritePainter p(kSize, kSize);
    disc(p, rgb(110, 120, 140));
    p.fill(sh::roundedBox({48, 28}, {13, 10}, 3), kRobotGrey);
    p.fill(sh::roundedBox({48, 29}, {8, 2.5f}, 1), kVisor);
    p.fill(sh::roundedBox({48, 56}, {19, 15}, 4), kRobotGrey);
    p.fill(sh::roundedBox({22, 58}, {5, 14}, 2), kRobotDark);
    p.fill(sh::roundedBox({74, 58}, {5, 14}, 2), kRobotDark);
    p.fill(sh::roundedBox({48, 56}, {9, 5}, 2), kRed);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> drone() {
    SpritePainter p(kSize, kSize);
    disc(p, rgb(90, 110, 150));
    for (Vec2 c : {Vec2{24, 30}, Vec2{72, 30}, Vec2{24, 66}, Vec2{72, 66}}) {
        p.fill(sh::segment({48, 48}, c, 3), kRobotDark);
        p.fill(sh::ring(c, 11, 2), kBlack);
    }
    p.fill(sh::roundedBox({48, 48}, {12, 9}, 4), kRobotGrey);
    p.fill(sh::circle({48, 52}, 4), kVisor);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> dino(Color body) {
    SpritePainter p(kSize, kSize);
    disc(p, rgb(230, 170, 90));
    p.fill(sh::polygon({{14, 60}, {40, 44}, {58, 42}, {62, 58}, {44, 64}}, 3), body);
    p.fill(sh::roundedBox({66, 34}, {14, 9}, 5), body);
    p.fill(sh::segment({46, 60}, {42, 78}, 4), body);
    p.fill(sh::segment({56, 58}, {60, 78}, 4), body);
    p.fill(sh::circle({70, 31}, 2.5f), kWhite);
    p.fill(sh::segment({60, 40}, {78, 40}, 1.2f), kWhite);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> statue() {
    SpritePainter p(kSize, kSize);
    disc(p, rgb(170, 170, 190));
    p.fill(sh::roundedBox({48, 76}, {20, 6}, 2), kStone);
    p.fill(sh::roundedBox({48, 52}, {9, 18}, 5), kBronze);
    p.fill(sh::circle({48, 26}, 8), kBronze);
    p.fill(sh::segment({54, 40}, {66, 20}, 3), kBronze);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> animal(Color body, Color back) {
    SpritePainter p(kSize, kSize);
    disc(p, back);
    p.fill(sh::roundedBox({46, 50}, {20, 11}, 8), body);
    p.fill(sh::roundedBox({72, 36}, {8, 7}, 4), body);
    for (float x : {32.0f, 42.0f, 52.0f, 60.0f}) p.fill(sh::segment({x, 56}, {x, 76}, 3), body);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> make(std::string_view name) {
    if (name == "Soldier_image") return soldier();
    if (name == "Tanker_image" || name == "Launcher_image") return tank();
    if (name == "Robot_image") return robot();
    if (name == "Drone_image" || name == "Helicopter_image") return drone();
    if (name == "AttackDino_image") return dino(rgb(200, 60, 60));
    if (name == "dino_image") return dino(rgb(90, 160, 80));
    if (name == "statue1_image" || name == "staue2_image" || name == "Wall_image") return statue();
    if (name == "Stag_image") return animal(rgb(170, 112, 70), rgb(200, 220, 160));
    if (name == "Zebra_image") return animal(kWhite, rgb(200, 200, 130));
    if (name == "sheep_image") return animal(rgb(240, 236, 230), rgb(140, 190, 110));
    if (name == "cow_image") return animal(rgb(60, 50, 50), rgb(220, 210, 170));
    if (name == "bear_image") return animal(rgb(120, 80, 52), rgb(190, 210, 150));
    return nullptr;
}

}  // namespace

std::shared_ptr<rexo::Sprite> MissionIcon(std::string_view fieldName) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<rexo::Sprite>, std::less<>> icons;
    std::lock_guard<std::mutex> guard(lock);
    auto it = icons.find(fieldName);
    if (it == icons.end()) it = icons.emplace(std::string(fieldName), make(fieldName)).first;
    return it->second;
}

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
