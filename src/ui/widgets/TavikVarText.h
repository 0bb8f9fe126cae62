#pragma once

#include "core/ITavikVarListener.h"
#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <any>
#include <limits>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TavikAsset;
class TavikEvent;

// Shows a variable asset as text with a number format, a prefix and a suffix. It follows the
// variable's change notices, or in manual mode waits for its owner (the currency manager) to
// refresh it, at once or counting up to the new value.
class TavikVarText : public TavikBehavior, public ITavikVarListener {
public:
    enum class AxisField { all = 0, x = 1, y = 2, z = 3 };

    TavikVarText() = default;
    TavikVarText(const TavikVarText& other);

    engine::Ref<TavikAsset> tavikVar;
    AxisField axis = AxisField::all;
    bool callOnInitialization = false;
    bool callManually = false;
    engine::Ref<TavikEvent> refreshTavikEvent;
    PersistentEvent<> onRefresh;
    std::string prefix;
    std::string suffix;
    std::string format;
    // Comma-separated pieces deleted from the finished text.
    std::string remove;

    void SetTavikVar(TavikAsset* asset) override;
    void Refresh() override;
    void Refresh(float delay, float duration) override;
    bool IsCalledManually() override { return callManually; }
    void Refresh(const std::any& value) override;

    void Unbind();
    void SetFloatText(float value);
    void SetIntText(int value);
    void SetVector2Text(engine::Vector2 value);
    void SetVector3Text(engine::Vector3 value);
    void SetStringText(const std::string& value);
    void SetText(const std::string& value);
    bool IsEnabled() const;
    bool isVector() const;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    std::string Number(float value) const;
    std::string Number(int value) const;
    std::string Whole(std::initializer_list<float> components) const;

    engine::Ref<engine::Text> _text;
    int _previousInt = 0;
    float _previousFloat = 0;
    engine::Vector2 _previousVector2{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    engine::Vector3 _previousVector3{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::infinity()};
    engine::Tween _refreshTween;
    uint64_t _stringToken = 0;
    engine::Ref<TavikAsset> _stringBound;
};

// Shows "Level " and the level number.
class LevelNumberText : public TavikBehavior {
public:
    enum class UpdateType { Always = 0, OnLevelStart = 1, OnEnable = 2 };

    LevelNumberText() = default;
    LevelNumberText(const LevelNumberText& other)
        : TavikBehavior(other), updateType(other.updateType), prefix(other.prefix), suffix(other.suffix) {}

    UpdateType updateType = UpdateType::OnLevelStart;
    std::string prefix = "Level ";
    std::string suffix;

    void UpdateText();

    void OnCreate() override;
    void OnEnabled() override;

private:
    engine::Ref<engine::Text> _text;
};

class TweenSequence;

// The parts of one ranking row template; nothing reads it but the scene that lays the row out.
class RankItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerRank;
    engine::Ref<engine::Image> flag;
    engine::Ref<TweenSequence> sequence;
};

}  // namespace game
