#pragma once
// Which GL context is current. GPU objects remember the context they were made in and free themselves only
// while that context is still alive; a destroyed context took them with it.
#include <cstdint>

namespace rexo::gl {

// 0 when no context is current.
uint32_t currentContext();
// Called by the window when it makes (id) or destroys (0) its context.
void setCurrentContext(uint32_t id);
uint32_t newContextId();
inline bool alive(uint32_t context) {
    return context != 0 && context == currentContext();
}

}  // namespace rexo::gl
