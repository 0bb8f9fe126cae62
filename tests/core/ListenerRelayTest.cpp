/*
 * Wires relay components to counters and logs, drives the engine through touches, physics and
 * frames, and checks what was raised, who got the message and which colours were copied. One
 * fixture counts events by name for the lifetime, pointer and contact relays, one logs camera
 * hand-overs, and one reads colours back from renderers. A lambda subscribed after AddComponent
 * misses what was raised during it, so relays that fire on activation are set up on an inactive
 * object, while the colour listener does its work once a frame runs.
 */
#include "CoreTestWorld.h"

#include "battle/units/CharacterController.h"
#include "core/GameData.h"
#include "core/LifecycleListeners.h"
#include "core/MainCameraListener.h"
#include "core/MouseListeners.h"
#include "core/OnCollisionListener.h"
#include "core/OnTriggerListener.h"
#include "core/RendererColorListener.h"
#include "core/TavikEvent.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Messages.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Counts the "Ping" messages its object receives.
class PingReceiver : public engine::Behaviour {
public:
    int pings = 0;
    void Ping() { ++pings; }
};

class ListenerRelayTest : public CoreTestWorld {
protected:
    ListenerRelayTest() {
        // The constructor runs for each test, but a function-local static is initialised on the
        // first pass and skipped afterwards, so the message is registered once.
        static const bool registered = [] {
            engine::Messages::Register<PingReceiver>("Ping", &PingReceiver::Ping);
            return true;
        }();
        (void)registered;
    }

    // Adds a relay and counts its raises under the given name. An event raised while the component
    // is being added goes uncounted, because the subscription comes after it. The relay is
    // returned so that the test can set its filters and message.
    template <class L>
    L* Relay(engine::GameObject* object, const std::string& name) {
        auto* relay = object->AddComponent<L>();
        relay->listenerEvent.AddListener([this, name] { ++raised[name]; });
        return relay;
    }

    std::map<std::string, int> raised;
};

TEST_F(ListenerRelayTest, LifetimeRelaysRaiseAtTheirMoment) {
    auto* object = engine::GameObject::Create("Relays");
    object->SetActive(false);
    Relay<OnAwakeListener>(object, "awake");
    Relay<OnStartListener>(object, "start");
    Relay<OnEnableListener>(object, "enable");
    Relay<OnDisableListener>(object, "disable");
    Relay<OnDestroyListener>(object, "destroy");
    object->SetActive(true);
    // Awake and enable are raised inside SetActive, whereas start waits for a frame. Comparing the
    // whole map also catches an entry that should not be there.
    EXPECT_EQ(raised, (std::map<std::string, int>{{"awake", 1}, {"enable", 1}}));
    engine.StepFrames(2);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(raised, (std::map<std::string, int>{{"awake", 1}, {"enable", 2}, {"start", 1}, {"disable", 1}}));
    engine::Destroy(object);
    engine.StepFrame();
    // Destroying an active object adds a second disable besides the destroy, while awake and start
    // stay at one throughout.
    EXPECT_EQ(raised,
              (std::map<std::string, int>{{"awake", 1}, {"enable", 2}, {"start", 1}, {"disable", 2}, {"destroy", 1}}));
}

TEST_F(ListenerRelayTest, MessageGoesToTheOwnObjectUnlessBlank) {
    auto* object = engine::GameObject::Create("Relay");
    auto* receiver = object->AddComponent<PingReceiver>();
    object->SetActive(false);
    auto* ping = Relay<OnEnableListener>(object, "ping");
    ping->sendMessage = true;
    ping->message = "Ping";
    auto* blank = Relay<OnEnableListener>(object, "blank");
    blank->sendMessage = true;
    blank->message = "   ";
    auto* nobody = Relay<OnEnableListener>(object, "nobody");
    nobody->sendMessage = true;
    nobody->message = "NoOneHasThis";
    object->SetActive(true);
    EXPECT_EQ(receiver->pings, 1);
    // The event does not depend on the message: it is raised once whether the text is delivered,
    // blank or unanswered.
    EXPECT_EQ(raised, (std::map<std::string, int>{{"ping", 1}, {"blank", 1}, {"nobody", 1}}));
}

