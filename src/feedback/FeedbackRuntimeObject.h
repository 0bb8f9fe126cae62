#pragma once

#include "feedback/FeedbackData.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class GameObject;
class Renderer;
class Transform;
}

namespace game {

class FeedbackObject;
class FeedbackTween;

// One play of a feedback asset: clones of its entries, on which the caller sets the values of
// this occurrence. Held by the caller and the end-of-frame routine; nothing else refers to it.
class FeedbackRuntimeObject : public std::enable_shared_from_this<FeedbackRuntimeObject> {
public:
    // The setter interfaces entries implement; each returns the entry for chaining.
    class IFeedbackTarget {
    public:
        virtual ~IFeedbackTarget() = default;
        virtual FeedbackData& SetTarget(engine::GameObject* target) = 0;
    };
    class IFeedbackRenderer {
    public:
        virtual ~IFeedbackRenderer() = default;
        virtual FeedbackData& SetRenderer(engine::Renderer* renderer) = 0;
        virtual FeedbackData& SetRenderers(const std::vector<engine::Renderer*>& renderers) = 0;
    };
    class IFeedbackPosition {
    public:
        virtual ~IFeedbackPosition() = default;
        virtual FeedbackData& SetPosition(const engine::Vector3& worldPosition) = 0;
    };
    class IFeedbackRotation {
    public:
        virtual ~IFeedbackRotation() = default;
        virtual FeedbackData& SetRotation(const engine::Quaternion& rotation) = 0;
    };
    class IFeedbackColor {
    public:
        virtual ~IFeedbackColor() = default;
        virtual FeedbackData& SetColor(const engine::Color& color) = 0;
    };
    class IFeedbackParent {
    public:
        virtual ~IFeedbackParent() = default;
        virtual FeedbackData& SetParent(engine::Transform* parent) = 0;
    };
    class IFeedbackScale {
    public:
        virtual ~IFeedbackScale() = default;
        virtual FeedbackData& SetScale(const engine::Vector3& scale) = 0;
        virtual FeedbackData& SetScale(float scale) = 0;
    };
    class IFeedbackText {
    public:
        virtual ~IFeedbackText() = default;
        virtual FeedbackData& SetText(const std::string& text) = 0;
    };

    // With no asset the object is empty: every setter is accepted and does nothing.
    explicit FeedbackRuntimeObject(FeedbackObject* feedbackObject = nullptr);

    // The clones, one per entry of the asset, in its order (disabled entries included).
    std::vector<std::shared_ptr<FeedbackData>> feedbacks;

    const std::vector<std::shared_ptr<FeedbackData>>& GetAllFeedbackData() const { return feedbacks; }
    // The asset's global settings, or null without an asset.
    FeedbackTween* GetGlobalSettings() const;
    FeedbackObject* feedbackObject() const;

    // The clone of exactly type T (a base type finds nothing); when there is none, a new entry
    // that belongs to no occurrence, so calls on it change nothing that plays.
    template <class T>
    std::shared_ptr<T> GetFeedbackData() const {
        auto found = _feedbackDataTable.find(std::type_index(typeid(T)));
        if (found != _feedbackDataTable.end()) return std::static_pointer_cast<T>(found->second);
        return std::make_shared<T>();
    }

    // Each reaches every clone that implements the matching interface, gated ones included.
    FeedbackRuntimeObject& SetTarget(engine::GameObject* target);
    FeedbackRuntimeObject& SetRenderer(engine::Renderer* renderer);
    FeedbackRuntimeObject& SetPosition(const engine::Vector3& worldPosition);
    FeedbackRuntimeObject& SetRotation(const engine::Quaternion& rotation);
    FeedbackRuntimeObject& SetColor(const engine::Color& color);
    FeedbackRuntimeObject& SetParent(engine::Transform* parent);
    FeedbackRuntimeObject& SetScale(const engine::Vector3& scale);
    FeedbackRuntimeObject& SetScale(float scale);
    FeedbackRuntimeObject& SetText(const std::string& text);

    // Stops what this play left running (looping sounds).
    void Stop();

private:
    template <class Interface, class Call>
    FeedbackRuntimeObject& ForEach(Call call) {
        for (const std::shared_ptr<FeedbackData>& data : feedbacks)
            if (auto* typed = dynamic_cast<Interface*>(data.get())) call(*data, *typed);
        return *this;
    }

    engine::Ref<FeedbackObject> _feedbackObject;
    // First clone of each exact type wins when an asset lists a type twice.
    std::map<std::type_index, std::shared_ptr<FeedbackData>> _feedbackDataTable;
};

}  // namespace game
