/*
 * Writes starting health and body variants onto the unit templates, so units instantiated from
 * them afterwards carry both. For each captain, the skill choices are counted, turned into a
 * rising list of merge levels, and one variant is made per level. The existing body and muzzle
 * become the first variant, and the later ones copy from them. The animator controller and the
 * crest material are built once and shared by all variants.
 */
#include "content/characters/BattleCharacters.h"

#include "content/battle/BattleContent.h"
#include "content/battle/BattleMeshes.h"

#include "battle/units/CaptainController.h"
#include "battle/units/CharacterController.h"
#include "battle/units/ProcAbility.h"
#include "core/GameData.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace content {
namespace {

// What the battle's abilities set on a unit's animator; one standing pose plays them all.
std::shared_ptr<engine::AnimatorController> CaptainAnimation() {
    // Built on the first call and shared from then on. The three parameters exist so they can be
    // set; no transition reads them, so the pose stays the same.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Captain");
        c->AddParameter("Aiming", engine::AnimatorControllerParameterType::Bool);
        c->AddParameter("Fire", engine::AnimatorControllerParameterType::Trigger);
        c->AddParameter("Velocity", engine::AnimatorControllerParameterType::Float);
        c->AddLayer("Base Layer").stateMachine.AddState("Stand", std::make_shared<engine::AnimationClip>("Stand", 1.0f, true));
        return c;
    }();
    return controller;
}

std::shared_ptr<engine::Material> Crest() {
    // One material for every crest, so a change to it shows on all of them.
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Lit"));
        m->name = "Crest";
        m->SetColor("_BaseColor", {1, 0.8f, 0.25f, 1});
        m->SetColor("_EmissionColor", engine::Color::black());
        return m;
    }();
    return material;
}

engine::GameObject* Child(engine::Transform* parent, const std::string& name) {
    auto* child = engine::GameObject::CreateDetached(name);
    child->transform()->SetParent(parent, false);
    return child;
}

engine::Animator* VariantRoot(engine::Transform* captain, int level) {
    engine::GameObject* root = Child(captain, "Level " + std::to_string(level));
    auto* animator = root->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(CaptainAnimation());
    return animator;
}

// A copy of the first body under its own animator, with a crest that grows with the level and
// its own muzzle (a variant's shots leave from the muzzle under it).
game::CaptainController::MeshLevel Variant(engine::Transform* captain, int level, int rank,
                                           const engine::MeshRenderer& body, const engine::Transform& muzzle) {
    engine::Animator* animator = VariantRoot(captain, level);
    engine::GameObject* model = Child(animator->transform(), "Model");
    model->transform()->set_localPosition(body.transform()->localPosition());
    model->transform()->set_localScale(body.transform()->localScale());
    model->AddComponent<engine::MeshFilter>()->set_sharedMesh(body.GetComponent<engine::MeshFilter>()->sharedMesh());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    // Shared until the team colour is painted on its own instance.
    renderer->set_sharedMaterial(body.sharedMaterial());

    engine::GameObject* crest = Child(animator->transform(), "Crest");
    // Rank 1 gives a crest 0.30 wide and 0.19 high, rank 3 one 0.40 wide and 0.27 high.
    const float size = 0.25f + 0.05f * static_cast<float>(rank);
    crest->transform()->set_localPosition({0, 2.0f, 0});
    crest->transform()->set_localScale({size, 0.15f + 0.04f * static_cast<float>(rank), size});
    crest->AddComponent<engine::MeshFilter>()->set_sharedMesh(BoxMesh());
    crest->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(Crest());

    engine::GameObject* spawn = Child(animator->transform(), "Bullet Spawn");
    spawn->transform()->set_localPosition(muzzle.localPosition());
    // Later variants start switched off, leaving the first body as the one showing on a fresh
    // captain.
    animator->gameObject()->SetActive(false);

    game::CaptainController::MeshLevel variant;
    variant.mergeLevel = level;
    variant.renderer = renderer;
    variant.GetAnimator();
    return variant;
}

