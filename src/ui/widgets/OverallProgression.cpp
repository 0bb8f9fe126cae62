/*
 * Draws the levels of the current zone as a strip of squares with a fill bar behind their
 * progress. OnCreate makes the row match the zone size, OnFirstFrame gathers the parts of the
 * squares into _levels, and the SetupLevels routine then styles and animates them for the current
 * level number. Later enables run only SetupLevels again, on the squares already gathered. The
 * order matters, since SetupLevels sees nothing but what GetLevelSquares has stored.
 */
#include "ui/widgets/OverallProgression.h"

#include "core/GameData.h"
#include "feedback/TweenSequence.h"
#include "ui/views/UITheme.h"
#include "util/TavikExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/CultureInfo.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Gives null when the square has no child of that name; the parts are optional, and the code that
// uses them checks each one.
engine::GameObject* Child(engine::Transform* parent, const char* name) {
    engine::Transform* found = parent->Find(name);
    return found ? found->gameObject() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

OverallProgression::OverallProgression(const OverallProgression& other)
    : TavikBehavior(other),
      giftIcon(other.giftIcon),
      widthRange(other.widthRange),
      startDelay(other.startDelay),
      delay(other.delay),
      animationDuration(other.animationDuration),
      fillRect(other.fillRect),
      levelSquareTemplate(other.levelSquareTemplate) {}

// Without game data the zone is empty: SpawnLevels then adds no squares and SetupLevels starts its
// numbering at level 1.
int OverallProgression::ZoneSize() const {
    BaseGameData* data = gameData();
    return data ? TavikInt::ValueOf(data->zoningLevelsCount) : 0;
}

int OverallProgression::LevelNumber() const {
    BaseGameData* data = gameData();
    return data ? TavikInt::ValueOf(data->levelNumber) : 1;
}

void OverallProgression::OnCreate() {
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    _horizontalLayout = engine::Ref<engine::HorizontalLayoutGroup>(GetComponentInChildren<engine::HorizontalLayoutGroup>());
    engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
    // A row that already holds one child per level is kept as it is. A missing layout also goes to
    // SpawnLevels, which logs the warning.
    if (!layout || layout->transform()->childCount() != ZoneSize()) SpawnLevels();
}

void OverallProgression::SpawnLevels() {
    engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
    if (!layout) {
        engine::Log::Warning("No HorizontalLayoutGroup found!", this);
        return;
    }
    const int zone = ZoneSize();
    engine::Transform* row = layout->transform();
    // Detached at once so that the squares collected this frame are only the new ones.
    std::vector<engine::Transform*> old;
    // The children are listed first because detaching one changes childCount and shifts the
    // indices of those after it.
    for (int i = 0; i < row->childCount(); ++i) old.push_back(row->GetChild(i));
    for (engine::Transform* child : old) {
        child->SetParent(nullptr, false);
        Destroy(child->gameObject());
    }
    if (engine::GameObject* square = levelSquareTemplate.Get()) {
        for (int i = 0; i < zone; ++i) {
            auto* copy = Instantiate(square, engine::Vector3::zero(), engine::Quaternion::identity(), row);
            if (auto* object = dynamic_cast<engine::GameObject*>(copy)) object->SetActive(true);
        }
    }
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        // The strip widens with the zone: 2 levels give widthRange.x and 7 give widthRange.y, with
        // the sizes between spread evenly.
        const float width = TavikExtensions::Remap(zone, 2, 7, widthRange.x, widthRange.y, true);
        rect->set_sizeDelta({width, rect->sizeDelta().y});
    }
}

void OverallProgression::OnFirstFrame() {
    GetLevelSquares();
    StartRoutine(SetupLevels(LevelNumber()));
    // Set only after the squares are gathered, so an OnEnabled that comes before the first frame
    // does not start the routine on an empty list.
    _init = true;
}

void OverallProgression::OnEnabled() {
    if (_init) StartRoutine(SetupLevels(LevelNumber()));
}

void OverallProgression::GetLevelSquares() {
    _levels.clear();
    engine::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
    if (!layout) return;
    const int zone = ZoneSize();
    UITheme* theme = nullptr;
    if (BaseGameData* data = gameData()) theme = data->UITheme.Get();
    engine::Transform* row = layout->transform();
    for (int i = 0; i < row->childCount(); ++i) {
        engine::Transform* child = row->GetChild(i);
        LevelSquare square;
        square.rectTransform = engine::Ref<engine::RectTransform>(child->GetComponent<engine::RectTransform>());
        square.squareObject = engine::Ref<engine::GameObject>(child->gameObject());
        if (engine::GameObject* background = Child(child, "Background"))
            square.background = engine::Ref<engine::Image>(background->GetComponent<engine::Image>());
        square.enabledBackground = engine::Ref<engine::GameObject>(Child(child, "Enabled Background"));
        square.tick = engine::Ref<engine::GameObject>(Child(child, "Tick"));
        square.gift = engine::Ref<engine::GameObject>(Child(child, "Gift"));
        square.text = engine::Ref<engine::Text>(child->gameObject()->GetComponentInChildren<engine::Text>(true));
        // Each square greys on its own: it draws with its own copy of the button material.
        if (engine::Image* background = square.background.Get(); background && theme && theme->UIButtonMaterial)
            background->set_material(std::make_shared<engine::Material>(*theme->UIButtonMaterial));
        // A provisional number counted from 1; SetupLevels replaces it with the real level number.
        if (engine::Text* text = square.text.Get()) text->set_text(std::to_string(i + 1));
        // The last square of the zone shows the gift in place of its backgrounds. SetupLevels does
        // not undo this, because that square is at most the current level and never a past one.
        if (i + 1 == zone && square.gift && giftIcon) {
            SetActive(square.gift, true);
            SetActive(square.enabledBackground, false);
            if (engine::Image* background = square.background.Get()) background->gameObject()->SetActive(false);
        }
        _levels.push_back(std::move(square));
    }
}

