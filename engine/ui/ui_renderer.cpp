#include "engine/ui/ui_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_mesh.h"

namespace rexo {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in float aOutlineWidth;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out float vOutlineWidth;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vOutlineWidth = aOutlineWidth;
}
)";

// One fragment shader per kind of draw, so that the many pixels of plain panels and pictures pay for no
// texture read or distance-field work they do not need. Each leaves premultiplied colour, veiled as the
// view beneath: a veil of colour v and cover a turns a straight colour c into c (1 - a) + v a, which is
// uVeilKeep and uVeilAdd in premultiplied terms. Drawn over a veiled view, the picture then equals that of
// the veil drawn over everything beneath it.
const char* kPlainFragment = R"(#version 330 core
in vec4 vColor;
uniform float uVeilKeep;
uniform vec3 uVeilAdd;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb * vColor.a, vColor.a);
    fragColor.rgb = fragColor.rgb * uVeilKeep + uVeilAdd * fragColor.a;
}
)";

const char* kPictureFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uVeilKeep;
uniform vec3 uVeilAdd;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(c.rgb * c.a, c.a);
    fragColor.rgb = fragColor.rgb * uVeilKeep + uVeilAdd * fragColor.a;
}
)";

// Text: the texture's alpha is a distance field, 0.5 on the glyph's edge; the outline widens the shape by
// vOutlineWidth field units.
const char* kTextFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in float vOutlineWidth;
uniform sampler2D uTexture;
uniform float uVeilKeep;
uniform vec3 uVeilAdd;
out vec4 fragColor;
void main() {
    float d = texture(uTexture, vUv).a;
    float w = max(fwidth(d) * 0.7, 1e-4);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float edge = 0.5 - vOutlineWidth;
    float line = vOutlineWidth > 0.0 ? smoothstep(edge - w, edge + w, d) * (1.0 - fill) : 0.0;
    float af = fill * vColor.a, al = line * vOutline.a;
    fragColor = vec4(vColor.rgb * af + vOutline.rgb * al, af + al);
    fragColor.rgb = fragColor.rgb * uVeilKeep + uVeilAdd * fragColor.a;
}
)";

}  // namespace

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() {
    if (!gl::alive(context_)) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// (Re)makes the GL objects for the current context.
void UiRenderer::prepare() {
    if (context_ == gl::currentContext() && plain_) return;
    context_ = gl::currentContext();
    plain_ = std::make_unique<GlProgram>("ui plain", kVertex, kPlainFragment);
    picture_ = std::make_unique<GlProgram>("ui picture", kVertex, kPictureFragment);
    text_ = std::make_unique<GlProgram>("ui text", kVertex, kTextFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto attrib = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offset));
    };
    attrib(0, 2, offsetof(UiVertex, position));
    attrib(1, 2, offsetof(UiVertex, uv));
    attrib(2, 4, offsetof(UiVertex, color));
    attrib(3, 4, offsetof(UiVertex, outline));
    attrib(4, 1, offsetof(UiVertex, outlineWidth));
    glBindVertexArray(0);
}

void UiRenderer::draw(const UiMesh& mesh, int width, int height, const UiVeil* laid) {
    if (!gl::currentContext() || mesh.vertices().empty()) return;
    prepare();
    if (!plain_->valid() || !picture_->valid() || !text_->valid()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    GLboolean depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE),
              blend = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    auto veil = [&](Color v) {
        float cover = mathf::clamp01(v.a);
        for (GlProgram* p : {plain_.get(), picture_.get(), text_.get()}) {
            p->use();
            p->set("uVeilKeep", 1 - cover);
            p->set("uVeilAdd", Vec3{v.r * cover, v.g * cover, v.b * cover});
        }
    };
    for (GlProgram* p : {plain_.get(), picture_.get(), text_.get()}) {
        p->use();
        p->set("uScreen", screen);
    }
    veil(laid ? laid->color : Color::clear());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(UiVertex)),
                 mesh.vertices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    const GlProgram* current = nullptr;
    // With a laid veil: the vertices before it veiled, its own left out, those after it plain.
    const size_t veilFirst = laid ? laid->first : SIZE_MAX, veilEnd = laid ? laid->first + 6 : SIZE_MAX;
    auto drawRange = [&](const UiDraw& d, size_t from, size_t to) {
        if (from >= to) return;
        const GlProgram* p = !d.texture ? plain_.get() : d.field ? text_.get() : picture_.get();
        if (p != current) p->use(), current = p;
        if (d.texture) glBindTexture(GL_TEXTURE_2D, d.texture->glId());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from), static_cast<GLsizei>(to - from));
    };
    bool veiled = laid != nullptr;
    for (const UiDraw& d : mesh.draws()) {
        size_t end = d.first + d.count;
        drawRange(d, d.first, std::min(end, veilFirst));
        if (veiled && end > veilFirst) veil(Color::clear()), current = nullptr, veiled = false;
        drawRange(d, std::max(d.first, veilEnd), end);
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);

    if (depth) glEnable(GL_DEPTH_TEST);
    if (cull) glEnable(GL_CULL_FACE);
    if (!blend) glDisable(GL_BLEND);
}

}  // namespace rexo
