/*
 * Builds short-lived texts, animates them and destroys them again. PreExecute makes the object and
 * leaves it inactive; Execute, which must come after it, starts a routine that waits out the
 * delay, takes over from an earlier text where asked, plays one tween sequence and removes the
 * object when that ends. A static list of records, one per feedback and target, holds the text now
 * showing, the routine behind it, its running total and how often it was replaced.
 */
#include "feedback/effects/TextEffectsManager.h"

#include "feedback/FeedbackObject.h"
#include "feedback/effects/TextEffectsData.h"
#include "util/ObjectPooler.h"
#include "util/TavikCoroutiner.h"
#include "util/behaviours/StaticRotation.h"
#include "util/extensions/SceneExtensions.h"
#include "util/extensions/TextExtensions.h"
#include "util/extensions/TransformExtensions.h"
#include "util/utilities/UserInterface.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <sstream>

namespace game {

namespace {
std::string AssetName(const TextEffectsData* data) {
    const FeedbackObject* asset = data->feedbackObject.Get();
    return asset ? asset->name : std::string();
}

// The string as a number of the current culture, if it reads as one.
bool ReadNumber(const std::string& text, float& number) {
    return engine::TryParseFloat(text, engine::CultureInfo::Current(), number);
}
}  // namespace

void TextEffectsManager::Initialize() {
    if (_hasInitialized) return;
    _hasInitialized = true;
    _recycledTexts.clear();
    _masterCanvas = TavikUtilities::GetMasterCanvas();
}

engine::Canvas* TextEffectsManager::MasterCanvas() {
    // The static reference can outlive the canvas, so an empty one is looked up again.
    if (!_masterCanvas) _masterCanvas = TavikUtilities::GetMasterCanvas();
    return _masterCanvas.Get();
}

void TextEffectsManager::ResetForTests() {
    _hasInitialized = false;
    _recycledTexts.clear();
    _masterCanvas.Reset();
}

void TextEffectsManager::PreExecute(TextEffectsData* data) {
    Initialize();
    // Without its template the entry gets no text, and its setters and Execute then do nothing.
    if (data->spawnTemplate && !data->textTemplate) return;
    if (!GetText(data)) return;
    engine::Transform* root = data->transform.Get();
    data->SetColor(data->color);
    // Multiplies rather than sets, so a template's own scale counts: a world template at 2 with a
    // factor of 0.1 ends at 0.2.
    root->set_localScale(root->localScale() * data->scaleFactor);
    if (!TavikExtensions::IsNullOrEmpty(data->initialText)) data->SetText(data->initialText);
    if (engine::WorldText* world = data->worldText.Get()) {
        if (data->font) world->font = data->font;
        if (data->material) world->fontMaterial = data->material;
        world->sortingOrder = data->sortingOrder;
    } else if (engine::Text* label = data->canvasText.Get()) {
        if (data->font) label->set_font(data->font);
        if (data->material) label->set_material(data->material);
    }
    // Comes after initialText, so a variable's text wins over it.
    SetTavikVarText(data);
    // Covers a text the caller never places. A later SetPosition starts from an absolute point, so
    // this position shift is not counted twice.
    data->SetOffset();
    // Hidden until its routine shows it.
    root->gameObject()->SetActive(false);
}

bool TextEffectsManager::GetText(TextEffectsData* data) {
    return data->spawnInWorld ? GetWorldText(data) : GetCanvasText(data);
}

bool TextEffectsManager::GetWorldText(TextEffectsData* data) {
    engine::GameObject* object = nullptr;
    engine::WorldText* text = nullptr;
    if (data->spawnTemplate) {
        object = engine::Instantiate(data->textTemplate.Get());
        // A pooled instance keeps the parent it has; others go under "Texts/" plus the feedback
        // asset's name.
        if (!ObjectPooler::IsPooledInstance(object))
            TavikExtensions::SetGlobalParent(object->transform(), "Texts/" + AssetName(data), true);
        // The text may sit on a child of the template; data->transform still refers to the root,
        // which is what gets moved, hidden and destroyed.
        text = object->GetComponentInChildren<engine::WorldText>(true);
        if (!text) {
            engine::Log::Warning("The text template " + data->textTemplate->name + " lacks the world text component.");
            return false;
        }
    } else {
        object = engine::GameObject::Create("Text " + data->myName());
        TavikExtensions::SetGlobalParent(object->transform(), "Texts/" + AssetName(data), true);
        object->transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
        text = object->AddComponent<engine::WorldText>();
        text->text = data->myName();
        text->enableWordWrapping = false;
        text->alignment = engine::WorldText::Alignment::Center;
        text->anchor = engine::TextAnchor::MiddleCenter;
    }
    if (data->faceCamera) TavikExtensions::LookAtCamera(object->transform(), true);
    data->worldText = text;
    data->transform = object->transform();
    return true;
}

bool TextEffectsManager::GetCanvasText(TextEffectsData* data) {
    engine::GameObject* object = nullptr;
    engine::Text* text = nullptr;
    engine::Canvas* canvas = MasterCanvas();
    if (data->spawnTemplate) {
        object = engine::Instantiate(data->textTemplate.Get());
        text = object->GetComponentInChildren<engine::Text>(true);
        if (!text) {
            engine::Log::Warning("The text template " + data->textTemplate->name + " lacks the canvas text component.");
            return false;
        }
    } else {
        if (!canvas) return false;
        object = engine::GameObject::Create("Text " + data->myName());
        object->AddComponent<engine::RectTransform>();
        object->transform()->SetParent(canvas->transform(), false);
        object->transform()->set_localPosition(engine::Vector3::zero());
        object->transform()->set_localRotation(engine::Quaternion::identity());
        text = object->AddComponent<engine::Text>();
        text->set_text(data->myName());
        text->set_horizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text->set_alignment(engine::TextAnchor::MiddleCenter);
    }
    // A canvas scale of 0.5 turns a scale of 1 into 0.5, which PreExecute then multiplies by
    // scaleFactor: 0.05 at the default 0.1.
    if (canvas) object->transform()->set_localScale(object->transform()->localScale() * canvas->transform()->localScale().x);
    data->canvasText = text;
    data->transform = object->transform();
    return true;
}

void TextEffectsManager::SetTavikVarText(TextEffectsData* data) {
    TavikAsset* variable = data->tavikVar.Get();
    if (!variable) return;
    // Prefix and suffix are joined on before the removal, so pieces are deleted from them too.
    std::string text = data->prefix + variable->GetStringValue(data->format) + data->suffix;
    std::stringstream pieces(data->remove);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        // An empty piece, as between two commas, would match at index 0 every time and the loop
        // below would never end.
        if (TavikExtensions::IsNullOrEmpty(piece)) continue;
        // Searches from the start after each deletion, which also catches matches formed when the
        // gap closes: deleting "ab" from "aabb" leaves "ab", then nothing.
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece)) text.erase(at, piece.size());
    }
    data->SetText(text);
}

