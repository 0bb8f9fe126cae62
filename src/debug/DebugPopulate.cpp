#include "debug/DebugPopulate.h"

#include "debug/DebugCategory.h"
#include "debug/DropdownBehavior.h"
#include "debug/InputFieldBehavior.h"
#include "debug/SwitchBehavior.h"
#include "debug/TweakEditor.h"
#include "debug/TweakProfileText.h"

#include "core/BaseGameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"
#include "core/TweakProfile.h"
#include "ui/widgets/ScrollBehavior.h"
#include "util/extensions/ComponentExtensions.h"
#include "util/extensions/LayoutExtensions.h"
#include "util/extensions/TextExtensions.h"
#include "util/utilities/ObjectFinders.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::PlayerPrefs;

bool DebugTools() { return engine::Application::isDebugBuild() || engine::Application::isEditor(); }

bool Listed(const std::vector<engine::Ref<TavikAsset>>& list, const TavikAsset* variable) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<TavikAsset>& r) { return r.Get() == variable; });
}

TweakProfile* NewProfile(const std::string& name) { return engine::AssetRegistry::Create<TweakProfile>(name); }

void DestroyProfile(engine::Ref<TweakProfile>& profile) {
    if (TweakProfile* p = profile.Get()) engine::AssetRegistry::Remove(p);
    profile.Reset();
}

// The widget's label text: the category's name taken off the front, then spaced out.
std::string LabelText(const std::string& variableName, const std::string& categoryName) {
    std::string text = variableName;
    if (categoryName != DebugPopulate::kNoneCategory && !categoryName.empty() && text.starts_with(categoryName))
        text.erase(0, categoryName.size());
    return TavikExtensions::SpaceBeforeCapitalLetters(text);
}

template <class T>
void CompactDead(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
}

}  // namespace

DebugPopulate::DebugPopulate(const DebugPopulate& other) = default;
DebugPopulate::~DebugPopulate() = default;

TweakProfile* DebugPopulate::customTweakProfile() const { return _customTweakProfile.Get(); }
TweakProfile* DebugPopulate::noneTweakProfile() const { return _noneTweakProfile.Get(); }

engine::GameObject* DebugPopulate::WidgetOf(const TavikAsset* variable) const {
    for (const auto& [asset, widget] : _tavikVarObjects)
        if (asset.Get() == variable) return widget.Get();
    return nullptr;
}

engine::Transform* DebugPopulate::TweakContainer() const {
    const engine::LayoutGroup* group = tweakLayoutGroup.Get();
    return group ? group->transform() : nullptr;
}

void DebugPopulate::RebuildOwnLayout() {
    if (auto* rect = GetComponent<engine::RectTransform>()) TavikExtensions::ForceRebuildLayouts(rect);
}

// ---------------------------------------------------------------- life

void DebugPopulate::OnValidate() {
    TavikBehavior::OnValidate();
    GetProfiles();
}

void DebugPopulate::OnEnabled() {
    PopulateTavikVar();
    RebuildOwnLayout();
    RefreshProfileButtons();
}

void DebugPopulate::OnFrame() { RefreshWatchedVariables(); }

void DebugPopulate::Init() {
    GetTavikVar();
    _customTweakProfileListen = false;
    BaseGameData* data = BaseGameData::Instance();
    _isInitialTweakProfileNone = !data || !data->tweakProfile;
    if (data) {
        if (TavikEvent* quit = data->onGameQuit.Get()) quit->BindListener(TavikAction(this, &DebugPopulate::OnGameQuit));
        if (TavikEvent* reset = data->onResetData.Get())
            reset->BindListener(TavikAction(this, &DebugPopulate::OnResetData));
        _initialTweakProfile = data->tweakProfile;
    }
    if (engine::Transform* container = TweakContainer())
        for (engine::Transform* child : std::vector<engine::Transform*>(container->children())) Destroy(child->gameObject());
    _submitBehaviors.clear();
    _submitTexts.clear();
    _scrollingTexts.clear();
    InitSlider();
    PopulateWatch();
    PopulateProfiles();
    PopulateTavikVar();
    RebuildOwnLayout();

    if (PlayerPrefs::HasKey(kCustomProfileKey)) {
        const std::string text = PlayerPrefs::GetString(kCustomProfileKey);
        engine::Ref<TweakProfile> custom(NewProfile(kCustomProfileName));
        bool readable = true;
        if (!text.empty() && data) readable = TweakProfileText::Read(*custom, text, data->tweakTavikVar);
        if (readable) {
            _customTweakProfile = custom;
            custom->GetTavikVariables();
        } else {
            // Treated as absent; the record stays as it was stored.
            DestroyProfile(custom);
            _storedCustomUnreadable = true;
        }
    }
    SetSelectedProfile();
    _customTweakProfileListen = true;
}

