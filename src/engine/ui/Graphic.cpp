/*
 * Caches the mesh of a drawn element and reports changes to the canvas and the layout. Setters
 * only mark what is stale; the work waits until GetMesh is called.
 */
#include "engine/ui/Graphic.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshModifier.h"

namespace engine::ui {

void Graphic::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetTint(const Color& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  // The renderer multiplies the tint in when it places the mesh, so a new frame is enough and the
  // mesh stays valid.
  Engine::MarkCanvasChanged();
}

void Graphic::SetVerticesDirty() {
  vertices_dirty_ = true;
  Engine::MarkCanvasChanged();
}

const Mesh& Graphic::GetMesh() {
  const Rect rect = transform().rect();
  // Comparing the rectangle catches a resize that marked nothing dirty.
  if (vertices_dirty_ || !(rect == built_rect_) || MeshOutdated()) {
    mesh_.Clear();
    OnPopulateMesh(mesh_, rect);
    // Modifiers run after the mesh is filled, each on the result of the one before.
    for (MeshModifier* m : gameObject().GetComponents<MeshModifier>()) {
      if (m->enabled()) m->ModifyMesh(mesh_.vertices);
    }
    built_rect_ = rect;
    vertices_dirty_ = false;
  }
  return mesh_;
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::Fields(FieldList<Graphic>& f) {
  f.AddReader(
      "color",
      [](Graphic& g, const LayoutValue& v, BindContext& ctx) {
        Color c;
        // A value that fails to read leaves the colour as it was.
        if (!FieldCodec<Color>::Read(v, c, ctx)) return false;
        g.SetColor(c);
        return true;
      },
      [](const Graphic& src, Graphic& dst, const CloneMap&) { dst.SetColor(src.color_); });
  f.Add("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine::ui
