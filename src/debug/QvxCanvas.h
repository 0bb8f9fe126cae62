#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
struct RaycastHit;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

class DebugFloatGraph;
struct DebugLogMessage;
class VarrowTemplateBuilder;

// One float graph on the toolkit's canvas: name, newest value, labels and a line of points.
class QvxFloatGraph : public engine::Behaviour {
public:
    void OnCreate() override;

    // Oldest value on the rightmost point; ± ValueLenght lies 50 units off the middle line.
    void UpdateGraphPoints(const std::vector<float>& values, float ValueLenght);
    void ShowLabels(const DebugFloatGraph& graph);

    const std::vector<engine::Ref<engine::RectTransform>>& linePoints() const { return m_LinePointsList; }
    engine::Text* valueLabel() const;

private:
    friend class VarrowTemplateBuilder;
    // The points need the view's laid-out size, so they are made once the view's first frame is over.
    void MakePointsWhenLaidOut();

    engine::Ref<engine::GameObject> m_LinePointPrefab;
    engine::Ref<engine::Text> m_GraphName;
    engine::Ref<engine::Text> m_Value;
    engine::Ref<engine::Text> m_MinValue;
    engine::Ref<engine::Text> m_MaxValue;
    engine::Ref<engine::Transform> m_LinePointsParent;
    std::vector<engine::Ref<engine::RectTransform>> m_LinePointsList;
    float m_Width = 0;
    float m_Height = 0;
    int m_SamplesCount = 0;
    float m_ValuePosX = 0;
    int64_t m_MadeInFrame = -1;
};

// One label of the information panel; its text sits on the object's first child.
class QvxDebugValueText : public engine::Behaviour {
public:
    void OnCreate() override;
    void SetText(const std::string& InText);
    const std::string& text() const;

private:
    friend class VarrowTemplateBuilder;
    engine::Ref<engine::Text> m_Text;
};

// The debug camera's information panel: camera pose and speed, the surface under the crosshair,
// the hit renderer's materials, the frame time and the time scale, with time controls.
class QvxDebugCameraInfos : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void UpdateInfos(const engine::RaycastHit& HitInfos);

    void PauseTime();
    void ResumeTime();
    void SpeedUpTime();
    void SlowDownTime();
    void TogglePanel(bool isOn);
    void ToggleDetails(bool isOn);

    // Texts shown, top to bottom: camera, ray hit, materials, time.
    std::vector<std::string> shownLines() const;
    bool rayHitShown() const;
    bool materialsShown() const;
    engine::Toggle* panelToggle() const;
    engine::Toggle* detailsToggle() const;
    // The time controls' buttons: pause, resume, speed up, slow down.
    const std::vector<engine::Ref<engine::Button>>& timeButtons() const { return m_TimeButtons; }

    float m_TimeControlStep = 0.1f;
    float m_MaxTimeControlScale = 100;

private:
    friend class VarrowTemplateBuilder;
    engine::Ref<QvxDebugValueText> m_CamPosText;
    engine::Ref<QvxDebugValueText> m_CamRotText;
    engine::Ref<QvxDebugValueText> m_CamSpeedText;
    std::vector<engine::Ref<QvxDebugValueText>> m_RaycastInfosTexts;
    engine::Ref<engine::GameObject> m_MaterialListEntryPrefab;
    std::vector<engine::Ref<QvxDebugValueText>> m_MaterialsListTextesList;
    engine::Ref<engine::Transform> m_Panel;
    engine::Ref<engine::Transform> m_ColliderRaycastPanel;
    engine::Ref<engine::Transform> m_RaycastMeshMatsDebugInfosParent;
    engine::Ref<engine::Transform> m_DebugCameraPanel;
    engine::Ref<engine::Text> m_DeltaTimeText;
    engine::Ref<engine::Text> m_TimeScaleText;
    engine::Ref<engine::Toggle> m_PanelToggle;
    engine::Ref<engine::Toggle> m_DetailsToggle;
    std::vector<engine::Ref<engine::Button>> m_TimeButtons;
};

// The toolkit's screen canvas: the log lines and the graph views, drawn above the game's canvases.
class QvxCanvas : public engine::Behaviour {
public:
    void OnFirstFrame() override;
    void UpdateLogTextes(const std::vector<DebugLogMessage>& LogMessagesList);
    void UpdateGraphFloats(const std::vector<DebugFloatGraph>& FloatGraphsList);
    // Every frame while the debug camera is on; the panel is made on first use.
    void UpdateDebugCamera(const engine::RaycastHit& HitInfos);

    QvxDebugCameraInfos* DebugCameraInfos() const { return m_DebugCameraInfos.Get(); }

    const std::vector<engine::Ref<engine::Text>>& logTexts() const { return m_LogTextesList; }
    const std::vector<engine::Ref<QvxFloatGraph>>& graphViews() const { return m_FloatGraphsList; }

private:
    friend class VarrowTemplateBuilder;
    engine::Ref<engine::Transform> m_LogTextesParent;
    engine::Ref<engine::GameObject> m_LogTextePrefab;
    std::vector<engine::Ref<engine::Text>> m_LogTextesList;
    engine::Ref<engine::Transform> m_FloatGraphParent;
    engine::Ref<engine::GameObject> m_FloatGraphPrefab;
    std::vector<engine::Ref<QvxFloatGraph>> m_FloatGraphsList;
    engine::Ref<engine::GameObject> m_DebugCameraInfosPrefab;
    engine::Ref<QvxDebugCameraInfos> m_DebugCameraInfos;
};

}  // namespace game