// ---------------------------------------------------------------- tweak widgets

engine::GameObject* DebugPopulate::ChooseTemplate(const TavikAsset* variable) const {
    engine::GameObject* chosen = nullptr;
    if (dynamic_cast<const TavikBool*>(variable)) chosen = templateTavikBool.Get();
    if (dynamic_cast<const TavikFloat*>(variable)) chosen = templateTavikFloat.Get();
    if (dynamic_cast<const TavikInt*>(variable)) chosen = templateTavikInt.Get();
    if (dynamic_cast<const TavikString*>(variable)) chosen = templateTavikString.Get();
    if (dynamic_cast<const TavikVector2*>(variable)) chosen = templateTavikVector2.Get();
    if (dynamic_cast<const TavikVector3*>(variable)) chosen = templateTavikVector3.Get();
    if (variable->IsEnumValue()) chosen = templateTavikEnum.Get();
    return chosen;
}

void DebugPopulate::MakeWidget(const Category& record, TavikAsset* variable, engine::Transform* parent,
                               DebugCategory* block) {
    engine::GameObject* source = ChooseTemplate(variable);
    if (!source) return;
    auto* widget = dynamic_cast<engine::GameObject*>(
        Instantiate(source, engine::Vector3::zero(), engine::Quaternion::identity(), parent));
    if (!widget) return;
    engine::Ref<engine::GameObject> keep(widget);
    widget->name = variable->name;
    engine::Transform* t = widget->transform();
    t->set_localPosition({t->localPosition().x, t->localPosition().y, 0});
    widget->SetActive(true);
    if (!keep) return;

    if (auto* label = widget->GetComponentInChildren<engine::Text>(true)) {
        label->set_text(LabelText(variable->name, record.name));
        _submitTexts.emplace_back(label);
    }
    if (auto* marquee = widget->GetComponentInChildren<ScrollingText>(true)) _scrollingTexts.emplace_back(marquee);

    if (auto* flag = dynamic_cast<TavikBool*>(variable)) {
        if (auto* control = widget->GetComponentInChildren<SwitchBehavior>(true)) control->SetSmartBool(flag);
    } else if (dynamic_cast<TavikVector2*>(variable) || dynamic_cast<TavikVector3*>(variable)) {
        const size_t needed = dynamic_cast<TavikVector2*>(variable) ? 2 : 3;
        std::vector<InputFieldBehavior*> fields = widget->GetComponentsInChildren<InputFieldBehavior>(true);
        if (fields.size() >= needed)
            for (size_t i = 0; i < needed; ++i) {
                fields[i]->axis = static_cast<InputFieldBehavior::AxisField>(i);
                fields[i]->SetTavikVar(variable);
            }
    } else if (variable->IsEnumValue()) {
        if (auto* control = widget->GetComponentInChildren<DropdownBehavior>(true)) control->SetTavikVar(variable);
    } else if (auto* control = widget->GetComponentInChildren<InputFieldBehavior>(true)) {
        control->SetTavikVar(variable);
    }
    if (!keep) return;

    if (block) block->AddSubmitBehavior(widget);
    for (SubmitBehavior* control : widget->GetComponentsInChildren<SubmitBehavior>(true)) {
        _submitBehaviors.emplace_back(control);
        // After the binding, so the binding's own notice does not count as an edit.
        control->OnValueChanged.Subscribe(this, [this] { OnVariableModified(); });
    }
    _tavikVarObjects.emplace_back(engine::Ref<TavikAsset>(variable), keep);
}

