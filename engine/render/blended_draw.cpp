/*
 * Sets GL state on construction and resets it to fixed values on destruction, so scopes must not
 * be nested.
 */
#include "engine/render/blended_draw.h"

#include <epoxy/gl.h>

namespace rexo {

BlendedDraw::BlendedDraw(bool writesDepth) : writesDepth_(writesDepth) {
    glDisable(GL_CULL_FACE);
    if (!writesDepth_) glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
}

BlendedDraw::~BlendedDraw() {
    glDisable(GL_BLEND);
    if (!writesDepth_) glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace rexo