TEST_F(ListenerRelayTest, PointerRelaysFollowTheColliderUnderTheFinger) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform()->set_position({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    // The engine delivers collider pointer notices once its UI system runs.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* box = engine::GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    Relay<OnMouseDownListener>(box, "down");
    Relay<OnMouseUpListener>(box, "up");
    Relay<OnMouseUpAsButtonListener>(box, "button");
    Relay<OnMouseDragListener>(box, "drag");
    Relay<OnMouseEnterListener>(box, "enter");
    Relay<OnMouseOverListener>(box, "over");
    Relay<OnMouseExitListener>(box, "exit");
    const engine::Vector2 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);

    engine.TouchDown(0, centre);
    engine.StepFrame();
    engine.TouchMove(0, centre + engine::Vector2(2, 0));
    engine.StepFrame();
    engine.TouchUp(0, centre + engine::Vector2(2, 0));
    engine.StepFrame();
    // Over comes once for each of the three frames and drag for the one between press and release.
    // Exit is absent because the finger was lifted while on the box.
    EXPECT_EQ(raised, (std::map<std::string, int>{
                          {"down", 1}, {"enter", 1}, {"over", 3}, {"drag", 1}, {"button", 1}, {"up", 1}}));

    // Pressed on it, released off it: released, but not as a button.
    raised.clear();
    engine.StepFrame();
    engine.TouchDown(0, centre);
    engine.StepFrame();
    engine.TouchMove(0, {5, 5});
    engine.StepFrame();
    engine.TouchUp(0, {5, 5});
    engine.StepFrame();
    // Drag and up still reach the box that was pressed, although the finger is at (5, 5) by then.
    // Of the two exits, one closes the hover left from the first gesture and the other comes as
    // the finger slides off.
    EXPECT_EQ(raised["button"], 0);
    EXPECT_EQ(raised["up"], 1);
    EXPECT_EQ(raised["exit"], 2);
    EXPECT_EQ(raised["drag"], 1);
}

TEST_F(ListenerRelayTest, ContactsPassTheLayerAndTagAndMessageTheBody) {
    auto* ground = engine::GameObject::Create("Ground");
    // With a height of 1 the top face lies at -0.5 + 0.5 = 0, so the ball, centred at 0.6, falls
    // onto it while frames are stepped.
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
    auto* groundReceiver = ground->AddComponent<PingReceiver>();
    auto* ball = engine::GameObject::Create("Ball");
    ball->set_tag("Player");
    ball->transform()->set_position({0, 0.6f, 0});
    ball->AddComponent<engine::Rigidbody>();
    ball->AddComponent<engine::SphereCollider>();
    auto* ballReceiver = ball->AddComponent<PingReceiver>();

    auto* onGround = Relay<OnCollisionListener>(ground, "ground");
    // Bit 0 admits the layer these objects are created on. A relay left with its default mask
    // hears nothing, as noMask shows.
    onGround->layerMask = engine::LayerMask(1);
    onGround->tag = "Player";
    onGround->sendMessage = true;
    onGround->message = "Ping";
    int records = 0;
    // Adds 1 only when the record names the ball, so the expected total checks both the count and
    // the other party.
    onGround->collisionEvent.AddListener([&](const engine::Collision& c) { records += c.gameObject() == ball; });
    auto* wrongTag = Relay<OnCollisionListener>(ground, "wrongTag");
    wrongTag->layerMask = engine::LayerMask(1);
    wrongTag->tag = "Enemy";
    auto* noMask = Relay<OnCollisionListener>(ground, "noMask");
    // The ground has no body: the ball's own listener messages its own object.
    auto* onBall = Relay<OnCollisionListener>(ball, "ball");
    onBall->layerMask = engine::LayerMask(1);
    // Stay raises for as long as the contact lasts, unlike the default used by onGround, which
    // raises once. The total depends on when the ball lands, so the test asks for more than 10 and
    // not for an exact number.
    onBall->collisionType = OnCollisionListener::CollisionType::Stay;
    onBall->sendMessage = true;
    onBall->message = "Ping";
    (void)noMask;

    engine.StepFrames(30);
    EXPECT_EQ(raised["ground"], 1);
    EXPECT_EQ(records, 1);
    EXPECT_EQ(raised["wrongTag"], 0);
    EXPECT_EQ(raised["noMask"], 0);
    EXPECT_GT(raised["ball"], 10);
    EXPECT_EQ(groundReceiver->pings, 0);
    // The ball is messaged from both sides: once by the ground's relay, which addresses the body
    // it met, and once per raise by its own relay, which met a collider without a body. With 20
    // stays that makes 21 pings.
    EXPECT_EQ(ballReceiver->pings, 1 + raised["ball"]);
}

