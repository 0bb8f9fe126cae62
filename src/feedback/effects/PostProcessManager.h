#pragma once

#include "feedback/effects/PostProcessData.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace game {

// The main camera's post-processing volume, its effect components and the resting values
// taken at the module's first play. The camera and volume are found again once destroyed.
class PostProcessManager {
public:
    static void Execute(PostProcessData* data);
    // Every parameter of the entry's effect back to its resting value at once.
    static void ResetCameraSettings(PostProcessData* data);
    static bool IsParameterOverridden(const std::string& parameterName, const PostProcessData& data);

    // The volume of the main camera, found again when it went; null without one.
    static engine::Volume* Volume();
    // The profile the volume applies at run time (its own instance), or null.
    static engine::VolumeProfile* Profile();
    // The resting entry of the entry's type, or null before the set-up.
    static const PostProcessData* Resting(const PostProcessData& data);

    static inline engine::Ref<engine::Camera> Camera;

    static void ResetForTests();

private:
    static void Initialize();
    static void GetPostProcessComponents();
    static void GetInitialData();

    static inline engine::Ref<engine::Volume> _postProcessVolume;
    static inline std::vector<std::shared_ptr<PostProcessData>> _initial;
    static inline bool _hasInitialized = false;
};

template <class Component>
Component* PostProcessManagerAccess::Find() {
    engine::VolumeProfile* profile = PostProcessManager::Profile();
    return profile ? profile->Get<Component>() : nullptr;
}

template <class Entry, class Component>
void PostProcessDataOf<Entry, Component>::Run(const PostProcessData& restingBase) const {
    Component* component = PostProcessManagerAccess::Find<Component>();
    if (!component) return;
    const Entry& resting = static_cast<const Entry&>(restingBase);
    const Entry& self = static_cast<const Entry&>(*this);
    FeedbackTween& record = this->settings();
    std::apply([&](const auto&... p) { (((component->*(p.parameter)).overrideState = true), ...); }, Entry::Parameters());
    auto animate = [&](const auto& p) {
        if (!PostProcessManager::IsParameterOverridden(p.key, self)) return;
        using T = std::remove_cvref_t<decltype(self.*(p.field))>;
        auto parameter = p.parameter;
        auto reader = [parameter]() -> T {
            Component* live = PostProcessManagerAccess::Find<Component>();
            return live ? (live->*parameter).value() : T{};
        };
        auto writer = [parameter](T value) {
            if (Component* live = PostProcessManagerAccess::Find<Component>()) (live->*parameter).set_value(value);
        };
        record.template Execute<T>(resting.*(p.field), reader, self.*(p.field), writer, p.id, BaseGameData::Instance());
    };
    std::apply([&](const auto&... p) { (animate(p), ...); }, Entry::Parameters());
}

}  // namespace game
