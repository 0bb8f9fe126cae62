#pragma once

#include <string>

namespace content {

// What one unattended match came to, for the match line and the balance report.
struct MatchStats {
    enum class Winner { Player, Bot, Unfinished };
    int level = 0;
    std::string scene;
    std::string map;
    Winner winner = Winner::Unfinished;
    double seconds = 0;       // game time from the start to the result
    int captains = 0;         // the most captains alive at once
    int captainDeaths = 0;    // every captain's, the player's included
    int kills = 0;            // captains killed by the player's captain or its soldiers
    int cards = 0;            // skill cards the player took
    int botSkills = 0;        // skills the bots took
    int merges = 0;           // the player's
    int takeOvers = 0;        // the player's
    int peakSoldiers = 0;     // all teams' soldiers alive at once
    int peakPlayerSoldiers = 0;
    int peakMergeLevel = 0;   // of any captain

    static const char* WinnerName(Winner winner);
};

}  // namespace content
