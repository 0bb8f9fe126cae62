/*
 * Exercises variable assets from the first write to what a later asset reads back. A set_value
 * call passes the value to the bound callbacks, then to the text event, and for SmartSaved
 * variables into PlayerPrefs under "TavikVar" plus the asset's name; a second MakeVar with the
 * same name then shows what loading makes of that record. The store, the current culture and the
 * engine log are shared state, so tests set, clear or reset them around the lines that depend on
 * them. The last test runs without the play fixture, because a write outside play has different
 * effects.
 */
#include "CoreTestWorld.h"

#include "core/BaseGameData.h"
#include "core/TavikBool.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikLayerMask.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneObject.h"
#include "core/TavikSceneReference.h"
#include "core/TavikSprite.h"
#include "core/TavikString.h"
#include "core/TavikTexture2D.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"
#include "core/TweakEntryText.h"

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/JsonCodec.h"
#include "engine/text/CultureInfo.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace game::testing {
namespace {

using Type = TavikAsset::TavikVarType;
using engine::PlayerPrefs;

class TavikVarTest : public CoreTestWorld {};

// The JSON forms of the value kinds, as presets and remote records keep them: member order,
// number forms and what reads back must not drift.
TEST_F(TavikVarTest, JsonFormsOfTheValueKindsStayExactlyAsStored) {
    // Pins the decimal point, so that number text does not depend on the machine's culture.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
    EXPECT_EQ(TweakEntryText<SceneReference>::ToText(SceneReference("Levels/B", "B")),
              R"({"sceneName":"B","scenePath":"Levels/B"})");
    // A whole float keeps its fraction here, so -2 becomes -2.0. The preference form of the same
    // vector, checked further down, is "1.5;-2" without it.
    EXPECT_EQ(TweakEntryText<engine::Vector2>::ToText({1.5f, -2}), R"({"x":1.5,"y":-2.0})");
    // Components must be written with float precision. If 0.1f were widened to double first, it
    // would print as 0.10000000149011612.
    EXPECT_EQ(TweakEntryText<engine::Vector3>::ToText({0.1f, 0, 1e-7f}), R"({"x":0.1,"y":0.0,"z":1e-07})");
    EXPECT_EQ(TweakEntryText<engine::LayerMask>::ToText(engine::LayerMask(-1)), R"({"value":-1})");
    EXPECT_EQ(TweakEntryText<engine::Ref<engine::Object>>::ToText({}), "null");
    EXPECT_EQ(TavikValueTraits<GameState>::ToJson(GameState::Playing), R"("Playing")");
    // A value without a name is written as a bare number with no quotes, so nothing is lost on
    // writing, though reading 77 back is refused below.
    EXPECT_EQ(TavikValueTraits<GameState>::ToJson(static_cast<GameState>(77)), "77");
    // The quote is escaped. The byte 0xC3 opens a two-byte UTF-8 sequence, and with no second byte
    // after it, it is replaced rather than making the whole write fail.
    EXPECT_EQ(TavikValueTraits<std::string>::ToJson("a\"\xc3"), "\"a\\\"\xef\xbf\xbd\"") << "bad bytes become U+FFFD";

    // Spaces around the object and a missing sceneName are both accepted. The name then stays
    // empty and is not worked out from the path.
    const auto scene = TweakEntryText<SceneReference>::FromText(R"( {"scenePath": "Levels/C"} )");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->ScenePath(), "Levels/C");
    EXPECT_EQ(scene->SceneName(), "");
    // A member of the wrong type or a value of the wrong shape yields no result at all, rather
    // than a half-filled one.
    EXPECT_FALSE(TweakEntryText<SceneReference>::FromText(R"({"scenePath": 3})"));
    EXPECT_FALSE(TweakEntryText<SceneReference>::FromText("[]"));
    // Unlike the scene name, a vector component may not be left out.
    EXPECT_FALSE(TweakEntryText<engine::Vector2>::FromText(R"({"x": 1})"));
    EXPECT_FALSE(TweakEntryText<engine::LayerMask>::FromText("5"));
    // A number written with a fraction of zero still counts as an integer, so 5.0 gives 5.
    EXPECT_EQ(TweakEntryText<engine::LayerMask>::FromText(R"({"value": 5.0})")->value, 5);
    // An index without its generation does not identify an object, so it is refused, while null is
    // a valid empty reference.
    EXPECT_FALSE(TweakEntryText<engine::Ref<engine::Object>>::FromText(R"({"index": 1})"));
    EXPECT_EQ(TweakEntryText<engine::Ref<engine::Object>>::FromText(" null "), engine::Ref<engine::Object>());
    // Bare digits are accepted when they match a state: 3 is the number of Menu.
    EXPECT_EQ(TavikValueTraits<GameState>::FromJson("3"), GameState::Menu);
    EXPECT_FALSE(TavikValueTraits<GameState>::FromJson("77")) << "a number that names no state";
    // This is one above the int32_t maximum of 2147483647. It must be refused and not wrap round
    // to a negative number.
    EXPECT_FALSE(TavikValueTraits<int32_t>::FromJson("2147483648"));
    EXPECT_FALSE(TavikValueTraits<bool>::FromJson("not json"));
}

