/*
 * Collects dirty layout roots and rebuilds them in one batch. Marking climbs to the outermost
 * connected group, and RunPending works through the roots from the outermost inwards. The pending
 * roots and watched groups live in the current UiSystem, so marking and registering do nothing
 * without one.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

bool HasLayout(const GameObject& o) {
  for (auto* g : o.GetComponents<LayoutGroup>()) {
    if (g->enabled()) return true;
  }
  const auto* f = o.GetComponent<ContentSizeFitter>();
  return f != nullptr && f->enabled();
}

bool HasGroup(const GameObject& o) {
  for (auto* g : o.GetComponents<LayoutGroup>()) {
    if (g->enabled()) return true;
  }
  return false;
}

// Runs bottom-up, because a group's totals are built from those of its children.
void Calculate(GameObject& o, int axis) {
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    GameObject* c = o.GetChild(i);
    if (c->activeSelf()) Calculate(*c, axis);
  }
  for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
    if (g->enabled()) g->CalculateAlongAxis(axis);
  }
}

// Runs top-down, since a parent's placement sets the rectangles its children work in. The fitter
// goes first because groups on the same object read the size it sets.
void Place(GameObject& o, int axis) {
  if (auto* f = o.GetComponent<ContentSizeFitter>(); f != nullptr && f->enabled()) {
    f->SetLayoutAlongAxis(axis);
  }
  for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
    if (g->enabled()) g->SetLayoutAlongAxis(axis);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    GameObject* c = o.GetChild(i);
    if (c->activeSelf()) Place(*c, axis);
  }
}

int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p != nullptr; p = p->parent()) ++d;
  return d;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(GameObject& object) {
  GameObject* root = HasLayout(object) ? &object : nullptr;
  // The climb stops at the first parent without an enabled group; the last group reached becomes
  // the root.
  for (GameObject* p = object.parent(); p != nullptr && HasGroup(*p); p = p->parent()) root = p;
  if (root == nullptr) return;
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr) return;  // no engine, or one shutting down
  auto& dirty = ui->layout.dirty;
  for (const auto& d : dirty) {
    if (d.Get() == root) return;
  }
  dirty.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject& object) {
  // Width is finished before height starts, because heights can depend on it, as a flexible grid's
  // row count does.
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(object, axis);
    Place(object, axis);
  }
}

void LayoutRebuilder::Register(LayoutGroup* group) {
  // A size of -1 by -1 matches no ordinary rectangle, so the next RunPending sees an active new
  // group as changed.
  if (UiSystem* ui = UiSystem::Current()) ui->layout.groups.push_back({Ref<LayoutGroup>(group), {-1, -1}});
}

void LayoutRebuilder::Unregister(LayoutGroup* group) {
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr) return;
  auto& groups = ui->layout.groups;
  std::erase_if(groups, [group](const auto& g) { return g.group.Get() == group || !g.group; });
}

void LayoutRebuilder::RunPending() {
  auto& state = UiSystem::Get().layout;
  // A group whose own rectangle changed size lays out its children again.
  for (auto& watched : state.groups) {
    LayoutGroup* g = watched.group.Get();
    if (g == nullptr || !g->isActiveAndEnabled()) continue;
    const Rect r = g->transform().rect();
    if (r.width != watched.size.x || r.height != watched.size.y) MarkLayoutForRebuild(g->gameObject());
  }
  std::vector<GameObject*> roots;
  for (const auto& d : state.dirty) {
    if (GameObject* o = d.Get(); o != nullptr && o->activeInHierarchy()) roots.push_back(o);
  }
  // Cleared before rebuilding, so marks made during the rebuild wait for the next run.
  state.dirty.clear();
  // Outer roots come first, so a root inside one already rebuilt can be skipped.
  std::stable_sort(roots.begin(), roots.end(),
                   [](GameObject* a, GameObject* b) { return Depth(*a) < Depth(*b); });
  std::vector<GameObject*> done;
  for (GameObject* root : roots) {
    const bool inside = std::any_of(done.begin(), done.end(), [root](GameObject* d) { return root->IsChildOf(*d); });
    if (inside) continue;
    ForceRebuildLayoutImmediate(*root);
    done.push_back(root);
  }
  // Sizes are recorded after the rebuild, so changes it made itself do not trigger another.
  for (auto& watched : state.groups) {
    if (LayoutGroup* g = watched.group.Get()) {
      const Rect r = g->transform().rect();
      watched.size = {r.width, r.height};
    }
  }
}

}  // namespace engine::ui
