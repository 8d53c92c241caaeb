#pragma once
// A text whose "<a href=name>shown</a>" parts are links: the tags are not drawn, each link keeps
// the rectangles its glyphs cover, and a click inside one raises OnLinkClick(name).
//
// The raw text (with the link tags) is the layout's "text"; SetLinkText replaces it from code.

#include <regex>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace tess {

class HyperLink : public engine::ui::Text, public engine::ui::IPointerClickHandler {
 public:
  struct LinkInfo {
    // Characters before the link, blanks and line breaks left out, earlier links counted by
    // their shown text; end = start + the shown text's length.
    int start = 0;
    int end = 0;
    std::string name;
    std::vector<engine::Rect> rects;  // local space of the text, one per line the link covers
  };

  static const std::regex href_regex;
  static const std::regex color_regex;

  std::vector<LinkInfo> infos;
  engine::ui::UiEvent<const std::string&> OnLinkClick;

  void SetLinkText(std::string raw);
  const std::string& rawText() const { return raw_; }
  // The link table of a raw text, without rectangles.
  static std::vector<LinkInfo> LinkTable(const std::string& raw);
  // The raw text with the link tags removed (what is drawn).
  static std::string Shown(const std::string& raw);

  void OnPointerClick(engine::ui::PointerEventData& e) override;
  static void Fields(engine::FieldList<HyperLink>& f);

 protected:
  void Awake() override;
  void OnPopulateMesh(engine::ui::Mesh& mesh, const engine::Rect& rect) override;

 private:
  // Where each link's glyphs are: a range of character indexes of the drawn text.
  struct GlyphRange {
    int first = 0;
    int last = 0;  // excluded
  };
  std::vector<GlyphRange> GlyphRanges(const std::string& raw) const;
  void BuildRects(const engine::ui::Mesh& mesh);

  std::string raw_;
};

}  // namespace tess
