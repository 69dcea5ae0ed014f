/*
 * Opens an SDL window with a GL context, routes its events and tears both down again. Opening runs
 * in a fixed order: video subsystem, context attributes, window, context, then the settings that
 * need a current context. Two file-wide variables link the window to the static Display functions:
 * the active window, and the last full-screen request, which outlives any one window.
 */
#include "engine/render/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/platform/log.h"
#include "engine/render/display.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_debug.h"
#include "engine/render/screen.h"

namespace rexo {
namespace {

// Not an owner: open() sets it and the destructor clears it, while the caller holds the
// unique_ptr.
Window* gActive = nullptr;
// Keeps a request made while no window exists; open() then applies it.
bool gFullScreenWish = false;

// SDL reads these when the window and context are created, so they must be set before both.
void setContextAttributes(bool debug) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, debug ? SDL_GL_CONTEXT_DEBUG_FLAG : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

// Repeats are ignored, otherwise holding the key down would toggle the mode over and over.
bool isFullScreenKey(const SDL_KeyboardEvent& k) {
    return k.repeat == 0 &&
           (k.keysym.sym == SDLK_F11 ||
            ((k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT)));
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& o) {
    // Headless runs use the offscreen driver unless the environment names another one.
    if (o.headless && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Cleared up front, so every early return leaves the flag false; it is set only at the very
    // end.
    Screen::setHasGraphics(false);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::warn("render", std::string("no video: ") + SDL_GetError() + "; running without drawing");
        return nullptr;
    }
    // SDL unloads the GL driver with its last window unless the library is held: hold it for the life of the
    // process, so a window can be opened again cheaply and the driver's own allocations stay attributable.
    static bool held = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)held;
    setContextAttributes(o.debugContext);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.headless) flags |= SDL_WINDOW_HIDDEN;
    std::unique_ptr<Window> w(new Window());
    w->headless_ = o.headless;
    w->width_ = o.width;
    w->height_ = o.height;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        log::warn("render", std::string("no OpenGL 3.3 core context (") + SDL_GetCurrentVideoDriver() +
                                "): " + SDL_GetError() + "; running without drawing");
        return nullptr;  // the destructor closes what was opened
    }
    // The id must be current before any texture or buffer is made, because those objects store it
    // to tell later whether their context still lives.
    w->contextId_ = gl::newContextId();
    gl::setCurrentContext(w->contextId_);
    gActive = w.get();
    log::info("render", std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                            " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" +
                            SDL_GetCurrentVideoDriver() + ")");
    if (o.debugContext && !gl::enableDebugOutput())
        log::warn("render", "the GL driver offers no debug output");
    // Swapping never waits for the display in a headless run.
    w->setVsync(o.vsync && !o.headless);
    w->setFullScreen(o.fullScreen || gFullScreenWish);
    w->refreshSize();
    Screen::setHasGraphics(true);
    return w;
}

Window* Window::active() {
    return gActive;
}

Window::~Window() {
    // A window that failed to open, or that a newer one has replaced, must not clear the state of
    // the active window.
    if (gActive == this) {
        gActive = nullptr;
        Screen::setHasGraphics(false);
    }
    if (context_) {
        // The id is withdrawn before the context is deleted.
        if (gl::currentContext() == contextId_) gl::setCurrentContext(0);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    // Balances the SDL_InitSubSystem call in open(), which SDL counts; the object is created only
    // after that call succeeded.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::refreshSize() {
    // On high-density displays the drawable size in pixels can exceed the window size that was
    // asked for.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
            break;
        case SDL_KEYDOWN:
            if (isFullScreenKey(e.key)) setFullScreen(!fullScreen_);
            break;
        default:
            break;
    }
}

void Window::pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window reacts first, so the caller's handler already sees the new size or mode.
        handle(e);
        if (handler) handler(e);
    }
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::setFullScreen(bool on) {
    gFullScreenWish = on;
    // There is no visible window to switch, so only the flag changes.
    if (headless_) {
        fullScreen_ = on;
        return;
    }
    // The desktop variant keeps the display's resolution, so the drawable size changes and is read
    // again below.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullScreen_ = on;
    else
        log::warn("render", std::string("full-screen switch failed: ") + SDL_GetError());
    refreshSize();
}

void Window::setVsync(bool on) {
    // Adaptive sync first, then plain.
    vsync_ = on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // When on is true but both intervals are refused, vsync_ ends up false.
    if (!on) SDL_GL_SetSwapInterval(0);
}

bool Display::fullScreen() {
    return gActive ? gActive->fullScreen() : gFullScreenWish;
}

void Display::setFullScreen(bool on) {
    if (gActive)
        gActive->setFullScreen(on);
    else
        gFullScreenWish = on;
}

}  // namespace rexo
