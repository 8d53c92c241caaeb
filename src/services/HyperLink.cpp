#include "services/HyperLink.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace tess {

ENGINE_COMPONENT(HyperLink);

// std::regex has no single-line mode: [\s\S] stands for "any character, line breaks too".
const std::regex HyperLink::href_regex{R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))"};
const std::regex HyperLink::color_regex{R"(<color=([^>\n\s]+)>([\s\S]*?)(</color>))"};

namespace {

int CodePoints(std::string_view text) {
  int n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) engine::ui::NextCodepoint(text, pos);
  return n;
}

// Characters the text draws, rich-text tags left out: the indexes quadCharacters speaks of.
int DrawnChars(std::string_view text, bool rich) {
  return static_cast<int>(engine::ui::ParseRichText(text, 30, false, {}, rich).size());
}

void DropBlanks(std::string& text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
}

}  // namespace

void HyperLink::Awake() {
  // The layout's text is the raw one; what is drawn leaves the link tags out.
  SetLinkText(raw_.empty() ? text() : raw_);
}

void HyperLink::SetLinkText(std::string raw) {
  raw_ = std::move(raw);
  SetText(Shown(raw_));
  SetVerticesDirty();
}

std::string HyperLink::Shown(const std::string& raw) {
  return std::regex_replace(raw, href_regex, "$2");
}

std::vector<HyperLink::LinkInfo> HyperLink::LinkTable(const std::string& raw) {
  std::vector<LinkInfo> table;
  std::string builder;
  auto p = raw.cbegin();
  for (auto it = std::sregex_iterator(raw.cbegin(), raw.cend(), href_regex); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    builder.append(p, m[0].first);
    DropBlanks(builder);
    LinkInfo info;
    info.start = CodePoints(builder);
    std::string shown = m[2].str();
    std::smatch colored;
    if (std::regex_search(shown, colored, color_regex)) shown = colored[2].str();
    builder += shown;
    info.end = info.start + CodePoints(shown);
    info.name = m[1].str();
    table.push_back(std::move(info));
    p = m[0].second;
  }
  return table;
}

std::vector<HyperLink::GlyphRange> HyperLink::GlyphRanges(const std::string& raw) const {
  std::vector<GlyphRange> ranges;
  std::string drawn;
  auto p = raw.cbegin();
  for (auto it = std::sregex_iterator(raw.cbegin(), raw.cend(), href_regex); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    drawn.append(p, m[0].first);
    GlyphRange range;
    range.first = DrawnChars(drawn, supportRichText());
    range.last = range.first + DrawnChars(m[2].str(), supportRichText());
    ranges.push_back(range);
    drawn += m[2].str();
    p = m[0].second;
  }
  return ranges;
}

void HyperLink::OnPopulateMesh(engine::ui::Mesh& mesh, const engine::Rect& rect) {
  Text::OnPopulateMesh(mesh, rect);
  infos = LinkTable(raw_);
  BuildRects(mesh);
}

// Glyphs are matched to links by the character each quad draws, so blanks, line breaks and
// colour tags inside a link never shift its rectangles. A glyph left of the box so far has
// wrapped to a new line and starts a new rectangle.
void HyperLink::BuildRects(const engine::ui::Mesh& mesh) {
  const std::vector<GlyphRange> ranges = GlyphRanges(raw_);
  const std::vector<int>& chars = quadCharacters();
  const std::size_t quads = std::min(chars.size(), mesh.vertices.size() / 4);
  for (std::size_t i = 0; i < infos.size() && i < ranges.size(); ++i) {
    LinkInfo& info = infos[i];
    bool open = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    for (std::size_t q = 0; q < quads; ++q) {
      if (chars[q] < ranges[i].first || chars[q] >= ranges[i].last) continue;
      float ql = mesh.vertices[q * 4].x, qr = ql, qb = mesh.vertices[q * 4].y, qt = qb;
      for (std::size_t v = q * 4; v < q * 4 + 4; ++v) {
        ql = std::min(ql, mesh.vertices[v].x);
        qr = std::max(qr, mesh.vertices[v].x);
        qb = std::min(qb, mesh.vertices[v].y);
        qt = std::max(qt, mesh.vertices[v].y);
      }
      if (open && ql < left) {
        info.rects.push_back({left, bottom, right - left, top - bottom});
        open = false;
      }
      if (!open) {
        left = ql, right = qr, bottom = qb, top = qt;
        open = true;
        continue;
      }
      right = std::max(right, qr);
      bottom = std::min(bottom, qb);
      top = std::max(top, qt);
    }
    if (open) info.rects.push_back({left, bottom, right - left, top - bottom});
  }
}

void HyperLink::OnPointerClick(engine::ui::PointerEventData& e) {
  GetMesh();  // the rectangles of the text as it stands now
  const engine::Vec2 local = transform().InverseTransformPoint(e.position);
  for (const LinkInfo& info : infos) {
    for (const engine::Rect& r : info.rects) {
      if (local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height) {
        const std::string name = info.name;  // a listener may rebuild the table
        OnLinkClick.Invoke(name);
        return;
      }
    }
  }
}

void HyperLink::Fields(engine::FieldList<HyperLink>& f) {
  f.Inherit<Text>();
  // Set by Awake from "text"; a field so that a cloned link keeps its tags.
  f.Add("rawText", &HyperLink::raw_);
}

}  // namespace tess
