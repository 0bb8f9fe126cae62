#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"

#include <memory>
#include <vector>

namespace game {

class FeedbackObject;
class TextEffectsData;

// The shared side of the floating texts: the master canvas and, per target and feedback, the
// text showing now, so that a new one can replace it and add up their numbers.
class TextEffectsManager {
public:
    struct RecycledText {
        engine::RoutineHandle routine;
        engine::Ref<FeedbackObject> feedbackObject;
        engine::Ref<engine::GameObject> target;
        int instanceID = 0;
        // The root of the text the record holds; none between chains.
        engine::Ref<engine::Transform> text;
        int recycleCount = 0;
        float value = 0;
    };

    static void PreExecute(TextEffectsData* data);
    static void Execute(TextEffectsData* data);

    // Found again once destroyed (a new scene brings a new canvas).
    static engine::Canvas* MasterCanvas();
    static const std::vector<RecycledText>& recycledTexts() { return _recycledTexts; }

    static void ResetForTests();

private:
    static void Initialize();
    static bool GetText(TextEffectsData* data);
    static bool GetWorldText(TextEffectsData* data);
    static bool GetCanvasText(TextEffectsData* data);
    static void SetTavikVarText(TextEffectsData* data);
    static engine::Routine SpawnText(std::shared_ptr<TextEffectsData> data);
    static engine::Sequence SetAnimations(TextEffectsData* data);
    static RecycledText* GetRecycled(TextEffectsData* data);
    static void Recycle(TextEffectsData* data);
    static void AddRecycledText(TextEffectsData* data);
    static void RemoveRecycledText(TextEffectsData* data);
    static void CleanupRecycledTexts();

    static inline engine::Ref<engine::Canvas> _masterCanvas;
    static inline std::vector<RecycledText> _recycledTexts;
    static inline bool _hasInitialized = false;
};

}  // namespace game
