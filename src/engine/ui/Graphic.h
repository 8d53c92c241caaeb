#pragma once
// The base of everything the canvas draws (images, texts): a colour, a ray-cast-target flag and a
// mesh in the element's local space, rebuilt only when something it depends on changed. Mesh
// modifiers on the same object may rewrite each rebuilt mesh.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Rect.h"
#include "engine/ui/Mesh.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color);
  bool raycastTarget = true;

  // A multiplier set by a widget's state (pressed, disabled); not the element's own colour.
  const Color& tint() const { return tint_; }
  void SetTint(const Color& tint);

  // The mesh for the current rectangle, rebuilding it when needed.
  const Mesh& GetMesh();
  // The mesh must be built again; the canvas is marked changed.
  void SetVerticesDirty();
  // Its size wants may have changed: the enclosing layout is rebuilt in this frame's layout step.
  void SetLayoutDirty();
  void SetAllDirty();

  static void Fields(FieldList<Graphic>& f);

 protected:
  // Fills mesh for rect (local space, y up).
  virtual void OnPopulateMesh(Mesh& mesh, const Rect& rect) = 0;
  // True when the built mesh no longer holds (a text whose glyph atlas was rebuilt).
  virtual bool MeshOutdated() const { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_;
  Color tint_;
  Mesh mesh_;
  Rect built_rect_{};
  bool vertices_dirty_ = true;
};

}  // namespace engine::ui
