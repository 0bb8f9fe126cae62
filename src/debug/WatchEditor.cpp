/*
 * Polls marked members and lists their text in the game data, in debug builds and in the editor.
 * Init records which registered types have marked members and subscribes Update. Each Update then
 * runs two throttled steps over the same records: FindObjects replaces the list of live objects
 * per type, and Refresh reads the members of those objects and hands the text on. Refresh sees
 * just what the last FindObjects stored, so it runs second.
 */
#include "debug/WatchEditor.h"

#include "core/BaseGameData.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"
#include "util/utilities/InvariantText.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <functional>

namespace game {

std::vector<WatchEditor::WatchedClass> WatchEditor::WatchedClasses;
// Both counters start at their rate, so the first Update scans and refreshes at once; after that a
// scan comes every 200 updates and a refresh every 2.
int WatchEditor::_findObjectsTick = WatchEditor::FindObjectsTickRate;
int WatchEditor::_refreshTick = WatchEditor::RefreshTickRate;

namespace {

// The type's own members, then the non-private instance members of its registered bases.
void Scan(const DebugType& type, const std::function<void(const DebugMember&)>& keep) {
    for (const std::vector<DebugMember>* members : {&type.fields, &type.properties})
        for (const DebugMember& member : *members) keep(member);
    for (std::type_index baseType : type.bases) {
        const DebugType* base = DebugTypes::Find(baseType);
        if (!base) continue;
        // The filter is for inherited members alone: the type's own static and private ones reach
        // keep unfiltered.
        Scan(*base, [&keep](const DebugMember& member) {
            if (!member.isStatic && member.access != MemberAccess::Private) keep(member);
        });
    }
}

}  // namespace

void WatchEditor::Init() {
    if (!engine::Application::isDebugBuild() && !engine::Application::isEditor()) return;
    TavikUtilities::OnApplicationUpdate().Subscribe([] { Update(); });
    WatchedClasses.clear();
    for (const DebugType& type : DebugTypes::All()) {
        Scan(type, [&type](const DebugMember& member) {
            if (!member.watch) return;
            auto found = std::find_if(WatchedClasses.begin(), WatchedClasses.end(),
                                      [&type](const WatchedClass& record) { return record.type == &type; });
            if (found == WatchedClasses.end()) {
                WatchedClasses.push_back(WatchedClass{&type, {}, {}});
                // push_back may move the vector's storage, so the iterator is taken afresh.
                found = WatchedClasses.end() - 1;
            }
            // Records hold pointers into the type registry, so its types and members must stay
            // where they are.
            found->attributes.push_back(Attribute{&member, *member.watch});
        });
    }
}

void WatchEditor::Update() {
    FindObjects();
    Refresh();
}

void WatchEditor::FindObjects() {
    // Between scans the lists are not extended, so a new object can go unlisted for up to 200
    // updates.
    if (++_findObjectsTick < FindObjectsTickRate) return;
    _findObjectsTick = 0;
    for (WatchedClass& record : WatchedClasses) {
        record.components.clear();
        if (record.type->liveObjects)
            for (engine::Object* object : record.type->liveObjects()) record.components.emplace_back(object);
    }
}

void WatchEditor::Refresh() {
    if (++_refreshTick < RefreshTickRate) return;
    _refreshTick = 0;
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    for (const WatchedClass& record : WatchedClasses) {
        for (const auto& component : record.components) {
            for (const Attribute& attribute : record.attributes) {
                // The reference is resolved again for each member, since a getter may have run in
                // between; a lost object ends its row.
                engine::Object* object = component.Get();
                if (!object) break;
                const std::any value = attribute.member->get ? attribute.member->get(object) : std::any();
                data->WatchVariable(object->name + " : " + attribute.member->name, ValueText(value, attribute.mark),
                                    object);
            }
        }
    }
}

std::string WatchEditor::ValueText(const std::any& value, const WatchAttribute& mark) {
    using TavikUtilities::ToStringInvariant;
    auto round = [&mark](float v) { return mark.round != 0 ? TavikExtensions::RoundToNearest(v, mark.round) : v; };
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and matches the
    // exact type only. Doubles further down are listed unrounded.
    if (const auto* f = std::any_cast<float>(&value)) return ToStringInvariant(round(*f));
    if (const auto* v2 = std::any_cast<engine::Vector2>(&value))
        return ToStringInvariant(engine::Vector2(round(v2->x), round(v2->y)));
    if (const auto* v3 = std::any_cast<engine::Vector3>(&value))
        return ToStringInvariant(engine::Vector3(round(v3->x), round(v3->y), round(v3->z)));
    if (const auto* b = std::any_cast<bool>(&value)) return ToStringInvariant(*b);
    if (const auto* i = std::any_cast<int>(&value)) return ToStringInvariant(*i);
    if (const auto* d = std::any_cast<double>(&value)) return ToStringInvariant(*d);
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    // Other kinds (enumerations, references) have no text the tools can read.
    return {};
}

void WatchEditor::ResetForTests() {
    WatchedClasses.clear();
    _findObjectsTick = FindObjectsTickRate;
    _refreshTick = RefreshTickRate;
}

}  // namespace game
