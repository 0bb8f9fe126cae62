/*
 * Plays seeded matches in forked child processes and turns their outcomes into text. The parent
 * keeps up to `jobs` children running; a child plays its match, leaves one tab-separated line in a
 * result file in its own folder and exits. The parent then waits for it, reads that line back and
 * prints the report's line. After the fork the two share no memory, so the file and the exit
 * status carry the outcome. Results are kept by match index, which lets printing follow match
 * order instead of finishing order.
 */
#include "app/BalanceReport.h"

#include "engine/core/Log.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

namespace app {
namespace {

namespace fs = std::filesystem;

// One match's facts as the child hands them to the parent: one line of fields in this order.
void WriteStats(std::ostream& out, const content::MatchStats& m) {
    // ReadStats takes these 15 fields apart by position, so a field added, dropped or moved here
    // must change there too. The names must hold no tab or line break, as those are the
    // separators.
    out << m.level << '\t' << m.scene << '\t' << m.map << '\t' << static_cast<int>(m.winner) << '\t' << m.seconds
        << '\t' << m.captains << '\t' << m.captainDeaths << '\t' << m.kills << '\t' << m.cards << '\t' << m.botSkills
        << '\t' << m.merges << '\t' << m.takeOvers << '\t' << m.peakSoldiers << '\t' << m.peakPlayerSoldiers << '\t'
        << m.peakMergeLevel << '\n';
}

// Gives nothing rather than a half-filled record: a missing or empty file, a wrong number of
// fields, an unknown winner or a number that does not parse ends in nullopt, and the match counts
// as not played.
std::optional<content::MatchStats> ReadStats(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    // Five leading fields and ten counts make 15. An empty name still counts, since two tabs in a
    // row give an empty field.
    if (fields.size() != 15) return std::nullopt;
    content::MatchStats m;
    try {
        m.level = std::stoi(fields[0]);
        m.scene = fields[1];
        m.map = fields[2];
        const int winner = std::stoi(fields[3]);
        if (winner < 0 || winner > 2) return std::nullopt;
        m.winner = static_cast<content::MatchStats::Winner>(winner);
        m.seconds = std::stod(fields[4]);
        // The pointers stand in the order WriteStats writes the counts: fields[5] goes to
        // captains, fields[14] to peakMergeLevel.
        int* counts[] = {&m.captains,  &m.captainDeaths, &m.kills,        &m.cards,
                         &m.botSkills, &m.merges,        &m.takeOvers,    &m.peakSoldiers,
                         &m.peakPlayerSoldiers, &m.peakMergeLevel};
        for (size_t i = 0; i < std::size(counts); ++i) *counts[i] = std::stoi(fields[5 + i]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return m;
}

// The child's whole life: one unattended match on a fresh store in `folder`, its log kept there.
[[noreturn]] void PlayOneMatch(const BalanceOptions& options, content::RunOptions run, std::uint32_t seed,
                               const fs::path& folder) {
    // The child shares the parent's terminal, so its console log goes off first and cannot mix
    // with the report's lines.
    engine::Log::SetConsoleEnabled(false);
    engine::Log::SetFile((folder / "match.log").string());
    run.headless = true;
    run.frames.reset();
    run.screenshot.clear();
    run.playLevels = 1;
    run.startLevel = options.level;
    run.seed = seed;
    run.dataDir = (folder / "data").string();
    const content::RunSummary summary = content::RunGame(run);
    int status = 1;
    // A result is written when the run recorded exactly one match and was not stopped; otherwise
    // the status stays 1 and the parent does not look for the file.
    if (summary.matches.size() == 1 && !summary.unattendedStopped) {
        std::ofstream out(folder / "result");
        WriteStats(out, summary.matches.front());
        status = out.good() ? 0 : 1;
    }
    // _exit skips the stdio flush of a normal exit, so it is done by hand. The result file was
    // already closed when `out` left its block.
    std::fflush(nullptr);
    // The parent's streams and static objects are its own to close.
    ::_exit(status);
}

// The 100.0 comes first so that the division is done in double: 1 of 40 gives 2.5, not 0.
double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

// Works on a copy, as sorting would otherwise reorder the caller's list. An even count gives the
// mean of the middle two: 1, 2, 3, 10 has mid = 2 and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

template <class Field>
double Mean(const std::vector<content::MatchStats>& matches, Field field) {
    if (matches.empty()) return 0;
    double sum = 0;
    for (const auto& m : matches) sum += field(m);
    return sum / static_cast<double>(matches.size());
}

// Text past 511 characters is cut off. The values go through C varargs, so their types must match
// the format and a std::string has to be passed as c_str().
std::string Format(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

std::string BalanceLine(int index, std::uint32_t seed, const content::MatchStats& m) {
    return Format(
        "match %d (seed %u): level %d '%s', map '%s', winner %s, %.1f s, captains %d, captain deaths %d, kills %d, "
        "skill cards %d, bot skills %d, merges %d, take-overs %d, peak soldiers %d, peak player soldiers %d, "
        "peak merge level %d",
        index, seed, m.level, m.scene.c_str(), m.map.c_str(), content::MatchStats::WinnerName(m.winner), m.seconds,
        m.captains, m.captainDeaths, m.kills, m.cards, m.botSkills, m.merges, m.takeOvers, m.peakSoldiers,
        m.peakPlayerSoldiers, m.peakMergeLevel);
}

// Shares are taken of the matches played; `failed` is printed beside them and enters no mean or
// share. Four played with three player wins and one unfinished give 75.0 %, 0.0 % and 25.0 %. With
// none played the figures are 0.
std::vector<std::string> BalanceTotals(const std::vector<content::MatchStats>& matches, int failed) {
    using Winner = content::MatchStats::Winner;
    const int n = static_cast<int>(matches.size());
    std::map<Winner, int> winners;
    int ended = 0, endedWithDeath = 0, withCard = 0, under5 = 0, peakSoldiers = 0, peakMerge = 0;
    std::vector<double> seconds;
    double longest = 0;
    for (const auto& m : matches) {
        ++winners[m.winner];
        seconds.push_back(m.seconds);
        longest = std::max(longest, m.seconds);
        const bool finished = m.winner != Winner::Unfinished;
        ended += finished;
        endedWithDeath += finished && m.captainDeaths > 0;
        withCard += m.cards > 0;
        // An unfinished match of 200 s is not counted here; it was cut short, not ended early by
        // the rules.
        under5 += finished && m.seconds < 300;
        peakSoldiers = std::max(peakSoldiers, m.peakSoldiers);
        peakMerge = std::max(peakMerge, m.peakMergeLevel);
    }
    std::vector<std::string> lines;
    lines.push_back(Format("total: %d matches played (%d could not be played): winner player %d (%.1f %%), bot %d "
                           "(%.1f %%), unfinished %d (%.1f %%)",
                           n, failed, winners[Winner::Player], Percent(winners[Winner::Player], n),
                           winners[Winner::Bot], Percent(winners[Winner::Bot], n), winners[Winner::Unfinished],
                           Percent(winners[Winner::Unfinished], n)));
    lines.push_back(Format("total: duration median %.1f s, mean %.1f s, max %.1f s; ended by the rules %d (%.1f %%), "
                           "of them before 5 minutes %d",
                           Median(seconds), Mean(matches, [](const auto& m) { return m.seconds; }), longest, ended,
                           Percent(ended, n), under5));
    lines.push_back(Format("total: captain deaths mean %.2f, ended matches with a captain death %d of %d; player's "
                           "kills mean %.2f",
                           Mean(matches, [](const auto& m) { return m.captainDeaths; }), endedWithDeath, ended,
                           Mean(matches, [](const auto& m) { return m.kills; })));
    lines.push_back(Format("total: skill cards taken in %d of %d matches (%.1f %%), mean %.2f; bot skills mean %.2f",
                           withCard, n, Percent(withCard, n), Mean(matches, [](const auto& m) { return m.cards; }),
                           Mean(matches, [](const auto& m) { return m.botSkills; })));
    lines.push_back(Format("total: player's merges mean %.1f, take-overs mean %.1f; peak soldiers mean %.0f, max %d; "
                           "peak merge level max %d",
                           Mean(matches, [](const auto& m) { return m.merges; }),
                           Mean(matches, [](const auto& m) { return m.takeOvers; }),
                           Mean(matches, [](const auto& m) { return m.peakSoldiers; }), peakSoldiers, peakMerge));
    return lines;
}

int RunBalanceReport(const BalanceOptions& options, const content::RunOptions& base, std::ostream& out) {
    std::error_code ec;
    // mkdtemp replaces the six X's in place, so `pattern` holds the real folder's name afterwards.
    // If the temp folder cannot be found, `ec` is set and the call is skipped.
    std::string pattern = (fs::temp_directory_path(ec) / "crowdbattle-balance-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        out << "balance: cannot make a working folder under " << fs::temp_directory_path(ec) << "\n";
        return 1;
    }
    const fs::path root = pattern;
    // hardware_concurrency may return 0 when the count is unknown, and a limit of 0 would start no
    // child, hence at least 1.
    const int jobs = options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    out << "balance: level " << options.level << ", " << options.matches << " matches, seeds " << options.seed << " to "
        << options.seed + static_cast<std::uint32_t>(options.matches - 1) << ", " << jobs << " at once\n"
        << std::flush;

    // An empty result may mean a match still running or one that failed; `done` tells the two
    // apart.
    std::vector<std::optional<content::MatchStats>> results(static_cast<size_t>(options.matches));
    std::vector<bool> done(results.size(), false);
    std::map<pid_t, int> running;
    int next = 0, printed = 0, failed = 0;
    auto seedOf = [&](int i) { return options.seed + static_cast<std::uint32_t>(i); };
    auto folderOf = [&](int i) { return root / ("match-" + std::to_string(i + 1)); };
    while (printed < options.matches) {
        while (next < options.matches && static_cast<int>(running.size()) < jobs) {
            fs::create_directories(folderOf(next), ec);
            // Text still buffered at the fork would be copied into the child, whose own flush
            // could print it a second time.
            out.flush();
            const pid_t child = ::fork();
            if (child == 0) PlayOneMatch(options, base, seedOf(next), folderOf(next));
            if (child < 0) {
                // A match whose fork failed is done at once without a result, so printing does not
                // wait for a child that does not exist.
                done[static_cast<size_t>(next)] = true;
            } else {
                running.emplace(child, next);
            }
            ++next;
        }
        if (!running.empty()) {
            int status = 0;
            const pid_t ended = ::waitpid(-1, &status, 0);
            if (ended < 0) break;
            const auto it = running.find(ended);
            if (it == running.end()) continue;
            const int i = it->second;
            running.erase(it);
            // A child killed by a signal fails WIFEXITED, so its result stays empty even if it had
            // begun the file.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) results[static_cast<size_t>(i)] = ReadStats(folderOf(i) / "result");
            done[static_cast<size_t>(i)] = true;
        }
        // In match order, so that a report reads the same however the matches were spread.
        while (printed < options.matches && done[static_cast<size_t>(printed)]) {
            // With matches 2 and 3 done but 1 still running nothing is printed; once 1 ends, the
            // three come out in one pass.
            const auto& result = results[static_cast<size_t>(printed)];
            if (result) {
                out << BalanceLine(printed + 1, seedOf(printed), *result) << "\n";
                fs::remove_all(folderOf(printed), ec);
            } else {
                ++failed;
                out << "match " << printed + 1 << " (seed " << seedOf(printed) << "): not played; its log is in "
                    << (folderOf(printed) / "match.log").string() << "\n";
            }
            out.flush();
            ++printed;
        }
    }
    std::vector<content::MatchStats> played;
    for (const auto& result : results)
        if (result) played.push_back(*result);
    for (const std::string& line : BalanceTotals(played, failed)) out << line << "\n";
    // After a failure the root stays, because the log paths printed above point into it. Passing
    // `ec` keeps a failed clean-up from throwing.
    if (failed == 0) fs::remove_all(root, ec);
    return failed == 0 ? 0 : 1;
}

}  // namespace app
