#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lanlink/connection/ComTerminal.h"
#include "lanlink/connection/EndComponent.h"

// The scene component that wraps one connectionless terminal (outside the library's namespace, as
// the scene code names it). Destroying it closes the terminal.
class Terminal : public glimmet::EndComponent<glimmet::ComTerminal> {
public:
    Terminal() : EndComponent(59901, 59902) {}
    Terminal(const Terminal& other) = default;

    const std::shared_ptr<glimmet::ComTerminal>& ComTerminal() const { return _com; }
    void Open() { OpenWithDefaults(); }
    void AddAcceptList(const std::string& ip) { _com->AddAcceptList(ip); }
    void RemoveAcceptList(const std::string& ip) { _com->RemoveAcceptList(ip); }
    template <class T>
    glimmet::Task<bool> Send(const glimmet::ComTerminal::NodePtr& node, std::int16_t channelId, const T& value) {
        return _com->Send(node, channelId, value);
    }
};
