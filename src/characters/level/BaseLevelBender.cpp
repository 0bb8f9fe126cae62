/*
 * Builds the track once in OnCreate: it gathers the active chunks, centres their content, lays
 * them out with Bend or Join, adds the finish line and then updates the splines. Each layout step
 * starts where the previous piece ended, so chunks are placed strictly in order. AddPoint drops
 * control points under the game instance's level spline along the way. New pieces are also sorted
 * among the chunks' siblings, so the hierarchy follows the track.
 */
#include "characters/level/BaseLevelBender.h"

#include "core/GameData.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"
#include "util/splines/Spline.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// Places `object` right after `previous` among the children of `parent`.
void PlaceAfter(engine::Transform* parent, engine::Transform* previous, engine::Transform* object) {
    // Sibling indices can be compared only under the same parent.
    if (!parent || !previous || !object || object->parent() != parent || previous->parent() != parent) return;
    const int previousIndex = previous->GetSiblingIndex();
    const int index = object->GetSiblingIndex();
    // Taking the object out from before `previous` moves `previous` down by one. With `previous`
    // at 5, an object at 2 goes to 5, while one at 8 goes to 6.
    object->SetSiblingIndex(index < previousIndex ? previousIndex : previousIndex + 1);
}

// Rotating the box size brings the length of a piece turned by a quarter back onto z. A size of
// (30, 2, 10) at 90 degrees gives a z of 30 or -30, hence the absolute value.
engine::Vector3 EndAlongForward(engine::Transform* transform, const engine::Bounds& box) {
    const engine::Vector3 size = transform->rotation() * box.size();
    return transform->position() + transform->forward() * std::fabs(size.z);
}

}  // namespace

