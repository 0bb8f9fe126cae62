/*
 * Turns a block's outlines into wall quads by pairing each point with a copy at the given depth.
 * Every point owns its two vertices, so no outline shares vertices with another.
 */
#include "carving/CarvableBlock.h"

#include "carving/VectorEx.h"

#include <utility>

namespace game {

void CarvableBlock::UpdateSubEdgeMesh(CarvablePolygons inPolygons, float depth) {
    polygons = std::move(inPolygons);

    std::size_t pointCount = 0;
    for (const CarvablePolygon& outline : polygons) pointCount += outline.size();

    subVertices.assign(2 * pointCount, engine::Vector3{});
    subTexCoords.assign(2 * pointCount, engine::Vector2());
    subNormals.assign(2 * pointCount, engine::Vector3{0.0f, 1.0f, 0.0f});
    subTriangles.assign(6 * pointCount, 0);

    std::int32_t first = 0;
    std::size_t t = 0;
    for (const CarvablePolygon& outline : polygons) {
        const auto n = static_cast<std::int32_t>(outline.size());
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t v = first + 2 * k;
            const engine::Vector3 front = VectorEx::ToVector3f(outline[static_cast<std::size_t>(k)]);
            subVertices[static_cast<std::size_t>(v)] = front;
            subVertices[static_cast<std::size_t>(v) + 1] = engine::Vector3{front.x, front.y, depth};
            subTexCoords[static_cast<std::size_t>(v) + 1] = engine::Vector2(0.0f, 0.1f);

            // The last point joins back to the first vertex of its own outline. For a first
            // outline of four points, k = 3 gives v = 6 and w = 0, hence triangles 6, 0, 7 and 0,
            // 1, 7.
            const std::int32_t w = k == n - 1 ? first : v + 2;
            subTriangles[t++] = v;
            subTriangles[t++] = w;
            subTriangles[t++] = v + 1;
            subTriangles[t++] = w;
            subTriangles[t++] = w + 1;
            subTriangles[t++] = v + 1;
        }
        first += 2 * n;
    }
}

}  // namespace game
