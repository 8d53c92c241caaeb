/*
 * Checks the meshes that images and texts build, and the switching of toggles in a group. The
 * graphics tests change a property, call GetMesh and look at quads, colours and texture
 * coordinates; the mesh is rebuilt only if something changed. The text tests also follow a mesh
 * through a modifier and through a rebuild of the glyph atlas, and the toggle test counts the
 * notifications sent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/EventSystem.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

// Paints the top vertices one colour and the bottom ones another, as a gradient would.
class TwoTone : public MeshModifier {
 public:
  // Counts the calls, and so the rebuilds, which lets a test see that an unchanged text is not
  // built again.
  int runs = 0;
  void ModifyMesh(std::vector<Vertex>& vertices) override {
    ++runs;
    float lo = 1e9f, hi = -1e9f;
    for (const Vertex& v : vertices) {
      lo = std::min(lo, v.y);
      hi = std::max(hi, v.y);
    }
    // Exact float comparison works here because lo and hi are copies of vertex values. Vertices in
    // between keep their colour, and if all share one y the first branch wins.
    for (Vertex& v : vertices) v.color = v.y == hi ? Color32{255, 0, 0, 255} : v.y == lo ? Color32{0, 0, 255, 255} : v.color;
  }
};
ENGINE_COMPONENT(TwoTone);

// Members are initialised in the order declared, so the engine is up before MakeCanvas creates
// objects in it.
struct GraphicTest : ::testing::Test {
  TestEngine game;
  GameObject* canvas = uitest::MakeCanvas();
};

TEST_F(GraphicTest, SlicedImageKeepsItsBordersAndFilledImageCuts) {
  GameObject* o = uitest::Place(canvas, "Frame", 0, 0, 300, 100);
  auto* image = o->AddComponent<Image>();
  image->SetSprite("Sprite/frame");
  ASSERT_TRUE(image->sprite());
  const float border = image->sprite()->border_left;
  EXPECT_GT(border, 0);
  image->SetType(Image::Type::Sliced);
  // GetMesh returns a reference, so the checks on the sliced mesh are done before the image
  // changes type.
  const Mesh& sliced = image->GetMesh();
  EXPECT_EQ(sliced.QuadCount(), 9u);
  // The top-left corner quad is border-sized whatever the rectangle's size.
  EXPECT_FLOAT_EQ(sliced.vertices[0].x + border, sliced.vertices[1].x);

  image->SetType(Image::Type::Filled);
  image->SetFillAmount(0.25f);
  const Mesh& filled = image->GetMesh();
  ASSERT_EQ(filled.QuadCount(), 1u);
  // A quarter of the 300 wide rectangle is 75, and the texture stops at a quarter too, so the
  // picture is cut off rather than squeezed.
  EXPECT_FLOAT_EQ(filled.vertices[1].x - filled.vertices[0].x, 75);
  EXPECT_FLOAT_EQ(filled.vertices[1].u, 0.25f);
}

TEST_F(GraphicTest, MissingSpriteDrawsNothingAndIsLoggedOnce) {
  LogCapture log;
  auto* a = uitest::Place(canvas, "A", 0, 0, 50, 50)->AddComponent<Image>();
  auto* b = uitest::Place(canvas, "B", 0, 0, 50, 50)->AddComponent<Image>();
  a->SetSprite("Sprite/no_such_picture");
  b->SetSprite("Sprite/no_such_picture");
  EXPECT_TRUE(a->GetMesh().vertices.empty());
  // Two images name the same missing picture, yet a single line is all that may appear.
  EXPECT_EQ(log.Count("Sprite/no_such_picture"), 1u);
  a->SetSprite(std::string_view{});  // no sprite: the plain colour
  EXPECT_EQ(a->GetMesh().QuadCount(), 1u);
}

TEST_F(GraphicTest, MeshModifierRewritesEachRebuildOfATextsGlyphs) {
  GameObject* o = uitest::Place(canvas, "Label", 0, 0, 400, 100);
  auto* text = o->AddComponent<Text>();
  text->SetText("渐变文字");
  auto* tone = o->AddComponent<TwoTone>();
  const Mesh& mesh = text->GetMesh();
  // One quad for each of the four characters.
  EXPECT_EQ(mesh.QuadCount(), 4u);
  EXPECT_EQ(text->quadCharacters().size(), 4u);
  const bool has_top = std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                                   [](const Vertex& v) { return v.color == Color32{255, 0, 0, 255}; });
  EXPECT_TRUE(has_top);
  const int runs = tone->runs;
  text->GetMesh();
  EXPECT_EQ(tone->runs, runs);  // nothing changed: no rebuild
  text->SetText("再变");
  text->GetMesh();
  EXPECT_EQ(tone->runs, runs + 1);
}

TEST_F(GraphicTest, TextRebuildsItsGlyphsAfterTheAtlasIsRebuilt) {
  auto* text = uitest::Place(canvas, "Label", 0, 0, 400, 100)->AddComponent<Text>();
  text->SetText("字");
  const float u_before = text->GetMesh().vertices.at(0).u;
  int notices = 0;
  const int token = Font::OnTextureRebuilt([&] { ++notices; });
  // Clears the mark left by placing the text, so that the later true can come only from the atlas
  // rebuild.
  engine::Engine::Instance().TakeCanvasChanged();
  engine::sdl::Fonts::Instance().Use();  // starts a fresh atlas, as a full one would
  // With other glyphs put into the fresh atlas first, the text's own character lands in a
  // different place. That lets the last check tell new coordinates from stale ones.
  Font::RequestCharactersInTexture("天地玄黄", 40);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(engine::Engine::Instance().TakeCanvasChanged()) << "texts placed before the rebuild are drawn again";
  const Mesh& after = text->GetMesh();
  ASSERT_EQ(after.QuadCount(), 1u);
  const engine::sdl::GlyphInfo& g = engine::sdl::Fonts::Instance().Glyph(U'字', 30, false);
  EXPECT_FLOAT_EQ(after.vertices[0].u, g.u0);
  EXPECT_NE(after.vertices[0].u, u_before);
  // The listener holds a reference to the local counter and must not stay registered after the
  // test returns.
  Font::RemoveListener(token);
}

TEST_F(GraphicTest, ToggleGroupKeepsOneOnAndSetsWithoutNotifying) {
  GameObject* box = uitest::Place(canvas, "Box", 0, 0, 400, 400);
  auto* group = box->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> calls(3, 0);
  for (int i = 0; i < 3; ++i) {
    GameObject* o = uitest::Place(box, "T" + std::to_string(i), 0, i * 100.0f, 100, 80);
    o->AddComponent<Image>();
    auto* t = o->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    // The index is captured by value because the loop variable is gone when the listener runs; the
    // vector of counts outlives the loop.
    t->onValueChanged.AddListener([&calls, i](bool) { ++calls[i]; });
    toggles.push_back(t);
  }
  game.Step();
  // The group still turns the first toggle off, but neither change reaches a listener, so the
  // counts stay at zero.
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(calls, (std::vector<int>{0, 0, 0}));
  EventSystem::Click(toggles[1]->gameObject());
  game.Step();
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
  // The click turned the second toggle on and the third off, one call each. The first was off
  // already and hears nothing.
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 1}));
  EventSystem::Click(toggles[1]->gameObject());  // the last one on stays on
  game.Step();
  EXPECT_TRUE(toggles[1]->isOn());
}

}  // namespace