void DebugPopulate::PopulateTavikVar() {
    GetTavikVar();
    TweakEditor::FindObjects(true);
    CleanupTavikVar();
    AddOrphanTavikVar();
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    // By index: making widgets runs scene code, which may add records.
    for (size_t r = 0; r < data->tweakCategories.size(); ++r) {
        engine::Transform* parent = TweakContainer();
        DebugCategory* block = nullptr;
        const std::string name = data->tweakCategories[r].name;
        if (auto it = _categories.find(name); it != _categories.end()) {
            block = it->second.Get();
        } else if (name != kNoneCategory) {
            block = CreateCategory(name);
            if (block) _categories[name] = engine::Ref<DebugCategory>(block);
        }
        if (block) {
            parent = block->transform();
            data->tweakCategories[r].categoryObject = engine::Ref<engine::GameObject>(block->gameObject());
        }
        const Category record = data->tweakCategories[r];
        engine::Ref<DebugCategory> blockRef(block);
        for (const engine::Ref<TavikAsset>& entry : record.tavikVar) {
            TavikAsset* variable = entry.Get();
            if (!variable || WidgetOf(variable)) continue;
            MakeWidget(record, variable, parent, blockRef.Get());
        }
        if (DebugCategory* still = blockRef.Get()) still->Setup(name, true);
    }
    CompactDead(fontSizeSliders);
    if (!fontSizeSliders.empty()) SetFontSize(fontSizeSliders.front()->value());
    RebuildOwnLayout();
}