void TextEffectsManager::Execute(TextEffectsData* data) {
    Initialize();
    if (data->spawnTemplate && !data->textTemplate) return;
    if (!data->HasText()) return;
    // The routine shares ownership, so the entry lives on while its text shows even if the caller
    // drops it. The entry must already be held by a shared_ptr.
    auto shared = std::static_pointer_cast<TextEffectsData>(data->shared_from_this());
    data->routine = TavikCoroutiner::Start(SpawnText(shared));
    // Without a delay the first step has already taken the record over.
    if (RecycledText* record = GetRecycled(data); record && record->text == data->transform) record->routine = data->routine;
}

engine::Routine TextEffectsManager::SpawnText(std::shared_ptr<TextEffectsData> data) {
    if (data->delay > 0) {
        if (data->timeScaleIndependent)
            co_await engine::RealSeconds(data->delay);
        else
            co_await engine::Seconds(data->delay);
    }
    // The object may have been destroyed during the delay.
    if (!data->transform) co_return;
    // Recycle goes first: it points the record at this text, which tells AddRecycledText to keep
    // the running total instead of starting a new one.
    Recycle(data.get());
    AddRecycledText(data.get());
    engine::GameObject* object = data->transform->gameObject();
    object->SetActive(true);
    if (data->setAsTargetChild) object->AddComponent<StaticRotation>();
    engine::Sequence sequence = SetAnimations(data.get());
    // The sequence lives in the routine's frame, so the captured reference stays valid across the
    // wait.
    if (sequence.IsActive()) co_await engine::Until([&sequence] { return !sequence.IsActive(); });
    RemoveRecycledText(data.get());
    if (engine::Transform* root = data->transform.Get()) {
        // The sequence is tagged with the root and the fades with the text component, so both are
        // killed before the object they write to is destroyed.
        engine::Tweens::Kill(root);
        if (engine::WorldText* world = data->worldText.Get()) engine::Tweens::Kill(world);
        if (engine::Text* label = data->canvasText.Get()) engine::Tweens::Kill(label);
        engine::Destroy(root->gameObject());
    }
}

