/*
 * Stores the current context's id and numbers new ones from 1, keeping 0 for none.
 */
#include "engine/render/gl_context.h"

namespace rexo::gl {
namespace {
uint32_t gCurrent = 0;
uint32_t gNext = 1;
}  // namespace

uint32_t currentContext() {
    return gCurrent;
}
void setCurrentContext(uint32_t id) {
    gCurrent = id;
}
uint32_t newContextId() {
    return gNext++;
}

}  // namespace rexo::gl
