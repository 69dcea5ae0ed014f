#pragma once
// The tag, and the name, that each kind of the city plan carries in the scene. The contact handler of the
// dinosaur dispatches on these tags, so they are spelled exactly as it compares them.
#include <string>

#include "game/common/Kinds.h"

namespace game {

// Kind: PropKind, VehicleKind, AnimalKind or OpponentKind (NameOf: not OpponentKind, see TemplateNameOf).
template <class Kind>
const char* TagOf(Kind kind);
template <class Kind>
const char* NameOf(Kind kind);
// The template an opponent is copied from ("Soldier", "Tanker", "Robot_3" ...).
std::string TemplateNameOf(OpponentKind kind, int variant = 0);

// Fixed tags outside the plan's kinds.
inline constexpr const char* kTagHouse = "House";
inline constexpr const char* kTagPeople = "People";
inline constexpr const char* kTagWall = "Wall";
inline constexpr const char* kTagPlayer = "Player";
inline constexpr const char* kTagDinoBody = "Dinos";

}  // namespace game