engine::Sequence TextEffectsManager::SetAnimations(TextEffectsData* data) {
    engine::Transform* root = data->transform.Get();
    if (data->spawnTemplate || !root || !data->HasText()) return {};
    using Type = TextEffectsData::AnimationType;
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(root);
    // Real-time texts keep moving while the game is paused.
    if (data->timeScaleIndependent) sequence.SetUpdate(true);
    engine::Ref<engine::Transform> rootRef(root);
    // The tween callbacks hold the entry weakly: they neither keep it alive nor touch it once it
    // is gone. The raw pointer in fade and mark is used only while the sequence is built here.
    std::weak_ptr<FeedbackData> weak = data->shared_from_this();
    auto fade = [weak, data](float end, float duration) {
        return engine::Tweens::To<float>(
                   [weak] {
                       auto alive = weak.lock();
                       return alive ? static_cast<TextEffectsData&>(*alive).GetTextColor().a : 0.0f;
                   },
                   [weak](float alpha) {
                       if (auto alive = weak.lock()) static_cast<TextEffectsData&>(*alive).SetTextAlpha(alpha);
                   },
                   end, duration)
            .SetTarget(data->worldText ? static_cast<const engine::Object*>(data->worldText.Get())
                                       : static_cast<const engine::Object*>(data->canvasText.Get()));
    };
    auto mark = [data](engine::Tween tween) {
        if (data->timeScaleIndependent) tween.SetUpdate(true);
        return tween;
    };

    // From turns the tween around: the text grows from zero to the scale it has now, or fades in
    // from alpha 0 to its present alpha. Instant adds no tween.
    if (data->showAnimationType == Type::Scale)
        sequence.Append(mark(engine::TweenShortcuts::Scale(root, engine::Vector3::zero(), data->showDuration)
                                 .From()
                                 .SetEase(data->showEase)));
    else if (data->showAnimationType == Type::Fade)
        sequence.Append(mark(fade(0, data->showDuration).From().SetEase(data->showEase)));

    if (data->hasMovement) {
        engine::Tween move = mark(engine::TweenShortcuts::LocalMove(root, data->movement, data->movementDuration)
                                      .SetRelative()
                                      .SetDelay(data->movementDelay)
                                      .SetEase(data->movementEase));
        // With the default durations the show takes 0 to 0.3 s, the movement runs beside it from 0
        // to 1 s, and the hide appended below takes 1 to 2 s. Waiting for the show moves these to
        // 0.3 to 1.3 s and 1.3 to 2.3 s.
        if (data->waitShowAnimation)
            sequence.Append(move);
        else
            sequence.Insert(0, move);
    }

    // Stays inactive for Instant, so no hide tween is added and the text goes as soon as the rest
    // of the sequence is over.
    engine::Tween hide;
    if (data->hideAnimationType == Type::Scale)
        hide = engine::TweenShortcuts::Scale(root, engine::Vector3::zero(), data->hideDuration);
    else if (data->hideAnimationType == Type::Fade)
        hide = fade(0, data->hideDuration);
    if (hide.IsActive()) {
        mark(hide.SetDelay(data->hideDelay).SetEase(data->hideEase));
        if (data->hidePrepend)
            sequence.Insert(0, hide);
        else
            sequence.Append(hide);
    }
    return sequence;
}

