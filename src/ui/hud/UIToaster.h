#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}  // namespace engine

namespace game {

class CaptainController;

// A short toast of the match overlay: its own object grows in, holds for half a second per word
// and shrinks away. Kills between captains are toasted by themselves.
class UIToaster : public engine::Behaviour {
public:
    UIToaster() = default;
    UIToaster(const UIToaster& other) : engine::Behaviour(other), textMesh(other.textMesh) {}
    ~UIToaster() override = default;

    engine::Ref<engine::Text> textMesh;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // `text` holds the placeholders "%0%", "%1%", ...; value i replaces "%i%", line breaks removed,
    // wrapped in a colour tag when `colors` has an element i.
    virtual void Show(const std::string& text, const std::vector<std::string>& values,
                      const std::vector<engine::Color>& colors = {});
    virtual void OnCaptainKill(CaptainController* victim, CaptainController* killer);
    // For scenes to bind; toasts only once the level has run for more than 5 s.
    virtual void OnCaptainJoined(CaptainController* captain);

    // The text Show sets, without the animation.
    static std::string Format(const std::string& text, const std::vector<std::string>& values,
                              const std::vector<engine::Color>& colors);

private:
    engine::Event<CaptainController*, CaptainController*>::Token _killToken = 0;
};

}  // namespace game
