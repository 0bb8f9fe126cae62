/*
 * Draws the debug screen: log lines, float graphs and a camera panel with details of a ray hit.
 * Data flows one way, from the arguments of QvxCanvas's Update methods into labels and points. Log
 * lines, graphs and material lines are kept in pools: the surplus is destroyed, missing items are
 * copied from a template, and then the items are rewritten by index. If a copy fails, the filling
 * stops, the pool stays short and the next call tries again. The camera panel also takes input,
 * through toggles that show its sections and buttons that change the engine's time scale.
 */
#include "debug/QvxCanvas.h"

#include "debug/Varrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace game {

namespace {

// A pool's new item: a copy of its template under `parent`, at scale one, with the component
// that stands for it; null without the template, the parent or the component.
template <class T>
T* PoolCopy(const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent) {
    if (!prefab || !parent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab.Get(), parent, false);
    if (!copy) return nullptr;
    copy->transform()->set_localScale(engine::Vector3::one());
    if (T* item = copy->GetComponent<T>()) return item;
    // A copy without the wanted component is of no use to the pool, and leaving it would add
    // another stray object under the parent at each retry.
    engine::Destroy(copy);
    return nullptr;
}

// The general number form: no trailing zeros.
std::string Number(float value) {
    char buffer[32];
    // Six significant digits are kept: 0.5 gives "0.5" and 1234567 gives "1.23457e+06". The
    // longest such text fits the buffer easily.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// Destroys the surplus from the end, last first; the caller appends what is missing.
template <class T>
void TrimPool(std::vector<engine::Ref<T>>& pool, size_t wanted) {
    while (pool.size() > wanted) {
        if (T* item = pool.back().Get()) engine::Destroy(item->gameObject());
        // The entry goes even when its object is already gone; otherwise the loop would not end.
        pool.pop_back();
    }
}

std::string Vec(engine::Vector3 v) {
    char buffer[96];
    // Very large components can need more room than the buffer has; snprintf then cuts the text
    // short and still ends it properly.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buffer;
}

void SetShown(const engine::Ref<engine::Transform>& section, bool shown) {
    // The state is compared first, so calling this every frame does not switch an object that is
    // already right. An empty reference is ignored.
    if (section && section->gameObject()->activeSelf() != shown) section->gameObject()->SetActive(shown);
}

// The renderer whose materials describe the hit: a body's skinned or plain mesh, else the collider's own.
const engine::Renderer* HitRenderer(const engine::RaycastHit& hit) {
    // With a body the search covers the body's object and its children and ends there: a body
    // without a mesh gives null, even if the collider's own object would have one.
    if (const engine::Rigidbody* body = hit.rigidbody()) {
        if (auto* skinned = body->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>()) return skinned;
        return body->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    }
    // The collider is used unchecked, so the hit must have one; UpdateInfos calls this only inside
    // its collider test.
    const engine::GameObject* object = hit.collider()->gameObject();
    if (auto* mesh = object->GetComponent<engine::MeshRenderer>()) return mesh;
    return object->GetComponent<engine::SkinnedMeshRenderer>();
}

}  // namespace

void QvxDebugValueText::OnCreate() {
    // The label is expected on the first child. Without it m_Text stays as it was, and SetText and
    // text() cope with an empty one.
    if (transform()->childCount() > 0) m_Text = transform()->GetChild(0)->GetComponent<engine::Text>();
}

void QvxDebugValueText::SetText(const std::string& InText) {
    if (m_Text) m_Text->set_text(InText);
}

const std::string& QvxDebugValueText::text() const {
    // The function returns a reference, so the empty text needs an object that outlives the call.
    static const std::string none;
    return m_Text ? m_Text->text() : none;
}

namespace {

std::string Vec(engine::Vector2 v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buffer;
}

}  // namespace

// The time buttons bind here: copies of a template's controls start without listeners.
void QvxDebugCameraInfos::OnCreate() {
    // The order is the contract with m_TimeButtons: pause, resume, faster, slower. A shorter
    // button list leaves the last controls unbound, and buttons past the fourth get no listener.
    void (QvxDebugCameraInfos::*const controls[])() = {&QvxDebugCameraInfos::PauseTime, &QvxDebugCameraInfos::ResumeTime,
                                                       &QvxDebugCameraInfos::SpeedUpTime,
                                                       &QvxDebugCameraInfos::SlowDownTime};
    const engine::Ref<QvxDebugCameraInfos> owner(this);
    for (size_t i = 0; i < m_TimeButtons.size() && i < std::size(controls); ++i) {
        engine::Button* button = m_TimeButtons[i].Get();
        if (!button) continue;
        // The method pointer is copied into the listener, since the table is local and gone once
        // OnCreate returns. The owner is looked up at the click, so a panel that no longer exists
        // is skipped.
        button->onClick.AddListener(this, [owner, control = controls[i]] {
            if (QvxDebugCameraInfos* panel = owner.Get()) (panel->*control)();
        });
    }
}

void QvxDebugCameraInfos::OnFirstFrame() {
    // Both sections start hidden, as no ray has been reported yet; the toggles below then set the
    // state they stand for.
    SetShown(m_ColliderRaycastPanel, false);
    SetShown(m_RaycastMeshMatsDebugInfosParent, false);
    // Read once, so a later change of the setting does not reach this panel. Without a toolkit the
    // field's own value stays.
    if (const Varrow* toolkit = Varrow::Instance()) m_TimeControlStep = toolkit->settings().m_TimeControlStep;
    const engine::Ref<QvxDebugCameraInfos> owner(this);
    if (engine::Toggle* toggle = m_PanelToggle.Get()) {
        toggle->onValueChanged.AddListener(this, [owner](bool isOn) {
            if (QvxDebugCameraInfos* panel = owner.Get()) panel->TogglePanel(isOn);
        });
        // The listener hears only later changes, so the toggle's present state is applied by hand.
        // This comes before the details toggle, which may turn the panel on again.
        TogglePanel(toggle->isOn());
    }
    if (engine::Toggle* toggle = m_DetailsToggle.Get()) {
        toggle->onValueChanged.AddListener(this, [owner](bool isOn) {
            if (QvxDebugCameraInfos* panel = owner.Get()) panel->ToggleDetails(isOn);
        });
        ToggleDetails(toggle->isOn());
    }
}

void QvxDebugCameraInfos::TogglePanel(bool isOn) { SetShown(m_Panel, isOn); }

void QvxDebugCameraInfos::ToggleDetails(bool isOn) {
    // Details need the panel around them. Its toggle is set, and not m_Panel directly, so that the
    // control and the panel agree. Turning details off leaves the panel as it is.
    if (isOn && m_PanelToggle) m_PanelToggle->set_isOn(true);
    SetShown(m_ColliderRaycastPanel, isOn);
    SetShown(m_RaycastMeshMatsDebugInfosParent, isOn);
    SetShown(m_DebugCameraPanel, isOn);
}

// Refreshes every label from the current state and the given hit. Sections without data are
// hidden, but those with data are shown only while details are on, so this call does not undo the
// user's choice.
void QvxDebugCameraInfos::UpdateInfos(const engine::RaycastHit& HitInfos) {
    const Varrow* toolkit = Varrow::Instance();
    if (const QvxCamera* camera = toolkit ? toolkit->DebugCamera() : nullptr) {
        if (m_CamPosText) m_CamPosText->SetText("position: " + Vec(camera->transform()->position()));
        if (m_CamRotText) m_CamRotText->SetText("rotation: " + Vec(camera->transform()->eulerAngles()));
        if (m_CamSpeedText)
            m_CamSpeedText->SetText("cam speed (mouse wheel): " + Number(camera->GetDebugCameraMovSpeedMultiplier()));
    }
    // A panel without a details toggle counts as having details on.
    const bool detailsOff = m_DetailsToggle && !m_DetailsToggle->isOn();
    const engine::Renderer* renderer = nullptr;
    // A hit without a collider means the ray met nothing; renderer then stays null and the
    // material list is emptied below.
    if (const engine::Collider* collider = HitInfos.collider()) {
        if (!detailsOff) SetShown(m_ColliderRaycastPanel, true);
        const engine::RaycastHitTriangle triangle = HitInfos.triangle();
        // The order matches the slots of m_RaycastInfosTexts, so moving a line here moves it on
        // screen. With fewer labels than lines the last lines are dropped.
        const std::string lines[] = {"ray hit point: " + Vec(HitInfos.point),
                                     "ray hit normal: " + Vec(HitInfos.normal),
                                     "ray hit barycentricCoordinate: " + Vec(triangle.barycentricCoordinate),
                                     "ray hit distance: " + Number(HitInfos.distance),
                                     "ray hit triangleIndex: " + std::to_string(triangle.triangleIndex),
                                     "ray hit textureCoord: " + Vec(triangle.textureCoord),
                                     "ray hit textureCoord2: " + Vec(triangle.textureCoord2),
                                     "ray hit Object name: \"" + collider->gameObject()->name + "\""};
        for (size_t i = 0; i < m_RaycastInfosTexts.size() && i < std::size(lines); ++i)
            if (m_RaycastInfosTexts[i]) m_RaycastInfosTexts[i]->SetText(lines[i]);
        renderer = HitRenderer(HitInfos);
    } else {
        SetShown(m_ColliderRaycastPanel, false);
    }
    // No renderer counts as zero materials. TrimPool then empties the list, and that is what keeps
    // the loop further down from using a null renderer.
    const size_t materials = renderer ? renderer->sharedMaterials().size() : 0;
    if (!renderer)
        SetShown(m_RaycastMeshMatsDebugInfosParent, false);
    else if (!detailsOff)
        SetShown(m_RaycastMeshMatsDebugInfosParent, true);
    TrimPool(m_MaterialsListTextesList, materials);
    while (m_MaterialsListTextesList.size() < materials) {
        QvxDebugValueText* line = PoolCopy<QvxDebugValueText>(m_MaterialListEntryPrefab, m_RaycastMeshMatsDebugInfosParent.Get());
        // Without this exit a missing template would keep the loop running for ever, as the list
        // would not grow.
        if (!line) break;
        line->transform()->SetAsFirstSibling();
        line->gameObject()->name = "MeshMat_ValText_" + std::to_string(line->gameObject()->GetInstanceID());
        // The list size before the append is the new line's index, so the lines sit at -10, -30,
        // -50 and so on; x stays as in the template.
        if (auto* rect = line->GetComponent<engine::RectTransform>())
            rect->set_anchoredPosition({rect->anchoredPosition().x, -10 - 20 * static_cast<float>(m_MaterialsListTextesList.size())});
        m_MaterialsListTextesList.emplace_back(line);
    }
    for (size_t i = 0; i < m_MaterialsListTextesList.size(); ++i) {
        const auto& material = renderer->sharedMaterials()[i];
        if (QvxDebugValueText* line = m_MaterialsListTextesList[i].Get()) {
            // An empty material slot keeps its line and number and shows no name, so the numbers
            // still match the renderer's slots.
            line->SetText("Mat (" + std::to_string(i) + "): " + (material ? material->name : ""));
            // Moving each line to the end in turn leaves the siblings in list order, whatever
            // order they were created in.
            line->transform()->SetAsLastSibling();
        }
    }
    if (m_DeltaTimeText) m_DeltaTimeText->set_text("delta time: " + Number(engine::Time::deltaTime()));
    if (m_TimeScaleText) m_TimeScaleText->set_text("time scale: " + Number(engine::Time::timeScale()));
}

std::vector<std::string> QvxDebugCameraInfos::shownLines() const {
    std::vector<std::string> lines;
    // The label is generic because the list mixes engine texts and QvxDebugValueText, which both
    // offer text(). Labels under an inactive parent are left out.
    auto add = [&](const auto& label) {
        if (label && label->gameObject()->activeInHierarchy()) lines.push_back(label->text());
    };
    add(m_CamPosText);
    add(m_CamRotText);
    add(m_CamSpeedText);
    for (const auto& text : m_RaycastInfosTexts) add(text);
    for (const auto& text : m_MaterialsListTextesList) add(text);
    add(m_DeltaTimeText);
    add(m_TimeScaleText);
    return lines;
}

engine::Toggle* QvxDebugCameraInfos::panelToggle() const { return m_PanelToggle.Get(); }
engine::Toggle* QvxDebugCameraInfos::detailsToggle() const { return m_DetailsToggle.Get(); }

bool QvxDebugCameraInfos::rayHitShown() const {
    // This is the section's own switch, so it can be true while a parent such as the panel is off.
    // The same holds for materialsShown.
    return m_ColliderRaycastPanel && m_ColliderRaycastPanel->gameObject()->activeSelf();
}

bool QvxDebugCameraInfos::materialsShown() const {
    return m_RaycastMeshMatsDebugInfosParent && m_RaycastMeshMatsDebugInfosParent->gameObject()->activeSelf();
}

void QvxDebugCameraInfos::PauseTime() { engine::Time::set_timeScale(0); }
// Sets normal speed and not the scale in use before the pause.
void QvxDebugCameraInfos::ResumeTime() { engine::Time::set_timeScale(1); }
void QvxDebugCameraInfos::SpeedUpTime() {
    // The sum is held within zero and the maximum: with a step of 0.5 and a maximum of 4, a scale
    // of 3.8 becomes 4 and not 4.3.
    engine::Time::set_timeScale(std::clamp(engine::Time::timeScale() + m_TimeControlStep, 0.0f, m_MaxTimeControlScale));
}
void QvxDebugCameraInfos::SlowDownTime() {
    // Zero is the floor: with a step of 0.5, a scale of 0.3 becomes 0, which is the same as a
    // pause.
    engine::Time::set_timeScale(std::clamp(engine::Time::timeScale() - m_TimeControlStep, 0.0f, m_MaxTimeControlScale));
}

void QvxCanvas::UpdateDebugCamera(const engine::RaycastHit& HitInfos) {
    if (!m_DebugCameraInfos) {
        // The panel is made at the first call and then reused. If the copy fails the reference
        // stays empty, and the next call tries again.
        m_DebugCameraInfos = PoolCopy<QvxDebugCameraInfos>(m_DebugCameraInfosPrefab, transform());
        if (!m_DebugCameraInfos) return;
    } else if (!m_DebugCameraInfos->gameObject()->activeSelf()) {
        // A panel that was switched off from elsewhere comes back as soon as new infos arrive.
        m_DebugCameraInfos->gameObject()->SetActive(true);
    }
    m_DebugCameraInfos->UpdateInfos(HitInfos);
}

// The frame is remembered so that MakePointsWhenLaidOut can wait for a later one before it
// measures the rectangle.
void QvxFloatGraph::OnCreate() { m_MadeInFrame = engine::Time::frameCount(); }

engine::Text* QvxFloatGraph::valueLabel() const { return m_Value.Get(); }

void QvxFloatGraph::MakePointsWhenLaidOut() {
    // Points are made once, in a frame after the creation. Size and sample count are therefore
    // fixed from then on, and a later change of either does not move existing points.
    if (!m_LinePointsList.empty() || engine::Time::frameCount() <= m_MadeInFrame) return;
    const Varrow* toolkit = Varrow::Instance();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!toolkit || !rect || !m_LinePointsParent) return;
    m_Width = rect->rect().width;
    m_Height = rect->rect().height;
    m_SamplesCount = toolkit->GetFloatGraphSamplesCount();
    // Keeps the label's own x, because UpdateGraphPoints sets its whole position and would
    // otherwise have no x to give back.
    if (auto* valueRect = m_Value ? m_Value->GetComponent<engine::RectTransform>() : nullptr)
        m_ValuePosX = valueRect->anchoredPosition().x;
    if (m_SamplesCount <= 0) return;
    for (int i = 0; i < m_SamplesCount; ++i) {
        auto* point = PoolCopy<engine::RectTransform>(m_LinePointPrefab, m_LinePointsParent.Get());
        if (!point) break;
        // Anchored to the left edge at half height, so y = 0 is the middle of the graph and
        // negative values fall below it.
        point->set_anchorMin({0, 0.5f});
        point->set_anchorMax({0, 0.5f});
        // Points are spaced from the left edge: a width of 200 with 100 samples puts them 2 apart,
        // the first at 0 and the last at 198.
        point->set_anchoredPosition({m_Width / static_cast<float>(m_SamplesCount) * static_cast<float>(i), 0});
        m_LinePointsList.emplace_back(point);
    }
}

