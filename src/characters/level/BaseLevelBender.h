#pragma once

#include "characters/level/BaseLevelChunk.h"
#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace game {

// Lays a runner level's chunks end to end when the level scene wakes, straight or with random
// quarter turns (never three alike in a row), adds the finish line and puts a control point of
// the level spline at every junction. Works once; what it creates stays with the level scene.
class BaseLevelBender : public TavikBehavior {
public:
    BaseLevelBender() = default;
    BaseLevelBender(const BaseLevelBender& other) = default;
    ~BaseLevelBender() override = default;

    bool bend = true;
    float turnSpace = 0;
    // One unit long along its forward axis at scale 1.
    engine::Ref<engine::GameObject> groundStraight;
    engine::Ref<engine::GameObject> groundLeft;
    engine::Ref<engine::GameObject> groundRight;
    engine::Ref<engine::GameObject> finishLine;
    std::vector<engine::Ref<BaseLevelChunk>> chunks;

    void OnCreate() override;
    virtual void Bend();
    virtual void Join();
    virtual void FinishLine();
    // Zero vector for a missing chunk or piece.
    virtual engine::Vector3 GetChunkEnd(BaseLevelChunk* chunk);
    virtual engine::Vector3 GetSpaceEnd(engine::GameObject* piece);
    // Authoring tool: lays the chunks in a line, without pieces or spline points.
    virtual void Place();
    // Shifts each active chunk's content so it is centred on the chunk's x and starts at its z,
    // from the box stored by the authoring tools.
    virtual void CenterChunks();
    virtual void AddPoint(engine::Vector3 position);

    const std::vector<engine::Ref<engine::GameObject>>& turns() const { return _turns; }

protected:
    // Active chunks of the loaded scenes, by index among their parent's children.
    static std::vector<BaseLevelChunk*> ActiveChunksInOrder();

    float _turnOffset = 0.636625f;
    std::vector<engine::Ref<engine::GameObject>> _turns;
};

}  // namespace game
