// container: passes handed on to children, shifted, clipped and with the pointer gated
#include <vellix/scenes/twod/container.hpp>

#include "../../toint.hpp"

#include <algorithm>

namespace vellix::nodes::twod {

namespace {

constexpr int AWAY = -1000000;      // the mouse offset that puts the pointer beyond any window

bool hidden = false;                // the pointer is away for the nodes passed now
bool clipping = false;              // a container's clip is set
Rectangle clipnow{};                // that clip, on the screen
bool wheelused = false;             // a node under the pointer took this frame's wheel

// Each frame's passes begin with the pointer shown, no clip and the wheel free: a pass that a
// container left early (deleted by a child) or a dialog taken away in the middle cannot leave
// them set.
struct framestart final : vellix::framewatcher {
    framestart() : framewatcher(0) {}
    void framebegins(vellix::scene &) override
    {
        container::hidepointer(false);
        clipping = false;
        wheelused = false;
    }
};
framestart starts;

// Lists emptied by a destroyed owner while a pass over them ran; freed when it has ended.
std::vector<vellix::scene *> &orphans()
{
    static std::vector<vellix::scene *> kept;
    return kept;
}

void reap(vellix::scene *l)
{
    auto &o = orphans();
    auto at = std::find(o.begin(), o.end(), l);
    if (at == o.end() || l->passing()) return;
    o.erase(at);
    delete l;
}

void applyclip()
{
    if (!clipping) {
        EndScissorMode();
        return;
    }
    BeginScissorMode(toint(clipnow.x), toint(clipnow.y), toint(clipnow.width), toint(clipnow.height));
}

Rectangle finiterect(Rectangle r)
{
    r.x = finiteor(r.x, 0);
    r.y = finiteor(r.y, 0);
    r.width = std::max(0.0f, finiteor(r.width, 0));
    r.height = std::max(0.0f, finiteor(r.height, 0));
    return r;
}

// Whether n is still at or near hint in l (moving hint there): a child may move in the list
// during its own pass, and usually stays put.
bool stilllisted(const std::vector<node *> &l, const node *n, std::size_t &hint)
{
    if (hint < l.size() && l[hint] == n) return true;
    auto at = std::find(l.begin(), l.end(), n);
    if (at == l.end()) return false;
    hint = static_cast<std::size_t>(at - l.begin());
    return true;
}

} // namespace

childlist::childlist() : list(new vellix::scene) {}

childlist::~childlist()
{
    if (!list->passing()) {
        delete list;
        return;
    }
    list->nodes.clear();            // the pass under way visits nothing more
    orphans().push_back(list);
}

void beginclip(Rectangle r)
{
    const Rectangle c = finiterect(clipping ? overlap(clipnow, finiterect(r)) : finiterect(r));
    BeginScissorMode(toint(c.x), toint(c.y), toint(c.width), toint(c.height));
}

void endclip() { applyclip(); }

container::~container()
{
    for (passmark *m = marks; m; m = m->prev) m->alive = false;
}

bool container::hidepointer(bool away)
{
    const bool was = hidden;
    if (away != hidden) SetMouseOffset(away ? AWAY : 0, away ? AWAY : 0);
    hidden = away;
    return was;
}

bool container::pointerhidden() { return hidden; }

void container::takewheel() { wheelused = true; }

bool container::wheeltaken() { return wheelused; }

template <class op>
bool container::handon(bool all, op &&f)
{
    passmark mark{marks};
    marks = &mark;
    Vector2 d = shift();
    d.x = finiteor(d.x, 0);
    d.y = finiteor(d.y, 0);
    for (std::size_t k = 0;; k++) {
        childlist *c = all ? held(k) : shown(k);
        if (!c) break;
        vellix::scene *l = c->scene();
        std::size_t hint = 0;
        l->passover([&](node *n) {
            if (!mark.alive) return;
            auto *p = dynamic_cast<node2d *>(n);
            if (p) p->pos = Vector2{p->pos.x + d.x, p->pos.y + d.y};
            f(n);
            if (!mark.alive) return;
            // Gone from the list, it may be gone altogether: left as it is.
            if (p && stilllisted(l->nodes, n, hint)) p->pos = Vector2{p->pos.x - d.x, p->pos.y - d.y};
            hint++;
        });
        if (!mark.alive) {
            reap(l);
            return false;           // this container is gone
        }
    }
    marks = mark.prev;
    return true;
}

bool container::bootheld()
{
    return handon(true, [](node *n) { n->boot(); });
}

bool container::exitheld()
{
    return handon(true, [](node *n) { n->exit(); });
}

bool container::tickshown()
{
    const Rectangle v = finiterect(view());
    const bool was = hidepointer(hidden || !CheckCollisionPointRec(GetMousePosition(), v));
    const bool alive = handon(false, [](node *n) { n->tick(); });
    hidepointer(was);
    return alive;
}

bool container::drawshown()
{
    const bool wasclipping = clipping;
    const Rectangle wasclip = clipnow;
    const Rectangle v = finiterect(view());
    clipnow = clipping ? overlap(clipnow, v) : v;
    clipping = true;
    applyclip();
    const bool was = hidepointer(hidden || !CheckCollisionPointRec(GetMousePosition(), clipnow));
    const bool alive = handon(false, [](node *n) {
        n->draw();
        applyclip();                // an editing box inside ends the scissor it set
    });
    hidepointer(was);
    clipping = wasclipping;
    clipnow = wasclip;
    applyclip();
    return alive;
}

} // namespace vellix::nodes::twod