TEST_F(ListenerRelayTest, TriggerTagIsReadOnTheBodyOfAChildCollider) {
    auto* volume = engine::GameObject::Create("Volume");
    auto* box = volume->AddComponent<engine::BoxCollider>();
    // Spans -1 to 1 on x. Feet of radius 0.25 enter at player x -1.25 and leave at 1.25, which
    // from -3 at speed 5 takes 0.35 and 0.85 seconds, so the stepped frames must cover at least
    // the latter.
    box->size = {2, 2, 2};
    box->isTrigger = true;
    auto* tagged = Relay<OnTriggerListener>(volume, "tagged");
    tagged->layerMask = engine::LayerMask(1);
    tagged->tag = "Player";
    tagged->sendMessage = true;
    tagged->message = "Ping";
    std::vector<engine::Collider*> colliders;
    tagged->colliderEvent.AddListener([&](engine::Collider* c) { colliders.push_back(c); });
    auto* exits = Relay<OnTriggerListener>(volume, "exits");
    exits->layerMask = engine::LayerMask(1);
    exits->triggerType = OnTriggerListener::TriggerType::Exit;
    Relay<OnTriggerListener>(volume, "noMask");

    auto* player = engine::GameObject::Create("Player");
    player->set_tag("Player");
    player->transform()->set_position({-3, 0, 0});
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->set_useGravity(false);
    body->set_velocity({5, 0, 0});
    auto* receiver = player->AddComponent<PingReceiver>();
    auto* child = engine::GameObject::Create("Feet");
    // The child keeps its local position of zero and so starts at x -3 with the player. Keeping
    // its world position would leave it at the origin, already inside the volume.
    child->transform()->SetParent(player->transform(), false);
    auto* feet = child->AddComponent<engine::SphereCollider>();
    feet->radius = 0.25f;

    engine.StepFrames(60);
    EXPECT_EQ(raised["tagged"], 1);
    // The event hands over the collider that entered, which is the child's, while the tag test and
    // the message use the object of the body above it: Feet has neither the tag nor a receiver.
    EXPECT_EQ(colliders, std::vector<engine::Collider*>{feet});
    EXPECT_EQ(raised["exits"], 1);
    EXPECT_EQ(raised["noMask"], 0);
    EXPECT_EQ(receiver->pings, 1);
}

// --- main camera ---

class MainCameraListenerTest : public CoreTestWorld {
protected:
    MainCameraListenerTest() {
        data = engine::AssetRegistry::Create<GameData>("GameData");
        GameData::Instance();
        data->onLevelLoaded = MakeVar<TavikEvent>("onLevelLoaded");
    }

    // A camera that is already known is handed on during activation, so both lambdas must be
    // attached while the object is inactive. They share one log, which makes the order checkable:
    // cameraEvent first, then listenerEvent.
    MainCameraListener* MakeListener() {
        auto* object = engine::GameObject::Create("Listener");
        object->SetActive(false);
        auto* listener = object->AddComponent<MainCameraListener>();
        listener->cameraEvent.AddListener(
            [this](engine::Camera* c) { log.push_back("camera:" + c->gameObject()->name); });
        listener->listenerEvent.AddListener([this] { log.push_back("listener"); });
        object->SetActive(true);
        return listener;
    }

    static engine::Camera* MakeCamera(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    }

    GameData* data = nullptr;
    std::vector<std::string> log;
};

TEST_F(MainCameraListenerTest, HandsOnOnlyADifferentCamera) {
    data->mainCamera = MakeCamera("First");
    MakeListener();
    EXPECT_EQ(log, (std::vector<std::string>{"camera:First", "listener"}));
    // A level load that finds the same camera adds nothing, so subscribers are not set up twice
    // for it.
    data->onLevelLoaded->Dispatch();
    EXPECT_EQ(log.size(), 2u);
    data->mainCamera = MakeCamera("Second");
    data->onLevelLoaded->Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"camera:First", "listener", "camera:Second", "listener"}));
}

TEST_F(MainCameraListenerTest, WithoutACameraWaitsForTheLevelLoad) {
    MakeListener();
    EXPECT_TRUE(log.empty());
    data->mainCamera = MakeCamera("Level");
    data->onLevelLoaded->Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"camera:Level", "listener"}));
}

// A plain TEST, because the fixture's constructor would create the GameData that has to be absent
// here. The listener is still created and logs a warning.
TEST(MainCameraListenerNoDataTest, WithoutGameDataItReportsAndDoesNothing) {
    engine::testing::TestEngine engine;
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<MainCameraListener>();
    EXPECT_NE(listener, nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "MainCameraListener: no game data"));
}

// --- colour copy ---