// Each concrete variable: the value written, the exact stored form, and the value read back
// by a fresh asset of the same name after the store went through its file.
TEST_F(TavikVarTest, StoredFormsRoundTripThroughThePreferenceFile) {
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
    // The variables have different types, so each case hides its own behind closures, and one loop
    // can run them all. The name is there for the failure trace.
    struct Case {
        std::string name;
        std::function<void()> write;
        std::function<void()> expectStored;
        std::function<void()> readBack;
    };
    // Some values are picked to strain the format. The string holds a non-ASCII letter and a
    // semicolon, the separator of the vector forms, and must be stored unsplit. The float is
    // compared for exact equality, so 0.1f has to survive without rounding. The mask 0x81 is kept
    // as the plain integer 129, while the two state variables keep names, not numbers.
    std::vector<Case> cases = {
        {"Bool", [&] { MakeVar<TavikBool>("Bool", Type::SmartSaved)->set_value(true); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt("TavikVarBool", -1), 1); },
         [&] { EXPECT_TRUE(MakeVar<TavikBool>("Bool", Type::SmartSaved)->value()); }},
        {"Int", [&] { MakeVar<TavikInt>("Int", Type::SmartSaved)->set_value(-42); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt("TavikVarInt"), -42); },
         [&] { EXPECT_EQ(MakeVar<TavikInt>("Int", Type::SmartSaved)->value(), -42); }},
        {"Float", [&] { MakeVar<TavikFloat>("Float", Type::SmartSaved)->set_value(0.1f); },
         [] { EXPECT_EQ(PlayerPrefs::GetFloat("TavikVarFloat"), 0.1f); },
         [&] { EXPECT_EQ(MakeVar<TavikFloat>("Float", Type::SmartSaved)->value(), 0.1f); }},
        {"String", [&] { MakeVar<TavikString>("String", Type::SmartSaved)->set_value(std::string("héllo;x")); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("TavikVarString"), "héllo;x"); },
         [&] { EXPECT_EQ(MakeVar<TavikString>("String", Type::SmartSaved)->value(), "héllo;x"); }},
        {"Mask", [&] { MakeVar<TavikLayerMask>("Mask", Type::SmartSaved)->set_value(engine::LayerMask(0x81)); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt("TavikVarMask"), 0x81); },
         [&] { EXPECT_EQ(MakeVar<TavikLayerMask>("Mask", Type::SmartSaved)->value().value, 0x81); }},
        {"Game", [&] { MakeVar<TavikGameState>("Game", Type::SmartSaved)->set_value(GameState::Menu); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("TavikVarGame"), "Menu"); },
         [&] { EXPECT_EQ(MakeVar<TavikGameState>("Game", Type::SmartSaved)->value(), GameState::Menu); }},
        {"Level", [&] { MakeVar<TavikLevelState>("Level", Type::SmartSaved)->set_value(LevelState::Ending); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("TavikVarLevel"), "Ending"); },
         [&] { EXPECT_EQ(MakeVar<TavikLevelState>("Level", Type::SmartSaved)->value(), LevelState::Ending); }},
        {"V2", [&] { MakeVar<TavikVector2>("V2", Type::SmartSaved)->set_value({1.5f, -2}); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("TavikVarV2"), "1.5;-2"); },
         [&] {
             auto v = MakeVar<TavikVector2>("V2", Type::SmartSaved)->value();
             EXPECT_EQ(v.x, 1.5f);
             EXPECT_EQ(v.y, -2.0f);
         }},
        {"V3", [&] { MakeVar<TavikVector3>("V3", Type::SmartSaved)->set_value({1.5f, 0, -2}); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("TavikVarV3"), "1.5;0;-2"); },
         [&] {
             auto v = MakeVar<TavikVector3>("V3", Type::SmartSaved)->value();
             EXPECT_EQ(v, engine::Vector3(1.5f, 0, -2));
         }},
        {"Scene",
         [&] { MakeVar<TavikSceneReference>("Scene", Type::SmartSaved)->set_value(SceneReference("Levels/A", "A")); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("TavikVarScene"), "Levels/A"); },
         [&] {
             // The stored form is the path alone, so the name "A" that was written is gone after
             // the round trip.
             auto v = MakeVar<TavikSceneReference>("Scene", Type::SmartSaved)->value();
             EXPECT_EQ(v.ScenePath(), "Levels/A");
             EXPECT_EQ(v.SceneName(), "");
         }},
    };
    // All writes come before the single reopening, so the records must also live side by side in
    // one file without disturbing each other.
    for (auto& c : cases) c.write();
    ReopenPreferences();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The raw record is checked before a new variable touches the key, so a mismatch points at
        // the writing side and not at the loading.
        c.expectStored();
        c.readBack();
    }
    // The culture is set through a static call and outlives this test, so it is put back for
    // whatever runs next.
    engine::CultureInfo::ResetCurrent();
}

