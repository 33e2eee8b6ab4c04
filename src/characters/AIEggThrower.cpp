/*
 * Ends the step after a shot at once, with no wait or spawn.
 */
#include "characters/AIEggThrower.h"

bp::Routine AIEggThrower::AfterTheShot() {
  co_return;
}
