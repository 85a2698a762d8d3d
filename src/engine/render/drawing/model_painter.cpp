/*
 * Batches models into shared vertex and index buffers, choosing on the CPU which faces are worth
 * drawing. `Gather` splits the models into pieces, one for each wanted part, and gives their
 * vertices a common numbering. `Project` finds the pixel centres around each vertex, `AddAllFaces`
 * uses them to select faces, and `Upload` renumbers and sends the vertices that remain. These
 * steps pass their results on through the member vectors, so they must run in this order, and one
 * pass must be finished before the next is gathered.
 */
#include "engine/render/drawing/model_painter.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/parallel.h"
#include "engine/render/graphics.h"
#include "engine/render/model.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// Pixels by which a coarser detail may stray from the whole.
constexpr float DETAIL_TOLERANCE = 1;
/// Texels of the shadow map, which the lighting blurs over more than one.
constexpr float SHADOW_DETAIL_TOLERANCE = 2;
/// A software driver shades nothing until it is handed the work, so long passes are handed over in parts: its threads
/// shade one part while this one sets up the next. Each part in hand holds memory of the driver's, so not too many. A
/// graphics chip that draws the screen in tiles would have to store and reload them at each handover, so it gets none.
constexpr size_t TRIANGLES_A_HANDOVER = 4500;

/// How many pixels the model's mesh at rest spans at most, or infinitely many when it reaches behind the eye.
float PixelsAcross(const Model& model, const Pass& pass) {
    // The qualified name bypasses any override in a derived class.
    const Bounds bounds = model.Model::WorldBounds();
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = pass.view.worldToClip * Vec4(Corner(bounds, corner), 1);
        // Written as a negation so that NaN is caught as well. An infinite span makes the
        // tolerance in `Gather` zero.
        if (!(clip.w > 0)) return INFINITY;
        const Vec2 at = Vec2(clip) / clip.w;
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    // Clip space is 2 wide, hence the half: a span of 0.5 on a surface 800 pixels wide is 200
    // pixels.
    const Vec2 pixels = (max - min) * 0.5f * Vec2(pass.size);
    return std::isnan(pixels.x + pixels.y) ? INFINITY : std::max(pixels.x, pixels.y);
}

}  // namespace

ModelPainter::ModelPainter() {
    const Window* window = Graphics::GetWindow();
    _handsOverInParts = window && window->DrawsInSoftware();
}

// Fills `_pieces` and `_drawn` with the parts whose material passes the filter, then poses those
// models and numbers their vertices.
template <class Filter>
void ModelPainter::Gather(std::span<Model* const> models, const Pass& pass, float pixels, bool shadows, Filter wanted) {
    _pieces.clear();
    _drawn.clear();
    for (Model* model : models) {
        const size_t piecesBefore = _pieces.size();
        Mesh& mesh = *model->GetMesh();
        // The tolerance is a share of the model's size: one pixel on a model 200 pixels across is
        // 0.005.
        const float tolerance = mesh.CanBeSimplified() ? pixels / PixelsAcross(*model, pass) : 0;
        for (size_t part = 0; part < model->PartCount(); ++part) {
            const Material& material = model->DrawnMaterial(part);
            if (!wanted(material)) continue;
            // The model's place is the current size of `_drawn`, as it is added only after its
            // parts. The first vertex is a placeholder until the models have been posed.
            _pieces.push_back({model, part, &material, _drawn.size(), 0,
                               shadows && model->ReceivesShadows() && material.ReceivesShadows(), model->IsMirrored(),
                               mesh.Triangles(part, tolerance)});
        }
        // A model without a wanted part is not added, which spares posing and projecting it.
        if (_pieces.size() != piecesBefore) _drawn.push_back(model);
    }

    // Must precede the calls of `WorldVertices` below, whose spans are kept for the rest of the
    // pass.
    Model::PoseAll(_drawn);
    _drawnVertices.clear();
    _firstVertices.clear();
    _vertexCount = 0;
    auto piece = _pieces.begin();
    for (Model* model : _drawn) {
        _drawnVertices.push_back(model->WorldVertices());
        _firstVertices.push_back(_vertexCount);
        // One cursor is enough because the pieces are still in the order of their models; sorting
        // them has to wait until after this. Models of 100 and 50 vertices begin at 0 and 100.
        for (; piece != _pieces.end() && piece->model == model; ++piece) piece->firstVertex = _vertexCount;
        _vertexCount += _drawnVertices.back().size();
    }
}

