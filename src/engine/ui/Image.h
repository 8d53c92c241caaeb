#pragma once
// A picture or a plain colour: a sprite from "Sprite/...", simple, 9-slice or filled.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic, public LayoutSource {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  // A resource path ("Sprite/head_1"); an empty path shows the plain colour. A path that names
  // nothing draws nothing (and is logged once).
  void SetSprite(std::string_view path);
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  const std::string& spritePath() const { return sprite_path_; }

  Type type() const { return type_; }
  void SetType(Type type);
  FillMethod fillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod method);
  int fillOrigin() const { return fill_origin_; }  // 0 left or bottom, 1 right or top
  void SetFillOrigin(int origin);
  float fillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool keep);
  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  LayoutSizes CalculateLayout(int axis) override;
  static void Fields(FieldList<Image>& f);

 protected:
  void OnPopulateMesh(Mesh& mesh, const Rect& rect) override;

 private:
  void Sliced(Mesh& mesh, const Rect& rect, Color32 c) const;
  void Filled(Mesh& mesh, const Rect& rect, Color32 c) const;

  std::shared_ptr<const Sprite> sprite_;
  std::string sprite_path_;
  bool missing_ = false;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Horizontal;
  int fill_origin_ = 0;
  float fill_amount_ = 1;
  bool preserve_aspect_ = false;
};

}  // namespace engine::ui
