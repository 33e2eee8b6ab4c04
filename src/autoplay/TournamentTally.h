#pragma once
// What a balancing run needs of one tournament beyond its result line: the bot prints it
// as one line once the game is back at the menu (the level-end money is paid by then), and
// the balancing runner reads it back from the worker's output.

#include <optional>
#include <string>
#include <string_view>

namespace autoplay {

struct TournamentTally {
  std::string kind;  // the level kind's analytics name ("Shooting", "Golf")
  int field = 0;     // characters in the circle, the player among them
  int deaths = 0;    // times the player was out, revived or not
  int revives = 0;
  int offersShown = 0;
  int offersTaken = 0;
  int moneyEarned = 0;
  double seconds = 0.0;  // game time from pressing play to the tournament's end

  bool operator==(const TournamentTally&) const = default;
};

// "tally: kind Shooting, field 7, deaths 1, revives 0, offers 3 shown 1 taken, money 150,
// seconds 59.40".
std::string TallyLine(const TournamentTally& tally);
// The tally of such a line; nothing for any other line.
std::optional<TournamentTally> ParseTallyLine(std::string_view line);

}  // namespace autoplay
