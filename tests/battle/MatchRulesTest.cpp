/*
 * Checks how a match is won, lost and carried on through respawns. Tests build a BattleWorld and
 * usually a Match, which adds a recorder of ad requests, the player and some bots, then kill
 * captains and step time. Results are read from the level state, the game instance and the saved
 * win history, where the newest result stands last. Respawn tests also need a Respawner and a
 * tower of team -1 in the scene, and they look captains up again by team, because a returning
 * captain is a new object.
 */
#include "BattleTestWorld.h"

#include "battle/match/Respawner.h"
#include "ui/meta/TavikAdsManager.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using engine::PlayerPrefs;

std::string Wins() { return PlayerPrefs::GetString(game::GameManager::WinsSequenceKey); }

// The ad pacer as the match rules see it: every request the rules make, before any pacing.
class RecordingAds : public game::TavikAdsManager {
public:
    // Only notes the placement and does not call the base class, so no pacing can hide a request
    // from the tests.
    void ShowFS(const std::string& placement) override { _requests.push_back(placement); }
    const std::vector<std::string>& requests() const { return _requests; }

private:
    std::vector<std::string> _requests;
};

struct Match {
    // Bots take teams 1 and up, far from the player and from each other, so that deaths come from
    // the test and not from stray fights. The closing frame starts them all; before it they are
    // not yet in the match.
    explicit Match(BattleWorld& world, int bots = 2) {
        ads = engine::GameObject::Create("Ads")->AddComponent<RecordingAds>();
        player = world.Player({0, 0, -60});
        for (int i = 0; i < bots; ++i) this->bots.push_back(world.Captain(i + 1, {60.0f * static_cast<float>(i + 1), 0, 60}));
        world.engine.StepFrame();
    }
    // The whole cascade, whatever shields the captain.
    static void Kill(game::CaptainController* captain) { captain->Death(); }
    RecordingAds* ads = nullptr;
    game::PlayerController* player = nullptr;
    // These pointers name the first captains only. After a death and respawn use LiveCaptain, as
    // the object here may be destroyed.
    std::vector<game::BotController*> bots;
};

// The result is there without stepping a frame. The history already has its full length after one
// match, as missing results are filled with zeros.
TEST(MatchRulesTest, ThePlayersDeathWithoutRespawnLosesAtOnce) {
    BattleWorld world;
    Match match(world);
    Match::Kill(match.player);
    EXPECT_FALSE(world.data->gameInstance->isLevelWon);
    EXPECT_EQ(world.data->levelState->value(), game::LevelState::Finished);
    EXPECT_EQ(Wins().back(), '0');
    EXPECT_EQ(Wins().size(), static_cast<size_t>(world.data->winRateSample));
    EXPECT_TRUE(match.ads->requests().empty());
}

// The ad request and the pending win come at once with the last death, the win itself later. With
// the clock stopped, 2.9 seconds must not be enough and 3.1 must be.
TEST(MatchRulesTest, TheLastBotsDeathWinsThreeRealSecondsLater) {
    BattleWorld world;
    Match match(world);
    Match::Kill(match.bots[0]);
    EXPECT_FALSE(world.manager()->IsWinPending()) << "one bot still stands";
    Match::Kill(match.bots[1]);
    EXPECT_EQ(match.ads->requests(), std::vector<std::string>{"LevelEnd"});
    EXPECT_TRUE(world.manager()->IsWinPending());
    // Real time: a stopped game clock does not hold the win back.
    engine::Time::set_timeScale(0);
    world.engine.StepSeconds(2.9f);
    EXPECT_NE(world.data->levelState->value(), game::LevelState::Finished);
    world.engine.StepSeconds(0.2f);
    // The time scale is set through a static call, so it is put back for whatever runs next.
    engine::Time::set_timeScale(1);
    EXPECT_TRUE(world.data->gameInstance->isLevelWon);
    EXPECT_EQ(Wins().back(), '1');
}

// Three ways to call the win off: the player dies, the level is retried, or a level loaded event
// arrives. Waiting 4 seconds passes the 3 second mark, so a countdown still running would show up
// as a win in the history.
TEST(MatchRulesTest, APendingWinIsCancelledByThePlayersDeathOrARetry) {
    for (int way = 0; way < 3; ++way) {
        BattleWorld world;
        Match match(world, 1);
        Match::Kill(match.bots[0]);
        ASSERT_TRUE(world.manager()->IsWinPending());
        if (way == 0) Match::Kill(match.player);
        if (way == 1) world.manager()->RetryLevel();
        if (way == 2) world.data->onLevelLoaded->Dispatch();
        world.engine.StepSeconds(4);
        EXPECT_FALSE(world.data->gameInstance->isLevelWon) << way;
        EXPECT_EQ(Wins().find('1'), std::string::npos) << way;
    }
}

