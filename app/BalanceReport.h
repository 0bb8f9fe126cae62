#pragma once

#include "content/GameRun.h"
#include "content/MatchStats.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Many seeded matches of one level, played headless and unattended, to see how a level plays.
struct BalanceOptions {
    int level = 1;
    int matches = 40;
    // Match i plays with seed + i on a fresh store, so it replays alone, whatever else runs.
    std::uint32_t seed = 1;
    // Matches played at once, each in a process of its own; 0: one per core.
    int jobs = 0;
};

// One match's line: its number, seed and facts.
std::string BalanceLine(int index, std::uint32_t seed, const content::MatchStats& match);
// The totals over the matches played (unplayed ones are left out and counted).
std::vector<std::string> BalanceTotals(const std::vector<content::MatchStats>& matches, int failed);

// Plays the matches, `base` giving the rest of each run (map file, match cap), and prints one
// line a match, in match order, then the totals. Returns the exit status: 1 when a match could
// not be played.
int RunBalanceReport(const BalanceOptions& options, const content::RunOptions& base, std::ostream& out);

}  // namespace app
