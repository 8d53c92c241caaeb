/*
 * Recolours a mesh by height: ModifyMesh passes the vertices on only while the component is active
 * and enabled, and ModifyVertices finds their lowest and highest y and blends between the two
 * colours.
 */
#include "ui/PlenxGradient.h"

#include <algorithm>
#include <cstdint>

#include "engine/ComponentRegistry.h"
#include "engine/ui/Color.h"

namespace tess {

ENGINE_COMPONENT(PlenxGradient);

void PlenxGradient::Fields(engine::FieldList<PlenxGradient>& f) {
  f.Add("topColor", &PlenxGradient::topColor);
  f.Add("bottomColor", &PlenxGradient::bottomColor);
}

void PlenxGradient::ModifyMesh(std::vector<engine::ui::Vertex>& vertices) {
  if (isActiveAndEnabled()) ModifyVertices(vertices);
}

void PlenxGradient::ModifyVertices(std::vector<engine::ui::Vertex>& vertices) const {
  if (vertices.empty()) return;
  const auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(),
                                               [](const auto& a, const auto& b) { return a.y < b.y; });
  const float ymin = low->y, span = high->y - low->y;
  const engine::ui::Color32 top = engine::ui::ToBytes(topColor);
  const engine::ui::Color32 bottom = engine::ui::ToBytes(bottomColor);
  // A k of 0 gives b and 1 gives t; in between the fraction is cut off, so 0 to 255 at 0.5 gives
  // 127.
  const auto blend = [](std::uint8_t b, std::uint8_t t, float k) {
    return static_cast<std::uint8_t>(static_cast<float>(b) + k * (static_cast<float>(t) - static_cast<float>(b)));
  };
  for (auto& v : vertices) {
    // A flat element has no span: it takes the top colour.
    const float k = span > 0 ? std::clamp((v.y - ymin) / span, 0.0f, 1.0f) : 1.0f;
    // The vertex's earlier colour is replaced, alpha included, not multiplied with the gradient.
    v.color = {blend(bottom.r, top.r, k), blend(bottom.g, top.g, k), blend(bottom.b, top.b, k),
               blend(bottom.a, top.a, k)};
  }
}

}  // namespace tess
