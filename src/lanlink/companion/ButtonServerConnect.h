#pragma once

#include "lanlink/connection/ServerDatas.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>

namespace engine {
class Text;
}  // namespace engine

namespace glimmet {
class ComClient;
}  // namespace glimmet

namespace game {

class LANClient;

// One button of the companion's found-server list.
class ButtonServerConnect : public engine::Behaviour {
public:
    std::weak_ptr<glimmet::ComClient> buttonClient;
    std::optional<glimmet::ServerDatas> buttonsDatas;
    engine::Ref<LANClient> lanClient;
    engine::Ref<engine::Text> serverIPText;

    // Binds ButtonClicked to the click of the button on the same object.
    void OnCreate() override;

    // The label shows the server's name, or its address while the name is unknown.
    void InitServerButton(const std::shared_ptr<glimmet::ComClient>& client, const glimmet::ServerDatas& entry,
                          LANClient* companion);
    // Bound to the button's click: watch this server.
    void ButtonClicked();
};

}  // namespace game