void QvxFloatGraph::UpdateGraphPoints(const std::vector<float>& values, float ValueLenght) {
    MakePointsWhenLaidOut();
    // A zero or broken scale would put every point at infinity.
    const float scale = ValueLenght > 0 ? 50 / ValueLenght : 50;
    const auto count = static_cast<int>(m_LinePointsList.size());
    for (size_t j = 0; j < values.size(); ++j) {
        // Filled from the right: with 100 points values[0] goes to point 99 and values[3] to point
        // 96. Values beyond the number of points are skipped, and points without a value keep
        // their height.
        const int index = count - 1 - static_cast<int>(j);
        if (index < 0 || index >= count) continue;
        engine::RectTransform* point = m_LinePointsList[static_cast<size_t>(index)].Get();
        if (!point) continue;
        point->set_anchoredPosition({point->anchoredPosition().x, values[j] * scale});
    }
    if (count == 0 || !m_Value) return;
    if (auto* valueRect = m_Value->GetComponent<engine::RectTransform>(); valueRect && m_LinePointsList.back())
        valueRect->set_anchoredPosition({m_ValuePosX, m_LinePointsList.back()->anchoredPosition().y});
}

// The graph must hold at least one value, since back() on an empty list is undefined;
// UpdateGraphFloats checks this before the call.
void QvxFloatGraph::ShowLabels(const DebugFloatGraph& graph) {
    if (m_GraphName) m_GraphName->set_text(graph.m_UniqueFloatName);
    if (m_Value) m_Value->set_text(Number(graph.m_FloatValuesList.back()));
    if (m_MinValue) m_MinValue->set_text(Number(graph.m_MinValue));
    if (m_MaxValue) m_MaxValue->set_text(Number(graph.m_MaxValue));
}

