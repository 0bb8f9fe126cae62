/*
 * Builds in code the objects that the debug toolkit uses as templates and registers them under the
 * VarrowTemplates keys. Small helpers make anchored rectangles, labels, toggles and buttons; the
 * builder class assembles them into panels and fills in the component fields that refer to the
 * parts. Every object starts detached, and a template's root has no parent. Some templates look up
 * others in the AssetRegistry while they are being built, so the order inside Register matters.
 */
#include "debug/VarrowTemplates.h"

#include "debug/QvxCanvas.h"
#include "debug/QvxDebugCamera.h"
#include "debug/Varrow.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldText.h"

#include <string>

namespace game {

namespace {

// Both anchors are set to the same point, so the rectangle does not stretch with its parent: size
// is its real size and position is an offset from that anchor. A null parent makes the root of a
// template.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateDetached(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    if (parent) object->transform()->SetParent(parent, false);
    // Set after the parent, since the anchors and the anchored position refer to the parent's
    // rectangle.
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    object->transform()->set_localScale(engine::Vector3::one());
    return rect;
}

// The text itself is left unset; the caller or the owning component fills it in.
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 position, engine::TextAnchor alignment, engine::Vector2 size = {160, 20}) {
    engine::RectTransform* rect = MakeRect(name, parent, anchor, position, size);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(14);
    text->set_alignment(alignment);
    return text;
}

engine::Image* MakeBackground(engine::GameObject* object) {
    auto* background = object->AddComponent<engine::Image>();
    background->set_color(engine::Color(0.2f, 0.2f, 0.2f, 0.8f));
    return background;
}

// The toggle uses two images: the background is its target graphic, while the smaller Checkmark
// child is the graphic that shows the on state.
engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::RectTransform* rect = MakeRect(name, parent, {0, 1}, position, {20, 20});
    engine::Image* background = MakeBackground(rect->gameObject());
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = engine::Ref<engine::Graphic>(background);
    engine::RectTransform* mark = MakeRect("Checkmark", rect->transform(), {0.5f, 0.5f}, {0, 0}, {12, 12});
    toggle->graphic = engine::Ref<engine::Graphic>(mark->gameObject()->AddComponent<engine::Image>());
    // Starts switched on without raising the change event.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

engine::Button* MakeButton(const std::string& name, const std::string& caption, engine::Transform* parent,
                           engine::Vector2 position) {
    engine::RectTransform* rect = MakeRect(name, parent, {0, 1}, position, {80, 24});
    engine::Image* background = MakeBackground(rect->gameObject());
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = engine::Ref<engine::Graphic>(background);
    // The caption is centred and as large as the button, so it covers the same area.
    MakeLabel("Text", rect->transform(), {0.5f, 0.5f}, {0, 0}, engine::TextAnchor::MiddleCenter, {80, 24})
        ->set_text(caption);
    return button;
}

}  // namespace

// Sets the templates' authored fields, which the components keep to themselves.
class VarrowTemplateBuilder {
public:
    // Makes one text row: a rectangle that carries the value component and a label child of the
    // same size. m_Text has to be linked here, because the component is given no other reference
    // to its label. The parent may be null, as for the material entry template.
    static QvxDebugValueText* ValueText(const std::string& name, engine::Transform* parent, float y) {
        engine::RectTransform* rect = MakeRect(name, parent, {0, 1}, {170, y}, {320, 20});
        engine::Text* label =
            MakeLabel("Text", rect->transform(), {0.5f, 0.5f}, {0, 0}, engine::TextAnchor::MiddleLeft, {320, 20});
        auto* value = rect->gameObject()->AddComponent<QvxDebugValueText>();
        value->m_Text = label;
        return value;
    }