void DebugPopulate::CleanupTavikVar() {
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    const std::vector<engine::Ref<TavikAsset>>& tweakable = data->tweakTavikVar;
    for (Category& record : data->tweakCategories)
        std::erase_if(record.tavikVar, [&](const engine::Ref<TavikAsset>& v) { return !v || !Listed(tweakable, v.Get()); });
    for (size_t i = data->tweakCategories.size(); i-- > 0;) {
        Category& record = data->tweakCategories[i];
        if (!record.tavikVar.empty()) continue;
        if (engine::GameObject* block = record.categoryObject.Get()) Destroy(block);
        // The block goes with its record, so a category that comes back gets a fresh one.
        _categories.erase(record.name);
        data->tweakCategories.erase(data->tweakCategories.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const auto widgets = _tavikVarObjects;
    for (const auto& [variable, widget] : widgets) {
        if (variable && Listed(tweakable, variable.Get())) continue;
        if (engine::GameObject* object = widget.Get()) Destroy(object);
        const auto& gone = widget;
        std::erase_if(_tavikVarObjects, [&gone](const auto& entry) { return entry.second == gone; });
    }
    // A widget destroyed by the pool or the scene counts as gone; a pooled one that is merely
    // inactive, or already marked for destruction this frame, is dropped as well.
    std::erase_if(_tavikVarObjects, [](const auto& entry) {
        const engine::GameObject* object = entry.second.Get();
        return !object || object->IsDestroyRequested();
    });
}

void DebugPopulate::AddOrphanTavikVar() {
    BaseGameData* data = BaseGameData::Instance();
    if (!data || data->tweakTavikVar.empty()) return;
    auto orphans = std::find_if(data->tweakCategories.begin(), data->tweakCategories.end(),
                                [](const Category& c) { return c.name == kNoneCategory; });
    if (orphans == data->tweakCategories.end()) {
        Category none;
        none.name = kNoneCategory;
        data->tweakCategories.push_back(std::move(none));
        orphans = data->tweakCategories.end() - 1;
    }
    const size_t orphanIndex = static_cast<size_t>(orphans - data->tweakCategories.begin());
    for (const engine::Ref<TavikAsset>& variable : data->tweakTavikVar) {
        if (!variable) continue;
        const bool listed = std::any_of(data->tweakCategories.begin(), data->tweakCategories.end(),
                                        [&](const Category& c) { return Listed(c.tavikVar, variable.Get()); });
        if (!listed) data->tweakCategories[orphanIndex].tavikVar.push_back(variable);
    }
    if (data->tweakCategories[orphanIndex].tavikVar.empty())
        data->tweakCategories.erase(data->tweakCategories.begin() + static_cast<std::ptrdiff_t>(orphanIndex));
}

DebugCategory* DebugPopulate::CreateCategory(const std::string& name) {
    engine::GameObject* source = debugCategory.Get();
    if (!source || name == kNoneCategory) return nullptr;
    auto* block = dynamic_cast<engine::GameObject*>(
        Instantiate(source, engine::Vector3::zero(), engine::Quaternion::identity(), TweakContainer()));
    if (!block) return nullptr;
    block->name = name;
    block->SetActive(true);
    return block->GetComponentInChildren<DebugCategory>(true);
}

// ---------------------------------------------------------------- presets

void DebugPopulate::PopulateProfiles() {
    BaseGameData* data = BaseGameData::Instance();
    if (data && !data->tweakProfile) {
        TweakProfile* none = NewProfile(kNoneProfileName);
        none->_tweakTavikVar = data->tweakTavikVar;
        none->GetTavikVariables();
        none->Reset();
        _noneTweakProfile = engine::Ref<TweakProfile>(none);
    }
    DropdownBehavior* dropdown = tweakProfileDropdown.Get();
    if (!dropdown) return;
    SetProfilesOptions();
    dropdown->SetDefaultValue(kNoneOption);
    if (engine::Dropdown* control = dropdown->_dropdown.Get())
        control->onValueChanged.AddListener(this, [this](int index) { SetProfile(index); });
}

void DebugPopulate::SetProfilesOptions() {
    DropdownBehavior* dropdown = tweakProfileDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> options;
    if (BaseGameData* data = BaseGameData::Instance())
        for (const engine::Ref<TweakProfile>& profile : data->tweakProfiles)
            if (const TweakProfile* p = profile.Get()) options.push_back(p->name);
    if (_customTweakProfile) options.push_back(kCustomOption);
    if (_isInitialTweakProfileNone) options.push_back(kNoneOption);
    dropdown->SetOptions(options);
}

void DebugPopulate::RefreshProfileButtons() {
    SetProfilesOptions();
    DropdownBehavior* dropdown = tweakProfileDropdown.Get();
    if (!dropdown) return;
    if (!dropdown->_dropdown)
        dropdown->_dropdown = engine::Ref<engine::Dropdown>(dropdown->GetComponentInChildren<engine::Dropdown>(true));
    engine::Dropdown* control = dropdown->_dropdown.Get();
    if (!control) return;
    BaseGameData* data = BaseGameData::Instance();
    const TweakProfile* active = data ? data->tweakProfile.Get() : nullptr;
    const auto& options = control->options();
    auto selectAll = [&](const std::string& text) {
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i].text == text) control->SetValueWithoutNotify(static_cast<int>(i));
    };
    if (active && active != _noneTweakProfile.Get()) {
        if (active == _customTweakProfile.Get()) {
            selectAll(kCustomOption);
        } else {
            for (size_t i = 0; i < options.size(); ++i)
                if (options[i].text == active->name) {
                    control->SetValueWithoutNotify(static_cast<int>(i));
                    break;
                }
        }
    } else {
        selectAll(kNoneOption);
    }
}

void DebugPopulate::SetProfile(int index) {
    DropdownBehavior* dropdown = tweakProfileDropdown.Get();
    engine::Dropdown* control = dropdown ? dropdown->_dropdown.Get() : nullptr;
    if (!control || index < 0 || index >= static_cast<int>(control->options().size())) return;
    const std::string text = control->options()[static_cast<size_t>(index)].text;
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    _customTweakProfileListen = false;
    if (text == kCustomOption && _customTweakProfile) {
        data->tweakProfile.Reset();
        _customTweakProfile->Enable();
        PlayerPrefs::SetString(kSelectedProfileKey, kCustomOption);
    } else if (text != kNoneOption) {
        // A copy: enabling a preset notifies scene code.
        const std::vector<engine::Ref<TweakProfile>> profiles = data->tweakProfiles;
        for (const engine::Ref<TweakProfile>& profile : profiles) {
            TweakProfile* p = profile.Get();
            if (!p || p->name != text) continue;
            data->tweakProfile = profile;
            p->Enable();
            PlayerPrefs::SetString(kSelectedProfileKey, text);
            break;
        }
        _customTweakProfileListen = true;
        RefreshProfileButtons();
        return;
    } else {
        if (TweakProfile* none = _noneTweakProfile.Get()) {
            data->tweakProfile = _noneTweakProfile;
            none->Enable();
            PlayerPrefs::SetString(kSelectedProfileKey, kNoneOption);
        }
        data->tweakProfile.Reset();
    }
    _customTweakProfileListen = true;
}