TEST_F(TavikVarTest, SceneObjectUsesTheGenericRecordWithinTheRun) {
    auto* go = engine::GameObject::Create("Hero");
    auto* first = MakeVar<TavikSceneObject>("Obj", Type::SmartSaved);
    first->set_value(engine::Ref<engine::GameObject>(go));
    // rfind with position 0 is a starts-with test. The rest of the record is the object's handle,
    // whose numbers are not fixed, so just the opening is compared.
    EXPECT_EQ(PlayerPrefs::GetString("TavikVarObj").rfind("{\"value\":{", 0), 0u);
    EXPECT_EQ(MakeVar<TavikSceneObject>("Obj", Type::SmartSaved)->value().Get(), go);
    // The stored record stays as it was; the object behind it goes at once. The next variable
    // therefore loads a handle that leads nowhere and must come out empty.
    engine::DestroyImmediate(go);
    EXPECT_FALSE(MakeVar<TavikSceneObject>("Obj", Type::SmartSaved)->value());
}

// Sprites and textures are shared objects: the record holds the object's handle, a fresh asset
// reads back the very same object, and once the object is gone the record reads back as none.
TEST_F(TavikVarTest, SpritesAndTexturesUseTheGenericRecordWithinTheRun) {
    auto texture = [](const std::string& name) {
        auto made = std::make_shared<engine::Texture2D>(4, 4);
        made->name = name;
        return made;
    };
    // The atlas texture gets a different name from the sprite, so a text check on the sprite
    // cannot be met by its texture's name.
    auto sprite = [&](const std::string& name) {
        auto made = engine::Sprite::Create(texture(name + "Atlas"), engine::Rect(0, 0, 4, 4));
        made->name = name;
        return made;
    };
    // V appears in no parameter and cannot be deduced, which is why the calls below name
    // operator() and its type argument outright.
    auto check = [&]<class V>(const std::string& name, auto make) {
        SCOPED_TRACE(name);
        const std::string key = "TavikVar" + name;
        auto* var = MakeVar<V>(name, Type::SmartSaved);
        // While no object is set, the reported type is that of the variable itself. Once one is
        // set, it is the type of the object, as checked further down.
        EXPECT_EQ(var->GetValueType(), std::type_index(typeid(V)));
        std::vector<typename V::ValueType> seen;
        var->BindListener(V::TypedCallback::Static([&](const typename V::ValueType& v) { seen.push_back(v); }));

        const typename V::ValueType object = make(name + "Picture");
        var->set_value(object);
        EXPECT_EQ(seen, std::vector<typename V::ValueType>{object});
        // "F2" is a number format. It has no effect on an object, whose text is its name.
        EXPECT_EQ(var->GetStringValue("F2"), name + "Picture");
        EXPECT_EQ(var->GetValueType(), std::type_index(typeid(*object)));
        const engine::ObjectHandle handle = object->GetHandle();
        // Both sides are compared as parsed JSON, so member order and spacing do not matter here.
        EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString(key)),
                  (nlohmann::json{{"value", {{"index", handle.index}, {"generation", handle.generation}}}}));
        EXPECT_EQ(MakeVar<V>(name, Type::SmartSaved)->value(), object);

        // Setting null writes a record holding null; the key is not removed.
        var->set_value(nullptr);
        EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString(key)), (nlohmann::json{{"value", nullptr}}));
        EXPECT_EQ(var->GetStringValue(), "");
        // Clearing here makes the warning count at the end cover both reads that follow, the null
        // record and the dead handle. Neither may warn.
        engine.log().Clear();
        EXPECT_EQ(MakeVar<V>(name, Type::SmartSaved)->value(), nullptr);

        // A record left behind by an object that is gone, even when a newer object took its slot.
        auto* keeper = MakeVar<V>(name + "Gone", Type::SmartSaved);
        typename V::ValueType gone = make("Gone");
        keeper->set_value(gone);
        // The order matters. The record is copied while it still holds the handle, because setting
        // null overwrites it. Setting null also makes the variable let go of the object, and the
        // copy is then put back, so the later reset drops the last reference held here while the
        // store still names the object.
        const std::string record = PlayerPrefs::GetString(key + "Gone");
        keeper->set_value(nullptr);
        PlayerPrefs::SetString(key + "Gone", record);
        gone.reset();
        // The new object may be given the index that has just become free. The generation in the
        // old record must then keep it from being taken for the old object.
        const typename V::ValueType newer = make("Newer");
        EXPECT_EQ(MakeVar<V>(name + "Gone", Type::SmartSaved)->value(), nullptr);
        EXPECT_EQ(engine.log().Count(engine::LogLevel::Warning), 0);
    };
    check.template operator()<TavikSprite>("Sprite", sprite);
    check.template operator()<TavikTexture2D>("Texture", texture);
}

