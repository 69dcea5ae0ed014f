/*
 * Builds the outline of each opponent kind by joining simple shapes, and gives the kind's colour.
 * SilhouetteShape picks a private builder by the enum value, and SilhouetteColour switches over
 * the same values on its own, so a new kind needs a case in both. Soldier, Robot, Drone and Statue
 * are balanced around x = 32, the middle of the 64-unit box.
 */
#include "game/art/UnitSilhouettes.h"

namespace game::art {
namespace {

using namespace rexo::shapes;
using rexo::Shape;

Shape Soldier() {
    return join(join(circle({32, 17}, 7), roundedBox({32, 36}, {9, 12}, 4)),
                join(segment({27, 46}, {25, 56}, 3.5f), segment({37, 46}, {39, 56}, 3.5f)));
}

// The barrel runs from y 30 to y 24; as y grows downward, it points up to the right.
Shape Tank() {
    return join(join(roundedBox({32, 42}, {20, 7}, 4), roundedBox({30, 31}, {10, 6}, 3)),
                segment({38, 30}, {54, 24}, 2.5f));
}

Shape Robot() {
    // The eyes are cut out of the head, 4 units either side of x = 32, so whatever lies behind the
    // figure shows through them.
    const Shape head = cut(roundedBox({32, 20}, {10, 8}, 3), join(circle({28, 19}, 2), circle({36, 19}, 2)));
    return join(join(head, roundedBox({32, 39}, {12, 10}, 3)),
                join(segment({26, 49}, {26, 56}, 3), segment({38, 49}, {38, 56}, 3)));
}

// The rotors are centred on x 14 and 50, exactly the ends of the arm.
Shape Drone() {
    return join(join(roundedBox({32, 34}, {9, 6}, 3), segment({14, 26}, {50, 26}, 2)),
                join(roundedBox({14, 23}, {8, 2}, 1), roundedBox({50, 23}, {8, 2}, 1)));
}

// Faces right: the polygon climbs from the body to the upper right, and the tail drops to (6, 50).
Shape Rival() {
    return join(join(roundedBox({28, 38}, {12, 9}, 6), polygon({{36, 34}, {52, 16}, {58, 22}, {44, 38}}, 2)),
                join(segment({16, 40}, {6, 50}, 3),
                     join(segment({24, 46}, {22, 56}, 3), segment({32, 46}, {34, 56}, 3))));
}

Shape Statue() {
    return join(join(circle({32, 16}, 6), roundedBox({32, 32}, {7, 10}, 2)),
                roundedBox({32, 50}, {14, 5}, 1));
}

Shape Jeep() {
    return join(join(roundedBox({32, 36}, {22, 7}, 3), roundedBox({27, 26}, {10, 5}, 2)),
                join(circle({18, 46}, 6), circle({46, 46}, 6)));
}

Shape Tower() {
    return join(join(roundedBox({32, 40}, {7, 16}, 2), roundedBox({32, 20}, {13, 7}, 3)),
                join(segment({40, 18}, {56, 12}, 2.5f), roundedBox({32, 56}, {14, 3}, 1)));
}

}  // namespace

// Count shares the Tower case; a value outside the enum leaves the switch and gets the Soldier.
rexo::Shape SilhouetteShape(Silhouette figure) {
    switch (figure) {
        case Silhouette::Soldier:
            return Soldier();
        case Silhouette::Tank:
            return Tank();
        case Silhouette::Robot:
            return Robot();
        case Silhouette::Drone:
            return Drone();
        case Silhouette::Rival:
            return Rival();
        case Silhouette::Statue:
            return Statue();
        case Silhouette::Jeep:
            return Jeep();
        case Silhouette::Tower:
        case Silhouette::Count:
            return Tower();
    }
    return Soldier();
}

rexo::Color SilhouetteColour(Silhouette figure) {
    switch (figure) {
        case Silhouette::Soldier:
            return {0.82f, 0.74f, 0.5f, 1};
        case Silhouette::Tank:
            return {0.45f, 0.6f, 0.3f, 1};
        case Silhouette::Robot:
            return {0.78f, 0.8f, 0.84f, 1};
        case Silhouette::Drone:
            return {0.55f, 0.6f, 0.68f, 1};
        case Silhouette::Rival:
            return {0.96f, 0.55f, 0.2f, 1};
        case Silhouette::Statue:
            return {0.74f, 0.7f, 0.64f, 1};
        case Silhouette::Jeep:
            return {0.62f, 0.58f, 0.36f, 1};
        case Silhouette::Tower:
        case Silhouette::Count:
            return {0.6f, 0.55f, 0.5f, 1};
    }
    // Reached only by a value outside the enum.
    return rexo::Color::white();
}

}  // namespace game::art