    // Lays the panel out from top to bottom with y as a running cursor. The three camera rows lie
    // at -10, -30 and -50, the eight raycast rows run from -70 to -210, and the materials start at
    // -230.
    static engine::GameObject* DebugCameraInfos() {
        engine::RectTransform* root = MakeRect("QvxDebugCameraInfos", nullptr, {0, 1}, {200, -450}, {380, 400});
        engine::Transform* self = root->transform();
        auto* panel = root->gameObject()->AddComponent<QvxDebugCameraInfos>();
        // The toggles hang from the root and not from Panel, so deactivating Panel does not take
        // them away with it.
        panel->m_PanelToggle = MakeToggle("PanelToggle", self, {12, -12});
        panel->m_DetailsToggle = MakeToggle("DetailsToggle", self, {40, -12});
        panel->m_Panel = MakeRect("Panel", self, {0, 1}, {0, -24}, {0, 0})->transform();
        engine::Transform* body = panel->m_Panel.Get();
        float y = -10;
        // Captures y by reference, so each call moves the next row down by 20, whichever parent it
        // goes to. Adding a row shifts everything created after it.
        auto line = [&](const std::string& name, engine::Transform* parent) {
            QvxDebugValueText* text = ValueText(name, parent, y);
            y -= 20;
            return text;
        };
        // This panel and the raycast panel both sit at the body's origin with no size, so rows in
        // either use the same coordinates, and the shared cursor keeps them from overlapping.
        panel->m_DebugCameraPanel = MakeRect("DebugCameraPanel", body, {0, 1}, {0, 0}, {0, 0})->transform();
        panel->m_CamPosText = line("CamPosText", panel->m_DebugCameraPanel.Get());
        panel->m_CamRotText = line("CamRotText", panel->m_DebugCameraPanel.Get());
        panel->m_CamSpeedText = line("CamSpeedText", panel->m_DebugCameraPanel.Get());
        panel->m_ColliderRaycastPanel = MakeRect("ColliderRaycastPanel", body, {0, 1}, {0, 0}, {0, 0})->transform();
        for (int i = 1; i <= 8; ++i)
            panel->m_RaycastInfosTexts.emplace_back(
                line("RaycastInfos_ValText_" + std::to_string(i), panel->m_ColliderRaycastPanel.Get()));
        panel->m_RaycastMeshMatsDebugInfosParent = MakeRect("MaterialsPanel", body, {0, 1}, {0, y}, {0, 0})->transform();
        // Reads the registry now, so the material entry must already be registered.
        panel->m_MaterialListEntryPrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kMaterialListEntry);
        // Leaves 100 units for the material entries, which puts the time labels at -330 and -350
        // and the buttons at -380.
        y -= 100;
        panel->m_DeltaTimeText = MakeLabel("DeltaTimeText", body, {0, 1}, {170, y}, engine::TextAnchor::MiddleLeft);
        panel->m_TimeScaleText = MakeLabel("TimeScaleText", body, {0, 1}, {170, y - 20}, engine::TextAnchor::MiddleLeft);
        y -= 50;
        // In the order the panel binds them: pause, resume, speed up, slow down.
        float x = 45;
        for (const auto& [name, caption] : {std::pair{"PauseButton", "Pause"}, std::pair{"ResumeButton", "Resume"},
                                            std::pair{"SpeedUpButton", "Faster"}, std::pair{"SlowDownButton", "Slower"}}) {
            panel->m_TimeButtons.emplace_back(MakeButton(name, caption, body, {x, y}));
            // The buttons are 80 wide, so a step of 90 leaves a gap of 10 between them.
            x += 90;
        }
        return root->gameObject();
    }

    // A graph of 200 by 100 with its labels tied to the edges: the maximum to the upper right
    // corner, the minimum to the lower right, and the current value beside the middle of the right
    // edge.
    static engine::GameObject* FloatGraph() {
        engine::RectTransform* root = MakeRect("FloatGraph", nullptr, {0, 1}, {0, 0}, {200, 100});
        engine::Transform* self = root->transform();
        auto* graph = root->gameObject()->AddComponent<QvxFloatGraph>();
        graph->m_LinePointPrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kLinePoint);
        graph->m_GraphName = MakeLabel("GraphName", self, {0, 1}, {80, 10}, engine::TextAnchor::MiddleLeft);
        graph->m_MaxValue = MakeLabel("MaxValue", self, {1, 1}, {-80, -10}, engine::TextAnchor::MiddleRight);
        graph->m_MinValue = MakeLabel("MinValue", self, {1, 0}, {-80, 10}, engine::TextAnchor::MiddleRight);
        graph->m_Value = MakeLabel("Value", self, {1, 0.5f}, {90, 0}, engine::TextAnchor::MiddleLeft);
        // Anchored at the middle of the left edge with no size, the same anchor the LinePoint
        // template uses.
        graph->m_LinePointsParent = MakeRect("LinePoints", self, {0, 0.5f}, {0, 0}, {0, 0})->transform();
        return root->gameObject();
    }

    // Holds a log area at the upper left and a graph area at the upper right. The log text, float
    // graph and camera panel are not children; the canvas only keeps references to their
    // templates, so all three must be registered before this runs.
    static engine::GameObject* Canvas() {
        engine::GameObject* object = engine::GameObject::CreateDetached("QvxCanvas");
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::GraphicRaycaster>();
        auto* canvas = object->AddComponent<QvxCanvas>();
        canvas->m_LogTextesParent = MakeRect("LogTextes", object->transform(), {0, 1}, {250, -200}, {480, 380})->transform();
        canvas->m_LogTextePrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kLogText);
        canvas->m_FloatGraphParent =
            MakeRect("FloatGraphs", object->transform(), {1, 1}, {-150, -300}, {280, 580})->transform();
        canvas->m_FloatGraphPrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kFloatGraph);
        canvas->m_DebugCameraInfosPrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kDebugCameraInfos);
        return object;
    }
};

