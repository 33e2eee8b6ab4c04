#pragma once
// What the event builders of EventsAndAnalytics share: the statistics block and the
// developer's debug text.

#include <string>

#include "platform/sdk/EventParameters.h"
#include "services/EventsAndAnalytics.h"

namespace analytics_parts {

// "game_win_count", "game_lose_count", "game_start_count", "game_finish_count",
// "rounds_played_total", in that order.
void AddStatistics(bp::sdk::Parameters& p, const EventsAndAnalytics::RoundValues& v);
std::string DebugText(const std::string& name, const bp::sdk::Parameters& parameters);

}  // namespace analytics_parts