void ModelPainter::Project(const Pass& pass) {
    // Covers any difference between this arithmetic and the driver's.
    constexpr float MARGIN = 0.04f;
    constexpr size_t VERTICES_A_JOB = 4096;
    _pixels.resize(_vertexCount);
    // Two references fit in the job without allocating.
    ParallelFor(_vertexCount, VERTICES_A_JOB, [this, &pass](size_t begin, size_t end) {
        const Vec2 size = pass.size;
        // The drawn model whose vertices include the first of the range.
        size_t drawn = std::ranges::upper_bound(_firstVertices, begin) - _firstVertices.begin() - 1;
        for (size_t i = begin; i < end; ++i) {
            while (i - _firstVertices[drawn] >= _drawnVertices[drawn].size()) ++drawn;
            const Vec4 clip =
                pass.view.worldToClip * Vec4(_drawnVertices[drawn][i - _firstVertices[drawn]].position, 1);
            const Vec2 at = (Vec2(clip) * (0.5f / clip.w) + 0.5f) * size;
            if (clip.w > 0 && !std::isnan(at.x + at.y)) {
                // Clamping makes a face that lies wholly beyond one side collapse onto it: with x
                // = 0 at all corners, `after` is 0 and `before` is -1, so it spans no pixel.
                const Vec2 onSurface = glm::clamp(at, Vec2(0), size);
                // Pixel centres lie at halves. For x = 10.2 the centre after is that of pixel 10
                // and the one before that of pixel 9. The margin widens the range both ways, so a
                // doubtful face is kept. The clamped values are not negative, so truncation rounds
                // down.
                _pixels[i] = {glm::ivec2(onSurface + (0.5f - MARGIN)), glm::ivec2(onSurface + (0.5f + MARGIN)) - 1};
            } else {
                // A vertex behind the eye has no usable place on the surface. Spanning all of it
                // keeps each face that touches the vertex from being dropped for its size.
                _pixels[i] = {glm::ivec2(0), pass.size};
            }
        }
    });
}

size_t ModelPainter::AddFaces(const Piece& piece, glm::vec4 eye, Faces faces, std::uint32_t* out) const {
    const std::span<const std::uint32_t> source = piece.triangles;
    const std::span<const Vertex> vertices = _drawnVertices[piece.drawn];
    // Mirroring reverses the winding and thus the computed normal, so the side to keep is swapped.
    const bool wantsFacing = (faces == Faces::Front) != piece.mirrored;
    // A shader that works on single models may move their vertices.
    const bool anySize = piece.material->GetShader()->Source().perModel;

    size_t kept = 0;
    for (size_t i = 0; i < source.size(); i += 3) {
        const Vec3 corner = vertices[source[i]].position;
        const Vec3 normal =
            glm::cross(vertices[source[i + 1]].position - corner, vertices[source[i + 2]].position - corner);
        const std::uint32_t a = source[i] + piece.firstVertex;
        const std::uint32_t b = source[i + 1] + piece.firstVertex;
        const std::uint32_t c = source[i + 2] + piece.firstVertex;
        // With w = 1 this is the vector from the corner to the eye; with w = 0 the corner drops
        // out and `eye` is a direction, the same for all faces.
        const bool facing = glm::dot(normal, Vec3(eye) - corner * eye.w) > 0;
        const glm::ivec2 first = glm::min(glm::min(_pixels[a].after, _pixels[b].after), _pixels[c].after);
        const glm::ivec2 last = glm::max(glm::max(_pixels[a].before, _pixels[b].before), _pixels[c].before);
        // Corners at x = 10.2 and 10.4 give first 10 and last 9, a difference of -1: no centre
        // lies between them. Being short of one on either axis is enough.
        const bool spansPixel = std::min(last.x - first.x, last.y - first.y) >= 0;

        // Writing every face and keeping only some avoids a branch that cannot be predicted.
        out[kept] = a;
        out[kept + 1] = b;
        out[kept + 2] = c;
        // A rejected face adds 0, so the next one overwrites it. For the same reason `out` needs
        // room even for faces that are not kept.
        kept += 3 * ((faces == Faces::Both || facing == wantsFacing) && (anySize || spansPixel));
    }
    return kept;
}