engine::Routine OverallProgression::SetupLevels(int levelNumber) {
    // Nothing about the squares is read before the end of the frame. The fill's target below is a
    // square's anchoredPosition, which the layout group decides, so the row needs to be laid out
    // by then.
    co_await engine::EndOfFrame();
    const int zone = ZoneSize();
    // Rounds down to the level before the zone's first one. With zones of 5, level 8 gives 5 and
    // the squares read 6 to 10; subtracting 1 keeps level 5 in the first zone, where the result is
    // 0. An empty zone skips the division by zero.
    const int zoneStart = zone > 0 ? ((levelNumber - 1) / zone) * zone : 0;
    const bool playing = engine::Application::isPlaying();
    int currentIndex = -1;
    for (size_t index = 0; index < _levels.size(); ++index) {
        const LevelSquare& square = _levels[index];
        engine::RectTransform* rect = square.rectTransform.Get();
        if (!rect) continue;  // a square destroyed under the strip is skipped
        const int i = static_cast<int>(index);
        const int level = zoneStart + i + 1;
        // Squares animate one after another: with startDelay 0.5 and delay 0.2, the third one (i =
        // 2) waits 0.9 s.
        const float squareDelay = startDelay + delay * static_cast<float>(i);
        const bool past = level < levelNumber;
        const bool current = level == levelNumber;
        if (current) currentIndex = i;
        rect->transform()->set_localScale(engine::Vector3::one() * (current ? 1.2f : 1.0f));
        if (engine::Text* text = square.text.Get())
            text->set_text(engine::FormatNumber(level, "N0", engine::CultureInfo::Current()));

        if (past) {
            // Only a background that is still inactive pops in, so running the routine again does
            // not replay it. Its own scale is read before it is zeroed, since that is the size the
            // tween must return to, and zeroing comes before activation so that it does not show
            // at full size during the delay.
            if (engine::GameObject* enabled = square.enabledBackground.Get(); enabled && !enabled->activeSelf() && playing) {
                engine::Transform* t = enabled->transform();
                engine::Tweens::Kill(t, true);
                const engine::Vector3 own = t->localScale();
                t->set_localScale(engine::Vector3::zero());
                engine::TweenShortcuts::Scale(t, own, animationDuration)
                    .SetEase(engine::Ease::OutElastic, 1.7f, -0.3f)
                    .SetDelay(squareDelay);
                enabled->SetActive(true);
            }
        } else {
            SetActive(square.enabledBackground, false);
        }
        // Has to run before the plain SetActive on the tick below, which would make the activeSelf
        // test fail and skip the animation. The delay is handed to the sequence before Play starts
        // it.
        if (engine::GameObject* tick = square.tick.Get(); past && tick && !tick->activeSelf() && playing) {
            if (auto* sequence = tick->GetComponent<TweenSequence>()) {
                sequence->delay = squareDelay;
                tick->SetActive(true);
                sequence->Play();
            }
        }
        // Settles the ticks the animated path passed over: those without a sequence and those
        // outside play mode. It also clears old ticks when the next zone begins, as when level 5
        // becomes 6 in zones of 5 and the squares turn into 6 to 10.
        SetActive(square.tick, past);
        if (engine::Text* text = square.text.Get()) text->gameObject()->SetActive(!past);
        if (engine::Image* background = square.background.Get()) {
            // Only a custom material is written to, the copy given out in GetLevelSquares; greying
            // a shared one would affect whatever else draws with it. Levels still ahead get 1, the
            // current and past ones 0.
            if (auto material = background->hasCustomMaterial() ? background->material() : nullptr;
                material && material->HasProperty("_Grayscale"))
                material->SetFloat("_Grayscale", level > levelNumber ? 1.0f : 0.0f);
        }
        // Reached and current squares bounce in turn, while the ones ahead stay still. The base
        // scale, 1.2 for the current square, was set above so that the punch starts from it.
        if ((past || current) && playing) {
            engine::Transform* t = rect->transform();
            engine::Tweens::Kill(t, true);
            engine::TweenShortcuts::PunchScale(t, engine::Vector3::one() * 0.2f, animationDuration, 10, 1)
                .SetDelay(squareDelay);
        }
    }
    engine::RectTransform* fill = fillRect.Get();
    // currentIndex stays -1 when no square stands for the current level, and the bar is then left
    // alone. It is set only after that square's rect passed the null check, and nothing suspends
    // in between, so the rect can be used here without another check.
    if (currentIndex >= 0 && fill && playing) {
        fill->set_sizeDelta({0, fill->sizeDelta().y});
        const float target = _levels[static_cast<size_t>(currentIndex)].rectTransform->anchoredPosition().x;
        // The bar arrives just as the current square starts its punch: with startDelay 0.5, delay
        // 0.2 and index 3 it runs for 0.6 s and ends at 1.1 s, which is also that square's
        // squareDelay. For the first square the duration is 0.
        engine::Tweens::ToProperty(
            fill, [](engine::RectTransform& r) { return r.sizeDelta().x; },
            [](engine::RectTransform& r, float w) { r.set_sizeDelta({w, r.sizeDelta().y}); }, target,
            delay * static_cast<float>(currentIndex))
            .SetDelay(startDelay)
            .SetEase(engine::Ease::Linear);
    }
}

}  // namespace game
