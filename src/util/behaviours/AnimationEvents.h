#pragma once

#include "core/TavikCallback.h"

#include "engine/core/Behaviour.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// Named callbacks for animation-clip events: a clip event calling "DispatchEvent" with a text
// argument runs the callbacks bound under that name. Needs an animator (added when missing).
class AnimationEvents : public engine::Behaviour {
public:
    // Called in binding order; a callback whose target is destroyed is skipped.
    using Action = std::vector<TavikAction>;

    AnimationEvents();
    // Bindings are made at run time and are not copied.
    AnimationEvents(const AnimationEvents& other);

    bool isVerbose = false;

    // A name nobody bound gets an entry that does nothing.
    virtual void DispatchEvent(const std::string& name);
    virtual const Action& GetEvent(const std::string& name);
    // Added after the callbacks already bound under the name.
    virtual void BindEvent(const std::string& name, const TavikAction& action);

    void OnCreate() override;

protected:
    void CreateIfEmpty(const std::string& name, const TavikAction& action);

private:
    static const TavikAction& DefaultAction();
    std::map<std::string, Action> _events;
};

}  // namespace game
