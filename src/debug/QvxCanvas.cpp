#include "debug/QvxCanvas.h"

#include "debug/Varrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

namespace game {

namespace {

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    object->transform()->SetParent(parent, false);
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    object->transform()->set_localScale(engine::Vector3::one());
    return rect;
}

engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 position, engine::TextAnchor alignment) {
    engine::RectTransform* rect = MakeRect(name, parent, anchor, position, {160, 20});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(14);
    text->set_alignment(alignment);
    return text;
}

// The general number form: no trailing zeros.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// Destroys the surplus from the end, last first; the caller appends what is missing.
template <class T>
void TrimPool(std::vector<engine::Ref<T>>& pool, size_t wanted) {
    while (pool.size() > wanted) {
        if (T* item = pool.back().Get()) engine::Destroy(item->gameObject());
        pool.pop_back();
    }
}

}  // namespace

void QvxFloatGraph::OnCreate() {
    engine::Transform* self = transform();
    m_GraphName = MakeLabel("GraphName", self, {0, 1}, {80, 10}, engine::TextAnchor::MiddleLeft);
    m_MaxValue = MakeLabel("MaxValue", self, {1, 1}, {-80, -10}, engine::TextAnchor::MiddleRight);
    m_MinValue = MakeLabel("MinValue", self, {1, 0}, {-80, 10}, engine::TextAnchor::MiddleRight);
    m_Value = MakeLabel("Value", self, {1, 0.5f}, {90, 0}, engine::TextAnchor::MiddleLeft);
    m_LinePointsParent = MakeRect("LinePoints", self, {0, 0.5f}, {0, 0}, {0, 0})->transform();
    m_MadeInFrame = engine::Time::frameCount();
}

engine::Text* QvxFloatGraph::valueLabel() const { return m_Value.Get(); }

void QvxFloatGraph::MakePointsWhenLaidOut() {
    if (!m_LinePointsList.empty() || engine::Time::frameCount() <= m_MadeInFrame) return;
    const Varrow* toolkit = Varrow::Instance();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!toolkit || !rect || !m_LinePointsParent) return;
    m_Width = rect->rect().width;
    m_Height = rect->rect().height;
    m_SamplesCount = toolkit->GetFloatGraphSamplesCount();
    if (auto* valueRect = m_Value ? m_Value->GetComponent<engine::RectTransform>() : nullptr)
        m_ValuePosX = valueRect->anchoredPosition().x;
    if (m_SamplesCount <= 0) return;
    for (int i = 0; i < m_SamplesCount; ++i) {
        engine::RectTransform* point =
            MakeRect("LinePoint", m_LinePointsParent.Get(), {0, 0.5f},
                     {m_Width / static_cast<float>(m_SamplesCount) * static_cast<float>(i), 0}, {3, 3});
        point->gameObject()->AddComponent<engine::Image>();
        m_LinePointsList.emplace_back(point);
    }
}

void QvxFloatGraph::UpdateGraphPoints(const std::vector<float>& values, float ValueLenght) {
    MakePointsWhenLaidOut();
    // A zero or broken scale would put every point at infinity.
    const float scale = ValueLenght > 0 ? 50 / ValueLenght : 50;
    const auto count = static_cast<int>(m_LinePointsList.size());
    for (size_t j = 0; j < values.size(); ++j) {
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

void QvxFloatGraph::ShowLabels(const DebugFloatGraph& graph) {
    if (m_GraphName) m_GraphName->set_text(graph.m_UniqueFloatName);
    if (m_Value) m_Value->set_text(Number(graph.m_FloatValuesList.back()));
    if (m_MinValue) m_MinValue->set_text(Number(graph.m_MinValue));
    if (m_MaxValue) m_MaxValue->set_text(Number(graph.m_MaxValue));
}

QvxCanvas* QvxCanvas::Create(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("QvxCanvas");
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    if (parent) object->transform()->SetParent(parent, false);
    auto* canvas = object->AddComponent<QvxCanvas>();
    canvas->m_LogTextesParent = MakeRect("LogTextes", object->transform(), {0, 1}, {250, -200}, {480, 380})->transform();
    canvas->m_FloatGraphParent = MakeRect("FloatGraphs", object->transform(), {1, 1}, {-150, -300}, {280, 580})->transform();
    return canvas;
}

void QvxCanvas::OnFirstFrame() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = 1000;
}

void QvxCanvas::UpdateLogTextes(const std::vector<DebugLogMessage>& LogMessagesList) {
    TrimPool(m_LogTextesList, LogMessagesList.size());
    while (m_LogTextesList.size() < LogMessagesList.size() && m_LogTextesParent) {
        engine::Text* text = MakeLabel("LogText", m_LogTextesParent.Get(), {0, 1}, {0, 0}, engine::TextAnchor::UpperLeft);
        text->transform()->SetSiblingIndex(0);
        text->gameObject()->name = "LogText-" + std::to_string(text->gameObject()->GetInstanceID());
        m_LogTextesList.emplace_back(text);
    }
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
    TrimPool(m_FloatGraphsList, FloatGraphsList.size());
    while (m_FloatGraphsList.size() < FloatGraphsList.size() && m_FloatGraphParent) {
        const float y = -60 - 140 * static_cast<float>(m_FloatGraphsList.size());
        engine::RectTransform* rect = MakeRect("FloatGraph", m_FloatGraphParent.Get(), {0, 1}, {110, y}, {200, 100});
        rect->gameObject()->name = "FloatGraph-" + std::to_string(rect->gameObject()->GetInstanceID());
        m_FloatGraphsList.emplace_back(rect->gameObject()->AddComponent<QvxFloatGraph>());
    }
    for (size_t i = 0; i < m_FloatGraphsList.size(); ++i) {
        const DebugFloatGraph& graph = FloatGraphsList[i];
        if (graph.m_FloatValuesList.empty()) break;
        QvxFloatGraph* view = m_FloatGraphsList[i].Get();
        if (!view) continue;
        view->ShowLabels(graph);
        view->UpdateGraphPoints(graph.m_FloatValuesList, graph.m_GraphValueLengh);
    }
}

}  // namespace game