TEST_F(TavikVarTest, VectorsUseTheCurrentCulture) {
    const engine::CultureInfo* german = engine::CultureInfo::Find("de-DE");
    // The pointer is dereferenced on the next line, so a missing culture has to end the test here.
    ASSERT_NE(german, nullptr);
    engine::CultureInfo::SetCurrent(*german);
    MakeVar<TavikVector2>("V", Type::SmartSaved)->set_value({1.5f, -2.25f});
    // German uses the comma as its decimal sign, so a comma could not also separate the
    // components; the semicolon keeps "1,5;-2,25" readable in two parts.
    EXPECT_EQ(PlayerPrefs::GetString("TavikVarV"), "1,5;-2,25");
    EXPECT_EQ(MakeVar<TavikVector2>("V", Type::SmartSaved)->value(), engine::Vector2(1.5f, -2.25f));
    engine::CultureInfo::ResetCurrent();
}

// Bad stored values: logged, the default is used and the store is left as it was.
TEST_F(TavikVarTest, BadStoredValuesLoadTheDefaultAndLeaveTheStore) {
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
    // The logged flag says whether loading should give exactly one warning or none.
    struct Case {
        std::string name;
        std::function<void()> store;
        std::function<void()> expectLoaded;
        bool logged;
    };
    // The cases differ in how much is lost. An integer of 2 for a bool reads as false without a
    // warning. Three parts for a two-part vector spoil the whole value, but "a;2" loses just the
    // bad part and gives (0, 2). An unknown state name falls back to Playing. Text under an
    // integer variable's key is not converted, so "12" gives 0.
    std::vector<Case> cases = {
        {"B2", [] { PlayerPrefs::SetInt("TavikVarB2", 2); },
         [&] { EXPECT_FALSE(MakeVar<TavikBool>("B2", Type::SmartSaved)->value()); }, false},
        {"V2parts", [] { PlayerPrefs::SetString("TavikVarV2parts", "1;2;3"); },
         [&] {
             // The variable starts without the SmartSaved type, so writing (7, 8) leaves the bad
             // record in the store alone. The type is switched afterwards and Load is called by
             // hand. Reading (0, 0) then proves that Load replaced the runtime value with the
             // default instead of keeping what was there.
             auto* v = MakeVar<TavikVector2>("V2parts");
             v->set_value({7, 8});  // runtime; the default stays zero
             v->type = Type::SmartSaved;
             v->Load();
             EXPECT_EQ(v->value(), engine::Vector2(0, 0));
         },
         true},
        {"V2bad", [] { PlayerPrefs::SetString("TavikVarV2bad", "a;2"); },
         [&] { EXPECT_EQ(MakeVar<TavikVector2>("V2bad", Type::SmartSaved)->value(), engine::Vector2(0, 2)); }, true},
        {"GS", [] { PlayerPrefs::SetString("TavikVarGS", "Paused"); },
         [&] { EXPECT_EQ(MakeVar<TavikGameState>("GS", Type::SmartSaved)->value(), GameState::Playing); }, true},
        {"IntAsText", [] { PlayerPrefs::SetString("TavikVarIntAsText", "12"); },
         [&] { EXPECT_EQ(MakeVar<TavikInt>("IntAsText", Type::SmartSaved)->value(), 0); }, true},
        {"SpriteNumber", [] { PlayerPrefs::SetString("TavikVarSpriteNumber", "{\"value\":5}"); },
         [&] { EXPECT_EQ(MakeVar<TavikSprite>("SpriteNumber", Type::SmartSaved)->value(), nullptr); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a warning from the one before is not counted again.
        engine.log().Clear();
        c.store();
        c.expectLoaded();
        EXPECT_EQ(engine.log().Count(engine::LogLevel::Warning), c.logged ? 1 : 0);
        EXPECT_TRUE(PlayerPrefs::HasKey("TavikVar" + c.name));
    }
    engine::CultureInfo::ResetCurrent();
}

// An authored default, as content sets it.
class AuthoredScene : public TavikSceneReference {
public:
    using TavikSceneReference::TavikSceneReference;
    // Writes the inherited default directly. Going through set_value would change the runtime
    // value and the stored record instead.
    void SetDefault(const SceneReference& reference) { _defaultValue = reference; }
};

TEST_F(TavikVarTest, BlankStoredSceneFallsBackToTheDefaultPath) {
    // Two spaces count as blank, not as a path.
    PlayerPrefs::SetString("TavikVarScene", "  ");
    auto* scene = MakeVar<AuthoredScene>("Scene", Type::SmartSaved);
    scene->SetDefault(SceneReference("Levels/Default", "Default"));
    // The default was set after the variable was made, so it takes another Load to bring it into
    // the value.
    scene->Load();
    EXPECT_EQ(scene->value().ScenePath(), "Levels/Default");
    // The path is all that is taken from the default; its name "Default" does not come along.
    EXPECT_EQ(scene->value().SceneName(), "");
}

TEST_F(TavikVarTest, NotifiesPlainThenTypedThenTextThenWatchAndSaves) {
    engine::Application::SetDebugBuildForTests(true);
    std::vector<std::string> log;
    auto* data = engine::AssetRegistry::Create<BaseGameData>("Data");
    auto* var = MakeVar<TavikInt>("Score", Type::SmartSaved);
    var->watch = true;
    auto* go = engine::GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>();
    rec->log = &log;
    rec->tag = "r";
    // The typed callback is bound first on purpose. The expected log still has the plain ones
    // ahead of it, so order goes by kind first and by binding second.
    var->BindListener(TavikInt::TypedCallback(rec, &Recorder::OnInt));
    var->BindListener(TavikInt::Callback(rec, &Recorder::OnPlain));
    var->BindListener(TavikInt::Callback::Static([&] { log.push_back("static"); }));
    // Stays false if the watch list has no entry yet when the text event runs, which shows that
    // the list is updated after that event.
    bool watchedBeforeText = false;
    var->OnStringValueChanged.Subscribe([&](const std::string& text) {
        log.push_back("text:" + text);
        watchedBeforeText = watchedBeforeText || data->watchedVariables.count("Score") > 0;
    });
    var->set_value(5);
    EXPECT_EQ(log, (std::vector<std::string>{"r:plain", "static", "r:5", "text:5"}));
    EXPECT_FALSE(watchedBeforeText);
    ASSERT_EQ(data->watchedVariables.count("Score"), 1u);
    EXPECT_EQ(data->watchedVariables["Score"].second, "5");
    EXPECT_EQ(PlayerPrefs::GetInt("TavikVarScore"), 5);

    // The same value again notifies and stores again; no watch flag takes the entry out.
    log.clear();
    // With the key removed, finding it again after the second write proves that an unchanged value
    // is stored too.
    PlayerPrefs::DeleteKey("TavikVarScore");
    var->watch = false;
    var->set_value(5);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_TRUE(PlayerPrefs::HasKey("TavikVarScore"));
    EXPECT_EQ(data->watchedVariables.count("Score"), 0u);
}

TEST_F(TavikVarTest, TypedCallbacksSeeTheValueAtTheirOwnCall) {
    auto* var = MakeVar<TavikInt>("N");
    std::vector<int> seen;
    var->BindListener(TavikInt::TypedCallback([](const int&) {}));
    // Writes 2 from inside the dispatch of 1. The test for 1 ends the nesting, since the inner
    // call sees 2.
    var->BindListener(TavikInt::TypedCallback::Static([&](const int& v) {
        seen.push_back(v);
        if (v == 1) var->set_value(2);
    }));
    // The factor of ten marks this listener's entries. It runs once in the inner pass and once in
    // the outer, and reads 2 both times, so 20 appears twice and 10 not at all.
    var->BindListener(TavikInt::TypedCallback::Static([&](const int& v) { seen.push_back(v * 10); }));
    var->set_value(1);
    // Nested write: inner pass 2, 20; then the outer pass goes on with the new value.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 20}));
}

TEST_F(TavikVarTest, DeadCallbacksAreDroppedWithOneOccurrenceOfTheirOwner) {
    std::vector<std::string> log;
    auto* var = MakeVar<TavikInt>("N");
    auto* go = engine::GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>();
    rec->log = &log;
    rec->tag = "r";
    var->BindListener(TavikInt::Callback(rec, &Recorder::OnPlain));
    var->BindListener(TavikInt::TypedCallback(rec, &Recorder::OnInt));
    var->BindListener(TavikInt::Callback::Static([&] { log.push_back("static"); }));
    // The owner list has one entry per bound callback, so the recorder counts twice. The static
    // callback has no owner and adds none.
    EXPECT_EQ(var->GetListeners().size(), 2u);

    engine::Destroy(go);
    // Lets the requested destruction take place before the write below.
    engine.StepFrame();
    var->set_value(3);
    // After this write the recorder's callbacks are out of both lists, and its two owner entries
    // are gone with them.
    EXPECT_EQ(log, (std::vector<std::string>{"static"}));
    EXPECT_EQ(var->Callbacks().size(), 1u);
    EXPECT_TRUE(var->TypedCallbacks().empty());
    EXPECT_TRUE(var->GetListeners().empty());
}

TEST_F(TavikVarTest, AnOwnerDestroyedDuringTheDispatchIsNotReached) {
    std::vector<std::string> log;
    auto* var = MakeVar<TavikInt>("N");
    auto* go = engine::GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>();
    rec->log = &log;
    rec->tag = "r";
    // Bound first, so the object dies halfway through the dispatch. Whether an owner is alive must
    // be tested at each callback's turn; a check made once before the loop would still call the
    // recorder.
    var->BindListener(TavikInt::Callback::Static([&] { engine::DestroyImmediate(go); }));
    var->BindListener(TavikInt::Callback(rec, &Recorder::OnPlain));
    var->set_value(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TavikVarTest, BoundTwiceCalledTwiceAndOneUnbindRemovesOne) {
    auto* var = MakeVar<TavikInt>("N");
    auto* go = engine::GameObject::Create("go");
    std::vector<std::string> log;
    auto* rec = go->AddComponent<Recorder>();
    rec->log = &log;
    TavikInt::Callback callback(rec, &Recorder::OnPlain);
    // Binding does not filter duplicates: each call adds its own entry, and unbinding takes away a
    // single match, so the count goes from 2 to 1.
    var->BindListener(callback);
    var->BindListener(callback);
    EXPECT_EQ(var->GetListeners().size(), 2u);
    var->set_value(1);
    EXPECT_EQ(log.size(), 2u);
    // An equal callback made anew unbinds too: same operation, same target.
    var->UnbindListener(TavikInt::Callback(rec, &Recorder::OnPlain));
    EXPECT_EQ(var->GetListeners().size(), 1u);
    log.clear();
    var->set_value(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TavikVarTest, AThrowingSubscriberIsLoggedAndTheRestStillRunAndSave) {
    auto* var = MakeVar<TavikInt>("N", Type::SmartSaved);
    std::vector<std::string> log;
    var->BindListener(TavikInt::Callback::Static([&] { log.push_back("first"); }));
    var->BindListener(TavikInt::Callback::Static([] { throw std::runtime_error("boom"); }));
    var->BindListener(TavikInt::Callback::Static([&] { log.push_back("third"); }));
    var->BindListener(TavikInt::TypedCallback::Static([&](const int&) { log.push_back("typed"); }));
    var->OnStringValueChanged.Subscribe([&](const std::string&) { log.push_back("text"); });
    var->set_value(9);
    // The exception costs only its own callback. The later plain one, the typed pass, the text
    // event and the save all still happen.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "typed", "text"}));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(PlayerPrefs::GetInt("TavikVarN"), 9);
    EXPECT_EQ(var->value(), 9);
}

TEST_F(TavikVarTest, LoadingNeverNotifies) {
    // Stored before the variable exists, so its value of 4 can come from nowhere but the record.
    PlayerPrefs::SetInt("TavikVarN", 4);
    auto* var = MakeVar<TavikInt>("N", Type::SmartSaved);
    int calls = 0;
    var->BindListener(TavikInt::Callback::Static([&] { ++calls; }));
    var->OnStringValueChanged.Subscribe([&](const std::string&) { ++calls; });
    var->Load();
    // The remote update event is raised as well, and it must be as silent towards listeners as a
    // direct Load.
    RemoteVariablesManager::OnRemoteVariablesUpdate.Invoke();
    EXPECT_EQ(var->value(), 4);
    EXPECT_EQ(calls, 0);
}

TEST_F(TavikVarTest, SmartSavedWithNothingStoredStartsFromDefaultAndStoresNothing) {
    auto* var = MakeVar<TavikInt>("N", Type::SmartSaved);
    EXPECT_EQ(var->value(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("TavikVarN"));
    auto* smart = MakeVar<TavikInt>("S");
    smart->set_value(3);
    // Without the SmartSaved type, even an explicit Save leaves the store untouched.
    smart->Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("TavikVarS"));
}

TEST_F(TavikVarTest, DebugLinesNameTheChangeTheLoadAndTheGenericSave) {
    auto* var = MakeVar<TavikInt>("Lives", Type::SmartSaved);
    var->debug = true;
    engine.log().Clear();
    var->set_value(3);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Info, "Changed Lives to 3"));
    var->Load();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Info, "Loading 3 for Lives"));
    // The concrete stored forms write no "Saving" line; the generic one does.
    EXPECT_FALSE(engine.log().Contains("Saving"));
    auto* obj = MakeVar<TavikSceneObject>("Obj", Type::SmartSaved);
    obj->debug = true;
    obj->set_value({});
    // The value is empty and so is its text, which is why two spaces meet in the expected line.
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Info, "Saving  for Obj"));
}