TEST(MatchRulesTest, ABotLeftStandingIsNoWinForADeadPlayer) {
    BattleWorld world;
    Match match(world);
    // The player will come back: its death neither fails the level nor lets a bot win.
    match.player->procAbility->SetValue("respawn", 1);
    Match::Kill(match.player);
    EXPECT_NE(world.data->levelState->value(), game::LevelState::Finished);
    Match::Kill(match.bots[0]);
    // One bot is left and the player is down but due back. Counting captains alone would call this
    // a win.
    EXPECT_FALSE(world.manager()->IsWinPending());
    EXPECT_TRUE(match.ads->requests().empty());
}

// Answers false for a missing captain or one without skills, so a false alone does not prove that
// the captain exists. The callers check that first.
bool Offers(const game::CaptainController* captain, const std::string& key) {
    const game::ProcAbility* skills = captain ? captain->procAbility.Get() : nullptr;
    for (int i = 0; skills && i < skills->SkillsOnOffer(); ++i)
        if (skills->GetSkill(i)->key == key) return true;
    return false;
}

// Only the player is left after this death, too few for an ordinary bot respawn, so it is the
// skill that brings the bot back and holds off the win.
TEST(MatchRulesTest, ABotWithTheRespawnSkillKeepsTheMatchGoing) {
    BattleWorld world;
    auto* respawner = engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();
    Match match(world, 1);
    world.Tower({0, 0, 40}, -1, 100);
    world.engine.StepFrame();
    match.bots[0]->procAbility->SetValue("respawn", 1);
    // An id, not the address: the allocator may hand the destroyed captain's address out again.
    const int destroyedId = match.bots[0]->GetInstanceID();
    Match::Kill(match.bots[0]);
    EXPECT_FALSE(world.manager()->IsWinPending());
    // Half a second beyond the delay leaves room for the frames in which the new captain wakes.
    world.engine.StepSeconds(world.data->respawnDelay + 0.5f);
    game::CaptainController* back = game::CaptainController::LiveCaptain(1);
    ASSERT_TRUE(back);
    EXPECT_NE(back->GetInstanceID(), destroyedId);
    EXPECT_FALSE(back->isDead);
    // Its second life is spent for the match: its merges never offer it again.
    EXPECT_FALSE(Offers(back, "respawn"));
    (void)respawner;
}

// The second life is one more life, not one more for every life: the captain that comes back is
// not offered it again.
TEST(MatchRulesTest, ThePlayerBackFromItsSecondLifeIsNotOfferedItAgain) {
    BattleWorld world;
    auto* respawner = engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();
    Match match(world);
    world.Tower({0, 0, 40}, -1, 100);
    world.engine.StepFrame();
    // The skill must be on offer in the first life, or its absence in the second would prove
    // nothing.
    ASSERT_TRUE(Offers(match.player, "respawn"));
    match.player->procAbility->SetValue("respawn", 1);
    Match::Kill(match.player);
    world.engine.StepSeconds(world.data->respawnDelay + 0.5f);
    game::CaptainController* back = game::CaptainController::LiveCaptain(0);
    ASSERT_TRUE(back && !back->isDead);
    EXPECT_FALSE(Offers(back, "respawn"));
    // Guards against passing the check above with an empty offer.
    EXPECT_TRUE(Offers(back, "damage")) << "the other skills are all on offer";
    (void)respawner;
}

// Only 0 and 1 count as results: "01x1" reads as 011 and is filled with zeros at the front. Of 19
// stored results the last 15 stay, 14 wins and a loss, so the rate is 14/15. The rate is always
// taken over the full sample, so "0101" gives 2/15 and not 2/4.
TEST(MatchRulesTest, TheHistoryReadsOnlyResultsAndKeepsTheLastSample) {
    struct Case {
        std::string stored;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"0101", "000000000000101"},
        {"01x1\n", "000000000000011"},
        {"1111111111111111110", "111111111111110"},
        {"", "000000000000000"},
    };
    for (const Case& c : cases) {
        BattleWorld world;
        // The manager has already started, so the history is stored first and then read again by
        // hand.
        PlayerPrefs::SetString(game::GameManager::WinsSequenceKey, c.stored);
        world.manager()->InitWinRate();
        std::string kept;
        for (int w : world.manager()->wins) kept.push_back(static_cast<char>('0' + w));
        EXPECT_EQ(kept, c.kept) << c.stored;
        double ones = 0;
        for (char k : c.kept) ones += k == '1';
        EXPECT_DOUBLE_EQ(world.data->gameInstance->winRate, ones / 15) << c.stored;
    }
}

