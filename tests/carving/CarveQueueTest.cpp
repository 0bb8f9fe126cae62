/*
 * Steps a CarveQueue frame by frame and checks which carves run, in what order, and on which
 * frames OnFrame reports that the collider needs a refresh. Carves go in through AddCarve and come
 * out through the callback given to OnFrame, whose return value is true only when a processing
 * frame had something to run. QueueRecorder keeps both results by frame number. The last test
 * checks that queued data stays independent of the carver it was taken from.
 */
#include "carving/CarveQueue.h"

#include "CarvingTestUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// A carver whose shape can be rebuilt after a carve was queued.
class TestCarver : public ICarver {
public:
    CarverShape shape;
    CarveBounds GetBounds() const override { return shape.Bounds(); }
    CarvablePolygon GetVertices() const override { return shape.vertices; }
    const MeshGeometry& GetMesh() const override { return shape.mesh; }
};

// The tag travels as the X of the only vertex, so a callback can tell from vertices[0].X which
// carve it was given.
CarveData Tagged(long long tag) {
    CarveData data;
    data.vertices = {IntPoint(tag, 0)};
    return data;
}

// Drives frames and records which carves ran on which frame and when the collider refreshed.
struct QueueRecorder {
    CarveQueue queue;
    std::vector<std::pair<int, long long>> executed;
    std::vector<int> refreshes;
    int frame = 0;

    // The frame number carries on between calls, so recorded numbers count from the recorder's
    // creation.
    void Frames(int count) {
        for (int i = 0; i < count; ++i, ++frame) {
            const bool refresh = queue.OnFrame([&](const CarveData& d) { executed.emplace_back(frame, d.vertices[0].X); });
            if (refresh) refreshes.push_back(frame);
        }
    }
};

TEST(CarveQueueTest, DefaultIntervalWorksTheQueueOffEverySecondFrame) {
    QueueRecorder r;
    r.queue.AddCarve(Tagged(1));
    r.queue.AddCarve(Tagged(2));
    r.Frames(1);  // frame 0 only counts
    EXPECT_TRUE(r.executed.empty());
    r.Frames(1);  // frame 1 processes both, in queue order, with one refresh
    EXPECT_EQ(r.executed, (std::vector<std::pair<int, long long>>{{1, 1}, {1, 2}}));
    EXPECT_EQ(r.refreshes, std::vector<int>{1});
    EXPECT_EQ(r.queue.pendingCount(), 0u);

    r.queue.AddCarve(Tagged(3));
    r.Frames(4);  // frames 2..5: next processing frame is 3
    EXPECT_EQ(r.executed.back(), (std::pair<int, long long>{3, 3}));
    EXPECT_EQ(r.refreshes, (std::vector<int>{1, 3}));  // empty processing frames refresh nothing
}

TEST(CarveQueueTest, IntervalSetsTheFramesSkipped) {
    for (int interval : {0, 1, 3}) {
        QueueRecorder r;
        r.queue.frameInterval = interval;
        for (int i = 0; i < 3; ++i) {
            r.queue.AddCarve(Tagged(i));
            // Each round spans exactly one processing frame, its last. With interval 3 the
            // refreshes fall on frames 3, 7 and 11.
            r.Frames(interval + 1);
        }
        ASSERT_EQ(r.refreshes.size(), 3u) << interval;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.refreshes[static_cast<std::size_t>(i)], interval + i * (interval + 1));
    }
}

TEST(CarveQueueTest, CarvesQueuedWhileExecutingWaitForTheNextProcessingFrame) {
    CarveQueue queue;
    queue.frameInterval = 0;
    queue.AddCarve(Tagged(1));
    int calls = 0;
    EXPECT_TRUE(queue.OnFrame([&](const CarveData&) {
        ++calls;
        // Adding from inside the callback must neither extend the running batch, which with
        // interval 0 would never end, nor lose the new carve.
        queue.AddCarve(Tagged(2));
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(queue.pendingCount(), 1u);
}

TEST(CarveQueueTest, QueuedCarveKeepsItsOwnShapeWhenTheCarverRebuilds) {
    TestCarver carver;
    carver.shape.BuildCircle(engine::Vector2(1, 1), 1.0f, 20);
    CarveQueue queue;
    queue.AddCarve(CarveData::From(carver, CarveType::Add));
    // Rebuilding the same carver would change the first entry if the queue shared its shape. The
    // first must keep 20 points and a lowest y of 1 - 0.5 = 0.5, while the second has 30 and 5 - 1
    // = 4.
    carver.shape.BuildCircle(engine::Vector2(5, 5), 2.0f, 30);
    queue.AddCarve(CarveData::From(carver, CarveType::Substract));

    std::vector<CarveData> seen;
    queue.frameInterval = 0;
    queue.OnFrame([&](const CarveData& d) { seen.push_back(d); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].clipType, CarveType::Add);
    EXPECT_EQ(seen[0].vertices.size(), 20u);
    EXPECT_EQ(seen[0].mesh.vertices.size(), 20u);
    EXPECT_FLOAT_EQ(seen[0].carveBounds.lowerPoint.y, 0.5f);
    EXPECT_EQ(seen[1].vertices.size(), 30u);
    EXPECT_FLOAT_EQ(seen[1].mesh.Bounds().min().y, 4.0f);
}

}  // namespace
}  // namespace game
