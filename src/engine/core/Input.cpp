/*
 * Turns queued input events into a stable picture of touches, mouse, keys and text for one frame.
 * The InputFeed calls only append to a queue, apart from the touch-support setting and Reset;
 * BeginFrame then clears the one-frame values and applies the queue in order to the shared State.
 * The Input getters read that State, so their answers stay the same until the next BeginFrame. An
 * event that would hide an earlier one of the same finger, button or key is carried over to the
 * next frame.
 */
#include "engine/core/Input.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <array>
#include <set>

namespace engine {
namespace {

enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, MouseScroll, Key, Text };

struct InputEvent {
    EventKind kind;
    int id = 0;  // finger, button or key
    // Screen position, or the scroll amount for a MouseScroll event.
    Vector2 position;
    bool down = false;
    std::string text;
};

// The held arrays persist from frame to frame, while the down and up arrays mark changes of the
// current frame only.
struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    bool touchSupported = true;
    Vector2 mouse;
    Vector2 scroll;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld{}, keyDown{}, keyUp{};
    std::string text;
};

State& S() {
    static State state;
    return state;
}

// The pointer leads into the touches vector, so it is good only until a touch is added or erased.
Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    // An index out of range yields a default Touch, which reads as finger 0 in phase Began, so
    // callers go by touchCount first.
    if (index < 0 || index >= touchCount()) return Touch{};
    return S().touches[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::touchSupported() { return S().touchSupported; }
Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[static_cast<size_t>(b)]; }
bool Input::GetKey(KeyCode k) { return S().keyHeld[static_cast<size_t>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().keyDown[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().keyUp[static_cast<size_t>(k)]; }
// Mouse buttons count as keys here and in anyKeyDown.
bool Input::anyKey() {
    return std::any_of(S().keyHeld.begin(), S().keyHeld.end(), [](bool b) { return b; }) ||
           std::any_of(S().mouseHeld.begin(), S().mouseHeld.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    return std::any_of(S().keyDown.begin(), S().keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(S().mouseDown.begin(), S().mouseDown.end(), [](bool b) { return b; });
}
const std::string& Input::inputString() { return S().text; }

void InputFeed::TouchDown(int f, Vector2 p) { S().queue.push_back({EventKind::TouchDown, f, p, true, {}}); }
void InputFeed::TouchMove(int f, Vector2 p) { S().queue.push_back({EventKind::TouchMove, f, p, true, {}}); }
void InputFeed::TouchUp(int f, Vector2 p) { S().queue.push_back({EventKind::TouchUp, f, p, false, {}}); }
void InputFeed::TouchCancel(int f) { S().queue.push_back({EventKind::TouchCancel, f, {}, false, {}}); }
void InputFeed::MouseMove(Vector2 p) { S().queue.push_back({EventKind::MouseMove, 0, p, false, {}}); }
void InputFeed::MouseButton(int b, bool down) { S().queue.push_back({EventKind::MouseButton, b, {}, down, {}}); }
void InputFeed::MouseScroll(Vector2 d) { S().queue.push_back({EventKind::MouseScroll, 0, d, false, {}}); }
void InputFeed::Key(KeyCode k, bool down) { S().queue.push_back({EventKind::Key, static_cast<int>(k), {}, down, {}}); }
void InputFeed::Text(const std::string& text) { S().queue.push_back({EventKind::Text, 0, {}, false, text}); }
// Takes effect at once, without passing through the queue.
void InputFeed::SetTouchSupported(bool supported) { S().touchSupported = supported; }

void InputFeed::BeginFrame(float deltaTime) {
    State& s = S();
    // Ended and canceled touches stayed visible for the whole last frame; dropping them now frees
    // their finger ids for a new press.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        // A touch that gets no event this frame keeps this phase and a zero delta.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = deltaTime;
    }
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = {};
    s.text.clear();

    // A press and its release in one frame are shown over two frames, so nobody misses either.
    std::vector<InputEvent> later;
    // Once one event of a finger, button or key is put off, its later ones must follow, or they
    // would be applied out of order.
    std::set<int> deferredFingers, deferredButtons, deferredKeys;
    for (auto& e : s.queue) {
        switch (e.kind) {
            case EventKind::TouchDown:
            case EventKind::TouchMove:
            case EventKind::TouchUp:
            case EventKind::TouchCancel: {
                if (deferredFingers.count(e.id)) {
                    later.push_back(e);
                    break;
                }
                Touch* t = FindTouch(e.id);
                if (e.kind == EventKind::TouchDown) {
                    if (t) {
                        // Still ending this frame: press again next frame.
                        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                            deferredFingers.insert(e.id);
                            later.push_back(e);
                        }
                        // A second press of a finger that is still down is ignored.
                        break;
                    }
                    Touch touch;
                    touch.fingerId = e.id;
                    touch.position = touch.rawPosition = e.position;
                    touch.phase = TouchPhase::Began;
                    touch.deltaTime = deltaTime;
                    s.touches.push_back(touch);
                } else if (!t) {
                    // A move, release or cancel for a finger that is not down has nothing to act
                    // on.
                    break;
                } else if (t->phase == TouchPhase::Began && e.kind != EventKind::TouchMove) {
                    // The touch began this frame, so its end waits. With a press and a release
                    // queued together, this frame shows Began; in the next the touch is first set
                    // to Stationary, then the kept release makes it Ended.
                    deferredFingers.insert(e.id);
                    later.push_back(e);
                } else if (e.kind == EventKind::TouchMove) {
                    if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
                    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 +
                    // 6 = 10, the whole way travelled this frame.
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                    // A touch that moves in its first frame still reports Began, so the start is
                    // not lost; its position and delta are updated all the same.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                } else {
                    // A release carries a final position, which counts as movement; a cancel has
                    // none, so the last known position stays.
                    if (e.kind == EventKind::TouchUp) {
                        t->deltaPosition = t->deltaPosition + (e.position - t->position);
                        t->position = e.position;
                    }
                    t->phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            }
            case EventKind::MouseMove:
                s.mouse = e.position;
                break;
            case EventKind::MouseScroll:
                // Scroll events of one frame are summed, as typed text is joined below.
                s.scroll = s.scroll + e.position;
                break;
            case EventKind::MouseButton: {
                if (e.id < 0 || e.id > 2) break;
                auto b = static_cast<size_t>(e.id);
                // A press waits if the button went up this frame, and a release waits if it went
                // down. Press, release, press queued together therefore take three frames: down,
                // up, down.
                if (deferredButtons.count(e.id) || (e.down ? s.mouseUp[b] : s.mouseDown[b])) {
                    deferredButtons.insert(e.id);
                    later.push_back(e);
                    break;
                }
                if (e.down && !s.mouseHeld[b]) s.mouseDown[b] = true;
                if (!e.down && s.mouseHeld[b]) s.mouseUp[b] = true;
                s.mouseHeld[b] = e.down;
                break;
            }
            case EventKind::Key: {
                // KeyCode::None is 0 and is dropped along with ids outside the arrays.
                if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count)) break;
                auto k = static_cast<size_t>(e.id);
                if (deferredKeys.count(e.id) || (e.down ? s.keyUp[k] : s.keyDown[k])) {
                    deferredKeys.insert(e.id);
                    later.push_back(e);
                    break;
                }
                // A repeated press of a held key sets no new down mark, so auto-repeat does not
                // look like fresh presses.
                if (e.down && !s.keyHeld[k]) s.keyDown[k] = true;
                if (!e.down && s.keyHeld[k]) s.keyUp[k] = true;
                s.keyHeld[k] = e.down;
                break;
            }
            case EventKind::Text:
                s.text += e.text;
                break;
        }
    }
    // The put-off events become the new queue, and whatever is fed before the next frame lands
    // behind them, which keeps the order.
    s.queue.swap(later);
}

// Drops queued events as well as current state; only the touch-support setting survives.
void InputFeed::Reset() {
    State& s = S();
    bool supported = s.touchSupported;
    s = State{};
    s.touchSupported = supported;
}

}  // namespace engine
