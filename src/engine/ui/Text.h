#pragma once
// A text element: UTF-8 with the rich-text tags the data uses, drawn from the shared glyph atlas.
// Each visible character is one quad of the mesh, so mesh modifiers can move or recolour glyphs.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text : public Graphic, public LayoutSource {
 public:
  enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                      LowerLeft, LowerCenter, LowerRight };

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return font_size_; }
  void SetFontSize(int size);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  Anchor alignment() const { return alignment_; }
  void SetAlignment(Anchor anchor);
  bool wrap() const { return wrap_; }              // horizontal overflow: wrap or run on
  void SetWrap(bool wrap);
  bool truncate() const { return truncate_; }      // vertical overflow: drop lines or run on
  void SetTruncate(bool truncate);
  float lineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing);
  bool supportRichText() const { return rich_; }
  void SetSupportRichText(bool rich);
  int maxLines() const { return max_lines_; }      // > 0: at most this many lines, then "…"
  void SetMaxLines(int lines);

  // The content, laid out in the current box, does not fit it: lines dropped or running below
  // the box, or a line wider than it. Asked of texts out of sight too, so it lays out anew.
  // allowCut: the layout accepts that (a column that ends in "…" by design); checks of the
  // screens skip such texts.
  bool wasCut() const;
  bool allowCut() const { return allow_cut_; }

  // The size the text wants: its unwrapped width, and its height wrapped to the current width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The glyph atlas was rebuilt: build the glyphs again.
  void FontTextureChanged() { SetVerticesDirty(); }
  // For each quad of the mesh, the index (in code points, tags left out) of its character.
  const std::vector<int>& quadCharacters() const { return quad_chars_; }

  LayoutSizes CalculateLayout(int axis) override;
  static void Fields(FieldList<Text>& f);

 protected:
  void OnPopulateMesh(Mesh& mesh, const Rect& rect) override;
  bool MeshOutdated() const override;

 private:
  TextStyle Style() const;

  std::string text_;
  int font_size_ = 30;
  bool bold_ = false;
  Anchor alignment_ = Anchor::UpperLeft;
  bool wrap_ = true;
  bool truncate_ = false;
  float line_spacing_ = 1.0f;
  bool rich_ = true;
  int max_lines_ = 0;
  bool allow_cut_ = false;
  int atlas_generation_ = -1;
  std::vector<int> quad_chars_;
};

}  // namespace engine::ui
