/*
 * Clips one triangle against a plane and feeds the resulting edges to a shared set. The sides of
 * the three corners form a mask that tells which two edges are crossed. Clipping those gives their
 * kept parts and two crossing points, which are joined into the cut edge.
 */
#include "carving/slicing/Triangle.h"

namespace game::SliceCutting {

Triangle::Triangle(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2)
    : E0(p0, p1), E1(p1, p2), E2(p2, p0), P0(p0), P1(p1), P2(p2) {}

void Triangle::Clip(const engine::Plane& aPlane, EdgeSet& aEdges, bool aOnlyClipLine) const {
    // Bits 0, 1 and 2 stand for P0, P1 and P2 on the positive side. P0 and P2 positive with P1
    // negative gives 1 + 4 = 5, so E0 and E1, which meet at P1, are crossed.
    const int bits = (aPlane.GetSide(P0) ? 1 : 0) | (aPlane.GetSide(P1) ? 2 : 0) | (aPlane.GetSide(P2) ? 4 : 0);
    if (bits == 7) return;
    if (bits == 0) {
        if (!aOnlyClipLine) {
            aEdges.Add(E0);
            aEdges.Add(E1);
            aEdges.Add(E2);
        }
        return;
    }

    engine::Vector3 first;
    engine::Vector3 second;
    // The crossed edges are clipped even when only the cut line is wanted, because Clip also fills
    // first and second.
    const auto full = [&](const Edge& edge) {
        if (!aOnlyClipLine) aEdges.Add(edge);
    };
    switch (bits) {
        // One positive corner: the edge opposite it, here E1, is kept whole.
        case 1: {
            const Edge a = E0.Clip(aPlane, first);
            const Edge b = E2.Clip(aPlane, second);
            full(a);
            full(E1);
            full(b);
            break;
        }
        case 2: {
            const Edge a = E0.Clip(aPlane, first);
            const Edge b = E1.Clip(aPlane, second);
            full(a);
            full(b);
            full(E2);
            break;
        }
        // Two positive corners: the edge between them, here E0, is dropped.
        case 3: {
            const Edge a = E1.Clip(aPlane, first);
            const Edge b = E2.Clip(aPlane, second);
            full(a);
            full(b);
            break;
        }
        case 4: {
            const Edge a = E1.Clip(aPlane, first);
            const Edge b = E2.Clip(aPlane, second);
            full(E0);
            full(a);
            full(b);
            break;
        }
        case 5: {
            const Edge a = E0.Clip(aPlane, first);
            const Edge b = E1.Clip(aPlane, second);
            full(a);
            full(b);
            break;
        }
        default: {  // 6
            const Edge a = E0.Clip(aPlane, first);
            const Edge b = E2.Clip(aPlane, second);
            full(a);
            full(b);
            break;
        }
    }
    aEdges.Add(Edge(first, second));
}

}  // namespace game::SliceCutting
