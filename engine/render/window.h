#pragma once
// The game's window and its OpenGL 3.3 core context, or, headless, an offscreen surface with a context
// (SDL's "offscreen" video driver: EGL on Mesa, no X server needed). Opening sets Screen's has-graphics
// flag; without any GL the game runs on with nothing drawn. The app hands the drawable size to its World.
//
// The window itself handles quit, resizes and the full-screen keys (Alt+Enter, F11); every event is also
// handed to the caller's handler (input).
#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace rexo {

struct WindowOptions {
    std::string title;  // the app gives its product name (setting "app.product_name")
    int width = 1280, height = 720;
    bool headless = false;
    bool fullScreen = false;
    bool vsync = true;          // ignored headless
    bool debugContext = false;  // a GL debug context whose driver messages go to the log (gl_debug.h)
};

class Window {
  public:
    // Null when no GL context can be had (logged); Screen::hasGraphics() is then false.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    // The open window, or null.
    static Window* active();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void pollEvents(const std::function<void(const SDL_Event&)>& handler = {});
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    void swap();

    // The drawable size in pixels, kept up to date as the window is resized.
    int width() const { return width_; }
    int height() const { return height_; }
    bool headless() const { return headless_; }
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on);
    bool vsync() const { return vsync_; }
    void setVsync(bool on);

  private:
    Window() = default;
    void refreshSize();
    void handle(const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    uint32_t contextId_ = 0;
    int width_ = 0, height_ = 0;
    bool headless_ = false, fullScreen_ = false, vsync_ = false, quit_ = false;
};

}  // namespace rexo
