#include "battle/BattleTestWorld.h"

#include "content/battle/MatchCamera.h"
#include "content/maps/MapAssets.h"

#include "battle/map/MapAssetsData.h"
#include "battle/match/CameraZoom.h"
#include "characters/camera/BaseVirtualCamera.h"

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace battletest {
namespace {

// The ground seen across a portrait phone screen at the captain, in map cells: the player must
// see their crowd and the islands next to theirs, and still tell the soldiers apart.
TEST(MatchCameraFramingTest, TheFollowCameraShowsTheCrowdAndTheNearbyIslandsOnAPortraitScreen) {
    BattleWorld world;
    content::BuildFollowCamera();
    auto* follow = engine::FindObjectOfType<game::BaseVirtualCamera>();
    ASSERT_TRUE(follow);
    auto* zoom = follow->GetComponent<game::CameraZoom>();
    auto* lens = follow->GetComponentInChildren<engine::Camera>(true);
    ASSERT_TRUE(zoom && lens);
    const float aspect = 540.0f / 1170.0f;
    const float halfWidth = std::tan(lens->fieldOfView * std::numbers::pi_v<float> / 360.0f) * aspect;
    const float cell = content::MapAssets()->scale;
    const float packs[] = {0.0f, world.data->soldiersMaxCount};
    for (float pack : packs) {
        const float distance = -zoom->springCurve.Evaluate(pack);
        const float cellsAcross = 2 * distance * halfWidth / cell;
        EXPECT_GE(cellsAcross, 5.0f) << "pack " << pack;
        EXPECT_LE(cellsAcross, 12.0f) << "pack " << pack;
    }
    engine::Transform* spring = follow->transform()->GetChild(0);
    EXPECT_FLOAT_EQ(spring->localPosition().z, zoom->springCurve.Evaluate(0)) << "the match opens at the empty pack's distance";
}

}  // namespace
}  // namespace battletest
