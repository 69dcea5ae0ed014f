/*
 * Holds the contact rules as constant tables and hands them out as a read-only view; nothing is
 * executed here. Small helpers build single steps, named arrays string the steps together in
 * running order, and kBranches ties each array to a tag and a guard. Whoever walks the view must
 * keep both orders, that of the branches and that of the steps within one.
 */
#include "game/level/ContactBranches.h"

#include <array>

namespace game {
namespace {

using S = ContactStep;
using G = ContactGuard;

// These helpers leave unlessCheckerOnLayer15 at false, so a step that needs the flag is written
// out in braces.
constexpr ContactAction Points(int n) {
    return {S::Points, n};
}
constexpr ContactAction Push(int speed) {
    return {S::Push, speed};
}
constexpr ContactAction PushFlat(int speed) {
    return {S::PushFlat, speed};
}
constexpr ContactAction On(int child) {
    return {S::ChildOn, child};
}
constexpr ContactAction Off(int child) {
    return {S::ChildOff, child};
}
// The sound travels as an int in the step's value and has to be cast back to ContactSound when it
// is run.
constexpr ContactAction Play(ContactSound s) {
    return {S::Sound, static_cast<int>(s)};
}
constexpr ContactAction Marker{S::Marker};
constexpr ContactAction SecondHit{S::TagSecondHit};
constexpr ContactAction Dies{S::AnimalDies};
constexpr ContactAction StopNavigation{S::StopNavigation};
constexpr ContactAction Blast1 = Play(ContactSound::Blast1);

constexpr ContactAction kBreath[] = {{S::Heal, 60}};
// The trailing true drops only that step when the checking collider is on layer 15: the barrel
// still bursts and scores, but does not hurt the dinosaur.
constexpr ContactAction kHydrant[] = {
    Points(10), Marker, {S::BurstBarrel}, Blast1, {S::BarrelHurtsDino, 0, true}};
// CountSoldier stands ahead of SoldierRow because the mission step expects a counter that has
// already been raised.
constexpr ContactAction kSoldier[] = {
    {S::CountSoldier}, Points(10), Marker, Play(ContactSound::Human), {S::DamageSoldier, 100, true},
    {S::SoldierRow}};
constexpr ContactAction kWoodFench[] = {Points(2), Push(50), Marker};
constexpr ContactAction kStreetLight[] = {Points(10), Marker, Push(100)};
constexpr ContactAction kTreePalm[] = {Points(5), Marker, Marker, Push(50)};
constexpr ContactAction kTreeBig[] = {Points(7), Marker, Push(15)};
constexpr ContactAction kTreeTall[] = {Points(8), Marker, Push(20)};
constexpr ContactAction kTreeFat[] = {Points(2), Marker, Push(30)};
constexpr ContactAction kHomeContainer[] = {Points(50), Marker, On(0), Push(5)};
// Traced through: 60 points, child 0 on, child 1 off, a marker, the first blast sound, and then
// Push(0), which destroys the object in place instead of knocking it away. The push comes last so
// that the earlier steps still have an object to work on.
constexpr ContactAction kDumpster[] = {Points(60), On(0), Off(1), Marker, Blast1, Push(0)};
constexpr ContactAction kGarbageCan[] = {Push(30), Points(3)};
constexpr ContactAction kGarbageBag[] = {Points(3), Push(45)};
constexpr ContactAction kElectricBoxes[] = {Points(35), Marker, On(0), Off(1), Push(145)};
constexpr ContactAction kRoadBarrier[] = {Points(3), Push(45)};
constexpr ContactAction kChairWood[] = {Points(3), Push(60)};
constexpr ContactAction kBench[] = {Push(30), Points(4)};
constexpr ContactAction kBoxPaper[] = {Points(3), Push(50)};
constexpr ContactAction kFenchIron[] = {Points(5), Push(60)};
constexpr ContactAction kHouse[] = {Push(50)};
// The waypoint mover and the navigation are stopped before the push, so that they do not go on
// steering a vehicle that is being knocked away.
constexpr ContactAction kVehicle[] = {{S::StopMover}, Points(30), Marker, On(0), StopNavigation, Push(60)};
constexpr ContactAction kBoat[] = {Points(30), Marker, On(0), Blast1, StopNavigation, PushFlat(60)};
constexpr ContactAction kSchoolAsset[] = {Points(30), Marker, On(0), StopNavigation, PushFlat(60)};
constexpr ContactAction kBusstation[] = {Points(60), Marker, Play(ContactSound::Blast2), On(0), Push(100)};
constexpr ContactAction kOilTanker[] = {Points(60), Marker, Blast1, On(0), Push(100)};
constexpr ContactAction kFan[] = {Points(50), Marker, Off(1), Push(60)};
// Shares its tag with branch 3 but is guarded by Always, so it also matches a soldier that has a
// rigid body, which branch 3 turns away.
constexpr ContactAction kSoldierAgain[] = {{S::DamageSoldier, 1000}};
constexpr ContactAction kPeople[] = {{S::PersonDies}};
// Retagging to "SecondHit" takes the animal out of its own branch, so a later contact matches
// branch 36 instead and does not score again.
constexpr ContactAction kStag[] = {Points(50), Dies, Marker, Push(50), SecondHit};
constexpr ContactAction kZebra[] = {Points(50), Marker, Dies, Push(50), SecondHit};
constexpr ContactAction kSheep[] = {Points(50), Marker, Dies, Push(50), SecondHit};
constexpr ContactAction kDinoChild2[] = {Points(200), Dies, Marker, Push(50), SecondHit};
constexpr ContactAction kDinoChild1[] = {Points(150), Marker, Dies, Push(50), SecondHit};
constexpr ContactAction kBear[] = {Points(150), Marker, Dies, SecondHit, Push(50)};
constexpr ContactAction kCow[] = {Points(100), Marker, Dies, Push(50), SecondHit};
// PushIfFree carries its own check because the branch is guarded by Always: an object with a rigid
// body still changes layer but gets no new push.
constexpr ContactAction kSecondHit[] = {{S::MoveToLayer15}, {S::PushIfFree, 60}};

// Each number is the row's index plus one and has to be kept in step by hand when rows move. The
// size is fixed too: a 37th row does not compile until it is raised, while removing a row without
// lowering it leaves a blank entry with number 0, an empty tag and the guard Always.
constexpr std::array<ContactBranch, 36> kBranches{{
    {1, "breath", G::CheckerNotOnLayer15, kBreath},
    {2, "Hydrant", G::Always, kHydrant},
    {3, "Soldier", G::Free, kSoldier},
    {4, "WoodFench", G::Free, kWoodFench},
    {5, "StreetLight", G::Free, kStreetLight},
    {6, "Tree_Palm", G::Free, kTreePalm},
    {7, "Tree_Big", G::Free, kTreeBig},
    {8, "Tree_Tall", G::Free, kTreeTall},
    {9, "Tree_Fat", G::Free, kTreeFat},
    {10, "Home_Container", G::Free, kHomeContainer},
    {11, "Dumpster", G::Free, kDumpster},
    {12, "GarbageCan", G::Free, kGarbageCan},
    {13, "GarbageBag", G::Free, kGarbageBag},
    {14, "Electric_Boxes", G::CheckerOnLayer15Free, kElectricBoxes},
    {15, "RoadBarrier", G::Free, kRoadBarrier},
    {16, "Chair_Wood", G::Free, kChairWood},
    {17, "Bench", G::Free, kBench},
    {18, "Box_Paper", G::Free, kBoxPaper},
    {19, "Fench_Iron", G::Free, kFenchIron},
    {20, "House", G::Free, kHouse},
    {21, "Vehicle", G::Free, kVehicle},
    {22, "boat", G::Free, kBoat},
    {23, "schoolAsset", G::Free, kSchoolAsset},
    {24, "busstation", G::Free, kBusstation},
    {25, "OilTanker", G::CheckerOnLayer15Free, kOilTanker},
    {26, "Fan", G::Free, kFan},
    {27, "Soldier", G::Always, kSoldierAgain},
    {28, "People", G::Free, kPeople},
    {29, "Stag", G::Always, kStag},
    {30, "Zebra", G::Always, kZebra},
    {31, "Sheep", G::Always, kSheep},
    {32, "DinoChild2", G::Always, kDinoChild2},
    {33, "DinoChild1", G::Always, kDinoChild1},
    {34, "Bear", G::Always, kBear},
    {35, "Cow", G::Always, kCow},
    {36, "SecondHit", G::Always, kSecondHit},
}};

}  // namespace

// The view points into constants with static storage, so it and the action spans inside it stay
// valid for the whole run.
std::span<const ContactBranch> ContactBranches() {
    return kBranches;
}

}  // namespace game