void AuthorHealth(const std::string& templateName, float health) {
    engine::GameObject* root = engine::AssetRegistry::GetTemplate(templateName);
    auto* unit = root ? root->GetComponent<game::CharacterController>() : nullptr;
    if (unit) unit->health = health;
}

}  // namespace

// Returns choices + 1 strictly rising levels, starting with 0 for the starting body. With captain
// health 10, start level 1, three choices and both maximums at 20, the rises are 3, 11 and 20,
// giving {0, 13, 21, 30}. With no choices the result is just {0}.
std::vector<int> CaptainVariantLevels(const game::GameData& data, int startLevel, int choices) {
    std::vector<int> levels = {0};
    // Rounded up to whole levels, so a health of 9.5 shifts every rise by 10.
    const int offset = static_cast<int>(std::ceil(data.captainHealth));
    const int first = startLevel + 2;
    // Never below first, so a low maximum cannot make the rises run backwards.
    const int top = std::max(first, std::min(data.captainMergeMaxLevel, data.captainMergeMaxUpgradeLevel));
    for (int k = 0; k < choices; ++k) {
        // Multiplying before the integer division keeps the spread even: 17 * 1 / 2 adds 8. A
        // single choice skips the division, which would be by zero.
        const int rise = choices > 1 ? first + (top - first) * k / (choices - 1) : first;
        // Never two rises at one level: a level crossed once offers once.
        levels.push_back(std::max(rise + offset, levels.back() + 1));
    }
    return levels;
}

void AddCaptainVariants(engine::GameObject* captainTemplate, const game::GameData& data) {
    auto* captain = captainTemplate ? captainTemplate->GetComponent<game::CaptainController>() : nullptr;
    engine::MeshRenderer* body = captain ? captain->meshRenderer.Get() : nullptr;
    engine::Transform* muzzle = captain && captain->bulletSpawn ? captain->bulletSpawn.Get() : nullptr;
    // Needs a body and a muzzle to copy from. A captain that already has variants is left as it
    // is, so a second call does not add them twice.
    if (!body || !muzzle || !captain->meshes.empty()) return;
    engine::Transform* root = captainTemplate->transform();
    int choices = 0;
    // Inactive children are searched too. Each value of a skill counts as one choice, and an empty
    // skill slot counts as none.
    if (const auto* skills = captainTemplate->GetComponentInChildren<game::ProcAbility>(true))
        for (const auto& skill : skills->skills) choices += skill ? static_cast<int>(skill->values.size()) : 0;
    const std::vector<int> levels = CaptainVariantLevels(data, captain->mergeLevel, choices);

    // The first variant is the body the captain starts with, moved under an animator of its own
    // so that it is switched off while another variant shows.
    engine::Animator* first = VariantRoot(root, levels.front());
    // Passing false keeps the local pose. The new root sits at the captain's origin, so the local
    // positions that the copies read below fit their own roots as well.
    body->transform()->SetParent(first->transform(), false);
    muzzle->SetParent(first->transform(), false);
    game::CaptainController::MeshLevel start;
    start.mergeLevel = levels.front();
    start.renderer = body;
    start.GetAnimator();
    captain->meshes.push_back(start);

    // Starts at 1 because rank 0 is the original body, already added above.
    for (size_t rank = 1; rank < levels.size(); ++rank)
        captain->meshes.push_back(Variant(root, levels[rank], static_cast<int>(rank), *body, *muzzle));
}

void AuthorBattleCharacters(const game::GameData& data) {
    AuthorHealth(SoldierTemplateName, data.soldierHealth);
    AuthorHealth(PlayerCaptainTemplateName, data.captainHealth);
    AuthorHealth(BotCaptainTemplateName, data.captainHealth);
    AddCaptainVariants(engine::AssetRegistry::GetTemplate(PlayerCaptainTemplateName), data);
    AddCaptainVariants(engine::AssetRegistry::GetTemplate(BotCaptainTemplateName), data);
}

}  // namespace content
