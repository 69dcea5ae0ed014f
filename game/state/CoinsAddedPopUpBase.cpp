/*
 * Defines the shared reference through which a credit finds the popup.
 */
#include "game/state/CoinsAddedPopUpBase.h"

namespace game {

rexo::Ref<CoinsAddedPopUpBase> CoinsAddedPopUpBase::instance;

}  // namespace game