void DebugPopulate::SetSelectedProfile() {
    const std::string name = PlayerPrefs::GetString(kSelectedProfileKey);
    if (TavikExtensions::IsNullOrEmpty(name)) return;
    if (name == kCustomOption && _customTweakProfile) {
        _customTweakProfile->Enable();
        return;
    }
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    for (const engine::Ref<TweakProfile>& profile : data->tweakProfiles)
        if (TweakProfile* p = profile.Get(); p && p->name == name) {
            p->Enable();
            return;
        }
}

void DebugPopulate::GetProfiles() {
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    data->tweakProfiles.clear();
    for (TweakProfile* profile : TavikUtilities::FindUnloadedObjectsOfType<TweakProfile>())
        data->tweakProfiles.emplace_back(profile);
    TavikExtensions::SetDirty(data);
}

void DebugPopulate::StoreCustomProfile() {
    const TweakProfile* custom = _customTweakProfile.Get();
    PlayerPrefs::SetString(kCustomProfileKey, custom ? TweakProfileText::Write(*custom) : std::string());
    _storedCustomUnreadable = false;
}

void DebugPopulate::ForgetCustomProfile() {
    DestroyProfile(_customTweakProfile);
    PlayerPrefs::DeleteKey(kCustomProfileKey);
    _storedCustomUnreadable = false;
}

void DebugPopulate::OnVariableModified() {
    BaseGameData* data = BaseGameData::Instance();
    if (!data || data->IsQuitting || !_customTweakProfileListen) return;
    CompactDead(_submitBehaviors);
    const bool modified = std::any_of(_submitBehaviors.begin(), _submitBehaviors.end(),
                                      [](const engine::Ref<SubmitBehavior>& w) { return w->HasBeenModified(); });
    if (modified) {
        if (!_customTweakProfile) _customTweakProfile = engine::Ref<TweakProfile>(NewProfile(kCustomProfileName));
        TweakProfile* custom = _customTweakProfile.Get();
        custom->_tweakTavikVar = data->tweakTavikVar;
        custom->name = kCustomProfileName;
        custom->GetTavikVariables();
        custom->Reset();
        if (data->tweakProfile.Get() != custom) data->tweakProfile = _customTweakProfile;
        StoreCustomProfile();
        RefreshProfileButtons();
        return;
    }
    if (data->tweakProfile.Get() != _customTweakProfile.Get()) return;
    data->tweakProfile = _initialTweakProfile;
    ForgetCustomProfile();
    RefreshProfileButtons();
}

void DebugPopulate::OnGameQuit() {
    // A stored record that did not read is kept for whoever can read it.
    if (!(_storedCustomUnreadable && !_customTweakProfile)) StoreCustomProfile();
    BaseGameData* data = BaseGameData::Instance();
    if (TweakProfile* initial = _initialTweakProfile.Get()) initial->Enable();
    if (data) data->tweakProfile = _initialTweakProfile;
}

void DebugPopulate::OnResetData() {
    _customTweakProfileListen = false;
    ForgetCustomProfile();
    RefreshProfileButtons();
    PlayerPrefs::SetString(kSelectedProfileKey, kNoneOption);
    if (TweakProfile* initial = _initialTweakProfile.Get()) {
        initial->Enable();
        PlayerPrefs::SetString(kSelectedProfileKey, initial->name);
    }
    _customTweakProfileListen = true;
}

void DebugPopulate::CopyProfile() {
    BaseGameData* data = BaseGameData::Instance();
    const TweakProfile* profile = data ? data->tweakProfile.Get() : nullptr;
    if (!profile) profile = _noneTweakProfile.Get();
    engine::Clipboard::Set(profile ? profile->ToClipboardText() : std::string("No Tweak Profile found"));
}

