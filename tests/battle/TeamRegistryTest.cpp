/*
 * Covers the per-team lists of attackable units and the queries that shooters run on them. Units
 * register under their team as frames are stepped, leave the list on removal or a change of team,
 * and announce it through an event shared by all units. A query takes the asking team, an eye and
 * a range, and returns the enemies sorted from straight ahead to behind. The last tests turn to
 * the colour table, aim points and the way a captain's pack takes hits for it.
 */
#include "BattleTestWorld.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using game::Attackable;

std::vector<Attackable*> Deaths(std::vector<Attackable*>& log) { return log; }

TEST(TeamRegistryTest, RemoveRaisesOnDeathEvenWhenNotRegistered) {
    BattleWorld world;
    game::BotController* bot = world.Captain(1, {0, 0, 0});
    world.engine.StepFrame();
    Attackable* unit = bot->Attackable();
    ASSERT_TRUE(unit);
    std::vector<Attackable*> deaths;
    // The event belongs to the class and not to one unit, so the log shows which unit was
    // announced.
    Attackable::OnDeath().Subscribe([&](Attackable* a) { deaths.push_back(a); });
    ASSERT_FALSE(unit->isRemoved());
    unit->Remove();
    // By now the unit is gone from its list, yet the call has to raise the event again, which
    // gives two entries.
    unit->Remove();
    EXPECT_EQ(Deaths(deaths), (std::vector<Attackable*>{unit, unit}));
    EXPECT_TRUE(unit->isRemoved());
    // The list itself outlives its last member: TeamOf still returns it, only empty.
    EXPECT_TRUE(Attackable::TeamOf(1)->empty());
}

