/*
 * Paints the looks of the built-in controls and keeps a registry of makers and finished sprites
 * behind one lock. A lookup returns the finished sprite or, failing that, copies its maker, paints
 * with the lock released and stores the result under the lock again. Replacing a maker also
 * forgets the sprite it had made.
 */
#include "engine/ui/sprites.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/platform/log.h"
#include "engine/ui/sprite_painter.h"

namespace rexo {
namespace {

using namespace shapes;

constexpr Vec2 kMid{64, 64};
const Color kWhite = Color::white();

// The rim is 3 pixels wide, and both corner arcs are centred 29 pixels in, inside the 34-pixel
// border. The middle is solid white, so plainMiddle finds a colour.
std::shared_ptr<Sprite> panel() {
    SpritePainter p(96, 96);
    p.fill(roundedBox({48, 48}, {47, 47}, 28), Color{0.86f, 0.86f, 0.9f, 1});
    p.fill(roundedBox({48, 48}, {44, 44}, 25), kWhite);
    return p.sprite({34, 34, 34, 34});
}

// A raised button: a darker lip below a face with a soft top-to-bottom gradient and a gloss band.
std::shared_ptr<Sprite> button(bool pressed) {
    SpritePainter p(96, 104);
    // The face is centred on row 56 - lift. Raised, it spans rows 5 to 91 above a lip that ends at
    // 103; pressed, it spans 11 to 97, so the visible lip shrinks from 12 pixels to 6.
    float lift = pressed ? 2 : 8;
    p.fill(roundedBox({48, 58}, {47, 45}, 30), Color{0.5f, 0.5f, 0.55f, 1});
    Shape face = roundedBox({48, 52 - lift + 4}, {45, 43}, 28);
    p.fillGradient(face, kWhite, Color{0.8f, 0.8f, 0.84f, 1}, 10, 96 - lift);
    p.fill(intersect(face, roundedBox({48, 30 - lift}, {36, 12}, 12)), Color{1, 1, 1, 0.35f}, 4);
    return p.sprite({38, 42, 38, 38});
}

std::shared_ptr<Sprite> pill() {
    SpritePainter p(80, 40);
    p.fill(roundedBox({40, 20}, {40, 20}, 20), kWhite);
    // Borders of 19 leave two rows of the 40 to stretch vertically.
    return p.sprite({20, 19, 20, 19});
}

std::shared_ptr<Sprite> circleSprite() {
    SpritePainter p(128, 128);
    p.fill(circle(kMid, 63), kWhite);
    return p.sprite();
}

std::shared_ptr<Sprite> ringSprite() {
    SpritePainter p(128, 128);
    p.fill(circle(kMid, 62), Color{1, 1, 1, 0.22f});
    p.fill(ring(kMid, 58, 4), Color{1, 1, 1, 0.85f});
    return p.sprite();
}

std::shared_ptr<Sprite> focus() {
    SpritePainter p(96, 96);
    p.fill(cut(roundedBox({48, 48}, {47, 47}, 34), roundedBox({48, 48}, {41, 41}, 28)), kWhite);
    return p.sprite({40, 40, 40, 40});
}

std::shared_ptr<Sprite> shadow() {
    SpritePainter p(96, 96);
    // Half size 30 plus half of the 28-pixel blur reaches 44 from the centre, so the fade ends 4
    // pixels before the picture's edge.
    p.fill(roundedBox({48, 48}, {30, 30}, 24), Color{0, 0, 0, 0.45f}, 28);
    return p.sprite({44, 44, 44, 44});
}

struct Registry {
    std::map<std::string, Sprites::Maker, std::less<>> makers{
        {"panel", panel},
        {"button", [] { return button(false); }},
        {"button_pressed", [] { return button(true); }},
        {"pill", pill},
        {"circle", circleSprite},
        {"ring", ringSprite},
        {"focus", focus},
        {"shadow", shadow},
    };
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> made;
    std::mutex lock;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void Sprites::add(std::string name, Maker make) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    // Has to run before `name` is moved from below. Anyone holding the old sprite keeps it through
    // their own shared pointer.
    if (auto it = r.made.find(name); it != r.made.end()) r.made.erase(it);
    r.makers[std::move(name)] = std::move(make);
}

std::shared_ptr<Sprite> Sprites::get(std::string_view name) {
    Registry& r = registry();
    Maker make;
    {
        std::lock_guard<std::mutex> guard(r.lock);
        if (auto it = r.made.find(name); it != r.made.end()) return it->second;
        auto maker = r.makers.find(name);
        if (maker == r.makers.end()) {
            log::warn("ui", "no sprite named " + std::string(name));
            return nullptr;
        }
        // Copied so that it can run without the lock even if add replaces the entry meanwhile. A
        // maker may also call get itself, which would deadlock on this mutex if it were still
        // held.
        make = maker->second;
    }
    std::shared_ptr<Sprite> made = make();  // outside the lock: painting takes a while
    std::lock_guard<std::mutex> guard(r.lock);
    return r.made.emplace(std::string(name), std::move(made)).first->second;  // keeps one made meanwhile
}

// Gives a snapshot in name order; other threads may make or add sprites before the caller acts on
// it.
std::vector<std::string> Sprites::unmade() {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    std::vector<std::string> names;
    for (const auto& [name, maker] : r.makers)
        if (!r.made.contains(name)) names.push_back(name);
    return names;
}

}  // namespace rexo