// A missing target counts as id 0, so untargeted texts of one feedback share a record. The
// returned pointer refers into the list and is good only until the list next grows or shrinks.
TextEffectsManager::RecycledText* TextEffectsManager::GetRecycled(TextEffectsData* data) {
    const int id = data->target ? data->target->GetInstanceID() : 0;
    for (RecycledText& record : _recycledTexts)
        if (record.instanceID == id && record.feedbackObject == data->feedbackObject) return &record;
    return nullptr;
}

void TextEffectsManager::Recycle(TextEffectsData* data) {
    if (!data->recycleText) return;
    RecycledText* record = GetRecycled(data);
    if (!record || !record->text) return;
    // The old routine is stopped before its text goes; left running, it would reach
    // RemoveRecycledText and wipe the total and count that this text carries on.
    TavikCoroutiner::Stop(record->routine);
    engine::Destroy(record->text->gameObject());
    record->text = data->transform;
    float number = 0;
    // A text that does not read as a number is shown as it is and leaves the total alone.
    // Otherwise 5 followed by 7 shows 12, and 3 after that shows 15.
    if (data->addValue && ReadNumber(data->GetString(), number)) {
        record->value += number;
        data->SetText(engine::FormatNumber(record->value, {}, engine::CultureInfo::Current()));
    }
    const float k = data->OffsetFactor();
    // Each new text starts from its own placement, so the shift grows with the count: a recycled
    // offset of 0.5 raises a world text by 0.5 at the first replacement and by 1 at the second.
    const float steps = static_cast<float>(record->recycleCount + 1);
    engine::Transform* root = data->transform.Get();
    root->set_position(root->position() +
                       engine::Vector3(data->positionRecycledOffset.x, data->positionRecycledOffset.y, 0) * (k * steps));
    record->recycleCount += 1;
}

void TextEffectsManager::AddRecycledText(TextEffectsData* data) {
    if (!data->HasText()) return;
    RecycledText* record = GetRecycled(data);
    // Taken before the record is pointed at this text. A record whose text is gone belongs to a
    // finished chain, so the total starts over from this text's own number, or from 0 if it has
    // none or values are not added.
    const bool startsChain = !record || !record->text;
    if (!record) {
        RecycledText added;
        added.feedbackObject = data->feedbackObject;
        added.target = data->target;
        // Kept beside the reference because a destroyed target can no longer give its id.
        added.instanceID = data->target ? data->target->GetInstanceID() : 0;
        _recycledTexts.push_back(added);
        record = &_recycledTexts.back();
    }
    record->text = data->transform;
    if (startsChain) {
        float number = 0;
        record->value = data->addValue && ReadNumber(data->GetString(), number) ? number : 0;
    }
    record->routine = data->routine;
}

void TextEffectsManager::RemoveRecycledText(TextEffectsData* data) {
    // Runs before the lookup, since erasing records would invalidate the pointer it returns.
    CleanupRecycledTexts();
    if (RecycledText* record = GetRecycled(data)) {
        // The record itself stays for reuse; its empty text makes the next one start a new chain.
        record->text.Reset();
        record->recycleCount = 0;
        record->value = 0;
    }
}

void TextEffectsManager::CleanupRecycledTexts() {
    // Id 0 marks a record made without a target, which must not be mistaken for one whose target
    // was destroyed. Going backwards keeps the indices still to be visited valid.
    for (size_t i = _recycledTexts.size(); i-- > 0;)
        if (_recycledTexts[i].instanceID != 0 && !_recycledTexts[i].target)
            _recycledTexts.erase(_recycledTexts.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace game
