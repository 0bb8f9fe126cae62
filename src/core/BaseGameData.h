#pragma once

#include "engine/core/TypeName.h"

#include "core/GameState.h"
#include "core/SceneReference.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikLayerMask.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneReference.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "debug/DebugPopulate.h"

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Material;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class BaseCameraManager;
class BaseCharacterController;
class Currency;
class FeedbackObject;
class LevelList;
class TweakProfile;
class UITheme;
class UsernamesAndFlags;

// One of the game data's references to a variable or event asset, listed by the owning class
// so that tools can walk them without reflection.
struct GameDataAssetField {
    std::string_view fieldName;
    engine::Ref<TavikAsset> asset;
};

// The framework's part of the one global blackboard asset.
class BaseGameData : public engine::Asset {
public:
    using engine::Asset::Asset;
    ~BaseGameData() override = default;

    engine::Ref<TavikGameState> gameState;
    engine::Ref<TavikLevelState> levelState;
    engine::Ref<TavikInt> targetFrameRate;
    engine::Ref<TavikBool> energySaving;
    bool shortcutsDisabledGameFocused = false;
    engine::Ref<TavikInt> winCount;
    engine::Ref<TavikInt> failCount;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<BaseCameraManager> cameraManager;
    std::vector<engine::Ref<Currency>> currencies;
    engine::Ref<TavikEvent> onGameQuit;
    engine::Ref<TavikEvent> onResetData;
    engine::Ref<TavikEvent> onGameStart;
    engine::Ref<TavikEvent> onLevelStart;
    engine::Ref<TavikEvent> onLevelComplete;
    engine::Ref<TavikEvent> onLevelEnd;
    engine::Ref<TavikEvent> onLevelFail;
    engine::Ref<TavikEvent> onLevelLoading;
    engine::Ref<TavikEvent> onLevelLoaded;
    engine::Ref<TavikEvent> onMainMenu;
    engine::Ref<TavikEvent> onMenuChange;
    engine::Ref<TavikEvent> onResolutionChange;
    engine::Ref<TavikString> onViewChange;
    engine::Ref<TavikLayerMask> playerLayerMask;
    engine::Ref<TavikLayerMask> walkableLayerMask;
    engine::Ref<TavikLayerMask> groundLayerMask;
    engine::Ref<TavikInt> levelNumber;
    engine::Ref<TavikFloat> levelDuration;
    engine::Ref<TavikFloat> levelProgression;
    engine::Ref<TavikInt> levelsLoopCount;
    engine::Ref<TavikInt> zoningLevelsCount;
    engine::Ref<TavikBool> isLoadingLevel;
    engine::Ref<TavikBool> canEndLevel;
    engine::Ref<TavikSceneReference> levelCurrentScene;
    engine::Ref<TavikSceneReference> environmentCurrentScene;
    engine::Ref<LevelList> levels;
    engine::Ref<BaseCharacterController> player;
    engine::Ref<BaseCharacterController> winner;
    engine::Ref<TavikBool> screenshakeEnabled;
    engine::Ref<TavikBool> vibrationEnabled;
    engine::Ref<TavikBool> soundEnabled;
    engine::Ref<TavikInt> shopPrice;
    engine::Ref<TavikFloat> shopPriceFactor;
    engine::Ref<TavikBool> touchDown;
    engine::Ref<TavikVector2> touchPositionScreen;
    engine::Ref<TavikVector2> touchInitialPositionScreen;
    engine::Ref<TavikVector2> touchPositionViewport;
    engine::Ref<TavikVector2> touchInitialPositionViewport;
    engine::Ref<TavikVector2> touchPositionNormalized;
    engine::Ref<TavikVector2> touchInitialPositionNormalized;
    engine::Ref<TavikVector2> touchDeltaPosition;
    engine::Ref<TavikVector2> touchDeltaPositionScreen;
    engine::Ref<TavikVector2> touchJoystickPosition;
    engine::Ref<TavikVector2> touchJoystickDirection;
    engine::Ref<TavikEvent> onTouchBegan;
    engine::Ref<TavikEvent> onTouchMoved;
    engine::Ref<TavikEvent> onTouchEnded;
    engine::Ref<TavikBool> isTutorialPlaying;
    engine::Ref<TavikString> onTutorialStep;
    std::vector<std::string> ActivesUIViews;
    bool skipMainMenuOnStartup = false;
    bool skipMainMenuAfterStartup = false;
    bool skipMainMenuOnRetry = false;
    std::vector<SceneReference> skipMainMenuLevels;
    engine::Ref<game::UITheme> UITheme;
    std::shared_ptr<engine::Sprite> icon;
    engine::Ref<UsernamesAndFlags> usernamesAndFlags;
    engine::Ref<TavikBool> isLoadingRemoteVariables;
    engine::Ref<TavikBool> hasLoadedRemoteVariables;
    engine::Ref<TavikBool> canBendLevel;
    // Set when the application quits, cleared by the start-up hook.
    bool IsQuitting = false;
    std::vector<std::string> UIViewsNames;
    engine::Ref<TweakProfile> tweakProfile;
    std::vector<DebugPopulate::Category> tweakCategories;
    std::vector<engine::Ref<TavikAsset>> tweakTavikVar;
    std::vector<engine::Ref<TweakProfile>> tweakProfiles;
    // Materials are shared by the graphics that draw with them, so the list shares them too.
    std::vector<std::shared_ptr<engine::Material>> UIGradients;
    std::vector<engine::Ref<FeedbackObject>> feedbacks;
    // Debug watch list: variable name -> (the asset that reported it, its value text).
    std::map<std::string, std::pair<engine::Ref<engine::Object>, std::string>> watchedVariables;
    std::map<std::string, engine::Ref<engine::Transform>> globalParents;

