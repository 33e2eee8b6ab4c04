// The state machine is a header-only template; this unit gives the folder its library.
#include "platform/fsm/StateMachine.h"