void ModelPainter::AddAllFaces(glm::vec4 eye) {
    size_t room = 0;
    for (FaceList& list : _faceLists) {
        // Each list gets a range large enough for all its faces, so the jobs can write at the same
        // time without touching each other's.
        list.firstIndex = room;
        room += list.piece->triangles.size();
    }
    _indices.resize(room);
    ParallelFor(_faceLists.size(), 1, [this, &eye](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            FaceList& list = _faceLists[i];
            list.indexCount = AddFaces(*list.piece, eye, list.faces, _indices.data() + list.firstIndex);
        }
    });
    // Close the gaps that the faces left out leave, keeping the order.
    size_t end = 0;
    for (FaceList& list : _faceLists) {
        // Two lists with room for 300 indices each that keep 90 and 60 end up at 0 and 90. The
        // target always lies before the source, so copying forwards is right even where they
        // overlap.
        if (list.firstIndex != end) {
            std::copy_n(_indices.begin() + static_cast<std::ptrdiff_t>(list.firstIndex), list.indexCount,
                        _indices.begin() + static_cast<std::ptrdiff_t>(end));
        }
        list.firstIndex = end;
        end += list.indexCount;
    }
    _indices.resize(end);
}

void ModelPainter::KeepUsedVertices() {
    constexpr std::uint32_t UNUSED = UINT32_MAX;
    // Sized by all drawn vertices, since it is looked up by their common numbering.
    _renumbered.assign(_vertexCount, UNUSED);
    _used.clear();
    for (const FaceList& list : _faceLists) {
        const Piece& piece = *list.piece;
        const std::span<const Vertex> vertices = _drawnVertices[piece.drawn];
        const auto indices = std::span(_indices).subspan(list.firstIndex, list.indexCount);
        for (std::uint32_t& index : indices) {
            std::uint32_t& number = _renumbered[index];
            // The first use of a vertex copies it and gives it the next number; later uses find
            // that number. Indices 7, 9, 7 become 0, 1, 0.
            if (number == UNUSED) {
                number = static_cast<std::uint32_t>(_used.size());
                _used.push_back(vertices[index - piece.firstVertex]);
            }
            // Overwritten in place: from here on the indices refer to `_used` and no longer fit
            // `_pixels` or `_firstVertices`.
            index = number;
        }
    }
}

void ModelPainter::Upload() {
    KeepUsedVertices();
    _buffer.Upload(_used, _indices);
}

void ModelPainter::DrawPieces(const Pass& pass) {
    if (_pieces.empty()) return;
    Project(pass);
    _faceLists.clear();
    // The face lists and batches point into `_pieces`, which must not change until drawing is
    // done.
    for (const Piece& piece : _pieces) {
        _faceLists.push_back({&piece, piece.material->IsTwoSided() ? Faces::Both : Faces::Front, false});
        // The outline is a second list over the same triangles, showing their other side with the
        // outline variant of the shader.
        if (piece.material->GetShader()->Source().outline) _faceLists.push_back({&piece, Faces::Back, true});
    }
    AddAllFaces(pass.Eye());

    _batches.clear();
    for (const FaceList& list : _faceLists) {
        const Piece& piece = *list.piece;
        const auto continues = [&](const Batch& last) {
            // Only neighbours can join, so the order of the pieces decides the number of draws.
            // Shaders that work on single models never join, as their uniforms below hold one
            // model's matrix.
            return last.first->material == piece.material && last.first->shadowed == piece.shadowed &&
                   last.outline == list.outline && !piece.material->GetShader()->Source().perModel;
        };
        if (_batches.empty() || !continues(_batches.back())) {
            _batches.push_back({&piece, list.outline, list.firstIndex, 0});
        }
        // Adding the count suffices because `AddAllFaces` left the lists without gaps, so a batch
        // is one unbroken range.
        _batches.back().indexCount += list.indexCount;
    }

    // Renumbering changes the values of the indices but not their places, so the ranges of the
    // batches stay valid.
    Upload();
    glEnable(GL_DEPTH_TEST);
    for (const Batch& batch : _batches) {
        if (batch.indexCount == 0) continue;
        const Material& material = *batch.first->material;
        const gl::Program* program = material.Use({.shadows = batch.first->shadowed, .outline = batch.outline});
        if (!program) continue;
        pass.ApplyTo(*program);
        if (material.GetShader()->Source().perModel) {
            const glm::mat4 toWorld = batch.first->model->Owner().WorldMatrix();
            program->Set("uWorldToModel", glm::inverse(toWorld));
            // The length of the Y column, so it is the scale along that axis alone that the shader
            // receives.
            program->Set("uModelScale", glm::vec4(glm::length(toWorld[1])));
        }
        DrawInParts(batch.firstIndex, batch.indexCount);
    }
}