// The order follows the lookups: the line point comes before the float graph, the material entry
// before the camera panel, and the log text, float graph and camera panel before the canvas. A new
// template that is fetched by another belongs above it.
void VarrowTemplates::Register() {
    using engine::AssetRegistry;
    using Builder = VarrowTemplateBuilder;
    // Parts first: the templates that copy them hold them by reference.
    AssetRegistry::AddTemplate(kLogText,
                               MakeLabel("LogText", nullptr, {0, 1}, {0, 0}, engine::TextAnchor::UpperLeft)->gameObject());
    // A plain 3 by 3 image that serves as a single point of a graph.
    engine::RectTransform* point = MakeRect("LinePoint", nullptr, {0, 0.5f}, {0, 0}, {3, 3});
    point->gameObject()->AddComponent<engine::Image>();
    AssetRegistry::AddTemplate(kLinePoint, point->gameObject());
    AssetRegistry::AddTemplate(kFloatGraph, Builder::FloatGraph());
    // The name, the null parent and y = 0 are only starting values for the template.
    AssetRegistry::AddTemplate(kMaterialListEntry, Builder::ValueText("MaterialLine", nullptr, 0)->gameObject());
    AssetRegistry::AddTemplate(kDebugCameraInfos, Builder::DebugCameraInfos());
    AssetRegistry::AddTemplate(kCanvas, Builder::Canvas());

    // The last three templates are single objects with components attached. This function fetches
    // no other template for them, so their place in the order is free.
    engine::GameObject* text = engine::GameObject::CreateDetached("Qvx3DText");
    text->AddComponent<engine::WorldText>();
    AssetRegistry::AddTemplate(kWorldText, text);

    engine::GameObject* camera = engine::GameObject::CreateDetached("QvxDebugCamera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<QvxCamera>();
    AssetRegistry::AddTemplate(kDebugCamera, camera);

    engine::GameObject* toolkit = engine::GameObject::CreateDetached("Varrow");
    toolkit->AddComponent<Varrow>();
    AssetRegistry::AddTemplate(kToolkit, toolkit);
}

}  // namespace game
