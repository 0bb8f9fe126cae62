#include "lanlink/companion/ButtonServerConnect.h"

#include "lanlink/companion/LANClient.h"
#include "lanlink/connection/ComClient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void ButtonServerConnect::OnCreate() {
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { ButtonClicked(); });
}

void ButtonServerConnect::InitServerButton(const std::shared_ptr<glimmet::ComClient>& client,
                                           const glimmet::ServerDatas& entry, LANClient* companion) {
    buttonClient = client;
    buttonsDatas = entry;
    lanClient = engine::Ref<LANClient>(companion);
    if (engine::Text* label = serverIPText.Get())
        label->set_text(entry.server_name.empty() ? entry.server_IP : entry.server_name);
}

void ButtonServerConnect::ButtonClicked() {
    const std::shared_ptr<glimmet::ComClient> client = buttonClient.lock();
    if (!client || !buttonsDatas) return;
    // Copied first: choosing the server can rebuild the list, and with it this button.
    const glimmet::ServerDatas entry = *buttonsDatas;
    const engine::Ref<LANClient> companion = lanClient;
    const engine::Ref<engine::GameObject> self(gameObject());
    client->ServerChoosed(entry);
    LANClient* owner = companion.Get();
    if (!owner) return;
    if (engine::Transform* exit = owner->exitButtonParent.Get()) exit->gameObject()->SetActive(true);
    owner->fetchingNames = false;
    if (engine::GameObject* button = self.Get()) {
        engine::Transform* container = button->transform()->parent();
        if (engine::Transform* panel = container ? container->parent() : nullptr) panel->gameObject()->SetActive(false);
    }
}

}  // namespace game