// ---------------------------------------------------------------- watch list

void DebugPopulate::PopulateWatch() {
    const engine::LayoutGroup* group = watchLayoutGroup.Get();
    engine::GameObject* source = watchedVariable.Get();
    if (!DebugTools() || !group || !source) return;
    _watchedVariablesTexts.clear();
    for (engine::Transform* child : std::vector<engine::Transform*>(group->transform()->children()))
        Destroy(child->gameObject());
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    const auto watched = data->watchedVariables;
    for (const auto& [name, entry] : watched) {
        if (!entry.first) continue;
        engine::Transform* container = watchLayoutGroup ? watchLayoutGroup->transform() : nullptr;
        auto* row = dynamic_cast<engine::GameObject*>(
            Instantiate(source, engine::Vector3::zero(), engine::Quaternion::identity(), container));
        if (!row) continue;
        row->SetActive(true);
        const std::vector<engine::Text*> texts = row->GetComponentsInChildren<engine::Text>(true);
        if (!texts.empty()) {
            texts[0]->set_text(name);
            _submitTexts.emplace_back(texts[0]);
        }
        if (texts.size() > 1)
            _watchedVariablesTexts[name] = WatchRow{entry.first, engine::Ref<engine::Text>(texts[1]), engine::Ref<engine::GameObject>(row)};
        if (auto* marquee = row->GetComponentInChildren<ScrollingText>(true)) _scrollingTexts.emplace_back(marquee);
    }
    CompactDead(fontSizeSliders);
    if (!fontSizeSliders.empty()) SetFontSize(fontSizeSliders.front()->value());
}

void DebugPopulate::RefreshWatchedVariables() {
    if (!DebugTools()) return;
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    if (_watchedVariablesTexts.size() != data->watchedVariables.size()) PopulateWatch();
    if (_watchedVariablesTexts.empty()) return;
    std::erase_if(data->watchedVariables, [](const auto& entry) { return !entry.second.first; });
    for (const auto& [name, row] : _watchedVariablesTexts)
        if (!row.owner)
            if (engine::GameObject* object = row.row.Get()) Destroy(object);
    for (const auto& [name, entry] : data->watchedVariables)
        if (auto it = _watchedVariablesTexts.find(name); it != _watchedVariablesTexts.end())
            if (engine::Text* text = it->second.valueText.Get()) text->set_text(entry.second);
    std::erase_if(_watchedVariablesTexts, [](const auto& entry) { return !entry.second.owner; });
}

// ---------------------------------------------------------------- font size

void DebugPopulate::InitSlider() {
    CompactDead(fontSizeSliders);
    if (fontSizeSliders.empty()) return;
    const float stored = PlayerPrefs::GetFloat(kFontSizeKey, kDefaultFontSize);
    for (const engine::Ref<engine::Slider>& ref : fontSizeSliders) {
        engine::Slider* slider = ref.Get();
        slider->set_minValue(20);
        slider->set_maxValue(80);
        slider->SetValueWithoutNotify(stored);
        // The slider's range brings a stored size from elsewhere into 20 to 80.
        SetFontSize(slider->value());
        slider->onValueChanged.AddListener(this, [this](float size) { SetFontSize(size); });
    }
}

void DebugPopulate::SetFontSize(float size) {
    CompactDead(_submitTexts);
    CompactDead(_scrollingTexts);
    const int points = static_cast<int>(std::lround(size));
    for (const engine::Ref<engine::Text>& text : _submitTexts) {
        text->set_fontSize(points);
        // A label that best-fits its box takes the size as its largest, so a long name shrinks.
        if (text->resizeTextForBestFit()) text->set_resizeTextMaxSize(points);
    }
    for (const engine::Ref<ScrollingText>& marquee : _scrollingTexts) marquee->Refresh();
    PlayerPrefs::SetFloat(kFontSizeKey, size);
    for (const engine::Ref<engine::Slider>& slider : fontSizeSliders)
        if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(size);
}

}  // namespace game
