/*
 * Draws a sprite or a plain colour as UI quads and reports its preferred size to layouts. The
 * setters return early when nothing changes; sprite and type changes mark everything dirty because
 * CalculateLayout depends on them, while fill and aspect changes mark just the vertices.
 * OnPopulateMesh then picks sliced, filled or simple geometry from that state.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/FieldHelpers.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Image, "Image");

void Image::SetSprite(std::string_view path) {
  // A path that failed to load left no sprite, so setting it again retries the load.
  if (path == sprite_path_ && (sprite_ || path.empty())) return;
  sprite_path_ = std::string(path);
  sprite_ = path.empty() ? nullptr : Sprites::Load(path);
  missing_ = !path.empty() && !sprite_;
  SetAllDirty();
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  // After a failed path sprite_ is already null, so missing_ is checked too; otherwise passing
  // null could not bring back the plain colour.
  if (sprite == sprite_ && !missing_) return;
  sprite_ = std::move(sprite);
  sprite_path_ = sprite_ ? sprite_->path : "";
  missing_ = false;
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (type_ == type) return;
  type_ = type;
  SetAllDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (fill_method_ == method) return;
  fill_method_ = method;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  if (fill_origin_ == origin) return;
  fill_origin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  if (fill_amount_ == std::clamp(amount, 0.0f, 1.0f)) return;
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool keep) {
  if (preserve_aspect_ == keep) return;
  preserve_aspect_ = keep;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  transform().SetSizeWithCurrentAnchors(0, sprite_->width);
  transform().SetSizeWithCurrentAnchors(1, sprite_->height);
  SetAllDirty();
}

// A sliced image prefers just its two borders on the axis, since its middle can shrink to nothing:
// borders of 12 and 12 give 24. The minimum is 0, so a layout may squeeze the image.
LayoutSizes Image::CalculateLayout(int axis) {
  if (!sprite_) return {};
  if (type_ == Type::Sliced) {
    const float min = axis == 0 ? sprite_->border_left + sprite_->border_right
                                : sprite_->border_top + sprite_->border_bottom;
    return {0, min, 0};
  }
  return {0, axis == 0 ? sprite_->width : sprite_->height, 0};
}

void Image::OnPopulateMesh(Mesh& mesh, const Rect& rect) {
  mesh.texture = sprite_ ? sprite_->image : 0;
  // A path that failed to load draws no quad, unlike an empty path, which draws the colour with
  // texture 0.
  if (missing_ || rect.width <= 0 || rect.height <= 0) return;
  const Color32 c = ToBytes(color());
  // A sliced sprite without borders falls through to the simple quad, where preserve_aspect_
  // applies; the sliced and filled branches ignore it.
  if (sprite_ && type_ == Type::Sliced && sprite_->HasBorder()) {
    Sliced(mesh, rect, c);
  } else if (type_ == Type::Filled) {
    Filled(mesh, rect, c);
  } else {
    Rect r = rect;
    if (preserve_aspect_ && sprite_ && sprite_->width > 0 && sprite_->height > 0) {
      // Fits the largest quad of the sprite's shape and centres it: a 100 by 50 sprite (aspect 2)
      // in a 300 by 100 rectangle becomes 200 wide, moved right by 50.
      const float aspect = sprite_->width / sprite_->height;
      if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) / 2;
        r.width = w;
      } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) / 2;
        r.height = h;
      }
    }
    mesh.AddQuadUp(r.x, r.y, r.x + r.width, r.y + r.height, {0, 0, 1, 1}, c);
  }
}

void Image::Sliced(Mesh& mesh, const Rect& rect, Color32 c) const {
  const Sprite& s = *sprite_;
  // Borders shrink together when the rectangle is smaller than they are.
  const float sx = std::min(1.0f, rect.width / std::max(1.0f, s.border_left + s.border_right));
  // The max avoids dividing by zero when there are no borders. Borders of 8 and 12 in a height of
  // 10 scale by 0.5 to 4 and 6.
  const float sy = std::min(1.0f, rect.height / std::max(1.0f, s.border_top + s.border_bottom));
  const float xs[4] = {rect.x, rect.x + s.border_left * sx, rect.x + rect.width - s.border_right * sx,
                       rect.x + rect.width};
  // Texture cuts use the unscaled borders, so a shrunk border still shows its whole artwork.
  const float us[4] = {0, s.border_left / s.width, 1 - s.border_right / s.width, 1};
  // y up: rows from the bottom; v runs down the texture.
  const float ys[4] = {rect.y, rect.y + s.border_bottom * sy, rect.y + rect.height - s.border_top * sy,
                       rect.y + rect.height};
  const float vs[4] = {1, 1 - s.border_bottom / s.height, s.border_top / s.height, 0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Borders that use up the rectangle leave the middle cells without area.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      // The cell's upper edge has the smaller v, so the uv rectangle starts from row + 1 and its
      // height is positive.
      const ScreenRect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      mesh.AddQuadUp(xs[col], ys[row], xs[col + 1], ys[row + 1], uv, c);
    }
  }
}

// Cuts the texture by the same fraction as the rectangle, so the picture is cropped rather than
// squeezed. A vertical fill of 0.25 from the bottom keeps the lowest quarter, with v0 at 0.75.
void Image::Filled(Mesh& mesh, const Rect& rect, Color32 c) const {
  if (fill_amount_ <= 0) return;
  float l = rect.x, b = rect.y, r = rect.x + rect.width, t = rect.y + rect.height;
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v0 is the top of the texture
  if (fill_method_ == FillMethod::Horizontal) {
    if (fill_origin_ == 0) {
      r = l + rect.width * fill_amount_;
      u1 = fill_amount_;
    } else {
      l = r - rect.width * fill_amount_;
      u0 = 1 - fill_amount_;
    }
  } else if (fill_origin_ == 0) {
    t = b + rect.height * fill_amount_;
    v0 = 1 - fill_amount_;
  } else {
    b = t - rect.height * fill_amount_;
    v1 = fill_amount_;
  }
  mesh.AddQuadUp(l, b, r, t, {u0, v0, u1 - u0, v1 - v0}, c);
}

void Image::Fields(FieldList<Image>& f) {
  f.Inherit<Graphic>();
  f.AddReader(
      "style",
      [](Image& img, const LayoutValue& v, BindContext& ctx) {
        if (!v.IsString() || !Theme::ApplyImage(v.AsString(), img)) {
          ctx.Fail("unknown image style " + v.Dump());
          return false;
        }
        return true;
      });
  f.AddReader(
      "sprite",
      [](Image& img, const LayoutValue& v, BindContext&) {
        if (!v.IsString()) return false;
        img.SetSprite(v.AsString());
        return true;
      },
      [](const Image& src, Image& dst, const CloneMap&) {
        // A clone shares the loaded sprite and keeps the missing state, so it does not load the
        // path again.
        dst.sprite_ = src.sprite_;
        dst.sprite_path_ = src.sprite_path_;
        dst.missing_ = src.missing_;
      });
  AddEnum<Image, Type>(f, "type", &Image::type_,
                       {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}});
  AddEnum<Image, FillMethod>(f, "fillMethod", &Image::fill_method_,
                             {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}});
  f.Add("fillOrigin", &Image::fill_origin_);
  f.Add("fillAmount", &Image::fill_amount_);
  f.Add("preserveAspect", &Image::preserve_aspect_);
  f.AddReader(
      "sliced",
      [](Image& img, const LayoutValue& v, BindContext&) {
        if (!v.IsBool()) return false;
        // Writes the same member as the "type" field; false sets Simple.
        img.type_ = v.AsBool() ? Type::Sliced : Type::Simple;
        return true;
      });
}

}  // namespace engine::ui
