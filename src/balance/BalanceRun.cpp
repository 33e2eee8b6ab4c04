/*
 * Plays a batch of tournaments in worker processes and turns their output into a CSV file and an
 * HTML report. For each planned job, Command prepares a fresh data folder and the worker's
 * arguments, and Finish files the outcome as either a record or a failure. The progress count, the
 * files and the exit code are all drawn from those two lists, so every outcome has to land in
 * exactly one of them.
 */
#include "balance/BalanceRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "balance/BalanceSummary.h"
#include "balance/HtmlReport.h"
#include "balance/Progress.h"
#include "balance/WorkerPool.h"
#include "content/weapons/WeaponData.h"
#include "platform/store/OpenSettingsStore.h"
#include "progress/GameDataX.h"

namespace balance {

namespace {

using Stats = GameDataX::Statistics;

// A player who has won `gamesWon` tournaments has played as many and seen the tutorials.
void PrepareStore(const std::filesystem::path& folder, int gamesWon) {
  const auto store = bp::OpenSettingsStore(bp::DataFolder::Resolve(folder));
  if (gamesWon == 0) return;
  // The setters below write to whichever store is set here, so this must come first. The store is
  // local to this function, and GameDataX is detached again before it goes out of scope.
  GameDataX::SetStore(store.get());
  Stats::SetGamesWon(gamesWon);
  Stats::SetGamesStarted(gamesWon);
  Stats::SetGamesFinished(gamesWon);
  Stats::SetIsTheFirstGamePlayed(true);
  Stats::SetTimesShootingTutorialPlayed(3);
  Stats::SetTimesRunningTutorialPlayed(3);
  GameDataX::SetStore(nullptr);
}

std::vector<PricedWeapon> WeaponPrices() {
  const content::WeaponCatalog catalog =
      content::LoadWeapons(content::DataFile::Load(content::WeaponsFilePath()));
  std::vector<PricedWeapon> prices;
  // Stops at the shorter of the two lists, so a weapon without a cost is left out.
  for (std::size_t i = 0; i < catalog.weapons.size() && i < catalog.costs.size(); ++i) {
    prices.push_back({catalog.weapons[i]->name, catalog.costs[i]});
  }
  return prices;
}

int JobsFor(const BalanceSettings& settings) {
  if (settings.jobs > 0) return settings.jobs;
  // hardware_concurrency may return 0 when the number is not known; the max turns that into one
  // job.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Records are added as workers finish, not in plan order. Taking them by value lets this sort a
// copy and leaves the caller's list as it was.
void WriteCsv(std::vector<TournamentRecord> records, const std::filesystem::path& path) {
  std::sort(records.begin(), records.end(),
            [](const auto& a, const auto& b) { return a.job.index < b.job.index; });
  std::ofstream csv(path);
  csv << CsvHeader() << '\n';
  for (const TournamentRecord& record : records) csv << CsvLine(record) << '\n';
}

class Run {
 public:
  Run(const BalanceSettings& settings, std::FILE* terminal)
      : settings_(settings),
        skill_(autoplay::NameOf(settings.skill)),
        out_(settings.out.empty() ? std::filesystem::path("balance-report") : settings.out),
        work_(out_ / "work"),
        terminal_(terminal),
        progress_(terminal, settings.tournaments) {}

  int Play() {
    const std::vector<PricedWeapon> prices = WeaponPrices();
    std::error_code error;
    std::filesystem::create_directories(work_, error);
    if (error) {
      std::fprintf(terminal_, "bottle-party: cannot make %s: %s\n", work_.string().c_str(),
                   error.message().c_str());
      return 1;
    }
    const int jobs = JobsFor(settings_);
    const auto started = std::chrono::steady_clock::now();
    RunWorkers(
        PlanJobs(settings_.tournaments, settings_.levels, settings_.firstSeed), jobs,
        [this](const BalanceJob& job) { return Command(job); },
        [this, started](const BalanceJob& job, WorkerOutcome outcome) {
          // Finish comes before Update because it adds the job to records_ or failures_, and their
          // sizes together are the number done. With 7 records and 2 failures, Update gets 9 and
          // 2.
          Finish(job, std::move(outcome));
          progress_.Update(static_cast<int>(records_.size() + failures_.size()),
                           static_cast<int>(failures_.size()), SecondsSince(started));
        });
    std::filesystem::remove(work_, error);  // kept only while a failure's folder is in it
    WriteCsv(records_, out_ / "tournaments.csv");
    const RunFacts facts{skill_, settings_.tournaments, jobs, SecondsSince(started), failures_};
    WriteHtmlReport(Summarize(records_, prices), facts, out_);
    std::fprintf(terminal_, "balance: report in %s (%zu tournaments, %zu failed)\n",
                 (out_ / "index.html").string().c_str(), records_.size(), failures_.size());
    // Failure is reported only when no tournament gave a record; a run with some failures still
    // returns 0.
    return records_.empty() ? 1 : 0;
  }

 private:
  static double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  std::filesystem::path FolderOf(const BalanceJob& job) const {
    return work_ / std::to_string(job.index);
  }

  WorkerCommand Command(const BalanceJob& job) const {
    const std::filesystem::path folder = FolderOf(job);
    std::error_code ignored;
    // A failed job leaves its folder behind, and a later run into the same output folder would
    // otherwise start from that old store.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    PrepareStore(folder, job.gamesWon);
    return {{settings_.program.string(), "--headless", "--tournaments", "1", "--tally", "--seed",
             std::to_string(job.seed), "--bot-skill", skill_, "--data-dir", folder.string()},
            folder};
  }

  // Leaves either a record or a fault, never both. A job fails when the worker reports a fault,
  // when its lines cannot be read, or when it played another level; the output is read for a
  // record only if there was no fault.
  void Finish(const BalanceJob& job, WorkerOutcome outcome) {
    std::optional<TournamentRecord> record;
    if (!outcome.fault) {
      record = ReadWorkerOutput(job, skill_, outcome.output);
      if (!record) outcome.fault = "ended without its tournament and tally lines";
    }
    const auto played = LevelPlayed(outcome.output);
    // Checked only when the output names a level. If it says 6 where the record's level is 5, the
    // fault becomes "played level 6 instead" and the record is dropped.
    if (record && played && *played != record->Level()) {
      outcome.fault = fmt::format("played level {} instead", *played);
      record.reset();
    }
    if (record) {
      records_.push_back(std::move(*record));
      std::error_code ignored;
      // Only a successful job's folder is removed; a failed one stays, and its path is in the
      // message below.
      std::filesystem::remove_all(FolderOf(job), ignored);
      return;
    }
    std::fprintf(terminal_,
                 "\nbalance: the tournament at level %d with seed %llu failed: %s (%s)\n",
                 job.gamesWon + 1, static_cast<unsigned long long>(job.seed),
                 outcome.fault->c_str(), FolderOf(job).string().c_str());
    failures_.push_back({job, *outcome.fault});
  }

  // Held by reference, so the settings must outlive the Run.
  const BalanceSettings& settings_;
  const std::string skill_;
  // Must stay declared before work_, which is built from it in the constructor.
  const std::filesystem::path out_;
  const std::filesystem::path work_;
  std::FILE* terminal_;
  ProgressPrinter progress_;
  std::vector<TournamentRecord> records_;
  std::vector<FailedJob> failures_;
};

}  // namespace

int RunBalance(const BalanceSettings& settings, std::FILE* terminal) {
  return Run(settings, terminal).Play();
}

}  // namespace balance
