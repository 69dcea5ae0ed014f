#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"

namespace rexo {
namespace {

GLuint compile(std::string_view name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048];
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        log::error("render", std::string(name) + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + text);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource)
    : context_(gl::currentContext()) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char text[2048];
            glGetProgramInfoLog(id_, sizeof text, nullptr, text);
            log::error("render", std::string(name) + " program: " + text);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_ && gl::alive(context_)) glDeleteProgram(id_);
}

void GlProgram::use() const {
    glUseProgram(id_);
}

int GlProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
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
