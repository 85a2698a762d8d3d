#include "engine/render/drawing/model_painter.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/model.h"

namespace engine {

template <class Filter>
void ModelPainter::Gather(std::span<Model* const> models, bool shadows, Filter wanted) {
    _pieces.clear();
    _vertices.clear();
    _indices.clear();
    for (Model* model : models) {
        const size_t piecesBefore = _pieces.size();
        for (size_t part = 0; part < model->PartCount(); ++part) {
            const Material& material = model->DrawnMaterial(part);
            if (!wanted(material)) continue;
            _pieces.push_back({model, part, &material, static_cast<std::uint32_t>(_vertices.size()),
                               shadows && model->ReceivesShadows() && material.ReceivesShadows()});
        }
        if (_pieces.size() == piecesBefore) continue;
        const auto vertices = model->WorldVertices();
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    }
}

void ModelPainter::AddFaces(const Piece& piece, glm::vec4 eye, Faces faces) {
    const auto& source = piece.model->GetMesh()->Shape().parts[piece.part].indices;
    const Vertex* vertices = _vertices.data() + piece.firstVertex;
    const bool wantsFacing = (faces == Faces::Front) != piece.model->IsMirrored();

    size_t end = _indices.size();
    _indices.resize(end + source.size());
    for (size_t i = 0; i < source.size(); i += 3) {
        const glm::vec3 a = vertices[source[i]].position;
        const glm::vec3 normal = glm::cross(vertices[source[i + 1]].position - a, vertices[source[i + 2]].position - a);
        const bool facing = glm::dot(normal, glm::vec3(eye) - a * eye.w) > 0;
        // Writing every face and keeping only some avoids a branch that cannot be predicted.
        for (size_t corner = 0; corner < 3; ++corner) _indices[end + corner] = source[i + corner] + piece.firstVertex;
        end += faces == Faces::Both || facing == wantsFacing ? 3 : 0;
    }
    _indices.resize(end);
}

void ModelPainter::AddBatch(const Piece& piece, glm::vec4 eye, Faces faces, bool outline) {
    const auto continues = [&](const Batch& last) {
        return last.first->material == piece.material && last.first->shadowed == piece.shadowed &&
               last.outline == outline && !piece.material->GetShader()->Source().perModel;
    };
    if (_batches.empty() || !continues(_batches.back())) _batches.push_back({&piece, outline, _indices.size(), 0});
    AddFaces(piece, eye, faces);
    _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

void ModelPainter::DrawPieces(const Pass& pass) {
    if (_pieces.empty()) return;
    _batches.clear();
    for (const Piece& piece : _pieces) {
        AddBatch(piece, pass.Eye(), piece.material->IsTwoSided() ? Faces::Both : Faces::Front, false);
        if (piece.material->GetShader()->Source().outline) AddBatch(piece, pass.Eye(), Faces::Back, true);
    }

    _buffer.Upload(_vertices, _indices);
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
            program->Set("uModelScale", glm::vec4(glm::length(toWorld[1])));
        }
        _buffer.Draw(batch.firstIndex, batch.indexCount);
    }
}

void ModelPainter::DrawOpaque(std::span<Model* const> models, const Pass& pass) {
    Gather(models, pass.worldToShadow.has_value(), [](const Material& material) { return !material.IsTransparent(); });
    std::ranges::stable_sort(_pieces, {}, [](const Piece& piece) {
        return std::tuple(piece.material->Order(), piece.material->Serial(), piece.shadowed);
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawPieces(pass);
}

void ModelPainter::DrawTransparent(std::span<Model* const> models, const Pass& pass) {
    Gather(models, false, [](const Material& material) { return material.IsTransparent(); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawPieces(pass);
}

void ModelPainter::DrawShadows(std::span<Model* const> models, glm::vec3 toLight) {
    Gather(models, false, [](const Material& material) { return material.CastsShadows(); });
    for (const Piece& piece : _pieces) AddFaces(piece, glm::vec4(toLight, 0), Faces::Back);
    if (_indices.empty()) return;
    _buffer.Upload(_vertices, _indices);
    _buffer.Draw(0, _indices.size());
}

bool ModelPainter::CastsAnyShadow(const Model& model) {
    for (size_t part = 0; model.CastsShadows() && part < model.PartCount(); ++part) {
        if (model.DrawnMaterial(part).CastsShadows()) return true;
    }
    return false;
}

bool ModelPainter::HasTransparentParts(const Model& model) {
    for (size_t part = 0; part < model.PartCount(); ++part) {
        if (model.DrawnMaterial(part).IsTransparent()) return true;
    }
    return false;
}

}  // namespace engine
