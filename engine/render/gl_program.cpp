/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. The constructor does all the building and leaves the id at 0 when a stage or the link
 * fails. The setters write to whichever program is in use, so use() has to come before them.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"

namespace rexo {
namespace {

// The info log of a shader or program whose `status` check failed; nothing when it passed.
template <class GetStatus, class GetLog>
std::optional<std::string> failure(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog) {
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok) return std::nullopt;
    // GL cuts a longer log to this size, terminator included.
    char text[2048];
    getLog(id, sizeof text, nullptr, text);
    return text;
}

GLuint compile(std::string_view name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    if (auto error = failure(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog)) {
        log::error("render", std::string(name) + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + *error);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource)
    : context_(gl::currentContext()) {
    // Both stages are compiled even when the first fails, so one run logs the errors of both.
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        if (auto error = failure(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
            log::error("render", std::string(name) + " program: " + *error);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // While a linked program holds the shaders, this only marks them, and they go when the program
    // does.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    // Ids belong to their context: once it is gone, the same number may name another program in a
    // new one.
    if (id_ && gl::alive(context_)) glDeleteProgram(id_);
}

void GlProgram::use() const {
    glUseProgram(id_);
}

int GlProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    // A result of -1 is cached too, so a missing name is looked up once; GL ignores uniform writes
    // to -1.
    int loc = id_ ? glGetUniformLocation(id_, name) : -1;
    locations_.emplace(name, loc);
    return loc;
}

void GlProgram::set(const char* name, float v) {
    glUniform1f(location(name), v);
}
void GlProgram::set(const char* name, Vec2 v) {
    glUniform2f(location(name), v.x, v.y);
}
void GlProgram::set(const char* name, Vec3 v) {
    glUniform3f(location(name), v.x, v.y, v.z);
}
void GlProgram::set(const char* name, Color c) {
    glUniform3f(location(name), c.r, c.g, c.b);
}
void GlProgram::set(const char* name, const Mat4& m) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, m.data());
}

}  // namespace rexo
