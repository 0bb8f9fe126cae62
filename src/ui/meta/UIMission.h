#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MissionManager;

// The small sliding panel of the current mission: caption, progress fill and the count still
// needed. Its authored place is its open place; each opening closes itself after 7 s of game time.
class UIMission : public TavikBehavior {
public:
    static constexpr float kSlideDistance = 268.0f;
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kOpenSeconds = 7.0f;

    UIMission() = default;
    UIMission(const UIMission& other) = default;
    ~UIMission() override = default;

    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> numberLeft;
    engine::Ref<engine::GameObject> validateContainer;
    engine::Ref<engine::GameObject> leftContainer;
    bool isValidated = false;
    bool isOpened = true;

    virtual void Refresh();
    virtual void Open();
    virtual void Close();
    virtual void Toggle();
    virtual void Validate();
    virtual void Unvalidate(bool open);

    void OnFirstFrame() override;
    void OnEnabled() override;

private:
    MissionManager* FindManager();
    void Slide(float distance);
    engine::Ref<MissionManager> _missionManager;
};

}  // namespace game
