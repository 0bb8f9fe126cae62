/*
 * Steers a captain by scoring its AIBehavior children and walking toward the winner's target.
 * NextRoutine spreads the scoring over physics steps and then stores the target, stop distances
 * and current behaviour together. SetTarget turns the target into a path, and OnFrame ticks the
 * behaviour, follows the path and writes a smoothed direction into the input record. OnPhysicsStep
 * adds up how far the body strays from its predicted course in `stuck`, which feeds
 * AIUnstuckBehavior and switches off avoidance. New evaluations go through Next, which ignores
 * requests while one is running. The personality weights read by the behaviours are set in
 * OnCreate and drift once the level starts.
 */
#include "battle/ai/BotInputs.h"

#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"

#include "characters/inputs/BaseInputsData.h"
#include "core/GameData.h"
#include "core/LevelList.h"
#include "core/LevelState.h"
#include "core/TavikLevelState.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikSceneReference.h"
#include "core/TavikString.h"
#include "debug/TavikDebug.h"
#include "util/TavikCoroutiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <regex>
#include <typeinfo>

namespace game {

using engine::Vector3;

namespace {

constexpr float kSampleRadius = 10;
// Shorter vectors count as having no direction, which keeps NormalisedOrZero from dividing by
// almost nothing.
constexpr float kTiny = 1e-5f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

Vector3 NormalisedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > kTiny ? v / length : Vector3::zero();
}

std::string VectorText(Vector3 v) {
    char text[96];
    // snprintf cuts the text to the buffer, so huge coordinates are shortened instead of
    // overrunning it.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// The behaviour's class name, without its namespace.
std::string BehaviorName(const AIBehavior& behavior) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free below, once the text has
    // been copied; freeing null is harmless. If demangling fails the raw type name is used. For
    // "game::AIExplore" the last "::" is at index 4, so six characters go and "AIExplore" remains.
    char* demangled = abi::__cxa_demangle(typeid(behavior).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(behavior).name();
    std::free(demangled);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// An unset variable reads as 0, here and in IntOf, so the rules in SetPersonality work with zeros
// rather than failing.
float FloatOf(const engine::Ref<TavikFloat>& variable) {
    return variable ? TavikFloat::ValueOf(variable) : 0.0f;
}
int IntOf(const engine::Ref<TavikInt>& variable) {
    return variable ? TavikInt::ValueOf(variable) : 0;
}

}  // namespace

// A copy has the settings and personality; its evaluation and path are its own.
BotInputs::BotInputs(const BotInputs& other)
    : BaseInputs(other),
      tryCatch(other.tryCatch),
      randomizePoints(other.randomizePoints),
      movementSmoothness(other.movementSmoothness),
      randomizePersonality(other.randomizePersonality),
      interactWithTowers(other.interactWithTowers),
      interactWithCaptain(other.interactWithCaptain),
      interactWithStronger(other.interactWithStronger),
      interactWithBots(other.interactWithBots),
      interactWithPlayers(other.interactWithPlayers),
      defendTower(other.defendTower),
      defendCrowd(other.defendCrowd),
      investCaptain(other.investCaptain),
      investTower(other.investTower),
      investCaptainSparsely(other.investCaptainSparsely),
      debugBehaviors(other.debugBehaviors),
      avoidStronger(other.avoidStronger) {}

BotInputs::~BotInputs() = default;

CaptainController* BotInputs::captainController() const {
    return dynamic_cast<CaptainController*>(characterController());
}

// Falls back to this object's own position while there is no character to ask.
Vector3 BotInputs::BotPosition() const {
    const CharacterController* captain = characterController();
    return captain ? captain->transform()->position() : transform()->position();
}

void BotInputs::OnCreate() {
    BaseInputs::OnCreate();
    // Has to come before OnLevelStart can run; otherwise the fresh draws would overwrite values
    // that are already drifting.
    SetPersonality();
    game::GameData* data = gameData();
    if (!data) return;
    if (data->onLevelStart) data->onLevelStart->BindListener(TavikAction(this, &BotInputs::OnLevelStart));
    // A bot made once its level is under way (the first level starts before its towers wake, and
    // respawns come later) would never see the level start: its drifts start now.
    if (data->levelState && data->levelState->value() == LevelState::Ongoing) OnLevelStart();
}

// Undoes the bindings of OnCreate and OnFirstFrame, each with an action built from the same object
// and method. A listener added there needs its counterpart here.
void BotInputs::OnDestroyed() {
    game::GameData* data = gameData();
    if (!data) return;
    if (data->onLevelStart) data->onLevelStart->UnbindListener(TavikAction(this, &BotInputs::OnLevelStart));
    if (data->isLevelGenerated) data->isLevelGenerated->UnbindListener(TavikAction(this, &BotInputs::OnWatchedChange));
    if (data->gameState) data->gameState->UnbindListener(TavikAction(this, &BotInputs::OnWatchedChange));
}

// The personality drifts over the match: toward players and the stronger, away from towers.
void BotInputs::OnLevelStart() {
    game::GameData* data = gameData();
    // The end values are fixed, so the direction depends on the start: interactWithPlayers climbs
    // from 0 to 2 on an easy bot but falls from 3 to 2 on some hard ones. While it runs, the drift
    // also writes over the interactWithStronger that AIUnstuckBehavior sets.
    const float duration = data ? FloatOf(data->targetMaxLevelDuration) : 0.0f;
    engine::Tweens::ToProperty(
        this, [](BotInputs& b) { return b.interactWithPlayers; },
        [](BotInputs& b, float v) { b.interactWithPlayers = v; }, 2.0f, duration);
    engine::Tweens::ToProperty(
        this, [](BotInputs& b) { return b.interactWithStronger; },
        [](BotInputs& b, float v) { b.interactWithStronger = v; }, 2.0f, duration);
    engine::Tweens::ToProperty(
        this, [](BotInputs& b) { return b.interactWithTowers; },
        [](BotInputs& b, float v) { b.interactWithTowers = v; }, 0.1f, duration);
}

void BotInputs::SetPersonality() {
    // With randomizing off, the configured weights stay and the game's difficulty isn't touched.
    if (!randomizePersonality) return;
    game::GameData* data = gameData();
    auto setDifficulty = [data](const char* name) {
        if (data && data->gameDifficulty) data->gameDifficulty->SetValue(std::string(name));
    };
    // Stands unless a branch below replaces it. The value lives in the game data, not in the bot,
    // so the last bot to set it decides.
    setDifficulty("Normal");
    auto draw = [](float low, float high) { return engine::Random::Range(low, high); };
    movementSmoothness = draw(0.1f, 1);
    interactWithCaptain = draw(0.1f, 2);
    interactWithTowers = draw(0.1f, 4);
    interactWithStronger = draw(0.1f, 2);
    interactWithBots = draw(0.1f, 2);
    interactWithPlayers = draw(0.1f, 2);
    defendTower = draw(0.1f, 2);
    defendCrowd = draw(0.1f, 2);
    investCaptain = draw(0.1f, 2);
    investTower = draw(0.1f, 2);
    const int wins = data ? IntOf(data->winCount) : 0;
    // The chance is wins over 20: none without a win, a quarter after 5 wins.
    investCaptainSparsely = engine::Random::value() < static_cast<float>(wins) / 20.0f;
    if (!data) return;

    // Onboarding means that the current scene is in the onboarding list. It is tested before the
    // win rate, so such a level gets its gentle settings however well the player does.
    bool onboarding = false;
    if (LevelList* levels = data->levels.Get(); levels && data->levelCurrentScene) {
        const SceneReference current = data->levelCurrentScene->value();
        onboarding = std::find(levels->onboardingLevels.begin(), levels->onboardingLevels.end(), current) !=
                     levels->onboardingLevels.end();
    }
    const double winRate = data->gameInstance ? data->gameInstance->winRate : 0.0;
    const int fails = data->gameInstance ? data->gameInstance->consecutiveFailCount : 0;
    // With a target of 0.5, a win rate of 0.4 or a third failure in a row gives Easy, and 0.55
    // stays Normal. A rate of 0.7 gives Hard, but only with more than one win, a level number
    // above 6 and a session playtime above 60. Each branch overwrites just the weights it names;
    // the others keep their random draw.
    const float target = FloatOf(data->targetWinRate);
    if (onboarding) {
        // Zero makes OnFrame take each new direction at once, without blending.
        movementSmoothness = 0;
        interactWithPlayers = 0;
        interactWithTowers = 2;
        investCaptain = 0;
        investTower = 2;
        _isOnboarding = true;
        setDifficulty("Onboarding");
    } else if (winRate < target || fails > 2) {
        setDifficulty("Easy");
        interactWithPlayers = 0;
        investCaptain = 2;
        investTower = 2;
        interactWithStronger = 2;
        interactWithBots = 2;
    } else if (winRate > target + 0.1 && wins > 1 && IntOf(data->levelNumber) > 6 &&
               FloatOf(data->sessionPlaytime) > 60) {
        setDifficulty("Hard");
        interactWithTowers = 3;
        interactWithCaptain = 0.5f;
        interactWithStronger = 0.8f;
        interactWithBots = 0.8f;
        interactWithPlayers = 0.8f;
        defendTower = 0;
        defendCrowd = 1;
        investCaptain = 1;
        investTower = 1;
        // About half of the hard bots trade the three moderate values above for 3.
        if (engine::Random::value() < 0.5f) interactWithPlayers = interactWithCaptain = interactWithStronger = 3;
        // A bot created late in a level skips the timers and gets late weights directly. Past 25
        // it favours the captain 3 to 1, past 45 by 3 to 0.5.
        const float duration = FloatOf(data->levelDuration);
        if (duration > 25) {
            investCaptain = 3;
            investTower = 1;
        } else {
            // The timers can outlast the bot, so they hold a reference and look it up when they
            // fire. Capturing `this` would leave them with a dangling pointer.
            const engine::Ref<BotInputs> self(this);
            auto later = [self](float captain, float tower) {
                return [self, captain, tower] {
                    if (BotInputs* bot = self.Get()) {
                        bot->investCaptain = captain;
                        bot->investTower = tower;
                    }
                };
            };
            // Both delays count from now, not from the start of the level. The captain and tower
            // weights run from 1 and 1 to 0.5 and 3, then to 3 and 0.5.
            TavikCoroutiner::WaitDelay(25, true, later(0.5f, 3));
            TavikCoroutiner::WaitDelay(45, true, later(3, 0.5f));
        }
        if (duration > 45) {
            investCaptain = 3;
            investTower = 0.5f;
        }
    }
}

void BotInputs::OnFirstFrame() {
    // Collected once, with a score of 0 until evaluated; a behaviour added later isn't considered.
    for (AIBehavior* behavior : gameObject()->GetComponentsInChildren<AIBehavior>(false))
        _behaviors.emplace_back(engine::Ref<AIBehavior>(behavior), 0.0f);
    // An attack on the captain or damage to one of its buildings asks for a fresh evaluation
    // instead of waiting for the current behaviour to complete.
    if (CaptainController* captain = captainController()) {
        if (Attackable* unit = captain->Attackable())
            _attackedToken = unit->OnAttacked.Subscribe(this, [this](float, CharacterController*, Vector3) { Next(); });
        _buildingDamagedToken = captain->OnBuildingDamaged.Subscribe(this, [this] { Next(); });
    }
    game::GameData* data = gameData();
    if (data && data->isLevelGenerated)
        data->isLevelGenerated->BindListener(TavikAction(this, &BotInputs::OnWatchedChange));
    if (data && data->gameState) data->gameState->BindListener(TavikAction(this, &BotInputs::OnWatchedChange));
    if (data && TavikBool::ValueOf(data->isLevelGenerated)) Next();
    // Without this, the first physics step would count the whole way from the field's initial
    // value as drift.
    predicatedPosition = BotPosition();
    Next();
}

void BotInputs::OnWatchedChange() {
    Next();
}

void BotInputs::Next() {
    // Requests during an evaluation are dropped, not queued. That makes it cheap for OnFrame to
    // ask every frame, and it keeps steady triggers from restarting the scoring before it
    // finishes.
    if (!gameObject() || IsDestroyRequested() || _isComputing || !isActiveAndEnabled()) return;
    if (_routine.IsValid()) StopRoutine(_routine);
    _routine = StartRoutine(NextRoutine());
}

engine::Routine BotInputs::NextRoutine() {
    while (true) {
        // While this is set the previous target and behaviour stay in force, so the bot keeps
        // walking as it thinks.
        _isComputing = true;
        co_await engine::NextFrame();
        // The bots wait for a built level as well as for play.
        co_await engine::Until([this] {
            game::GameData* data = gameData();
            return !data ||
                   (data->IsPlaying() && (!data->isLevelGenerated || TavikBool::ValueOf(data->isLevelGenerated)));
        });
        // Below zero, so that a behaviour scoring 0 can still win when nothing does better. Ties
        // go to the one collected first.
        float bestScore = -1;
        engine::Ref<AIBehavior> best;
        AIBehavior::Result bestResult;
        // The loop suspends between behaviours, so it walks a copy and stays valid if the member
        // list changes meanwhile. Scores are written back by looking up the reference.
        const std::vector<std::pair<engine::Ref<AIBehavior>, float>> keys = _behaviors;
        bool failed = false;
        for (const auto& [ref, lastScore] : keys) {
            AIBehavior* behavior = ref.Get();
            if (!behavior || !behavior->enabled()) continue;
            // Looked up anew for each behaviour, because the captain may vanish during the wait
            // between two of them.
            CaptainController* captain = captainController();
            if (!captain || (tryCatch && !captain->Attackable())) {
                co_await engine::NextPhysicsStep();
                continue;
            }
            AIBehavior::Result result;
            if (tryCatch) {
                try {
                    result = behavior->Eval(*this, *captain);
                } catch (const std::exception& error) {
                    engine::Log::Error(BehaviorName(*behavior) + " threw " + error.what(), gameObject());
                    // The handler just leaves the loop; the restart happens after it, where the
                    // results gathered so far are abandoned.
                    failed = true;
                    break;
                }
            } else {
                result = behavior->Eval(*this, *captain);
            }
            // Kept for the ranking that DebugBehaviors draws; the choice itself uses the local
            // best.
            for (auto& entry : _behaviors)
                if (entry.first == ref) entry.second = result.score;
            if (result.score > bestScore) {
                bestScore = result.score;
                best = ref;
                bestResult = result;
            }
            // One behaviour per physics step spreads the cost: ten enabled behaviours take ten
            // steps, so the earliest score is that old when the winner is chosen.
            co_await engine::NextPhysicsStep();
        }
        if (failed) {
            // A new evaluation from the start.
            _isComputing = false;
            // The top of the loop waits a frame, so a behaviour that keeps throwing is retried
            // over time and doesn't lock up the game.
            continue;
        }
        // No suspension lies between these assignments, so OnFrame can't see a new target paired
        // with the old behaviour or stop distances.
        SetTarget(bestResult.target.Get(), false);
        _evalData = bestResult.evalData;
        _currentBehavior = best;
        _isComputing = false;
        // Without a target the bot evaluates again at once.
        if (target) co_return;
    }
}

void BotInputs::SetTarget(engine::Component* newTarget, bool forceUpdate) {
    target = engine::Ref<engine::Component>(newTarget);
    // Clearing the target leaves the planned position and the path points untouched.
    if (!newTarget) return;
    game::GameData* data = gameData();
    const float tolerance = data ? data->navigationTolerance : 1.33f;
    const Vector3 targetPosition = newTarget->transform()->position();
    // At a tolerance of 1.33, a target that has moved 1 unit keeps its path. This avoids a path
    // search for every small movement; forceUpdate or an empty path plans regardless.
    if (Vector3::Distance(targetPosition, position) < tolerance && !forceUpdate && !_pathPoints.empty()) return;
    // Remembers where the target stood at planning time. OnFrame compares it with the live
    // position to notice that the target has moved away.
    position = targetPosition;
    engine::NavMeshHit from;
    engine::NavMeshHit to;
    if (!engine::NavMesh::SamplePosition(BotPosition(), from, kSampleRadius, engine::NavMesh::AllAreas) ||
        !engine::NavMesh::SamplePosition(position, to, kSampleRadius, engine::NavMesh::AllAreas))
        return;
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(from.position, to.position, engine::NavMesh::AllAreas, path);
    if (path.status == engine::NavMeshPathStatus::PathInvalid)
        engine::Log::Error("Path between " + gameObject()->name + " (" + VectorText(from.position) + ") and " +
                               newTarget->gameObject()->name + " (" + VectorText(to.position) + ") is invalid.",
                           gameObject());
    _pathPoints = path.corners;
    if (randomizePoints) RandomizePathPoints(1);
}

void BotInputs::RandomizePathPoints(float scale) {
    // The last corner is the destination and stays put. Writing the bound as i + 1 also handles an
    // empty path, where size() − 1 would wrap around.
    for (size_t i = 0; i + 1 < _pathPoints.size(); ++i) {
        // The cross product with up points sideways to the segment: for one along z the corner
        // moves along x. Different offsets keep bots on the same route from walking in single
        // file.
        const Vector3 n = NormalisedOrZero(Vector3::Cross(_pathPoints[i] - _pathPoints[i + 1], Vector3::up()));
        const float r = engine::Random::Range(-scale, scale);
        engine::NavMeshHit hit;
        // The shifted point counts only if the mesh has ground near it and the result lies within
        // `scale` of the corner; otherwise the corner stays.
        if (engine::NavMesh::SamplePosition(_pathPoints[i] + n * r, hit, scale, engine::NavMesh::AllAreas) &&
            Vector3::Distance(hit.position, _pathPoints[i]) <= scale)
            _pathPoints[i] = hit.position;
    }
}

// Navigation-mesh heights are quantised and may lie on or just under the surface, where a ray
// starting inside the ground would miss it: the ray starts half a unit above the point.
bool BotInputs::IsPointOnGround(Vector3 point) const {
    constexpr float kLift = 0.5f;
    // The ray reaches 5 units below the point, the lift being added to its length, and ~0 lets it
    // hit every layer.
    return engine::Physics::Raycast(point + Vector3(0, kLift, 0), Vector3::down(), 5 + kLift, ~0);
}

Vector3 BotInputs::GetDirectionTowardTarget() {
    game::GameData* data = gameData();
    const float tolerance = data ? data->navigationTolerance : 1.33f;
    const Vector3 here = BotPosition();
    _avoidance = Vector3::zero();
    if (!_pathPoints.empty()) {
        // Straight distance to the planned position, not the length of the path left. With limits
        // of 0.25 and 0.5 the bot halts at 0.25, stays halted at 0.4 and is released at 0.5. The
        // frame that releases it still returns zero, so walking resumes on the next one.
        const float dist = Vector3::Distance(here, position);
        if (dist <= _evalData.minStopDistance) {
            _isStopped = true;
            return Vector3::zero();
        }
        if (dist >= _evalData.maxStopDistance && _isStopped) {
            _isStopped = false;
            return Vector3::zero();
        }
        if (dist < _evalData.maxStopDistance && _isStopped) return Vector3::zero();
        // Corners count as reached on the ground plane, so a height difference can't hold the bot
        // at one. Each corner reached also asks for a new evaluation, which lets the bot change
        // its mind along the way.
        if (Flat(_pathPoints.front() - here).magnitude() < tolerance) {
            _pathPoints.erase(_pathPoints.begin());
            Next();
        }
        if (!_pathPoints.empty()) {
            const Vector3 corner = _pathPoints.front();
            if (!IsPointOnGround(corner)) return Vector3::zero();
            CaptainController* me = captainController();
            // A bot that has built up drift stops dodging, since avoidance could be what keeps it
            // from its path.
            if (avoidStronger && stuck < 1 && me && data && data->gameInstance) {
                const float attackDistance = data->attackDistance;
                for (const engine::Ref<CaptainController>& ref : data->gameInstance->captains) {
                    CaptainController* other = ref.Get();
                    if (!other || other == me || other->team() == me->team()) continue;
                    const float apart = Vector3::Distance(other->transform()->position(), here);
                    // With interactWithStronger at 2 and a strength of 10, a rival of 20 is
                    // ignored and one of 21 avoided. The first match in the list decides, not the
                    // nearest.
                    if (other->strength() <= me->strength() * interactWithStronger || apart >= attackDistance) continue;
                    const Attackable* unit = other->Attackable();
                    const engine::Rigidbody* body = unit ? unit->rigidbody.Get() : nullptr;
                    const Vector3 velocity = body ? body->velocity() : Vector3::zero();
                    // At an attack distance of 10, a rival nearer than about 6.67 makes the bot
                    // move the same way as it does; from there to 10 the bot sidesteps at right
                    // angles to the rival's course.
                    _avoidance = apart < attackDistance / 3 * 2 ? velocity : Vector3::Cross(velocity, Vector3::up());
                    return _avoidance;
                }
            }
            return Flat(corner - here);
        }
        // Reached in the frame that used up the last corner: the bot heads straight for the
        // position unless it is within half the tolerance. From the next frame on the path is
        // empty and the branch below applies.
        return dist > tolerance * 0.5f ? Flat(position - here) : Vector3::zero();
    }
    if (engine::Component* goal = target.Get()) {
        // Plans a fresh path when the target is still out of reach. The bot stands for this frame
        // and follows the new path from the next.
        if (Flat(goal->transform()->position() - here).magnitude() > tolerance) SetTarget(goal, true);
    }
    return Vector3::zero();
}

void BotInputs::OnFrame() {
    CaptainController* captain = captainController();
    AIBehavior* behavior = _currentBehavior.Get();
    if (behavior && target && captain) {
        // Tick goes first because a completion test may depend on it, as the timer of
        // AIUnstuckBehavior does.
        behavior->Tick(*this, *captain);
        if (behavior->IsCompleted(*this, *captain)) Next();
    } else {
        Next();
    }
    game::GameData* data = gameData();
    const float tolerance = data ? data->navigationTolerance : 1.33f;
    // A moving target is chased in steps: the path is planned again once the target has left the
    // planned position by more than the tolerance.
    if (engine::Component* goal = target.Get();
        goal && Vector3::Distance(goal->transform()->position(), position) > tolerance)
        SetTarget(goal, false);

    // Flattened before normalising, so that a vertical part, such as a rival's falling velocity,
    // doesn't shorten the step on the ground.
    Vector3 direction = NormalisedOrZero(Flat(GetDirectionTowardTarget()));
    if (BaseInputsData* record = _inputs()) {
        const Vector3 current = record->direction();
        // Blending needs two real directions; starting and stopping take effect at once.
        if (direction.sqrMagnitude() >= 1e-10f && current.sqrMagnitude() >= 1e-10f) {
            // A frame of 0.02 s with a smoothness of 0.5 moves the direction 4% of the way. Zero
            // is handled apart to avoid the division, and the clamp prevents overshooting on long
            // frames.
            const float t =
                movementSmoothness == 0 ? 1.0f : engine::Mathf::Clamp01(engine::Time::deltaTime() / movementSmoothness);
            direction = Vector3::Lerp(current, direction, t);
        }
        record->set_direction(direction);
        record->set_touchDown(direction.magnitude() > 0);
    }
    if (debugBehaviors) DebugBehaviors();
}

void BotInputs::OnPhysicsStep() {
    CaptainController* captain = captainController();
    if (!captain) return;
    const Vector3 here = captain->transform()->position();
    // The gap between where the body is and where its velocity should have taken it, as when a
    // wall holds it back. It has to be added before the prediction is replaced below.
    stuck += Vector3::Distance(here, predicatedPosition);
    const Attackable* unit = captain->Attackable();
    const engine::Rigidbody* body = unit ? unit->rigidbody.Get() : nullptr;
    const float step = engine::Time::fixedDeltaTime();
    predicatedPosition = here + (body ? body->velocity() : Vector3::zero()) * step;
    // With a step of 0.02 and a speed of 5 the limit is 0.1: a gap of 0.08 is forgotten, while one
    // of 0.15 stays and later gaps add to it. Above the limit this method can only increase the
    // sum; AIUnstuckBehavior::Tick sets it back to 0.
    if (stuck <= step * captain->speed) stuck = 0;
}

void BotInputs::DebugBehaviors() {
    const Vector3 here = BotPosition();
    const engine::Color white{1, 1, 1, 1};
    if (_isComputing) {
        TavikDebug::DrawString3D("Computing...", here + Vector3(0, 5, 0), engine::Quaternion::identity(), true, white);
    } else {
        std::vector<std::pair<float, std::string>> ranked;
        for (const auto& [ref, score] : _behaviors) {
            if (!ref) continue;
            std::string name = BehaviorName(*ref.Get());
            // "AIDefendCrowd" loses its prefix and gets a space before each inner capital: "Defend
            // Crowd".
            if (name.rfind("AI", 0) == 0) name.erase(0, 2);
            ranked.emplace_back(score, std::regex_replace(name, std::regex("(\\B[A-Z])"), " $1"));
        }
        // Stable, so equal scores keep the order in which the behaviours were collected, the same
        // order that settles ties in NextRoutine.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < ranked.size() && i < 3; ++i)
            TavikDebug::DrawString3D(
                ranked[i].second + " (" + std::to_string(std::round(ranked[i].first * 100) / 100) + ")",
                here + Vector3(0, 7 - 1.33f * static_cast<float>(i), 0), engine::Quaternion::Euler(-45, 180, 0), false,
                white);
    }
    // Lifts the lines slightly so they aren't hidden in the ground.
    const Vector3 raise(0, 0.01f, 0);
    if (!_pathPoints.empty()) TavikDebug::DrawDistance(here + raise, _pathPoints.front() + raise, white);
    for (size_t i = 0; i + 1 < _pathPoints.size(); ++i)
        TavikDebug::DrawLine(_pathPoints[i] + raise, _pathPoints[i + 1] + raise, white);
    TavikDebug::DrawObjectColliders(gameObject());
    if (_avoidance.sqrMagnitude() > 0)
        TavikDebug::DrawLine(here + Vector3(0, 1, 0), here + Vector3(0, 1, 0) + _avoidance, white,
                             engine::Time::fixedDeltaTime());
}

std::vector<DebugMember> BotInputs::DebugFields() {
    return {DebugField<&BotInputs::debugBehaviors>("debugBehaviors", TweakAttribute{})};
}

}  // namespace game