class RendererColorListenerTest : public CoreTestWorld {
protected:
    static std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, engine::Color colour) {
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Lit"));
        material->name = name;
        material->SetColor("_BaseColor", colour);
        return material;
    }

    engine::MeshRenderer* MakeTarget(engine::Color colour) {
        auto* renderer = engine::GameObject::Create("Target")->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(MakeMaterial("Team", colour));
        return renderer;
    }

    // A listener on a new object, before its first frame.
    RendererColorListener* MakeListener(engine::GameObject* object, engine::Renderer* target) {
        // The copy is made when a frame runs, so a test may set further options after this
        // returns, up to its next StepFrame.
        auto* listener = object->AddComponent<RendererColorListener>();
        listener->targetRenderer = target;
        listener->colorEvent.AddListener([this](engine::Color c) { colours.push_back(c); });
        return listener;
    }

    static engine::Color TargetOf(engine::Renderer* renderer) {
        return renderer->materials()[0]->GetColor("_BaseColor");
    }

    std::vector<engine::Color> colours;
};

TEST_F(RendererColorListenerTest, CopiesOntoOwnMaterialInstancesAndFollowsWhenAsked) {
    const engine::Color red{1, 0, 0, 1};
    engine::MeshRenderer* target = MakeTarget(red);
    auto* own = engine::GameObject::Create("Own")->AddComponent<engine::MeshRenderer>();
    auto ownShared = MakeMaterial("Paint", {0, 0, 1, 0.5f});
    own->set_sharedMaterials({ownShared, MakeMaterial("Other", {0, 0, 1, 1})});
    RendererColorListener* listener = MakeListener(own->gameObject(), target);
    engine.StepFrame();

    EXPECT_EQ(own->materials()[0]->GetColor("_BaseColor"), engine::Color(1, 0, 0, 0.5f));  // own alpha kept
    EXPECT_EQ(own->materials()[1]->GetColor("_BaseColor"), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(ownShared->GetColor("_BaseColor"), engine::Color(0, 0, 1, 0.5f));  // the asset is untouched
    EXPECT_EQ(colours.size(), 1u);

    // Without alwaysRefresh a change of the target waits for Refresh.
    target->materials()[0]->SetColor("_BaseColor", {0, 1, 0, 1});
    engine.StepFrames(2);
    EXPECT_EQ(own->materials()[0]->GetColor("_BaseColor"), engine::Color(1, 0, 0, 0.5f));
    listener->alwaysRefresh = true;
    listener->setAllMaterials = true;
    engine.StepFrame();
    EXPECT_EQ(own->materials()[0]->GetColor("_BaseColor"), engine::Color(0, 1, 0, 0.5f));
    // This material had alpha 1 and now has 0.5: setAllMaterials writes one colour to the whole
    // list, with the alpha of the material at index 0.
    EXPECT_EQ(own->materials()[1]->GetColor("_BaseColor"), engine::Color(0, 1, 0, 0.5f));
    engine.StepFrames(3);  // unchanged target: nothing more is written
    // One event for the first copy and one for the change to green, although the latter wrote two
    // materials.
    EXPECT_EQ(colours.size(), 2u);

    listener->materialIndex = 5;
    listener->setAllMaterials = false;
    target->materials()[0]->SetColor("_BaseColor", {1, 1, 1, 1});
    engine.StepFrame();  // an index outside the list writes nothing
    EXPECT_EQ(own->materials()[1]->GetColor("_BaseColor"), engine::Color(0, 1, 0, 0.5f));
}

TEST_F(RendererColorListenerTest, HueOnlyAndAlpha) {
    struct Case {
        engine::Color own;
        bool keepAlpha;
        engine::Color expected;
    };
    // The alpha of 0.3 turns up in no expected value: the result has the sprite's own alpha when
    // keepAlpha is set and 1 otherwise.
    const engine::Color target{0, 1, 0, 0.3f};  // pure green
    // Hue comes from the target, saturation and value from the own colour. For (0.8, 0.4, 0.4) the
    // value is 0.8 and the saturation (0.8 - 0.4) / 0.8 = 0.5, which at green's hue gives (0.4,
    // 0.8, 0.4). Grey has saturation 0, so a new hue cannot change it.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 0.4f}, true, {0.5f, 0.5f, 0.5f, 0.4f}},  // grey stays grey
        {{0.5f, 0.5f, 0.5f, 0.4f}, false, {0.5f, 0.5f, 0.5f, 1}},
        {{0.8f, 0.4f, 0.4f, 0.4f}, false, {0.4f, 0.8f, 0.4f, 1}},  // own saturation and value
    };
    for (const Case& c : cases) {
        auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        sprite->color = c.own;
        RendererColorListener* listener = MakeListener(sprite->gameObject(), MakeTarget(target));
        listener->hueOnly = true;
        listener->keepAlpha = c.keepAlpha;
        engine.StepFrame();
        // Compared with a tolerance, since converting to hue and back rounds in float.
        EXPECT_NEAR(sprite->color.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(sprite->color.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(sprite->color.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(sprite->color.a, c.expected.a, 1e-5f);
    }
}

TEST_F(RendererColorListenerTest, GraphicAndRendererAreBothColoured) {
    auto* object = engine::GameObject::Create("Badge");
    auto* image = object->AddComponent<engine::Image>();
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    MakeListener(object, MakeTarget({1, 0, 0, 1}));
    engine.StepFrame();
    // Finding one of the two must not end the search, or the other would keep its old colour.
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(sprite->color, engine::Color(1, 0, 0, 1));
}

TEST_F(RendererColorListenerTest, StartColoursOfTrailsAndParticles) {
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    // The ends differ in alpha to show that each keeps its own, 0.8 and 0.1, while both take the
    // same blue.
    trail->startColor = {1, 1, 1, 0.8f};
    trail->endColor = {1, 1, 1, 0.1f};
    MakeListener(trail->gameObject(), MakeTarget({0, 0, 1, 1}))->setStartColor = true;

    auto* found = engine::GameObject::Create("Found");
    auto* foundSystem = found->AddComponent<engine::ParticleSystem>();
    found->AddComponent<engine::ParticleSystemRenderer>();
    MakeListener(found, MakeTarget({0, 1, 0, 1}))->setStartColor = true;

    // An own renderer set before the first frame leaves the particle system unknown, so the
    // material is coloured despite setStartColor.
    auto* authored = engine::GameObject::Create("Authored");
    auto* authoredSystem = authored->AddComponent<engine::ParticleSystem>();
    auto* authoredRenderer = authored->AddComponent<engine::ParticleSystemRenderer>();
    authoredRenderer->set_sharedMaterial(MakeMaterial("Spark", {1, 1, 1, 1}));
    RendererColorListener* listener = MakeListener(authored, MakeTarget({1, 0, 0, 1}));
    listener->setStartColor = true;
    listener->ownRenderer = authoredRenderer;

    engine.StepFrame();
    EXPECT_EQ(trail->startColor, engine::Color(0, 0, 1, 0.8f));
    EXPECT_EQ(trail->endColor, engine::Color(0, 0, 1, 0.1f));
    // With no own renderer set, the listener finds the particle system itself and writes its start
    // colour.
    EXPECT_EQ(foundSystem->main.startColor.color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(authoredRenderer->materials()[0]->GetColor("_BaseColor"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(authoredSystem->main.startColor.color, engine::Color::white());
}

TEST_F(RendererColorListenerTest, AnAuthoredSkinnedTargetSkipsTheOwnLookup) {
    auto* skinned = engine::GameObject::Create("Body")->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->set_sharedMaterial(MakeMaterial("Skin", {1, 0, 0, 1}));
    auto* sprite = engine::GameObject::Create("Own")->AddComponent<engine::SpriteRenderer>();
    RendererColorListener* listener = MakeListener(sprite->gameObject(), skinned);
    listener->targetType = RendererColorListener::TargetType::CharacterController;
    engine.StepFrame();
    // No own renderer is looked up on this path, so the sprite stays white even though it sits on
    // the listener's object.
    EXPECT_EQ(listener->ownRenderer, nullptr);
    EXPECT_EQ(sprite->color, engine::Color::white());
    // The colour is still announced.
    EXPECT_EQ(colours, std::vector<engine::Color>{engine::Color(1, 0, 0, 0)});
}

TEST_F(RendererColorListenerTest, ACharacterTargetIsTheSkinOfTheEnclosingCharacter) {
    auto* character = engine::GameObject::Create("Soldier");
    // Inactive until skin and badge hang below it, so nothing starts up with half a hierarchy and
    // targetType is set in time.
    character->SetActive(false);
    character->AddComponent<CharacterController>();
    auto* skinObject = engine::GameObject::Create("Skin");
    skinObject->transform()->SetParent(character->transform(), false);
    skinObject->AddComponent<engine::SkinnedMeshRenderer>()->set_sharedMaterial(MakeMaterial("Skin", {0, 0, 1, 1}));
    auto* badge = engine::GameObject::Create("Badge");
    badge->transform()->SetParent(character->transform(), false);
    auto* sprite = badge->AddComponent<engine::SpriteRenderer>();
    // No target renderer is given: the listener has to go up from the badge to the
    // CharacterController to reach the skin, which is a sibling of the badge and not one of its
    // parents.
    MakeListener(badge, nullptr)->targetType = RendererColorListener::TargetType::CharacterController;
    character->SetActive(true);
    engine.StepFrame();
    EXPECT_EQ(sprite->color, engine::Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace game::testing
