/*
 * Defines the art kit's fixed colours as compile-time constants and declares the functions that
 * choose among several colours by a variant number. The constants are inline, so all source files
 * that include the header share one object per colour. Makers also scale them for lighter or
 * darker parts, as Props.cpp does with kPlastic * 0.8f for a bin lid, so changing a constant moves
 * its derived shades as well.
 */
#pragma once
// The warm, slightly desaturated colours of the art kit. Everything that is drawn takes its colours from here
// so that the city, the army and the dinosaurs sit in one palette.
#include "engine/math/color.h"

namespace game::palette {

using rexo::Color;

// Channels run from 0 to 255; the casts keep just the low eight bits, so 256 would come out as 0
// and not as full brightness.
constexpr Color rgb(int r, int g, int b) {
    return Color::rgb8(uint8_t(r), uint8_t(g), uint8_t(b));
}

// Ground
inline constexpr Color kGrass = rgb(128, 168, 84);
inline constexpr Color kParkGrass = rgb(112, 170, 78);
inline constexpr Color kYard = rgb(150, 160, 96);
inline constexpr Color kAsphalt = rgb(78, 76, 82);
inline constexpr Color kRoadMark = rgb(238, 232, 214);
inline constexpr Color kLaneMark = rgb(240, 200, 80);
inline constexpr Color kSidewalk = rgb(196, 184, 164);
inline constexpr Color kCurb = rgb(170, 160, 146);
inline constexpr Color kPaving = rgb(170, 154, 136);
inline constexpr Color kWater = rgb(70, 146, 178);
inline constexpr Color kQuay = rgb(166, 150, 128);
inline constexpr Color kDirt = rgb(158, 124, 88);
inline constexpr Color kPath = rgb(216, 190, 140);

// Nature
inline constexpr Color kLeaves = rgb(86, 142, 62);
// The tree crowns in Props.cpp multiply the leaf colours by 1.06; the largest channel here, 176,
// becomes about 187 and stays below 255.
inline constexpr Color kLeavesLight = rgb(132, 176, 70);
inline constexpr Color kLeavesDark = rgb(58, 112, 60);
inline constexpr Color kPalmLeaves = rgb(104, 160, 64);
inline constexpr Color kBark = rgb(118, 84, 58);
inline constexpr Color kRock = rgb(150, 144, 136);

// Buildings
inline constexpr Color kRoof = rgb(176, 86, 64);
inline constexpr Color kRoofDark = rgb(120, 70, 60);
inline constexpr Color kFlatRoof = rgb(140, 134, 128);
inline constexpr Color kWindow = rgb(120, 170, 200);
// Also colours the lamp panel of the street light.
inline constexpr Color kWindowLit = rgb(250, 220, 140);
inline constexpr Color kDoor = rgb(110, 72, 50);
inline constexpr Color kFrame = rgb(240, 232, 220);
inline constexpr Color kSchoolWall = rgb(236, 188, 92);
// Takes any integer, negative ones too; the variant wraps round a table in Palette.cpp.
Color HouseWall(int variant);
Color Awning(int variant);

// Street things
inline constexpr Color kMetal = rgb(120, 124, 130);
inline constexpr Color kDarkMetal = rgb(62, 64, 70);
inline constexpr Color kWood = rgb(166, 118, 74);
inline constexpr Color kWoodDark = rgb(122, 84, 54);
// The same value as the first awning and the first car paint in Palette.cpp, which are written out
// there and do not follow a change here.
inline constexpr Color kRed = rgb(206, 62, 52);
inline constexpr Color kOrange = rgb(236, 132, 44);
inline constexpr Color kYellow = rgb(246, 200, 60);
inline constexpr Color kWhite = rgb(240, 236, 228);
inline constexpr Color kBlack = rgb(40, 38, 40);
inline constexpr Color kGlass = rgb(170, 210, 226);
inline constexpr Color kBrick = rgb(170, 84, 62);
inline constexpr Color kStone = rgb(190, 182, 170);
inline constexpr Color kBronze = rgb(150, 120, 70);
inline constexpr Color kPlastic = rgb(70, 130, 90);
inline constexpr Color kCardboard = rgb(196, 156, 104);
inline constexpr Color kHealth = rgb(236, 70, 90);

// Vehicles
Color CarPaint(int variant);
inline constexpr Color kTaxi = rgb(246, 196, 48);
// The mail box is painted in this colour too.
inline constexpr Color kPolice = rgb(54, 82, 150);
inline constexpr Color kBus = rgb(220, 80, 56);
inline constexpr Color kTanker = rgb(220, 220, 214);
inline constexpr Color kTyre = rgb(44, 42, 44);
inline constexpr Color kBoatHull = rgb(236, 236, 230);

// Army
inline constexpr Color kArmyGreen = rgb(92, 110, 64);
inline constexpr Color kArmyDark = rgb(64, 78, 48);
inline constexpr Color kKhaki = rgb(180, 160, 110);
inline constexpr Color kKhakiDark = rgb(132, 116, 80);
inline constexpr Color kRobotGrey = rgb(150, 156, 166);
inline constexpr Color kRobotDark = rgb(88, 92, 104);
inline constexpr Color kVisor = rgb(90, 220, 240);
// The soldier's skin, equal to SkinTone(4); that table holds its own copy of the numbers.
inline constexpr Color kSkin = rgb(232, 184, 148);
inline constexpr Color kHealthBar = rgb(110, 220, 80);
inline constexpr Color kHealthBack = rgb(60, 30, 30);

// People
Color Shirt(int variant);
Color Trousers(int variant);
Color SkinTone(int variant);
Color Hair(int variant);

// Interface
inline constexpr Color kUiPanel = rgb(48, 40, 58);
inline constexpr Color kUiButton = rgb(246, 152, 52);
inline constexpr Color kUiButtonAlt = rgb(96, 178, 88);
inline constexpr Color kUiButtonBlue = rgb(70, 140, 220);
inline constexpr Color kUiText = rgb(255, 248, 236);
// The rim of the coin pickup uses this colour too.
inline constexpr Color kUiCoin = rgb(252, 204, 64);
inline constexpr Color kSky = rgb(150, 200, 236);
inline constexpr Color kSkyHorizon = rgb(246, 214, 170);

}  // namespace game::palette