// A budget of -1 is the early levels': no bot comes back.
TEST(MatchRulesTest, ABudgetBelowZeroRespawnsNoBot) {
    BattleWorld world;
    // The budget allows one respawn more than its number, so -1 gives none while 0 would still
    // give one.
    world.data->maxRespawnCount = -1;
    world.data->playerCount = 5;
    world.data->spawnCount = 0;
    auto* respawner = engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();
    Match match(world, 4);
    world.Tower({0, 0, 40}, -1, 100);
    world.engine.StepFrame();
    int respawned = 0;
    game::CaptainController::OnCaptainSpawn().Subscribe([&](game::CaptainController*) { ++respawned; });
    Match::Kill(match.bots[0]);
    // Waits past delay.y, the upper end of the respawner's delay, so that a respawn would have
    // come by now.
    world.engine.StepSeconds(respawner->delay.y + 0.5f);
    EXPECT_EQ(respawned, 0);
}

// With a budget of 3, the first four of the five deaths bring a bot back and the fifth does not.
// Each death is waited out before the next, so respawns do not overlap.
TEST(MatchRulesTest, BotRespawnsStayWithinTheBudgetAndSwapHuesInMemoryOnly) {
    BattleWorld world;
    world.data->maxRespawnCount = 3;
    world.data->playerCount = 5;
    world.data->spawnCount = 0;
    auto* respawner = engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();
    Match match(world, 4);
    for (int i = 0; i < 3; ++i) world.Tower({-40.0f + 20 * static_cast<float>(i), 0, 40}, -1, 100);
    world.engine.StepFrame();
    // A copy, not a reference, so that a write to the authored table could be noticed at the end.
    const std::vector<engine::Color> authored = world.data->colorData->hues;
    int respawned = 0;
    // Later swaps may put hues back, depending on the draws: each respawn is checked as it comes.
    bool swapped = false;
    game::CaptainController::OnCaptainSpawn().Subscribe([&](game::CaptainController*) {
        ++respawned;
        // Stays true once one respawn has shown changed hues, even if a later swap restores them.
        swapped = swapped || world.data->colorData->runtimeHues() != authored;
    });
    for (int death = 0; death < 5; ++death) {
        game::CaptainController* victim = nullptr;
        // Takes the live bot with the lowest team, as a respawned captain cannot be reached
        // through the Match.
        for (int team = 1; team <= 4 && !victim; ++team) victim = game::CaptainController::LiveCaptain(team);
        ASSERT_TRUE(victim);
        Match::Kill(victim);
        world.engine.StepSeconds(respawner->delay.y + 0.5f);
    }
    EXPECT_EQ(respawned, 4) << "the budget allows maxRespawnCount + 1 respawns";
    EXPECT_EQ(world.data->colorData->hues, authored) << "the authored table is never written";
    EXPECT_TRUE(swapped);
}

// Of three captains two are left after the death, which is not more than two, so team 1 stays
// empty even after 6 seconds.
TEST(MatchRulesTest, ARespawnNeedsMoreThanTwoCaptainsStanding) {
    BattleWorld world;
    engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();
    Match match(world, 2);
    world.Tower({0, 0, 40}, -1, 100);
    world.engine.StepFrame();
    Match::Kill(match.bots[0]);
    world.engine.StepSeconds(6);
    EXPECT_FALSE(game::CaptainController::LiveCaptain(1));
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// The counters belong to the match, not to the captain: the new player object must start up
// without clearing them. It must also take over the player slot in the game data, or other code
// would go on using the destroyed one.
TEST(MatchRulesTest, ARespawnedPlayerKeepsTheMatchCounters) {
    BattleWorld world;
    engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();
    game::PlayerController* player = world.Player({0, 0, -60});
    world.Captain(1, {60, 0, 60});
    world.Tower({0, 0, 40}, -1, 100);
    world.engine.StepFrame();
    world.data->frags->set_value(2);
    world.data->takeOver->set_value(1);
    player->procAbility->SetValue("respawn", 1);
    const int destroyedId = player->GetInstanceID();
    player->Death();
    EXPECT_NE(world.data->levelState->value(), game::LevelState::Finished);
    world.engine.StepSeconds(world.data->respawnDelay + 0.5f);
    // The cast gives null if the returning captain is not a player's, so the next check covers
    // both its presence and its kind.
    auto* back = dynamic_cast<game::PlayerController*>(game::CaptainController::LiveCaptain(0));
    ASSERT_TRUE(back);
    EXPECT_NE(back->GetInstanceID(), destroyedId);
    EXPECT_EQ(world.data->player.Get(), back);
    EXPECT_EQ(world.Counter(world.data->frags), 2);
    EXPECT_EQ(world.Counter(world.data->takeOver), 1);
    // Its skill was spent: the next death ends the match.
    back->Death();
    EXPECT_EQ(world.data->levelState->value(), game::LevelState::Finished);
}

}  // namespace
}  // namespace battletest