void QvxCanvas::OnFirstFrame() {
    // Canvases with a lower sorting order are drawn beneath this one, which keeps the debug screen
    // on top of them.
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = 1000;
}

void QvxCanvas::UpdateLogTextes(const std::vector<DebugLogMessage>& LogMessagesList) {
    TrimPool(m_LogTextesList, LogMessagesList.size());
    while (m_LogTextesList.size() < LogMessagesList.size()) {
        engine::Text* text = PoolCopy<engine::Text>(m_LogTextePrefab, m_LogTextesParent.Get());
        if (!text) break;
        text->transform()->SetAsFirstSibling();
        text->gameObject()->name = "LogText-" + std::to_string(text->gameObject()->GetInstanceID());
        m_LogTextesList.emplace_back(text);
    }
    // After the trim the pool is never longer than the message list, so the same index is valid in
    // both. It can be shorter when a copy failed, and then the last messages go unshown.
    for (size_t i = 0; i < m_LogTextesList.size(); ++i) {
        engine::Text* text = m_LogTextesList[i].Get();
        if (!text) continue;
        text->set_text(LogMessagesList[i].m_LogMessageText);
        text->set_color(LogMessagesList[i].m_Color);
        // Newest at the top: the lines stack downward in list order.
        if (auto* rect = text->GetComponent<engine::RectTransform>())
            rect->set_anchoredPosition({240, -10 - 20 * static_cast<float>(i)});
    }
}

