/*
 * Holds a text and its style, and turns them into glyph quads through TextLayout. Setters mark the
 * element dirty; the mesh is built later in OnPopulateMesh, which also records the character of
 * each quad and the atlas generation. Preferred sizes and wasCut are not cached: each call lays
 * the text out again from the current fields.
 */
#include "engine/ui/Text.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/FieldHelpers.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Text, "Text");

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetAllDirty();
}

void Text::SetFontSize(int size) {
  // Sizes below 1 become 1 before the comparison, so SetFontSize(0) on a text of size 1 changes
  // nothing.
  if (font_size_ == std::max(1, size)) return;
  font_size_ = std::max(1, size);
  SetAllDirty();
}

void Text::SetBold(bool bold) {
  if (bold_ == bold) return;
  bold_ = bold;
  SetAllDirty();
}

void Text::SetAlignment(Anchor anchor) {
  if (alignment_ == anchor) return;
  alignment_ = anchor;
  // Alignment moves glyphs inside the box but leaves the preferred size alone, so only the
  // vertices are rebuilt.
  SetVerticesDirty();
}

void Text::SetWrap(bool wrap) {
  if (wrap_ == wrap) return;
  wrap_ = wrap;
  SetAllDirty();
}

void Text::SetTruncate(bool truncate) {
  if (truncate_ == truncate) return;
  truncate_ = truncate;
  // PreferredHeight does not look at truncate, so the vertices are enough here too.
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  if (line_spacing_ == spacing) return;
  line_spacing_ = spacing;
  SetAllDirty();
}

void Text::SetSupportRichText(bool rich) {
  if (rich_ == rich) return;
  rich_ = rich;
  SetAllDirty();
}

void Text::SetMaxLines(int lines) {
  // Negative counts become 0, which means no limit. The limit also lowers the preferred height,
  // hence the full dirtying below.
  max_lines_ = std::max(0, lines);
  SetAllDirty();
}

TextStyle Text::Style() const {
  TextStyle s;
  s.size = font_size_;
  s.bold = bold_;
  s.color = color();
  // Relies on the order of Anchor, HAlign and VAlign: MiddleRight is 5, so 5 % 3 = 2 is Right and
  // 5 / 3 = 1 is Middle. Reordering any of the three breaks the mapping.
  const int a = static_cast<int>(alignment_);
  s.halign = static_cast<HAlign>(a % 3);
  s.valign = static_cast<VAlign>(a / 3);
  s.wrap = wrap_;
  s.truncate = truncate_;
  s.line_spacing = line_spacing_;
  s.rich = rich_;
  s.max_lines = max_lines_;
  return s;
}

float Text::preferredWidth() const { return TextLayout::PreferredWidth(text_, Style()); }

float Text::preferredHeight() const {
  // Wraps to the current width, so the width must be settled before the height is asked for.
  return TextLayout::PreferredHeight(text_, Style(), transform().rect().width);
}

bool Text::wasCut() const {
  const Rect r = transform().rect();
  return TextLayout::Cut(text_, Style(), r.width, r.height);
}

LayoutSizes Text::CalculateLayout(int axis) {
  // Axis 0 is the width; any other axis gives the height.
  return {0, axis == 0 ? preferredWidth() : preferredHeight(), 0};
}

void Text::OnPopulateMesh(Mesh& mesh, const Rect& rect) {
  TextLayoutResult laid = TextLayout::Build(text_, Style(), rect.width, rect.height);
  // The layout counts y downwards from the top of the box, the mesh upwards. With rect.y = -20 and
  // height 40 the top is 20, so a vertex at layout y 5 ends up at 15.
  const float top = rect.y + rect.height;
  for (Vertex& v : laid.mesh.vertices) {
    v.x += rect.x;
    v.y = top - v.y;
  }
  mesh.texture = laid.mesh.texture;
  mesh.vertices = std::move(laid.mesh.vertices);
  quad_chars_ = std::move(laid.quad_char);
  atlas_generation_ = laid.atlas_generation;
}

bool Text::MeshOutdated() const {
  // A rebuilt atlas may have moved the glyphs, which makes the stored uvs useless. The initial -1
  // marks a text that has no mesh yet.
  return atlas_generation_ != sdl::Fonts::Instance().Generation();
}

void Text::Fields(FieldList<Text>& f) {
  f.Inherit<Graphic>();
  // A value that is not a string, or names no known style, fails the binding with the value in the
  // message.
  f.AddReader("style", [](Text& t, const LayoutValue& v, BindContext& ctx) {
    if (!v.IsString() || !Theme::ApplyText(v.AsString(), t)) {
      ctx.Fail("unknown text style " + v.Dump());
      return false;
    }
    return true;
  });
  f.Add("text", &Text::text_);
  f.Add("fontSize", &Text::font_size_);
  f.Add("bold", &Text::bold_);
  AddEnum<Text, Anchor>(f, "alignment", &Text::alignment_,
                        {{"UpperLeft", Anchor::UpperLeft}, {"UpperCenter", Anchor::UpperCenter},
                         {"UpperRight", Anchor::UpperRight}, {"MiddleLeft", Anchor::MiddleLeft},
                         {"MiddleCenter", Anchor::MiddleCenter}, {"MiddleRight", Anchor::MiddleRight},
                         {"LowerLeft", Anchor::LowerLeft}, {"LowerCenter", Anchor::LowerCenter},
                         {"LowerRight", Anchor::LowerRight}});
  f.Add("wrap", &Text::wrap_);
  f.Add("truncate", &Text::truncate_);
  f.Add("lineSpacing", &Text::line_spacing_);
  f.Add("supportRichText", &Text::rich_);
  f.Add("maxLines", &Text::max_lines_);
  f.Add("allowCut", &Text::allow_cut_);
}

}  // namespace engine::ui
