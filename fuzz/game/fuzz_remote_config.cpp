// The remote configuration as a download and as the saved file, through the real loading: the
// configuration parser, then every variable kind reading its own candidate record.
#include "VariableFuzzWorld.h"

#include "core/RemoteVariablesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::RemoteVariablesManager;
    auto& world = game::fuzzing::VariableFuzzWorld::Get();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // A download: parsed once, then every variable reloads from the new records.
    std::string error;
    if (auto parsed = RemoteVariablesManager::ParseConfiguration(text, error)) {
        RemoteVariablesManager::allRemoteVariables = std::move(*parsed);
        RemoteVariablesManager::OnRemoteVariablesUpdate.Invoke();
    }

    // The saved file, read by a manager that has no address to download from.
    if (engine::FileSystem::WriteAllTextAtomic(RemoteVariablesManager::ConfigFileName, text)) {
        auto* object = engine::GameObject::Create("Remote");
        object->AddComponent<RemoteVariablesManager>();
        world.engine().StepFrames(3);
        engine::Destroy(object);
        world.engine().StepFrame();
    }
    world.EndInput();
    return 0;
}
