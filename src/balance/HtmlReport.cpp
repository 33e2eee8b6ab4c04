/*
 * Builds the report page as one string and writes it to index.html, drawing the PNG charts into
 * the same folder on the way. WriteHtmlReport puts the run's facts first and then walks the list
 * from Sections, where each entry pairs a chart with the table shown beside it. The tables go
 * through Row, which does the escaping, while text placed straight into a paragraph or heading has
 * to be escaped by the code that places it. When PLplot's driver is absent the images are left out
 * and the tables still carry the numbers.
 */
#include "balance/HtmlReport.h"

#include <fmt/format.h>

#include <fstream>

#include "balance/Plots.h"

namespace balance {

namespace {

// Meant for text between tags. Quotes pass through unchanged, so a text used inside an attribute
// must not contain a double quote; the fixed section headings that end up in the alt attributes
// have none.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Escapes each cell itself, so callers pass plain text; a cell escaped beforehand would show its
// entities on the page. Pass "th" for a heading row. Cells are matched to headings by position
// alone, so a new column needs its cell in the same place in both calls.
std::string Row(const std::vector<std::string>& cells, const char* tag = "td") {
  std::string row = "<tr>";
  for (const std::string& cell : cells) row += fmt::format("<{0}>{1}</{0}>", tag, Escaped(cell));
  return row + "</tr>\n";
}

// Takes a fraction, not a percentage: 0.125 becomes "12.5 %".
std::string Percent(double rate) {
  return fmt::format("{:.1f} %", rate * 100.0);
}

// The x values are the level numbers themselves rather than row indexes, so a level that was not
// played leaves its gap on the axis. `value` is a plain function pointer, which means that only
// lambdas without captures can be passed.
Series ByLevel(const std::string& label, const BalanceSummary& summary,
               double (*value)(const LevelStats&)) {
  Series series{label, {}, {}};
  for (const LevelStats& level : summary.levels) {
    series.x.push_back(level.level);
    series.y.push_back(value(level));
  }
  return series;
}

std::string LevelTable(const BalanceSummary& summary) {
  std::string table = Row({"level", "played", "win rate", "rounds", "minutes", "kills / round",
                           "deaths", "money", "offers taken", "money so far"},
                          "th");
  for (const LevelStats& l : summary.levels) {
    const GroupStats& s = l.stats;
    table +=
        Row({std::to_string(l.level), std::to_string(s.played), Percent(s.WinRate()),
             fmt::format("{:.2f}", s.rounds), fmt::format("{:.2f}", s.minutes),
             fmt::format("{:.2f}", s.killsPerRound), fmt::format("{:.2f}", s.deaths),
             fmt::format("{:.0f}", s.money), fmt::format("{} of {}", s.offersTaken, s.offersShown),
             fmt::format("{:.0f}", l.moneySoFar)});
  }
  return table;
}

std::string KindTable(const BalanceSummary& summary) {
  std::string table = Row({"kind", "played", "win rate", "rounds", "minutes", "kills / round",
                           "offers taken", "take rate"},
                          "th");
  for (const KindStats& k : summary.kinds) {
    const GroupStats& s = k.stats;
    table += Row({k.kind, std::to_string(s.played), Percent(s.WinRate()),
                  fmt::format("{:.2f}", s.rounds), fmt::format("{:.2f}", s.minutes),
                  fmt::format("{:.2f}", s.killsPerRound),
                  fmt::format("{} of {}", s.offersTaken, s.offersShown), Percent(s.TakeRate())});
  }
  return table;
}

std::string WeaponTable(const BalanceSummary& summary) {
  std::string table = Row({"weapon", "price", "all so far", "affordable after level"}, "th");
  for (const WeaponPrice& w : summary.weapons) {
    table += Row({w.name, std::to_string(w.price), std::to_string(w.pricesSoFar),
                  w.affordableAfterLevel > 0 ? std::to_string(w.affordableAfterLevel)
                                             : std::string("not within the levels played")});
  }
  return table;
}

// The cumulative prices up to the first one beyond the earnings, so the chart stays readable.
std::vector<std::pair<std::string, double>> PriceMarks(const BalanceSummary& summary) {
  std::vector<std::pair<std::string, double>> marks;
  for (std::size_t i = 0; i < summary.weapons.size(); ++i) {
    const WeaponPrice& w = summary.weapons[i];
    // A free weapon leaves the cumulative price where it was, so its mark would lie on the
    // previous one. It still counts in the numbering: prices 0, 50 and 80 give "weapons 1-2" at 50
    // and "weapons 1-3" at 130.
    if (w.price == 0) continue;
    marks.emplace_back(fmt::format("weapons 1-{} ({})", i + 1, w.name), w.pricesSoFar);
    // Tested after the mark is added, so the first sum out of reach is still drawn. With 100
    // earned and sums of 50, 130 and 200, the marks end at 130.
    if (w.affordableAfterLevel == 0) break;
  }
  return marks;
}

// A chart's own numbers, for the charts that share no larger table.
std::string ChartTable(const Chart& chart) {
  std::string table;
  for (const Series& series : chart.lines) {
    // Each series brings its own heading row, so several series stack up in one table.
    table += Row({chart.xLabel, series.label}, "th");
    for (std::size_t i = 0; i < series.x.size() && i < series.y.size(); ++i) {
      table += Row({fmt::format("{:g}", series.x[i]), fmt::format("{:.3f}", series.y[i])});
    }
  }
  if (!chart.barValues.empty()) table += Row({"", chart.yLabel}, "th");
  for (std::size_t i = 0; i < chart.barValues.size() && i < chart.barNames.size(); ++i) {
    table += Row({chart.barNames[i], fmt::format("{:.3f}", chart.barValues[i])});
  }
  return table;
}

// `png` is a bare file name, because it serves both as the path below the report folder and as the
// image's relative address in the page. An empty `table` asks WriteHtmlReport to build one from
// the chart's own numbers.
struct Section {
  std::string heading;
  std::string png;
  Chart chart;
  std::string table;
};

std::vector<Section> Sections(const BalanceSummary& s) {
  // The braces follow Chart's field order: title, the two axis labels, lines, bar names, bar
  // values, marks. Filling the bar values is what makes DrawChart draw bars; the line charts below
  // leave them empty. Reordering Chart's fields would break these initialisers.
  Chart kinds{"Win rate by level kind", "", "win rate", {}, {}, {}, {}};
  Chart takes{"Offer take rate by level kind", "", "taken / shown", {}, {}, {}, {}};
  for (const KindStats& k : s.kinds) {
    kinds.barNames.push_back(k.kind);
    kinds.barValues.push_back(k.stats.WinRate());
    takes.barNames.push_back(k.kind);
    takes.barValues.push_back(k.stats.TakeRate());
  }
  // Makes a chart with a single line, one point per played level. The summary is captured by
  // reference, which holds because the lambda is used only inside this function and the points are
  // copied into the chart.
  const auto line = [&s](std::string title, std::string y, std::string label,
                         double (*value)(const LevelStats&)) {
    return Chart{std::move(title),
                 "tournament number (level)",
                 std::move(y),
                 {ByLevel(std::move(label), s, value)},
                 {},
                 {},
                 {}};
  };
  Chart money = line("Money earned, levels replayed until won, against the weapons' prices",
                     "money", "earned so far", [](const LevelStats& l) { return l.moneySoFar; });
  // Has to happen before the list below, which copies the chart into its section.
  money.marks = PriceMarks(s);
  const std::string levels = LevelTable(s);
  return {
      {"Win rate by tournament number", "win_rate_by_level.png",
       line("Win rate by tournament number", "win rate", "won / played",
            [](const LevelStats& l) { return l.stats.WinRate(); }),
       levels},
      {"Win rate by level kind", "win_rate_by_kind.png", kinds, KindTable(s)},
      {"Rounds per tournament", "rounds_by_level.png",
       line("Rounds per tournament", "rounds", "rounds",
            [](const LevelStats& l) { return l.stats.rounds; }),
       ""},
      {"Minutes per tournament", "minutes_by_level.png",
       line("Minutes of game time per tournament", "minutes", "minutes",
            [](const LevelStats& l) { return l.stats.minutes; }),
       ""},
      {"Kills per round", "kills_per_round.png",
       line("Kills per round", "kills / round", "kills / round",
            [](const LevelStats& l) { return l.stats.killsPerRound; }),
       ""},
      {"Money against the prices of the next weapons", "money_against_prices.png", money,
       WeaponTable(s)},
      {"Offer take rates", "offer_take_rate.png", takes, ""},
  };
}

// The number played comes from the summary's records, while the numbers asked and failed come from
// the run's facts, so nothing here makes the three add up. The skill is escaped by hand because it
// does not pass through Row.
std::string FactsHtml(const BalanceSummary& s, const RunFacts& facts) {
  std::string html = fmt::format(
      "<p>{} tournaments asked, {} played, {} failed; bot skill <b>{}</b>; {} workers; {:.1f} s "
      "of wall time.</p>\n",
      facts.asked, s.all.played, facts.failures.size(), Escaped(facts.skill), facts.jobs,
      facts.wallSeconds);
  html += fmt::format(
      "<p>Overall: win rate {}, {:.2f} rounds and {:.2f} minutes per tournament, {:.2f} kills "
      "per round, {:.0f} money per tournament ({:.1f} a minute), offers taken {} of {} ({}). "
      "Every weapon costs {} weeks of play at {:.0f} minutes a week.</p>\n",
      Percent(s.all.WinRate()), s.all.rounds, s.all.minutes, s.all.killsPerRound, s.all.money,
      s.moneyPerMinute, s.all.offersTaken, s.all.offersShown, Percent(s.all.TakeRate()),
      s.weeksForEveryWeapon > 0.0 ? fmt::format("{:.1f}", s.weeksForEveryWeapon)
                                  : std::string("(nothing earned: no figure)"),
      kMinutesPlayedAWeek);
  html += "<p>Party house props: the data files hold no prices for them yet.</p>\n";
  if (!facts.failures.empty()) {
    html += "<h2>Failed tournaments</h2>\n<table>\n" + Row({"level", "seed", "why"}, "th");
    for (const FailedJob& f : facts.failures) {
      // Uses the same step from games won to level as TournamentRecord::Level, so a failed job can
      // be matched to its row in the level table.
      html += Row({std::to_string(f.job.gamesWon + 1), std::to_string(f.job.seed), f.reason});
    }
    html += "</table>\n";
  }
  return html;
}

}  // namespace

void WriteHtmlReport(const BalanceSummary& summary, const RunFacts& facts,
                     const std::filesystem::path& folder) {
  // Asked once, so the notice about missing charts and the images in the loop cannot disagree.
  const bool plots = CanPlot();
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Balancing report</title>\n"
      "<style>body{font-family:sans-serif;margin:2em}.row{display:flex;gap:2em;"
      "align-items:flex-start;flex-wrap:wrap}table{border-collapse:collapse;font-size:90%}"
      "td,th{border:1px solid #ccc;padding:2px 6px;text-align:right}</style></head><body>\n"
      "<h1>Balancing report</h1>\n<p>Numbers per tournament in <a "
      "href=\"tournaments.csv\">tournaments.csv</a>.</p>\n";
  html += FactsHtml(summary, facts);
  if (!plots) html += "<p>No charts: PLplot's pngcairo driver is not installed.</p>\n";
  for (const Section& section : Sections(summary)) {
    html += fmt::format("<h2>{}</h2>\n<div class=\"row\">", Escaped(section.heading));
    if (plots) {
      DrawChart(section.chart, folder / section.png);
      html += fmt::format("<img src=\"{}\" alt=\"{}\">", section.png, Escaped(section.heading));
    }
    const std::string table = section.table.empty() ? ChartTable(section.chart) : section.table;
    html += "<table>\n" + table + "</table>";
    html += "</div>\n";
  }
  html += "</body></html>\n";
  std::ofstream(folder / "index.html") << html;
}

}  // namespace balance