void QvxCanvas::UpdateGraphFloats(const std::vector<DebugFloatGraph>& FloatGraphsList) {
    // Views belong to a position and not to a graph. When an earlier graph leaves the list, the
    // later ones move up a view, and the labels and points are rewritten below.
    TrimPool(m_FloatGraphsList, FloatGraphsList.size());
    while (m_FloatGraphsList.size() < FloatGraphsList.size()) {
        auto* view = PoolCopy<QvxFloatGraph>(m_FloatGraphPrefab, m_FloatGraphParent.Get());
        if (!view) break;
        view->gameObject()->name = "FloatGraph-" + std::to_string(view->gameObject()->GetInstanceID());
        // The size before the append is the view's index, which stacks the graphs 140 apart: -60,
        // -200, -340.
        if (auto* rect = view->GetComponent<engine::RectTransform>())
            rect->set_anchoredPosition({110, -60 - 140 * static_cast<float>(m_FloatGraphsList.size())});
        m_FloatGraphsList.emplace_back(view);
    }
    for (size_t i = 0; i < m_FloatGraphsList.size(); ++i) {
        const DebugFloatGraph& graph = FloatGraphsList[i];
        if (graph.m_FloatValuesList.empty()) break;
        QvxFloatGraph* view = m_FloatGraphsList[i].Get();
        if (!view) continue;
        // Labels and points are both rewritten at each call, because the view may have shown
        // another graph before.
        view->ShowLabels(graph);
        view->UpdateGraphPoints(graph.m_FloatValuesList, graph.m_GraphValueLengh);
    }
}

}  // namespace game