    // The global game data: the stored instance while alive, else the first loaded asset of
    // the type (stored; searched again on every read while there is none).
    static BaseGameData* Instance();
    static void SetInstance(BaseGameData* instance);
    static BaseGameData* FastInstance();

    bool IsPlaying() const;
    bool IsMenu() const;

    // The scene's manager of type T, cached per type; a destroyed cached manager is searched
    // again. Warns "There are <count> <type>" when several exist (the first is used) and
    // "There are no <type>" when none does (not while quitting).
    template <class T>
    bool TryGetManager(T*& manager, bool includeInactive = false) {
        engine::Ref<engine::Object> found;
        bool ok = TryGetManager(ManagerQuery::For<T>(), found, includeInactive);
        manager = ok ? dynamic_cast<T*>(found.Get()) : nullptr;
        return manager != nullptr;
    }
    template <class T>
    T* GetManager(bool includeInactive = false) {
        T* manager = nullptr;
        TryGetManager(manager, includeInactive);
        return manager;
    }

    // What a manager lookup searches for: the type, its full name and the scene search.
    struct ManagerQuery {
        std::type_index type;
        std::string typeName;
        std::function<std::vector<engine::Object*>(bool includeInactive)> search;

        template <class T>
        static ManagerQuery For();
    };
    virtual bool TryGetManager(const ManagerQuery& query, engine::Ref<engine::Object>& manager, bool includeInactive);

    // Debug builds only; a missing owner is ignored.
    virtual void WatchVariable(const std::string& variableName, const std::string& value, const engine::Object* owner);
    virtual void StopWatchVariable(const std::string& variableName);

    // The variable and event assets this data refers to, in declaration order.
    virtual std::vector<GameDataAssetField> AssetFields() const;

    void OnAssetEnabled() override { OnEnabled(); }

protected:
    virtual void OnEnabled();

private:
    static engine::Ref<BaseGameData>& StoredInstance();
    std::unique_ptr<std::map<std::type_index, engine::Ref<engine::Object>>> _managers;
};

template <class T>
BaseGameData::ManagerQuery BaseGameData::ManagerQuery::For() {
    return ManagerQuery{typeid(T), engine::TypeName(typeid(T)), [](bool includeInactive) {
                            std::vector<engine::Object*> objects;
                            if constexpr (std::is_base_of_v<engine::InstanceList<T>, T>) {
                                // A listed manager is found without walking the scene (a lookup that
                                // finds none runs again for every spawned character). The list is in
                                // creation order, so when several are found the walk still decides
                                // which comes first.
                                if (!includeInactive) {
                                    std::vector<T*> listed = T::FindInScenes();
                                    if (listed.size() <= 1) {
                                        for (T* found : listed) objects.push_back(found);
                                        return objects;
                                    }
                                }
                            }
                            for (T* found : engine::FindObjectsOfType<T>(includeInactive)) objects.push_back(found);
                            return objects;
                        }};
}

}  // namespace game
