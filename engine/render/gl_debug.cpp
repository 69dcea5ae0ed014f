/*
 * Passes the GL driver's debug messages to the log and counts the serious ones. enableDebugOutput
 * installs onMessage and needs a current context; from then on the driver calls it, and
 * debugErrorCount reads the running total.
 */
#include "engine/render/gl_debug.h"

#include <epoxy/gl.h>

#include <atomic>
#include <cstring>
#include <string>

#include "engine/platform/log.h"

namespace rexo::gl {
namespace {

std::atomic<uint64_t> gErrors{0};

const char* kindOf(GLenum type) {
    switch (type) {
        case GL_DEBUG_TYPE_ERROR:
            return "error";
        case GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR:
            return "undefined behaviour";
        case GL_DEBUG_TYPE_DEPRECATED_BEHAVIOR:
            return "deprecated";
        case GL_DEBUG_TYPE_PORTABILITY:
            return "portability";
        case GL_DEBUG_TYPE_PERFORMANCE:
            return "performance";
        default:
            return "note";
    }
}

void GLAPIENTRY onMessage(GLenum, GLenum type, GLuint id, GLenum severity, GLsizei length,
                          const GLchar* message, const void*) {
    // Notifications are dropped here because enableDebugOutput switches on messages of every
    // severity.
    if (severity == GL_DEBUG_SEVERITY_NOTIFICATION) return;
    // Without a positive length the message is measured up to its terminating zero.
    std::string text = std::string("GL ") + kindOf(type) + " " + std::to_string(id) + ": " +
                       std::string(message, length > 0 ? static_cast<size_t>(length) : std::strlen(message));
    if (type == GL_DEBUG_TYPE_ERROR || type == GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR) {
        ++gErrors;
        log::error("render", text);
    } else {
        log::info("render", text);
    }
}

}  // namespace

bool enableDebugOutput() {
    // epoxy gives the version as ten times major plus minor, so 43 is GL 4.3, where debug output
    // became core; older contexts need the extension.
    if (epoxy_gl_version() < 43 && !epoxy_has_gl_extension("GL_KHR_debug")) return false;
    glEnable(GL_DEBUG_OUTPUT);
    // Synchronous output runs the callback inside the GL call that caused the message, so a
    // breakpoint in onMessage shows the caller on the stack.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(onMessage, nullptr);
    glDebugMessageControl(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr, GL_TRUE);
    return true;
}

uint64_t debugErrorCount() {
    return gErrors.load();
}

}  // namespace rexo::gl
