#pragma once

#include "core/TavikAsset.h"
#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Kept light: the game data's header includes this one for the category record.
namespace engine {
class GameObject;
class LayoutGroup;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DebugCategory;
class DropdownBehavior;
class ScrollingText;
class SubmitBehavior;
class TweakProfile;

// The debug page: one editing widget per tweakable variable in collapsible category blocks,
// kept current each time the page is enabled; the preset chooser with its custom preset saved
// on edit; the watch list; the font size of the page's labels.
class DebugPopulate : public TavikBehavior {
public:
    // A collapsible category of the debug page; "None" holds the variables no record lists.
    struct Category {
        std::string name;
        engine::Ref<engine::GameObject> categoryObject;
        std::vector<engine::Ref<TavikAsset>> tavikVar;
    };

    // One watch row: the watched value's owner, the text that shows the value, and the row.
    struct WatchRow {
        engine::Ref<engine::Object> owner;
        engine::Ref<engine::Text> valueText;
        engine::Ref<engine::GameObject> row;
    };

    static constexpr const char* kNoneCategory = "None";
    static constexpr const char* kSelectedProfileKey = "SelectedTweakProfile";
    static constexpr const char* kCustomProfileKey = "CustomTweakProfile";
    static constexpr const char* kFontSizeKey = "DebugFontSize";
    static constexpr const char* kCustomOption = "Custom";
    static constexpr const char* kNoneOption = "None";
    static constexpr const char* kNoneProfileName = "None Tweak Profile";
    static constexpr const char* kCustomProfileName = "Custom Tweak Profile";
    static constexpr float kDefaultFontSize = 60;

    DebugPopulate() = default;
    DebugPopulate(const DebugPopulate& other);
    ~DebugPopulate() override;

    engine::Ref<engine::GameObject> templateTavikBool;
    engine::Ref<engine::GameObject> templateTavikFloat;
    engine::Ref<engine::GameObject> templateTavikInt;
    engine::Ref<engine::GameObject> templateTavikString;
    engine::Ref<engine::GameObject> templateTavikVector2;
    engine::Ref<engine::GameObject> templateTavikVector3;
    engine::Ref<engine::GameObject> templateTavikEnum;
    engine::Ref<engine::GameObject> debugCategory;
    engine::Ref<DropdownBehavior> tweakProfileDropdown;
    std::vector<engine::Ref<engine::Slider>> fontSizeSliders;
    engine::Ref<engine::GameObject> watchedVariable;
    engine::Ref<engine::LayoutGroup> tweakLayoutGroup;
    engine::Ref<engine::LayoutGroup> watchLayoutGroup;

    void OnValidate() override;
    void OnEnabled() override;
    void OnFrame() override;

    // One-time set-up, called by the game manager while it is created.
    virtual void Init();
    virtual void RefreshWatchedVariables();
    virtual void SetSelectedProfile();
    virtual void GetProfiles();
    virtual void InitSlider();
    // Empty: an overridable first step of Init and of every population.
    virtual void GetTavikVar() {}
    virtual void PopulateProfiles();
    virtual void SetProfilesOptions();
    virtual void RefreshProfileButtons();
    virtual void PopulateTavikVar();
    virtual void CleanupTavikVar();
    virtual void AddOrphanTavikVar();
    virtual DebugCategory* CreateCategory(const std::string& name);
    virtual void PopulateWatch();
    virtual void SetProfile(int index);
    virtual void CopyProfile();
    virtual void SetFontSize(float size);
    virtual void OnVariableModified();
    virtual void OnGameQuit();
    virtual void OnResetData();

    TweakProfile* customTweakProfile() const;
    TweakProfile* noneTweakProfile() const;
    engine::GameObject* WidgetOf(const TavikAsset* variable) const;
    size_t watchRowCount() const { return _watchedVariablesTexts.size(); }

private:
    engine::GameObject* ChooseTemplate(const TavikAsset* variable) const;
    void MakeWidget(const Category& record, TavikAsset* variable, engine::Transform* parent, DebugCategory* block);
    void RebuildOwnLayout();
    void StoreCustomProfile();
    void ForgetCustomProfile();
    engine::Transform* TweakContainer() const;

    bool _isInitialTweakProfileNone = false;
    engine::Ref<TweakProfile> _initialTweakProfile;
    std::vector<engine::Ref<SubmitBehavior>> _submitBehaviors;
    std::vector<engine::Ref<engine::Text>> _submitTexts;
    std::vector<engine::Ref<ScrollingText>> _scrollingTexts;
    engine::Ref<TweakProfile> _noneTweakProfile;
    engine::Ref<TweakProfile> _customTweakProfile;
    bool _customTweakProfileListen = true;
    // Set when the stored custom preset did not read: its text is then never overwritten.
    bool _storedCustomUnreadable = false;
    std::map<std::string, WatchRow> _watchedVariablesTexts;
    // In the order the widgets were made.
    std::vector<std::pair<engine::Ref<TavikAsset>, engine::Ref<engine::GameObject>>> _tavikVarObjects;
    std::map<std::string, engine::Ref<DebugCategory>> _categories;
};

}  // namespace game