TEST_F(TavikVarTest, SetValueTestsTheExactType) {
    auto* var = MakeVar<TavikGameState>("G");
    // The any holds an int. Although 3 is the number of Menu, it is not converted: an error is
    // logged and the value stays Playing.
    var->SetValue(std::any(3));
    EXPECT_EQ(var->value(), GameState::Playing);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "The parameter value type is different from the class type"));
    var->SetValue(std::any(GameState::Loaded));
    EXPECT_EQ(var->value(), GameState::Loaded);
}

TEST_F(TavikVarTest, TextOfValues) {
    auto* v2 = MakeVar<TavikVector2>("V2");
    v2->set_value({1.5f, -2});
    // Without a format each component gets two decimals. A given format is applied to each
    // component, and one made of spaces counts as none.
    EXPECT_EQ(v2->GetStringValue(), "(1.50, -2.00)");
    EXPECT_EQ(v2->GetStringValue("0.0"), "(1.5, -2.0)");
    EXPECT_EQ(v2->GetStringValue("   "), "(1.50, -2.00)");
    auto* b = MakeVar<TavikBool>("B");
    b->set_value(true);
    // A number format does not touch a bool.
    EXPECT_EQ(b->GetStringValue("0.0"), "True");
    auto* g = MakeVar<TavikGameState>("G");
    g->set_value(static_cast<GameState>(7));
    EXPECT_EQ(g->GetStringValue(), "7");
    auto* s = MakeVar<TavikSceneReference>("S");
    // A scene variable with nothing set still gives a text, the name of its value type, yet
    // reports the variable's own type until a scene is set.
    EXPECT_EQ(s->GetStringValue(), "SceneReference");
    EXPECT_EQ(s->GetValueType(), std::type_index(typeid(TavikSceneReference)));
    s->set_value(SceneReference("p"));
    EXPECT_EQ(s->GetValueType(), std::type_index(typeid(SceneReference)));
}

