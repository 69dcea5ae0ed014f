#pragma once
// Runs the interface of a World: each frame, before any behaviour updates, it lays out every canvas, sends
// the touches to the elements under them (and marks those touches as over the interface for the 3D view),
// and moves keyboard / gamepad focus; after the 3D pass it draws every canvas into the default framebuffer.
//
// Draw order is the hierarchy (parent before children, children in order), canvases by sort order; the
// topmost active graphic that catches pointers is hit. Focus moves across the interactable buttons of the
// topmost page: Tab / Shift+Tab, Return or the pad's d-pad start it; the arrow keys and the d-pad move it
// once it is there; Return or the pad's South button clicks; any touch clears it.
//
// A full-window plain panel (a page's dim) is handed to the 3D renderer as its veil (Renderer::setVeilSource)
// when it can lay it while drawing up the 3D view; the interface then draws without it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/math/vec.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_renderer.h"

namespace rexo {

class Button;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Input;
class Transform;
class UiRect;
class UiRenderer;
class World;
struct InputEvent;
struct Touch;

class UiSystem final : public Subsystem {
  public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    static UiSystem& current();

    int order() const override { return 100; }
    void beginFrame(World&) override;
    void render(World&) override;

    // The topmost graphic catching pointers at a point (drawable pixels, y up), or null.
    Graphic* hitTest(Vec2 pixels);
    Button* focused() const;
    void setFocus(Button* b);
    // Triangles of every canvas in drawable pixels, as render draws them.
    const UiMesh& buildMesh();
    // Canvases register themselves while enabled.
    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);

  private:
    struct Node {
        GameObject* object;
        UiRect* rect;
        Graphic* graphic;
        Canvas* canvas;
        Transform* page;  // nearest page group (or the canvas root)
        float alpha;
        bool catchesPointers;
    };
    struct Capture {
        int fingerId;
        Ref<Component> handler;
        float scale;  // pixels per canvas unit of its canvas
        Vec2 press, last;
    };

    void collect();
    // Scripted pointers: canvas units and named buttons to drawable pixels (Input::setPointerPlacer).
    std::optional<Vec2> placePointer(const InputEvent& e);
    // Walks an element and its children; `parent` is the rectangle of the element above (empty for none).
    void collectNode(GameObject& go, Canvas& canvas, Transform* page, float alpha, bool blocks,
                     const Rect& parent);
    const Node* topmostAt(Vec2 pixels) const;
    void handleTouch(Input& input, const Touch& t);
    void navigate(Input& input);
    void addFocusRing(Button& b, float scale);

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Node> nodes_;
    std::vector<Capture> captures_;
    Ref<Button> focus_;
    UiMesh mesh_;
    bool meshReady_ = false;      // built this frame, for the renderer's veil
    std::optional<UiVeil> veil_;  // the mesh's last full-window plain quad
    std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace rexo
