/*
 * Checks a component that colours vertices by their height, first on a bare vertex array and then
 * through the mesh of a text on the same object. The array test covers both ends, the middle and a
 * span of zero. The mesh test also disables the component and expects the text's own colour back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"
#include "ui/PlenxGradient.h"

namespace {

using engine::ui::Color32;
using engine::ui::Vertex;

TEST(PlenxGradientTest, TopTakesTopColourBottomTakesBottomMiddleTheMeanRoundedDown) {
  TestEngine game;
  auto* gradient = engine::GameObject::Create("Title")->AddComponent<tess::PlenxGradient>();
  gradient->topColor = {1, 0, 1, 1};
  gradient->bottomColor = {0, 1, 0, 0};
  std::vector<Vertex> v(5);
  v[0].y = 10, v[1].y = 30, v[2].y = 20, v[3].y = 40, v[4].y = 0;  // 40 over the top: clamped ranges
  gradient->ModifyVertices(v);
  EXPECT_EQ(v[3].color, (Color32{255, 0, 255, 255}));
  EXPECT_EQ(v[4].color, (Color32{0, 255, 0, 0}));
  // Height 20 is halfway between 0 and 40, so each channel, alpha included, is the mean of 255 and
  // 0: 127.5, cut to 127.
  EXPECT_EQ(v[2].color, (Color32{127, 127, 127, 127}));

  std::vector<Vertex> flat(4);
  gradient->ModifyVertices(flat);
  EXPECT_EQ(flat[0].color, (Color32{255, 0, 255, 255})) << "no span: the top colour, no division by zero";
}

TEST(PlenxGradientTest, RecoloursATextsMeshOnlyWhileEnabled) {
  TestEngine game;
  auto* object = engine::GameObject::Create("Title");
  auto* text = object->AddComponent<engine::ui::Text>();
  text->SetText("AB");
  auto* gradient = object->AddComponent<tess::PlenxGradient>();
  gradient->topColor = {1, 0, 0, 1};
  gradient->bottomColor = {0, 0, 1, 1};
  // Comes after both colours are set, so that the mesh read next is built with them.
  gradient->SetGraphicDirty();
  const auto& mesh = text->GetMesh();
  ASSERT_FALSE(mesh.vertices.empty());
  EXPECT_EQ(mesh.vertices[0].color, (Color32{255, 0, 0, 255})) << "a quad's top-left corner";
  EXPECT_EQ(mesh.vertices[3].color, (Color32{0, 0, 255, 255})) << "its bottom-left corner";
  gradient->SetEnabled(false);
  EXPECT_EQ(text->GetMesh().vertices[0].color, (Color32{255, 255, 255, 255}));
}

}  // namespace