std::vector<BaseLevelChunk*> BaseLevelBender::ActiveChunksInOrder() {
    std::vector<BaseLevelChunk*> found = TavikUtilities::FindLoadedObjectsOfType<BaseLevelChunk>(false);
    // Chunks with equal indices, possible under different parents, keep the order in which they
    // were found.
    std::stable_sort(found.begin(), found.end(), [](BaseLevelChunk* a, BaseLevelChunk* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    return found;
}

void BaseLevelBender::OnCreate() {
    chunks.clear();
    for (BaseLevelChunk* chunk : ActiveChunksInOrder()) chunks.emplace_back(chunk);
    // Must be set before the layout, because AddPoint creates nothing without a level spline.
    if (auto* instance = gameInstance()) instance->levelSpline = GetComponentInChildren<Spline>(true);
    // Uses the stored boxes, so it has to run before Bend or Join calls Init, which overwrites
    // them.
    CenterChunks();
    auto* data = gameData();
    const bool canBend = data && data->canBendLevel && data->canBendLevel->value();
    if (bend && canBend)
        Bend();
    else
        Join();
    FinishLine();
    // Comes last so that the update follows the final control point from FinishLine.
    for (Spline* spline : TavikUtilities::FindLoadedObjectsOfType<Spline>()) spline->UpdateSpline();
}

void BaseLevelBender::CenterChunks() {
    for (BaseLevelChunk* chunk : TavikUtilities::FindLoadedObjectsOfType<BaseLevelChunk>(false)) {
        const engine::Vector3 p = chunk->transform()->position();
        const engine::Vector3 c = chunk->bounds.center;
        const engine::Vector3 e = chunk->bounds.extents;
        // Height is left alone. A chunk at x 0, z 10 whose box has centre x 2, centre z 30 and z
        // extent 15 starts at z 15, so its content shifts by (-2, 0, -5).
        const engine::Vector3 shift(p.x - c.x, 0, p.z - (c.z - e.z));
        std::vector<engine::Transform*> children = chunk->transform()->children();
        // Only the children move; the chunk's own position stays and becomes the start of its
        // content.
        for (engine::Transform* child : children) child->set_position(child->position() + shift);
    }
}

// `prev` is the last chunk placed. Each round goes from its end through a turn piece and an
// optional straight piece to the next chunk. A missing first chunk stops the layout, while a later
// one is skipped.
void BaseLevelBender::Bend() {
    if (chunks.empty()) return;
    // GetChunkEnd measures the grounds that Init collects, so all chunks are prepared before the
    // first is measured.
    for (auto& chunk : chunks)
        if (chunk) chunk->Init();
    BaseLevelChunk* prev = chunks.front().Get();
    if (!prev) return;
    engine::Transform* parent = prev->transform()->parent();
    prev->transform()->set_position(engine::Vector3::zero());
    // Sideways and forward reach of a turn, used for both directions though scaled by the left
    // piece. A left piece with x scale 10 gives 6.36625.
    const float k = _turnOffset * (groundLeft ? groundLeft->transform()->localScale().x : 1.0f);
    for (size_t i = 1; i < chunks.size(); ++i) {
        BaseLevelChunk* next = chunks[i].Get();
        if (!next) continue;
        // Drawn even when the rule below overrides it, so each chunk placed after the first uses
        // one random value.
        const float draw = engine::Random::value();
        engine::GameObject* turn = draw > 0.5f ? groundLeft.Get() : groundRight.Get();
        const size_t count = _turns.size();
        // After two equal turns the other one is forced: left, left is followed by right whatever
        // was drawn.
        if (count >= 2 && _turns[count - 1] == _turns[count - 2])
            turn = _turns[count - 1] == groundLeft ? groundRight.Get() : groundLeft.Get();
        _turns.emplace_back(turn);
        // A missing piece counts as a right turn, so the track still bends there, only without the
        // piece.
        const bool left = turn != nullptr && turn == groundLeft.Get();

        const engine::Vector3 e = GetChunkEnd(prev);
        const engine::Quaternion prevRotation = prev->transform()->rotation();
        auto* turnPiece =
            dynamic_cast<engine::GameObject*>(turn ? Instantiate(turn, e, prevRotation, parent) : nullptr);
        AddPoint(e);

        const engine::Quaternion r = engine::Quaternion::AngleAxis(left ? -90.0f : 90.0f, engine::Vector3::up());
        engine::Quaternion rotation = r * prevRotation;
        const engine::Vector3 turnStart = turnPiece ? turnPiece->transform()->position() : e;
        // The offset is given in the new heading. With `prev` facing +z and k = 2, a left turn
        // leads to turnStart + (-2, 0, 2) and a right turn to turnStart + (2, 0, 2).
        engine::Vector3 s = turnStart + rotation * engine::Vector3(left ? k : -k, 0, k);

        // Tracks the newest piece in track order, so that each following one is sorted in behind
        // it.
        engine::Transform* last = prev->transform();
        if (turnPiece) {
            PlaceAfter(parent, last, turnPiece->transform());
            last = turnPiece->transform();
        }
        if (turnSpace != 0 && groundStraight) {
            auto* gap = dynamic_cast<engine::GameObject*>(Instantiate(groundStraight.Get(), s, rotation, parent));
            if (gap) {
                engine::Vector3 scale = gap->transform()->localScale();
                // The straight piece is one unit long, so its z scale is its length.
                gap->transform()->set_localScale({scale.x, scale.y, turnSpace});
                AddPoint(s);
                // The next chunk now starts at the far end of the gap; this has to be measured
                // after scaling.
                s = GetSpaceEnd(gap);
                rotation = gap->transform()->rotation();
                PlaceAfter(parent, last, gap->transform());
                last = gap->transform();
            }
        }
        next->transform()->SetPositionAndRotation(s, rotation);
        AddPoint(next->transform()->position());
        PlaceAfter(parent, last, next->transform());
        prev = next;
    }
    // The loop marks the ends of earlier chunks only, so the last one is closed here.
    AddPoint(GetChunkEnd(prev));
}

void BaseLevelBender::Join() {
    if (chunks.empty()) return;
    BaseLevelChunk* first = chunks.front().Get();
    if (!first) return;
    engine::Transform* parent = first->transform()->parent();
    BaseLevelChunk* prev = nullptr;
    for (auto& entry : chunks) {
        BaseLevelChunk* next = entry.Get();
        if (!next) continue;
        // Fills this chunk's bounds before the next round reads them as the length of `prev`.
        next->Init();
        if (!prev) {
            next->transform()->set_position(engine::Vector3::zero());
            prev = next;
            continue;
        }
        // The length comes from the chunk's bounds here, not from GetChunkEnd as in Bend.
        const engine::Vector3 a = prev->transform()->position() + next->transform()->forward() * prev->bounds.size().z;
        engine::Transform* last = prev->transform();
        engine::Vector3 start = a;
        if (groundStraight) {
            // Made even at a turnSpace of 0, where it has no length and the junction still gets
            // its point. With `a` at z 20 and a turnSpace of 5, the next chunk starts at z 25.
            if (auto* gap = dynamic_cast<engine::GameObject*>(
                    Instantiate(groundStraight.Get(), a, engine::Quaternion::identity(), parent))) {
                engine::Vector3 scale = gap->transform()->localScale();
                gap->transform()->set_localScale({scale.x, scale.y, turnSpace});
                AddPoint(a);
                start = gap->transform()->position() + gap->transform()->forward() * turnSpace;
                PlaceAfter(parent, last, gap->transform());
                last = gap->transform();
            }
        }
        next->transform()->set_position(start);
        PlaceAfter(parent, last, next->transform());
        prev = next;
    }
    if (prev) AddPoint(prev->transform()->position() + prev->transform()->forward() * prev->bounds.size().z);
}

// Relies on Bend or Join having placed and initialised the chunks, since it measures the last one.
// The first chunk only supplies the parent.
void BaseLevelBender::FinishLine() {
    if (!finishLine || chunks.empty()) return;
    BaseLevelChunk* first = chunks.front().Get();
    BaseLevelChunk* lastChunk = chunks.back().Get();
    if (!first || !lastChunk) return;
    auto* line = dynamic_cast<engine::GameObject*>(Instantiate(
        finishLine.Get(), GetChunkEnd(lastChunk), lastChunk->transform()->rotation(), first->transform()->parent()));
    if (!line) return;
    auto* data = gameData();
    const engine::LayerMask mask = data && data->groundLayerMask ? data->groundLayerMask->value() : engine::LayerMask();
    std::vector<engine::GameObject*> groundChildren;
    for (engine::Transform* child : line->transform()->children())
        if (TavikExtensions::IsInLayerMask(child->gameObject(), mask)) groundChildren.push_back(child->gameObject());
    // A line without direct children on the ground layers stays in the level but adds no spline
    // point.
    if (groundChildren.empty()) return;
    const engine::Bounds box = TavikUtilities::GetChildrenBounds(groundChildren);
    AddPoint(line->transform()->position() + line->transform()->forward() * box.extents.z);
}

engine::Vector3 BaseLevelBender::GetChunkEnd(BaseLevelChunk* chunk) {
    if (!chunk) return engine::Vector3::zero();
    return EndAlongForward(chunk->transform(), TavikUtilities::GetChildrenBounds(chunk->grounds));
}

engine::Vector3 BaseLevelBender::GetSpaceEnd(engine::GameObject* piece) {
    if (!piece) return engine::Vector3::zero();
    return EndAlongForward(piece->transform(), TavikUtilities::GetChildrenBounds(piece));
}

void BaseLevelBender::Place() {
    CenterChunks();
    BaseLevelChunk* prev = nullptr;
    // Works on the chunks found now and leaves the `chunks` list untouched.
    for (BaseLevelChunk* next : ActiveChunksInOrder()) {
        next->Init();
        if (!prev)
            next->transform()->set_position(engine::Vector3::zero());
        else
            next->transform()->set_position(prev->transform()->position() +
                                            next->transform()->forward() * prev->bounds.size().z);
        prev = next;
    }
}

void BaseLevelBender::AddPoint(engine::Vector3 position) {
    auto* instance = gameInstance();
    Spline* spline = instance ? instance->levelSpline.Get() : nullptr;
    if (!spline) return;
    engine::Transform* splineTransform = spline->transform();
    // Numbered by the children already there: with two, the new one is "Point 3".
    auto* point = engine::GameObject::Create("Point " + std::to_string(splineTransform->childCount() + 1));
    point->transform()->SetParent(splineTransform, true);
    point->transform()->set_position(position);
}

}  // namespace game