void ModelPainter::DrawInParts(size_t firstIndex, size_t indexCount) {
    if (!_handsOverInParts) return _buffer.Draw(firstIndex, indexCount);
    constexpr size_t INDICES_A_HANDOVER = 3 * TRIANGLES_A_HANDOVER;
    for (const size_t end = firstIndex + indexCount; firstIndex < end;) {
        // The count runs on across draws. If 10000 of the 13500 indices are already used up, a
        // draw of 6000 is split into 3500, a handover, and 2500.
        const size_t count = std::min(end - firstIndex, INDICES_A_HANDOVER - _indicesSinceHandover);
        _buffer.Draw(firstIndex, count);
        firstIndex += count;
        _indicesSinceHandover += count;
        if (_indicesSinceHandover == INDICES_A_HANDOVER) {
            glFlush();
            _indicesSinceHandover = 0;
        }
    }
}

void ModelPainter::DrawOpaque(std::span<Model* const> models, const Pass& pass) {
    Gather(models, pass, DETAIL_TOLERANCE, pass.worldToShadow.has_value(),
           [](const Material& material) { return !material.IsTransparent(); });
    // Of one material, what receives shadows lies within the light's reach and so mostly in front of what doesn't, the
    // backdrops: drawn first, it hides their pixels before they are shaded.
    std::ranges::stable_sort(_pieces, {}, [](const Piece& piece) {
        // Order comes first, then the serial number, which brings pieces of one material together
        // so that they can share a draw. False sorts before true, so the negation puts shadowed
        // pieces first.
        return std::tuple(piece.material->Order(), piece.material->Serial(), !piece.shadowed);
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawPieces(pass);
}

// The pieces are not sorted here, because blending depends on the order; only neighbours of one
// material share a draw.
void ModelPainter::DrawTransparent(std::span<Model* const> models, const Pass& pass) {
    Gather(models, pass, DETAIL_TOLERANCE, false, [](const Material& material) { return material.IsTransparent(); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque models hide these parts, but not written, so they do not
    // hide each other.
    glDepthMask(GL_FALSE);
    DrawPieces(pass);
}

void ModelPainter::DrawShadows(std::span<Model* const> models, const Pass& fromLight) {
    Gather(models, fromLight, SHADOW_DETAIL_TOLERANCE, false,
           [](const Material& material) { return material.CastsShadows(); });
    Project(fromLight);
    _faceLists.clear();
    // Materials only decide which parts take part. All faces then go out as one range with the
    // program already in use, so no batches are made.
    for (const Piece& piece : _pieces) _faceLists.push_back({&piece, Faces::Back, false});
    AddAllFaces(fromLight.Eye());
    if (_indices.empty()) return;
    Upload();
    DrawInParts(0, _indices.size());
}

bool ModelPainter::CastsAnyShadow(const Model& model) {
    // The model's own setting is part of the loop's condition: when it is off, no part is looked
    // at.
    for (size_t part = 0; model.CastsShadows() && part < model.PartCount(); ++part) {
        if (model.DrawnMaterial(part).CastsShadows()) return true;
    }
    return false;
}

bool ModelPainter::HasTransparentParts(const Model& model) {
    for (size_t part = 0; part < model.PartCount(); ++part) {
        // One such part is enough. The model may have opaque parts too, and then belongs in both
        // `DrawOpaque` and `DrawTransparent`.
        if (model.DrawnMaterial(part).IsTransparent()) return true;
    }
    return false;
}

}  // namespace engine
