/*
 * Draws the UI from geometry that is already laid out, merging neighbours that share their state
 * to save draw calls. DrawCanvases picks the canvases that belong to one camera, or to the overlay
 * when the camera is null, and DrawCanvas sets clip, stencil and colour mask for each batch.
 * DrawLabels does the same job for the labels of the last GUI pass, without clips or masks. Both
 * end in DrawStream. Afterwards depth writes are on again, but depth test and culling stay off, so
 * later drawing has to set them itself.
 */
#include "engine/gl/GLRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

// A call with a camera must also bring its viewProjection, which is dereferenced unchecked; width
// and height matter to the overlay alone.
void GLRenderer::DrawCanvases(Camera* camera, const Matrix4x4* viewProjection, int width, int height) {
    if (_canvases.empty()) return;
    // One unit is one pixel with the origin at the bottom left, and z from -10000 to 10000 stays
    // in view.
    const Matrix4x4 overlay = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -10000, 10000);
    for (const CanvasGeometry& canvas : _canvases) {
        Canvas* c = canvas.canvas;
        if (!c) continue;
        if (!camera) {
            // A camera canvas without its camera draws as an overlay.
            const bool asOverlay = c->renderMode == RenderMode::ScreenSpaceOverlay ||
                                   (c->renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera.Get());
            if (asOverlay) DrawCanvas(canvas, overlay);
        } else if (c->renderMode != RenderMode::ScreenSpaceOverlay && c->eventCamera() == camera) {
            DrawCanvas(canvas, *viewProjection);
        }
    }
}

void GLRenderer::DrawCanvas(const CanvasGeometry& canvas, const Matrix4x4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    GLint viewport[4] = {0, 0, 1, 1};
    // The scissor is given in window pixels, so the viewport's offset and size are needed to
    // convert clip space.
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Matrix4x4 canvasToClip = viewProjection * canvas.canvasToWorld;
    // Screen pixels of a rectangle in the canvas's space.
    auto scissorOf = [&](const Rect& r) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // All four corners are projected because the canvas may be turned in the world; the
        // scissor becomes the upright box around them.
        for (Vector2 p : {r.min(), r.max(), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
            const Vector4 clip = canvasToClip * Vector4(p.x, p.y, 0, 1);
            // Keeps the division finite for a corner in the plane of the camera.
            const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
            // In a viewport 1080 wide starting at 0, a clip.x / w of 0.5 lands at 0.75 * 1080 =
            // 810.
            const float sx = static_cast<float>(viewport[0]) + (clip.x / w * 0.5f + 0.5f) * static_cast<float>(viewport[2]);
            const float sy = static_cast<float>(viewport[1]) + (clip.y / w * 0.5f + 0.5f) * static_cast<float>(viewport[3]);
            x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
        }
        // Rounds edges, not sizes, so that clips sharing an edge meet without a gap: 10.4 to 20.6
        // becomes 10 to 21, a width of 11.
        const int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
        glScissor(ix, iy, std::max(0, static_cast<int>(std::lround(x1)) - ix),
                  std::max(0, static_cast<int>(std::lround(y1)) - iy));
    };
    std::vector<StreamVertex> vertices;
    std::vector<uint32_t> indices;
    const auto& draws = canvas.draws;
    for (size_t i = 0; i < draws.size();) {
        const UIDraw& d = draws[i];
        // Neighbours with the same texture, mask level and clip go out as one draw.
        size_t j = i;
        vertices.clear();
        indices.clear();
        // The first draw is taken without a test, so i moves on in each round, and a mask draw
        // forms a batch of its own.
        do {
            const UIDraw& n = draws[j];
            const auto base = static_cast<uint32_t>(vertices.size());
            for (const UIVertex& v : n.vertices)
                vertices.push_back({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.color.r, v.color.g,
                                    v.color.b, v.color.a});
            // Indices count from their own draw's first vertex; after a first quad of 4 vertices,
            // index 2 of the next becomes 6.
            for (uint32_t k : n.indices) indices.push_back(base + k);
            ++j;
        } while (d.kind == UIDraw::Kind::Graphic && j < draws.size() && draws[j].kind == UIDraw::Kind::Graphic &&
                 draws[j].texture == d.texture && draws[j].glyphs == d.glyphs &&
                 draws[j].stencilDepth == d.stencilDepth && draws[j].clipped == d.clipped &&
                 (!d.clipped || (draws[j].clip == d.clip)) && draws[j].SameEffects(d));

        if (d.clipped) {
            glEnable(GL_SCISSOR_TEST);
            scissorOf(d.clip);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        switch (d.kind) {
            case UIDraw::Kind::Graphic:
                if (d.stencilDepth > 0) {
                    glEnable(GL_STENCIL_TEST);
                    // The stencil counts the masks covering a pixel, so content at depth 2 shows
                    // only where both masks around it do.
                    glStencilFunc(GL_EQUAL, d.stencilDepth, 0xFF);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                } else {
                    glDisable(GL_STENCIL_TEST);
                }
                break;
            case UIDraw::Kind::MaskPush:
                glEnable(GL_STENCIL_TEST);
                // Raises the count inside the shape, but only where the enclosing masks already
                // let it through: an outer push at depth 0 makes 1, a nested one at depth 1 makes
                // 2.
                glStencilFunc(GL_EQUAL, d.stencilDepth, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
                break;
            case UIDraw::Kind::MaskPop:
                glEnable(GL_STENCIL_TEST);
                // Undoes the push of the same depth: at depth 1 it finds the 2s and lowers them to
                // 1, so what follows sees the outer mask again.
                glStencilFunc(GL_EQUAL, d.stencilDepth + 1, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
                break;
        }
        // A mask may shape the stencil without being seen itself.
        const GLboolean write = d.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(write, write, write, write);
        DrawStream(vertices, indices, TextureFor(d.texture.get()), viewProjection, d.glyphs, false, &d);
        // Restored at once, since the colour mask would also hold back later draws and clears.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        i = j;
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // A depth clear obeys this mask too, so leaving it off would keep old depth values in the next
    // frame.
    glDepthMask(GL_TRUE);
}

void GLRenderer::DrawLabels(int width, int height) {
    const std::vector<GUILabelRecord>& labels = GUI::lastPassLabels();
    if (labels.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    const Matrix4x4 overlay = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -10000, 10000);
    std::vector<StreamVertex> vertices;
    std::vector<uint32_t> indices;
    // Neighbouring labels of one font share its atlas: one draw for each run of them.
    UIDraw run;
    auto flush = [&] {
        // Covers the first label, whose texture differs from the still empty run.
        if (run.indices.empty()) return;
        vertices.clear();
        for (const UIVertex& v : run.vertices)
            vertices.push_back({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b,
                                v.color.a});
        DrawStream(vertices, run.indices, TextureFor(run.texture.get()), overlay, true, false);
        run = UIDraw{};
    };
    for (const GUILabelRecord& label : labels) {
        UIDraw one;
        // A label that yields no geometry is skipped without ending the current run.
        if (!CanvasGeometryBuilder::BuildLabel(label, static_cast<float>(height), one)) continue;
        // Flushing comes before the base is taken, because it empties the run and the new label's
        // indices then start from 0.
        if (one.texture != run.texture) flush();
        const auto base = static_cast<uint32_t>(run.vertices.size());
        run.texture = one.texture;
        run.vertices.insert(run.vertices.end(), one.vertices.begin(), one.vertices.end());
        for (uint32_t k : one.indices) run.indices.push_back(base + k);
    }
    // The last run has no following label to trigger its draw.
    flush();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
