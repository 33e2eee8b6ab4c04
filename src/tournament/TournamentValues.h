#pragma once
// The values of the round and tournament analytics events, read from the counters, the
// saved statistics and the round scene at the moment an event is sent.

#include "services/EventsAndAnalytics.h"

class TournamentController;

namespace tournament_values {

using Values = EventsAndAnalytics::RoundValues;

// The level and game start events share their values.
Values RoundStart();
// `ending` is 1 when the event also ends the tournament.
Values LevelCompleted(const TournamentController& controller, bool ending);
Values LevelFailed(const TournamentController& controller, bool ending);
Values GameCompleted(const TournamentController& controller);
Values GameFailed(const TournamentController& controller);
// The offer buttons of a round: its values as they stand and the AI players left.
Values OfferClicked(const TournamentController& controller);

}  // namespace tournament_values
