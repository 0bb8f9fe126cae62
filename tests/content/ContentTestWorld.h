#pragma once

#include "content/Content.h"

#include "core/LevelManager.h"
#include "core/RemoteDataSettings.h"
#include "core/RemoteVariablesManager.h"
#include "ui/views/UIView.h"
#include "util/StartupHooks.h"
#include "util/TavikCoroutiner.h"
#include "util/TavikUtilities.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/TextResources.h"

namespace content::testing {

// Forgets the framework's static state of an earlier engine in the same process, as a new
// process would start.
inline void ResetFrameworkStatics() {
    game::UIView::ResetForTests();
    game::LevelManager::ResetForTests();
    game::TavikCoroutiner::ResetForTests();
    game::TavikUtilities::ResetForTests();
    game::RemoteVariablesManager::ResetForTests();
    game::RemoteDataSettings::ResetForTests();
    engine::SceneManager::ClearRegisteredScenesForTests();
    engine::TextResources::Clear();
}

}  // namespace content::testing
