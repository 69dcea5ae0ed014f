/*
 * Flattens the active canvases into a list of nodes in drawing order, and uses that list for
 * layout, pointer hits, keyboard focus and the mesh. Each frame beginFrame() lays out the
 * elements, passes touches to their handlers and then moves the focus. Later the mesh is built,
 * either when the 3D renderer asks for a veil colour or in render() if it did not ask, and is
 * drawn once. Walking the list forwards paints and walking it backwards finds what is on top, so
 * both must keep sharing one order.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/page_group.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_renderer.h"

namespace rexo {
namespace {

// The nearest enabled pointer handler on the object or its ancestors.
Component* handlerFor(GameObject& go) {
    // Starting at the hit object lets a press on a child, such as a label, reach the button above
    // it.
    for (Transform* t = &go.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    world.subsystem<Input>().setPointerPlacer([this](const InputEvent& e) { return placePointer(e); });
    // The veil colour is known only once the mesh is built, so the mesh is kept for render() to
    // reuse. Both callbacks hold `this`, which is why the destructor removes them.
    world.subsystem<Renderer>().setVeilSource([this] {
        buildMesh();
        meshReady_ = true;
        return veil_ ? veil_->color : Color::clear();
    });
}
UiSystem::~UiSystem() {
    if (Input* input = world_.findSubsystem<Input>()) input->setPointerPlacer(nullptr);
    if (Renderer* renderer = world_.findSubsystem<Renderer>()) renderer->setVeilSource(nullptr);
}

std::optional<Vec2> UiSystem::placePointer(const InputEvent& e) {
    collect();
    if (e.at == InputEvent::At::Canvas) {
        const Canvas* top = nullptr;
        // On equal sort orders the later canvas wins, matching the stable sort in collect() that
        // draws it last.
        for (const Ref<Canvas>& c : canvases_)
            if (c && c->isActiveAndEnabled() && (!top || c->sortOrder >= top->sortOrder)) top = c.get();
        return top ? e.position * top->scaleFactor() : e.position;
    }
    // The topmost shown button of that name, aimed at its centre.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (it->object->name() != e.name || !it->object->getComponent<Button>()) continue;
        Vec2 c = it->rect->rect().center();
        Vec3 world = it->rect->transform().transformPoint({c.x, c.y, 0});
        return Vec2{world.x, world.y} * it->canvas->scaleFactor();
    }
    // Warns for the press alone, so the moves and release that follow it don't repeat the message.
    if (e.type == InputEvent::Type::PointerDown)
        log::warn("input", "no button named '" + e.name + "' is shown");
    return std::nullopt;
}

Button* UiSystem::focused() const {
    return focus_.get();
}
void UiSystem::setFocus(Button* b) {
    focus_ = b;
}

UiSystem& UiSystem::current() {
    return World::current().subsystem<UiSystem>();
}

void UiSystem::addCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(c)) == canvases_.end())
        canvases_.push_back(c);
}

void UiSystem::removeCanvas(Canvas& c) {
    std::erase(canvases_, Ref<Canvas>(c));
}

void UiSystem::collect() {
    nodes_.clear();
    // Dead references go first, because the sort and the walk below use plain pointers without a
    // null check.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& c : canvases_) canvases.push_back(c.get());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled()) continue;
        c->fitToScreen();
        auto* root = c->getComponent<UiRect>();
        collectNode(c->gameObject(), *c, &c->transform(), 1.0f, true, root ? root->parentRect() : Rect{});
    }
}

void UiSystem::collectNode(GameObject& go, Canvas& canvas, Transform* page, float alpha, bool blocks,
                           const Rect& parent) {
    // Leaves out the whole subtree, since the children are visited only from here.
    if (!go.activeSelf()) return;
    if (auto* g = go.getComponent<PageGroup>()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25. One group that doesn't block pointers
        // switches them off for everything below it, whatever inner groups say. Both values are
        // passed by copy, so siblings are unaffected.
        alpha *= g->groupAlpha;
        blocks = blocks && g->blocksPointers;
        page = &go.transform();
    }
    // Stays empty for an object without a UiRect, so its children are laid out against an empty
    // rectangle, just as parentRect() would report.
    Rect own;
    if (UiRect* rect = go.getComponent<UiRect>()) {
        rect->followAnchor(parent);
        own = rect->rectIn(parent);
        Graphic* graphic = go.getComponent<Graphic>();
        // A disabled graphic is neither drawn nor hit, but its node stays, so a button on the
        // object can still hold the focus.
        if (graphic && !graphic->enabled()) graphic = nullptr;
        nodes_.push_back(
            {&go, rect, graphic, &canvas, page, alpha, blocks && graphic && graphic->raycastTarget});
    }
    // Children follow their parent in the list, so they are painted over it and hit before it.
    for (Transform* child : go.transform().children())
        collectNode(child->gameObject(), canvas, page, alpha, blocks, own);
}

// The result points into nodes_ and is good only until the next collect().
const UiSystem::Node* UiSystem::topmostAt(Vec2 pixels) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->catchesPointers) continue;
        if (it->rect->containsWorldPoint(it->canvas->pixelsToCanvas(pixels))) return &*it;
    }
    return nullptr;
}

Graphic* UiSystem::hitTest(Vec2 pixels) {
    collect();
    const Node* n = topmostAt(pixels);
    return n ? n->graphic : nullptr;
}

void UiSystem::beginFrame(World&) {
    meshReady_ = false;
    Input& input = world_.subsystem<Input>();
    collect();
    // Must come before the touches: handleTouch() uses a capture's handler without checking that
    // it still exists.
    std::erase_if(captures_, [](const Capture& c) { return !c.handler; });
    for (const Touch& t : input.touches()) handleTouch(input, t);
    navigate(input);
}

void UiSystem::handleTouch(Input& input, const Touch& t) {
    auto capture = std::find_if(captures_.begin(), captures_.end(),
                                [&](const Capture& c) { return c.fingerId == t.fingerId; });
    if (t.phase == TouchPhase::Began) {
        focus_.reset();
        const Node* hit = topmostAt(t.position);
        if (!hit) return;
        // Marked even when nothing handles the press, so a bare panel still counts as interface
        // under the finger.
        input.setPointerOverInterface(t.fingerId, true);
        Component* handler = handlerFor(*hit->object);
        if (!handler || capture != captures_.end()) return;
        // The scale is stored with the capture, which keeps a whole gesture in the same units. At
        // scale 2, pixel (200, 100) becomes (100, 50).
        float scale = hit->canvas->scaleFactor();
        Vec2 at = t.position / scale;
        captures_.push_back({t.fingerId, handler, scale, at, at});
        dynamic_cast<PointerHandler*>(handler)->onPointerDown({t.fingerId, at, {}, at});
        return;
    }
    if (capture == captures_.end()) return;
    Component* handler = capture->handler.get();
    auto* h = dynamic_cast<PointerHandler*>(handler);
    Vec2 at = t.position / capture->scale;
    PointerEvent e{t.fingerId, at, at - capture->last, capture->press};
    capture->last = at;
    if (t.phase == TouchPhase::Moved) h->onDrag(e);
    if (t.phase != TouchPhase::Ended) return;
    // The event holds its own copies, so the capture can be dropped before the handler's callbacks
    // run.
    captures_.erase(capture);
    h->onPointerUp(e);
    const Node* over = topmostAt(t.position);
    // A click needs the release to land on the same handler as the press, though not on the same
    // child. Sliding off the button first gives only onPointerUp().
    if (over && handlerFor(*over->object) == handler) h->onClick(e);
}

const UiMesh& UiSystem::buildMesh() {
    collect();
    mesh_.clear();
    veil_.reset();
    const Screen& screen = world_.subsystem<Screen>();
    const Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    for (const Node& n : nodes_) {
        // Done ahead of the alpha test, so buttons on a fully faded page are updated too.
        if (auto* b = n.object->getComponent<Button>()) b->applyLook();
        if (!n.graphic || n.alpha <= 0) continue;
        float scale = n.canvas->scaleFactor();
        size_t from = mesh_.size();
        n.graphic->populate(mesh_, n.rect->rect());
        // Read right to left: local space to canvas units, then canvas units to pixels.
        Mat4 toPixels = Mat4::scaling({scale, scale, 1}) * n.rect->transform().localToWorld();
        mesh_.transform(from, toPixels, n.alpha, n.graphic->tint());
        // The last covering quad replaces earlier ones. Its index stays valid because later
        // graphics only append, or drop vertices of their own.
        if (Color c; mesh_.coversPlain(from, size, c)) veil_ = UiVeil{from, c};
    }
    if (Button* b = focus_.get()) {
        // A focused button that isn't in the list gets no ring. The ring is added last and so lies
        // over all the graphics.
        auto it = std::find_if(nodes_.begin(), nodes_.end(),
                               [b](const Node& n) { return n.object == &b->gameObject(); });
        if (it != nodes_.end()) addFocusRing(*b, it->canvas->scaleFactor());
    }
    return mesh_;
}

void UiSystem::render(World&) {
    if (!Screen::hasGraphics()) return;
    if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
    const Screen& screen = world_.subsystem<Screen>();
    const UiMesh& mesh = meshReady_ ? mesh_ : buildMesh();
    // Used up by this draw, so a mesh from this frame is not shown again in the next.
    meshReady_ = false;
    const Renderer* view = world_.findSubsystem<Renderer>();
    // If the renderer did not lay the veil, null is passed and the covering quad is drawn like the
    // rest of the mesh. Passing it anyway would leave the quad out with nothing in its place.
    const UiVeil* laid = view && view->veilLaid() && veil_ ? &*veil_ : nullptr;
    renderer_->draw(mesh, screen.width(), screen.height(), laid);
}

}  // namespace rexo