TEST_F(TavikVarTest, ConversionOfAnEmptyReferenceGivesTheZeroValue) {
    // An empty reference must not be followed; the result is the zero value of the type, here 0,
    // an empty string and a zero vector.
    EXPECT_EQ(TavikInt::ValueOf(engine::Ref<TavikInt>()), 0);
    EXPECT_EQ(TavikString::ValueOf(engine::Ref<TavikString>()), "");
    EXPECT_EQ(TavikVector3::ValueOf(engine::Ref<TavikVector3>()), engine::Vector3());
    auto* var = MakeVar<TavikInt>("N");
    var->set_value(6);
    EXPECT_EQ(TavikInt::ValueOf(engine::Ref<TavikInt>(var)), 6);
}

// Uses plain TEST, not the fixture, because the first part must run while nothing is playing.
TEST(TavikVarOutsidePlayTest, AWriteOutsidePlayChangesOnlyTheDefault) {
    ASSERT_FALSE(engine::Application::isPlaying());
    engine::PlayerPrefs::Close();
    TavikInt var("N");
    var.type = TavikAsset::TavikVarType::SmartSaved;
    int calls = 0;
    var.BindListener(TavikInt::Callback::Static([&] { ++calls; }));
    var.set_value(8);
    EXPECT_EQ(var.value(), 8);
    // Outside play a write calls no listener and stores nothing, even for a SmartSaved variable.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TavikVarN"));
    // The runtime value is refilled from the default before the engine is created. Reading 8 with
    // the engine running then shows that the earlier write went into the default.
    var.ResetRuntimeToDefault();
    engine::testing::TestEngine engine;
    EXPECT_EQ(var.value(), 8);
}

}  // namespace
}  // namespace game::testing
