/*
 * Flattens the tree of game objects into graphics with a clip, an alpha and a ray-cast flag, then
 * into the vertices of a frame. A Walker opens one layer per active root canvas and another for
 * each nested canvas it meets that overrides sorting, and sorts the layers once all are walked.
 * Build places the collected meshes in canvas units; ray-casts read the same list backwards, so
 * hits follow the drawing order.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {

struct WalkState {
  ScreenRect clip;
  float alpha = 1;
  bool raycast = true;
  bool masked = false;  // a mask above narrows the view: long lists draw only rows in sight
};

struct Layer {
  GameObject* root;
  int order;
  std::size_t seq;
  WalkState state;
  std::vector<DrawnElement> elements;
};

class Walker {
 public:
  explicit Walker(const CanvasSpace& space)
      : space_(space), canvas_{0, 0, space.canvas.width, space.canvas.height} {}

  std::vector<DrawnElement> Run() {
    for (GameObject* root : SceneManager::RootObjects()) {
      if (!root->activeInHierarchy()) continue;
      const auto* canvas = root->GetComponent<Canvas>();
      if (canvas == nullptr || !canvas->enabled()) continue;
      layers_.push_back({root, canvas->sortingOrder(), layers_.size(), {canvas_, 1, true, false}, {}});
    }
    // The size is read again on each pass, so layers that Visit adds get their own walk in this
    // same loop.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
      // Walking may add layers, so the vector can move: work on a copy of the entry's state.
      GameObject* root = layers_[i].root;
      const WalkState state = layers_[i].state;
      // Collected into a local list, since a reference into layers_ would dangle once Visit pushes
      // a layer.
      std::vector<DrawnElement> out;
      Visit(*root, state, true, out);
      layers_[i].elements = std::move(out);
    }
    std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
      return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    std::vector<DrawnElement> all;
    for (auto& l : layers_) all.insert(all.end(), l.elements.begin(), l.elements.end());
    return all;
  }

 private:
  void Visit(GameObject& o, WalkState s, bool layer_root, std::vector<DrawnElement>& out) {
    if (auto* canvas = o.GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
      // A nested canvas with its own sorting leaves this walk to become a layer. It escapes the
      // masks above, keeps the inherited alpha, and takes ray-casts only with its own
      // GraphicRaycaster. Its CanvasGroup is not applied yet: the later visit, with layer_root
      // true, passes this test and applies it once.
      if (!layer_root && canvas->overrideSorting()) {
        WalkState nested = s;
        nested.clip = canvas_;
        nested.masked = false;
        nested.raycast = s.raycast && o.GetComponent<GraphicRaycaster>() != nullptr;
        layers_.push_back({&o, canvas->sortingOrder(), layers_.size(), nested, {}});
        return;
      }
    }
    if (auto* group = o.GetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
      s.alpha *= group->alpha();
      if (!group->blocksRaycasts) s.raycast = false;
    }
    // The object's own graphics take its group's alpha but the clip from above; its mask, applied
    // next, cuts only its children.
    for (Graphic* g : o.GetComponents<Graphic>()) {
      if (g->enabled()) out.push_back({g, s.clip, s.alpha, s.raycast && g->raycastTarget});
    }
    if (auto* mask = o.GetComponent<RectMask2D>(); mask != nullptr && mask->enabled()) {
      s.clip = s.clip.Intersect(space_.ToScreen(o.transform().worldRect()));
      s.masked = true;
      if (s.clip.Empty()) return;
    }
    if (s.masked && VisitInSight(o, s, out)) return;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      GameObject* c = o.GetChild(i);
      if (c->activeSelf()) Visit(*c, s, false, out);
    }
  }

  // Visits only the rows of a column layout that lie in the clip window.
  bool VisitInSight(GameObject& o, const WalkState& s, std::vector<DrawnElement>& out) {
    // False means the rows could not be picked out, and the caller then visits every child.
    auto* group = o.GetComponent<LayoutGroup>();
    if (group == nullptr || !group->enabled()) return false;
    // Screen y grows down and local y up, so the clip's top edge gives the larger y and the range
    // is passed as bottom, top. On the fallback canvas, clip y 100 to 300 is world y 540 down to
    // 340.
    const Vec2 top = o.transform().InverseTransformPoint(space_.ToWorld({s.clip.x, s.clip.y}));
    const Vec2 bottom = o.transform().InverseTransformPoint(space_.ToWorld({s.clip.x, s.clip.Bottom()}));
    std::size_t first = 0, last = 0;
    if (!group->VisibleRange(bottom.y, top.y, first, last)) return false;
    for (std::size_t i = first; i < last; ++i) {
      GameObject* c = group->placedChild(i);
      if (c->activeSelf() && c->parent() == &o) Visit(*c, s, false, out);
    }
    return true;
  }

  CanvasSpace space_;
  ScreenRect canvas_;
  std::vector<Layer> layers_;
};

void Append(DrawList& list, const Rect& canvas, Graphic& g, const ScreenRect& clip, float alpha) {
  const Mesh& mesh = g.GetMesh();
  if (mesh.vertices.empty()) return;
  const RectTransform& t = g.transform();
  const Vec2 pos = t.position();
  const Vec2 scale = t.lossyScale();
  const Color tint = g.tint();
  const Color32 mul = ToBytes(Color{tint.r, tint.g, tint.b, tint.a * alpha});
  const bool plain = mul == Color32{255, 255, 255, 255};
  Mesh placed;
  placed.texture = mesh.texture;
  placed.vertices.reserve(mesh.vertices.size());
  for (const Vertex& v : mesh.vertices) {
    Vertex w = v;
    // Works on copies: the graphic's cached mesh stays local, so moving the object needs no
    // rebuild. On the fallback canvas, vertex (50, 20) at position (0, 0) and scale 1 lands at x
    // 50 + 360 = 410, y 640 - 20 = 620.
    w.x = pos.x + v.x * scale.x - canvas.x;
    w.y = canvas.y + canvas.height - (pos.y + v.y * scale.y);
    if (!plain) w.color = Multiply(v.color, FromBytes(mul));
    placed.vertices.push_back(w);
  }
  list.Add(placed, clip);
}

}  // namespace

Rect CanvasRenderer::CanvasRect() {
  for (GameObject* root : SceneManager::RootObjects()) {
    if (root->activeInHierarchy() && root->GetComponent<Canvas>() != nullptr) return root->transform().worldRect();
  }
  return {-360, -640, 720, 1280};
}

ScreenRect CanvasRenderer::ToScreen(const Rect& world) { return Space().ToScreen(world); }
Vec2 CanvasRenderer::ToScreen(Vec2 world) { return Space().ToScreen(world); }
Vec2 CanvasRenderer::ToWorld(Vec2 screen) { return Space().ToWorld(screen); }

std::vector<DrawnElement> CanvasRenderer::Collect() { return Collect(Space()); }

std::vector<DrawnElement> CanvasRenderer::Collect(const CanvasSpace& space) { return Walker(space).Run(); }

void CanvasRenderer::Build(DrawList& out) {
  out.Clear();
  const CanvasSpace space = Space();
  out.width = space.canvas.width;
  out.height = space.canvas.height;
  for (const DrawnElement& e : Collect(space)) {
    const ScreenRect bounds = space.ToScreen(e.graphic->transform().worldRect());
    // Glyphs may reach a little past a text's box; cull only what is plainly out of view.
    const ScreenRect loose{bounds.x - 64, bounds.y - 64, bounds.w + 128, bounds.h + 128};
    // Culling before Append also spares the mesh rebuild in GetMesh. A box ending at x -50 grows
    // to 14 and is kept under a clip starting at 0; one ending at -70 reaches only -6 and is
    // dropped.
    if (loose.Intersect(e.clip).Empty()) continue;
    Append(out, space.canvas, *e.graphic, e.clip, e.alpha);
  }
}

}  // namespace engine::ui
