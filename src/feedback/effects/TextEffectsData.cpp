/*
 * Places, writes and colours the text object of one text entry, and forwards its execution steps
 * to the text manager. The manager fills in the text and its root transform at PreExecute, so the
 * setters take effect only after that; they return the entry for chaining. World and canvas texts
 * share the setters and differ mainly in placement, where a canvas text is put at a screen point.
 */
#include "feedback/effects/TextEffectsData.h"

#include "feedback/FeedbackObject.h"
#include "feedback/effects/TextEffectsManager.h"
#include "util/extensions/RandomExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TextEffectsData::Initialise(FeedbackObject* asset) {
    feedbackObject = asset;
    hasInit = true;
}

void TextEffectsData::PreExecute() { TextEffectsManager::PreExecute(this); }

void TextEffectsData::Execute() { TextEffectsManager::Execute(this); }

// An offset of 10 on a canvas scaled to 0.5 moves a canvas text by 5. Without a master canvas the
// offset is taken as it is.
float TextEffectsData::OffsetFactor() const {
    if (worldText) return 1;
    engine::Canvas* canvas = TextEffectsManager::MasterCanvas();
    return canvas ? canvas->transform()->localScale().x : 1;
}

std::string TextEffectsData::GetString() const {
    if (engine::WorldText* world = worldText.Get()) return world->text;
    if (engine::Text* label = canvasText.Get()) return label->text();
    return {};
}

engine::Color TextEffectsData::GetTextColor() const {
    if (engine::WorldText* world = worldText.Get()) return world->color;
    if (engine::Text* label = canvasText.Get()) return label->color();
    return engine::Color::clear();
}

// Starts from the current colour, so a fade keeps the red, green and blue the caller set.
void TextEffectsData::SetTextAlpha(float alpha) {
    engine::Color faded = GetTextColor();
    faded.a = alpha;
    SetColor(faded);
}

TextEffectsData& TextEffectsData::SetTarget(engine::GameObject* newTarget) {
    if (!newTarget || !HasText()) return *this;
    target = newTarget;
    engine::Transform* targetTransform = newTarget->transform();
    SetPosition(targetTransform->position());
    if (copyTargetRotation) SetRotation(targetTransform->rotation());
    // Multiplied into the root's scale to keep the size set at PreExecute: a target y scale of 2
    // and a root at 0.1 give 0.2 on every axis. A second SetTarget multiplies again.
    if (copyTargetScale)
        if (engine::Transform* root = transform.Get())
            SetScale(targetTransform->localScale().y * root->localScale().x);
    // Parented last and with the world pose kept, so the target's own scale does not multiply into
    // the size set just above.
    if (setAsTargetChild) SetParent(targetTransform);
    return *this;
}

TextEffectsData& TextEffectsData::SetPosition(const engine::Vector3& worldPosition) {
    engine::Transform* root = transform.Get();
    if (!root || !HasText()) return *this;
    if (worldText) {
        root->set_position(worldPosition);
    } else {
        // With no main camera the world point is used unconverted.
        engine::Camera* camera = engine::Camera::main();
        // A point behind the camera keeps its converted value, negative depth included.
        root->set_position(camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition);
    }
    return SetOffset();
}

TextEffectsData& TextEffectsData::SetAnchoredPosition(const engine::Vector2& position) {
    engine::Transform* root = transform.Get();
    if (!root || !canvasText) return *this;
    if (auto* rect = root->GetComponent<engine::RectTransform>()) rect->set_anchoredPosition(position);
    return SetOffset();
}

TextEffectsData& TextEffectsData::SetRotation(const engine::Quaternion& rotation) {
    if (engine::Transform* root = transform.Get(); root && HasText())
        root->set_rotation(rotation * engine::Quaternion::Euler(rotationOffset));
    return *this;
}

TextEffectsData& TextEffectsData::SetScale(const engine::Vector3& scale) { return SetScale(scale.x); }

// Overwrites the root's scale, including the scaleFactor applied at PreExecute.
TextEffectsData& TextEffectsData::SetScale(float scale) {
    if (engine::Transform* root = transform.Get(); root && HasText()) root->set_localScale({scale, scale, scale});
    return *this;
}

TextEffectsData& TextEffectsData::SetParent(engine::Transform* parent) {
    if (engine::Transform* root = transform.Get(); root && HasText()) root->SetParent(parent, true);
    return *this;
}

TextEffectsData& TextEffectsData::SetText(const std::string& value) {
    if (engine::WorldText* world = worldText.Get()) world->text = value;
    if (engine::Text* label = canvasText.Get()) label->set_text(value);
    return *this;
}

TextEffectsData& TextEffectsData::SetColor(const engine::Color& value) {
    if (engine::WorldText* world = worldText.Get()) world->color = value;
    if (engine::Text* label = canvasText.Get()) label->set_color(value);
    return *this;
}

TextEffectsData& TextEffectsData::SetOffset() {
    engine::Transform* root = transform.Get();
    if (!root || !HasText()) return *this;
    const float k = OffsetFactor();
    // Adds to the current position, so it has to follow an absolute placement; two calls in a row
    // would shift the text twice.
    root->set_position(root->position() + engine::Vector3(positionOffset.x, positionOffset.y, 0) * k);
    root->set_rotation(root->rotation() * engine::Quaternion::Euler(rotationOffset));
    // Drawn afresh at each placement: a random offset of 4 gives a shift between -4 and 4, which
    // is then multiplied by k.
    const float randomX = TavikExtensions::RandomValue(engine::Vector2(-positionRandomOffset.x, positionRandomOffset.x));
    const float randomY = TavikExtensions::RandomValue(engine::Vector2(-positionRandomOffset.y, positionRandomOffset.y));
    root->set_position(root->position() + engine::Vector3(randomX, randomY, 0) * k);
    return *this;
}

}  // namespace game
