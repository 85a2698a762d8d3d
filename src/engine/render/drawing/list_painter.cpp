/*
 * Draws single batches out of a buffer that holds the whole list, setting shader variant, fog,
 * blending, depth test and clip anew from each batch's style.
 */
#include "engine/render/drawing/list_painter.h"

#include <GLES3/gl3.h>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

void ListPainter::Draw(const DrawList::Batch& batch, const Pass& pass) {
    const DrawStyle& style = batch.style;
    const gl::Program* program =
        _shader.Use({.textured = style.texture != nullptr, .distanceField = style.shader == DrawShader::DistanceField});
    if (!program) return;

    pass.ApplyTo(*program);
    if (!style.inWorld) program->Set("uFogRamp", glm::vec4(0));
    // A width of 0.2 puts the edge at 0.5 and the outline's end at 0.3.
    program->Set("uEdges", glm::vec4(0.5f, 0.5f - style.outlineWidth, 0, 0));
    program->Set("uOutlineColor", style.outlineWidth > 0 ? style.outlineColor : glm::vec4(0));
    if (style.texture) style.texture->Bind(0, Texture::Wrap::Clamp);

    (style.inWorld ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (style.blend == Blend::Additive) {
        // Light is added to the colour while the target's alpha stays as it was, so a glow does
        // not make a transparent picture opaque.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (style.clip) ConfineTo(pass.PixelsOf({style.clip->min, style.clip->max}));
    _buffer.Bind();
    _buffer.Draw(batch.firstIndex, batch.indexCount);
    if (style.clip) ConfineTo({});
}

}  // namespace engine
