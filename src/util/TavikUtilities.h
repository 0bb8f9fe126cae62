#pragma once

#include "util/utilities/InvariantText.h"
#include "util/utilities/ObjectBounds.h"
#include "util/utilities/ObjectFinders.h"
#include "util/utilities/UserInterface.h"

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/SystemLanguage.h"

#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

// The framework's static utilities. Main thread only.
namespace game::TavikUtilities {

// Raised once per frame by the game manager's frame step.
engine::Event<>& OnApplicationUpdate();
// Raised last by the quit handler, after the game data's quit event.
engine::Event<>& OnApplicationQuit();

inline constexpr float KeyboardEditorHeightRatio = 0.2f;

// --- launch and quit
// The start-up hook: subscribes OnQuit to the application's quitting notice (once) and clears the
// game data's quitting flag.
void RuntimeInit();
// Sets the quitting flag of the game data held in memory, when there is one.
void SetIsQuitting(bool isQuitting);
// Sets the game data's quitting flag, dispatches its quit event, then raises OnApplicationQuit.
void OnQuit();

// --- screen measures against the reference resolution 1125 x 2436
engine::Vector2Int GetReferenceScreenResolution();
// Pixel size of the scene's main camera; (0, 0) without one.
engine::Vector2Int GetScreenResolution();
// (W / H) / (1125 / 2436): 1 on a screen of the reference proportions. Without the scene's main
// camera the screen's own size is used, so the factor is never 0 / 0.
float GetScreenRatioFactor();
float GetScreenWidthFactor();
// Pixels of the soft keyboard; 0 where the device cannot tell.
float GetKeyboardHeight(bool includeInput = true);
float GetKeyboardHeightRatio(bool includeInput = true);

// --- culture
const engine::CultureInfo* GetCurrentCulture();
// The first culture whose English name is the language's name; none when no culture bears it.
const engine::CultureInfo* GetCultureFromLanguage(engine::SystemLanguage language);

// --- motion and geometry
// sqrt(2 h g) * weight - 0.03 g + 0.65, g = |gravity| (+ |physics gravity y|).
float GetJumpForce(float jumpHeight, float gravity = 0, float weight = 1, bool addPhysicsGravity = true);
// The origin, the points of the ballistic path before its first contact with the game data's
// walkable layers (triggers ignored), and the contact point when there is one. Without the game
// data no layer is walkable. `debug` would draw the path; there is no debug drawing here.
std::vector<engine::Vector3> GetTrajectory(engine::Vector3 origin, engine::Vector3 velocity, float mass = 1,
                                           float resolution = 0.1f, float factor = 1, int maxIterations = 50,
                                           bool debug = false);
engine::Vector3 GetNearestPointOnLine(engine::Vector3 start, engine::Vector3 end, engine::Vector3 position);
engine::Vector3 GetNearestPointOnInfiniteLine(engine::Vector3 start, engine::Vector3 direction, engine::Vector3 point);
// One smoothing step per Euler angle, each by the shorter way, in scaled frame time.
engine::Quaternion SmoothDampQuaternion(engine::Quaternion current, engine::Quaternion target,
                                        engine::Vector3& currentVelocity, float smoothTime);
// Tilts about x only to face the game data's main camera; the all-zero rotation (0, 0, 0, 0)
// without that camera: callers must not write it to a transform.
engine::Quaternion GetFacingCameraRotation(engine::Vector3 worldPosition, bool inverse = false);
bool IsAllZero(engine::Quaternion rotation);

// --- weighted pick
namespace detail {
int ProbabilityThreshold(float fraction);
}
// `probabilities` are rising cumulative fractions, one fewer than the objects. One object is
// returned without drawing; mismatched counts give the default.
template <class T>
T GetProbabilityObject(const std::vector<T>& obj, const std::vector<float>& probabilities) {
    if (obj.size() == 1) return obj.front();
    if (obj.size() != probabilities.size() + 1) return T{};
    const int roll = engine::Random::Range(0, 100);
    for (size_t i = 0; i < probabilities.size(); ++i)
        if (detail::ProbabilityThreshold(probabilities[i]) >= roll) return obj[i];
    return obj.back();
}

// Marks an object changed for the authoring tools; nothing in the player.
inline void SetDirty(const engine::Object* /*obj*/) {}

// Clears the two static actions (tests).
void ResetForTests();

}  // namespace game::TavikUtilities