TEST(TeamRegistryTest, ATowerTurningNeutralLeavesItsTeamAndBecomesEveryonesTarget) {
    BattleWorld world;
    game::Building* tower = world.Tower({0, 0, 5}, 1, 100);
    world.engine.StepFrame();
    Attackable* unit = tower->Attackable();
    engine::Transform* shooterAtOrigin = engine::GameObject::Create("Eye")->transform();
    EXPECT_TRUE(world.Captain(2, {20, 0, 0}));  // registers team 2's list
    // The first argument is the team that asks, and its own units are left out. The captain of
    // team 2 is 20 units away, beyond the range of 10.
    EXPECT_TRUE(Attackable::GetAttackables(1, shooterAtOrigin, 10).empty());
    int deaths = 0;
    // Counts this tower only, because other units raise the same event.
    Attackable::OnDeath().Subscribe([&](Attackable* a) { deaths += a == unit; });
    // Changing sides counts as a death for the old team, so whoever was aiming at the tower hears
    // of it, and the tower is then listed under -1.
    tower->SetTeam(-1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(unit->team, -1);
    ASSERT_TRUE(Attackable::TeamOf(-1));
    // Exactly one entry: a double registration would return the tower twice from each query.
    EXPECT_EQ(std::count(Attackable::TeamOf(-1)->begin(), Attackable::TeamOf(-1)->end(), engine::Ref<Attackable>(unit)), 1);
    // Its former owners may now attack it just like a team that never held it.
    EXPECT_EQ(Attackable::GetAttackables(1, shooterAtOrigin, 10), std::vector<Attackable*>{unit});
    EXPECT_EQ(Attackable::GetAttackables(0, shooterAtOrigin, 10), std::vector<Attackable*>{unit});
}

TEST(TeamRegistryTest, QueriesPutWalkingSoldiersLastOnlyWithoutCaptainsOrTowersAndNeverNeutralSoldiers) {
    BattleWorld world;
    // At 40 units this captain is out of range, so the query finds soldiers alone, the case in
    // which walkers are allowed in.
    game::BotController* enemy = world.Captain(1, {40, 0, 0});
    game::SoldierController* packed = world.Soldier(enemy, {0, 0, 6});
    game::SoldierController* walkerFar = world.Soldier(enemy, {0.5f, 0, 3});
    game::SoldierController* walkerNear = world.Soldier(enemy, {3, 0, 0.5f});
    world.LooseSoldier(-1, {0, 0, 2});
    world.engine.StepFrame();
    // The inputs are switched off before the pack flags are set by hand, so the query sees these
    // values.
    for (auto* s : {packed, walkerFar, walkerNear}) s->crowdInputs()->set_enabled(false);
    packed->crowdInputs()->isInPack = true;
    walkerFar->crowdInputs()->isInPack = false;
    walkerNear->crowdInputs()->isInPack = false;
    // Seen from here `packed` is at 0 degrees, walkerFar at about 9 and walkerNear at about 80.
    // Walking that order from the back adds walkerNear first, then walkerFar. The names speak of
    // the angle's effect poorly: both walkers are about 3 units away.
    engine::Transform* eye = engine::GameObject::Create("Eye")->transform();  // looks along +z
    // Front first: walkerFar (almost ahead) sorts before walkerNear (to the side); the walk from
    // the back appends walkers in reverse.
    EXPECT_EQ(Attackable::GetAttackables(0, eye, 10),
              (std::vector<Attackable*>{packed->Attackable(), walkerNear->Attackable(), walkerFar->Attackable()}));
    // About 4.2 units from the eye, so a tower is now in range and both walkers drop out, leaving
    // two units.
    game::Building* tower = world.Tower({-3, 0, 3}, 1, 100);
    world.engine.StepFrame();
    const auto withTower = Attackable::GetAttackables(0, eye, 10);
    EXPECT_EQ(withTower.size(), 2u);
    EXPECT_NE(std::find(withTower.begin(), withTower.end(), tower->Attackable()), withTower.end());
    EXPECT_NE(std::find(withTower.begin(), withTower.end(), packed->Attackable()), withTower.end());
}

TEST(TeamRegistryTest, UnitsSwitchedOffOrBackOnMidFrameShowInTheNextQueryAtOnce) {
    BattleWorld world;
    game::BotController* near = world.Captain(1, {0, 0, 3});
    world.engine.StepFrame();
    engine::Transform* eye = engine::GameObject::Create("Eye")->transform();
    auto* holder = engine::GameObject::Create("Holder");
    // Under a parent the captain can be switched off without touching its own active flag, which a
    // check of that flag alone would miss.
    near->transform()->SetParent(holder->transform());
    ASSERT_EQ(Attackable::GetAttackables(0, eye, 10), std::vector<Attackable*>{near->Attackable()});
    // No frame is stepped between the switch and the query, so the query has to look at the
    // present state and not at a list refreshed once a frame.
    holder->SetActive(false);
    EXPECT_TRUE(Attackable::GetAttackables(0, eye, 10).empty()) << "a parent switched off takes it out at once";
    holder->SetActive(true);
    EXPECT_EQ(Attackable::GetAttackables(0, eye, 10), std::vector<Attackable*>{near->Attackable()})
        << "and back on, it is back at once";
    game::BotController* late = world.Captain(2, {0, 0, 5});
    world.engine.StepFrame();
    near->gameObject()->SetActive(false);
    EXPECT_EQ(Attackable::GetAttackables(0, eye, 10), std::vector<Attackable*>{late->Attackable()});
}

TEST(TeamRegistryTest, AUnitOnTheShootersPositionSortsWithoutNaN) {
    BattleWorld world;
    // `b` lies straight ahead and `c` straight behind, at 180 degrees. Normalising the zero offset
    // of `a` could give NaN, which compares false with everything and would leave the sort without
    // a valid order.
    game::BotController* a = world.Captain(1, {0, 0, 0});
    game::BotController* b = world.Captain(2, {0, 0, 3});
    game::BotController* c = world.Captain(3, {0, 0, -3});
    world.engine.StepFrame();
    engine::Transform* eye = engine::GameObject::Create("Eye")->transform();
    // `a` stands on the eye: it has no direction and counts as straight ahead, never as NaN.
    EXPECT_EQ(Attackable::GetAttackables(4, eye, 10),
              (std::vector<Attackable*>{a->Attackable(), b->Attackable(), c->Attackable()}));
}

TEST(TeamRegistryTest, ColoursAndAimCentres) {
    BattleWorld world;
    const game::ColorData& table = *world.data->colorData;
    EXPECT_EQ(table.GetColor(-1), table.neutral);
    // Once a variation is named, a neutral team, an unknown variation or a team past the table
    // yields fully transparent black instead of an error.
    EXPECT_EQ(table.GetColor(-1, "Building"), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(table.GetColor(2, "No such variation"), engine::Color(0, 0, 0, 0));
    // Valid teams run from 0 to size - 1, so the size itself is the first one out of range.
    EXPECT_EQ(table.GetColor(static_cast<int>(table.hues.size()), "Building"), engine::Color(0, 0, 0, 0));
    const engine::Color shifted = table.GetColor(1, "Building");
    EXPECT_FLOAT_EQ(shifted.a, table.variations.at("Building").alpha);
    EXPECT_LT(game::TavikExtensions::GetSaturation(shifted), game::TavikExtensions::GetSaturation(table.GetColor(1)));

    auto* unit = engine::GameObject::Create("Aim")->AddComponent<Attackable>();
    unit->transform()->set_position({3, 4, 5});
    unit->aimCenter = Attackable::AimCenter::Custom;
    // Custom with no centre assigned gives the origin, not the unit's position; the unit stands at
    // (3, 4, 5) to keep the two apart.
    EXPECT_EQ(unit->GetCenter(), engine::Vector3::zero());
    unit->aimCenter = Attackable::AimCenter::Position;
    EXPECT_EQ(unit->GetCenter(), engine::Vector3(3, 4, 5));
}

TEST(TeamRegistryTest, AShieldedCaptainPassesTheHitToItsFirstPackSoldier) {
    BattleWorld world;
    game::BotController* captain = world.Captain(1, {0, 0, 0});
    game::BotController* shooter = world.Captain(2, {0, 0, 30});  // out of range: no shots of its own
    std::vector<game::SoldierController*> pack;
    // The three stand at x = -1, 0 and 1, just behind the captain.
    for (int i = 0; i < 3; ++i) pack.push_back(world.Soldier(captain, {static_cast<float>(i) - 1, 0, -1.5f}));
    world.engine.StepFrame();
    world.Pack(captain);
    pack[0]->crowdInputs()->set_enabled(false);
    pack[0]->crowdInputs()->isInPack = true;
    int captainHits = 0;
    captain->Attackable()->OnAttacked.Subscribe([&](float, game::CharacterController*, engine::Vector3) { ++captainHits; });
    float soldierDamage = 0;
    // Starts away from zero, so the zero found later must have come with the hit.
    engine::Vector3 soldierPoint{9, 9, 9};
    pack[0]->Attackable()->OnAttacked.Subscribe([&](float d, game::CharacterController*, engine::Vector3 p) {
        soldierDamage = d;
        soldierPoint = p;
    });
    // Half a point leaves a soldier of health 1 alive to carry its mark. The damage is passed on
    // unchanged, but the hit point (1, 1, 1) is replaced by zero.
    captain->Attackable()->Attack(0.5f, shooter, {1, 1, 1});
    EXPECT_EQ(captainHits, 0);
    EXPECT_FLOAT_EQ(soldierDamage, 0.5f);
    EXPECT_EQ(soldierPoint, engine::Vector3::zero());
    EXPECT_TRUE(pack[0]->Attackable()->HasAttackers());
    EXPECT_TRUE(captain->Attackable()->HasAttackers()) << "a hit pack soldier marks its captain as attacked";
    // The marks expire in real time: 1.5 s for the soldier, 3 s for the captain.
    world.engine.StepSeconds(2);
    EXPECT_FALSE(pack[0]->Attackable()->HasAttackers());
    EXPECT_TRUE(captain->Attackable()->HasAttackers());
    // 2 + 1.2 = 3.2 s since the hit, just past the captain's 3 s; the first stop at 2 s lay
    // between the two limits.
    world.engine.StepSeconds(1.2f);
    EXPECT_FALSE(captain->Attackable()->HasAttackers());
}

}  // namespace
}  // namespace battletest
