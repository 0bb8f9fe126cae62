/*
 * Copies the entries of a feedback asset for one play and hands the caller's values to the copies.
 * The constructor puts the same shared clones into the list and into the lookup by type, so a
 * value set through one is seen through the other. The setters go through ForEach, which picks the
 * clones by interface at run time and returns this object, so calls can be chained.
 */
#include "feedback/FeedbackRuntimeObject.h"

#include "feedback/FeedbackObject.h"
#include "engine/core/GameObject.h"

#include <typeinfo>

namespace game {

FeedbackRuntimeObject::FeedbackRuntimeObject(FeedbackObject* feedbackObject) : _feedbackObject(feedbackObject) {
    if (!feedbackObject) return;
    for (const std::shared_ptr<FeedbackData>& entry : feedbackObject->feedbacks) {
        // Empty slots are passed over, so an index here can differ from the asset's: of entry,
        // null, entry, the last one gets index 1.
        if (!entry) continue;
        std::shared_ptr<FeedbackData> copy = entry->Clone();
        feedbacks.push_back(copy);
        // typeid on a reference to the object gives the clone's own type. Keyed by FeedbackData
        // instead, the table would keep just the first clone.
        const FeedbackData& kind = *copy;
        _feedbackDataTable.try_emplace(std::type_index(typeid(kind)), copy);
    }
}

FeedbackObject* FeedbackRuntimeObject::feedbackObject() const { return _feedbackObject.Get(); }

FeedbackTween* FeedbackRuntimeObject::GetGlobalSettings() const {
    FeedbackObject* asset = _feedbackObject.Get();
    // The pointer is borrowed: the asset goes on owning the settings.
    return asset ? asset->globalSettings.get() : nullptr;
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetTarget(engine::GameObject* target) {
    return ForEach<IFeedbackTarget>([target](FeedbackData& data, IFeedbackTarget& entry) {
        // The base field is set along with the entry's own setter, and only for entries that
        // implement IFeedbackTarget.
        data.target = target;
        entry.SetTarget(target);
    });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetRenderer(engine::Renderer* renderer) {
    return ForEach<IFeedbackRenderer>([renderer](FeedbackData&, IFeedbackRenderer& entry) { entry.SetRenderer(renderer); });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetPosition(const engine::Vector3& worldPosition) {
    return ForEach<IFeedbackPosition>(
        [&worldPosition](FeedbackData&, IFeedbackPosition& entry) { entry.SetPosition(worldPosition); });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetRotation(const engine::Quaternion& rotation) {
    return ForEach<IFeedbackRotation>([&rotation](FeedbackData&, IFeedbackRotation& entry) { entry.SetRotation(rotation); });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetColor(const engine::Color& color) {
    return ForEach<IFeedbackColor>([&color](FeedbackData&, IFeedbackColor& entry) { entry.SetColor(color); });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetParent(engine::Transform* parent) {
    return ForEach<IFeedbackParent>([parent](FeedbackData&, IFeedbackParent& entry) { entry.SetParent(parent); });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetScale(const engine::Vector3& scale) {
    return ForEach<IFeedbackScale>([&scale](FeedbackData&, IFeedbackScale& entry) { entry.SetScale(scale); });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetScale(float scale) {
    return ForEach<IFeedbackScale>([scale](FeedbackData&, IFeedbackScale& entry) { entry.SetScale(scale); });
}

FeedbackRuntimeObject& FeedbackRuntimeObject::SetText(const std::string& text) {
    return ForEach<IFeedbackText>([&text](FeedbackData&, IFeedbackText& entry) { entry.SetText(text); });
}

void FeedbackRuntimeObject::Stop() {
    for (const std::shared_ptr<FeedbackData>& data : feedbacks) data->Stop();
}

}  // namespace game
