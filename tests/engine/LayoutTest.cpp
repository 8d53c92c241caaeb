/*
 * Builds object trees from the JSON layouts in the engine fixture folder and checks the result
 * against a probe component that has one field of each supported kind. Instantiate makes the tree,
 * binds fields by registered name, and resolves references as paths within it. Other tests cover
 * bad input, layouts included in layouts, cloning and the component registry. Expected values
 * mirror the fixture files, so the two have to change together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

// Carries references, a list of references, a colour, a vector, plain values and a list of
// numbers, so one layout node exercises the binding of each kind.
class LayoutProbe : public engine::Component {
 public:
  Ref<Recorder> Label;
  Ref<GameObject> Icon;
  Ref<GameObject> Self;
  std::vector<Ref<GameObject>> Targets;
  Color Tint;
  Vec2 Offset;
  float Height = 0;
  int Count = 0;
  bool On = false;
  std::string Name;
  std::vector<int> Ids;
  // Not in the field list below, so layouts and clones don't set it; Awake does.
  bool labelBoundAtAwake = false;

  // Links the names used in layout files to members. A layout that uses a name not listed here
  // gets a "has no field" line and the value is dropped.
  static void Fields(engine::FieldList<LayoutProbe>& f) {
    f.Add("Label", &LayoutProbe::Label)
        .Add("Icon", &LayoutProbe::Icon)
        .Add("Self", &LayoutProbe::Self)
        .Add("Targets", &LayoutProbe::Targets)
        .Add("Tint", &LayoutProbe::Tint)
        .Add("Offset", &LayoutProbe::Offset)
        .Add("Height", &LayoutProbe::Height)
        .Add("Count", &LayoutProbe::Count)
        .Add("On", &LayoutProbe::On)
        .Add("Name", &LayoutProbe::Name)
        .Add("Ids", &LayoutProbe::Ids);
  }

 protected:
  // Records whether the reference was already set at this moment, which the test can't find out
  // afterwards.
  void Awake() override { labelBoundAtAwake = static_cast<bool>(Label); }
};

// Registers the type by name, which lets layout files and AddComponent create it from text.
ENGINE_COMPONENT(LayoutProbe);

class LayoutTest : public testing::Test {
 protected:
  // Gives the engine the fixture folder, where the Prefab layouts named in these tests live.
  LayoutTest() : game(TestEngine::Fixtures() / "engine") {}
  TestEngine game;
};

TEST_F(LayoutTest, BuildsTreeRectAndEveryFieldKind) {
  GameObject* row = GameObject::Instantiate("Prefab/Row");
  ASSERT_NE(row, nullptr);
  auto* probe = row->GetComponent<LayoutProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->labelBoundAtAwake) << "fields are bound before Awake";
  EXPECT_EQ(probe->Label.Get(), row->FindChild("Title/Text")->GetComponent<Recorder>());
  EXPECT_EQ(probe->Icon.Get(), row->FindChild("Icon"));
  // A reference may point at the node that holds it.
  EXPECT_EQ(probe->Self.Get(), row);
  ASSERT_EQ(probe->Targets.size(), 2u);
  EXPECT_EQ(probe->Targets[1].Get(), row->FindChild("Title"));
  // Colour channels are bytes in the file and fractions here: 128 becomes 128/255, and the last
  // channel, alpha, is 64/255.
  EXPECT_EQ(probe->Tint, (Color{1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}));
  EXPECT_EQ(probe->Offset, (Vec2{3, -4}));
  EXPECT_FLOAT_EQ(probe->Height, 80.5f);
  EXPECT_EQ(probe->Count, 7);
  EXPECT_TRUE(probe->On);
  EXPECT_EQ(probe->Name, "row");
  EXPECT_THAT(probe->Ids, testing::ElementsAre(1, 2, 3));

  auto* text = row->FindChild("Title/Text")->GetComponent<Recorder>();
  // References between siblings work in both directions, so they can't depend on the order in
  // which the nodes are built.
  EXPECT_EQ(text->Peer.Get(), row->FindChild("Icon")->GetComponent<Recorder>());
  EXPECT_EQ(row->FindChild("Icon")->GetComponent<Recorder>()->Target.Get(), row->FindChild("Title/Text"));
  // The node is inactive, yet FindChild reached it and the text below it above.
  EXPECT_FALSE(row->FindChild("Title")->activeSelf());
  EXPECT_EQ(row->transform().anchorMin(), (Vec2{0, 1}));
  EXPECT_EQ(row->transform().sizeDelta(), (Vec2{0, 80}));
  EXPECT_EQ(row->transform().pivot(), (Vec2{0.5f, 1}));
}

TEST_F(LayoutTest, BadInputIsLoggedOnceEachAndTheRestIsBuilt) {
  LogCapture log;
  GameObject* broken = GameObject::Instantiate("Prefab/Broken");
  ASSERT_NE(broken, nullptr);
  // Each message names the layout and the path of the node, so a fault can be found in a large
  // file.
  const std::string where = "layout Prefab/Broken, node Broken: ";
  EXPECT_EQ(log.Count(where + "unknown component type \"NoSuchWidget\""), 1u);
  EXPECT_EQ(log.Count(where + "LayoutProbe.Label: path \"Missing/Path\" resolves to nothing"), 1u);
  EXPECT_EQ(log.Count(where + "LayoutProbe.Count: malformed value \"seven\""), 1u);
  EXPECT_EQ(log.Count(where + "LayoutProbe.Tint: colour \"#12\""), 1u);
  EXPECT_EQ(log.Count(where + "LayoutProbe has no field \"Bogus\""), 1u);
  EXPECT_EQ(log.Count("layout Prefab/Broken, node Broken/BadRect: rect: bad anchors"), 1u);
  EXPECT_EQ(log.Count("layout Prefab/Broken, node Broken/GameObject: \"name\" is not text: 12"), 1u);
  // The total matters as much as the single counts: it shows that one fault doesn't set off
  // further messages.
  EXPECT_EQ(log.lines().size(), 7u);
  auto* probe = broken->GetComponent<LayoutProbe>();
  ASSERT_NE(probe, nullptr);
  // A good field on the same component is still bound, and so is the sibling node checked below.
  EXPECT_FLOAT_EQ(probe->Height, 2);
  EXPECT_NE(broken->FindChild("Fine")->GetComponent<Recorder>(), nullptr);
}

TEST_F(LayoutTest, MissingOrInvalidLayoutGivesNothingAndOneLine) {
  LogCapture log;
  EXPECT_EQ(GameObject::Instantiate("Prefab/Absent"), nullptr);
  // A file that exists but can't be parsed also gives null, with a message different from that of
  // an absent file.
  EXPECT_EQ(GameObject::Instantiate("Prefab/NotJson"), nullptr);
  EXPECT_EQ(log.Count("layout missing: Prefab/Absent"), 1u);
  EXPECT_EQ(log.Count("layout Prefab/NotJson is not valid JSON"), 1u);
}

TEST_F(LayoutTest, NodeTakesItsTreeFromAnotherLayout) {
  LogCapture log;
  GameObject* holder = GameObject::Instantiate("Prefab/Holder");
  ASSERT_NE(holder, nullptr);
  GameObject* inner = holder->FindChild("Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_FALSE(inner->activeSelf()) << "the including node's keys apply on top";
  // Here the including node's size replaces the one in the included file, which is 0 by 80, while
  // the anchors it doesn't mention are kept.
  EXPECT_EQ(inner->transform().sizeDelta(), (Vec2{40, 50}));
  EXPECT_EQ(inner->transform().anchorMin(), (Vec2{0, 1})) << "the rest of the included rect stays";
  inner->SetActive(true);
  auto* rowProbe = inner->GetComponent<LayoutProbe>();
  ASSERT_NE(rowProbe, nullptr);
  // References inside the included tree resolve against its own root and not against the outer
  // layout.
  EXPECT_EQ(rowProbe->Self.Get(), inner);
  EXPECT_EQ(rowProbe->Targets[1].Get(), inner->FindChild("Title")) << "\"/\" starts at the included node";
  auto* outer = holder->GetComponent<LayoutProbe>();
  EXPECT_EQ(outer->Icon.Get(), inner->FindChild("Icon")) << "the outer file sees into the included tree";
  EXPECT_EQ(outer->Label.Get(), inner->FindChild("Title/Text")->GetComponent<Recorder>());
  // Without this check a layout that names itself would be expanded without end.
  EXPECT_EQ(log.Count("layout Prefab/Holder, node Holder/Loop: layout \"Prefab/Holder\" includes itself"), 1u);
  EXPECT_EQ(log.Count("layout Prefab/Holder, node Holder/Gone: no layout \"Prefab/Absent\""), 1u);
  EXPECT_NE(holder->FindChild("Loop"), nullptr) << "a failed include still leaves its node";
}

TEST_F(LayoutTest, CloneCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  GameObject* list = GameObject::Create("List");
  GameObject* outside = GameObject::Create("Outside");
  GameObject* row = GameObject::Instantiate("Prefab/Row", list);
  // Adds a third target outside the row, to set it apart from references that point into the
  // copied tree.
  row->GetComponent<LayoutProbe>()->Targets.push_back(Ref<GameObject>(outside));

  GameObject* copy = GameObject::Instantiate(*row, list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), list);
  // The row is child 0 of the list, so the copy is appended after it as child 1.
  EXPECT_EQ(copy->GetSiblingIndex(), 1u);
  auto* probe = copy->GetComponent<LayoutProbe>();
  // Inner references lead to the copy's own children. If they still led to the original, changing
  // one row of a list would alter another.
  EXPECT_EQ(probe->Label.Get(), copy->FindChild("Title/Text")->GetComponent<Recorder>());
  EXPECT_EQ(probe->Icon.Get(), copy->FindChild("Icon"));
  EXPECT_EQ(probe->Self.Get(), copy);
  ASSERT_EQ(probe->Targets.size(), 3u);
  // The outside target isn't part of the copied tree, so the reference is kept as it was.
  EXPECT_EQ(probe->Targets[2].Get(), outside);
  EXPECT_EQ(probe->Count, 7);
  EXPECT_EQ(copy->FindChild("Title")->activeSelf(), false);
  EXPECT_EQ(copy->transform().sizeDelta(), row->transform().sizeDelta());
}

TEST_F(LayoutTest, ComponentsInChildrenWithAndWithoutInactive) {
  GameObject* row = GameObject::Instantiate("Prefab/Row");
  // The row has two recorders, but the one at Title/Text is below an inactive node, so it is
  // counted only when inactive objects are asked for.
  EXPECT_EQ(row->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(row->GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_EQ(row->FindChild("Title/Text")->GetComponentInParent<LayoutProbe>(), row->GetComponent<LayoutProbe>());
}

TEST_F(LayoutTest, RegistryKnowsTypesByName) {
  const auto* type = engine::ComponentRegistry::Instance().Find("LayoutProbe");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->FindField("Tint"), nullptr);
  GameObject* object = GameObject::Create("Object");
  // Creating by text gives the real type, which the cast confirms; an unknown name gives null and
  // one log line.
  EXPECT_NE(dynamic_cast<LayoutProbe*>(object->AddComponent("LayoutProbe")), nullptr);
  EXPECT_EQ(object->GetComponent<LayoutProbe>()->typeName(), "LayoutProbe");
  LogCapture log;
  EXPECT_EQ(object->AddComponent("Nope"), nullptr);
  EXPECT_EQ(log.Count("unknown component type \"Nope\""), 1u);
}

TEST_F(LayoutTest, InheritedFieldsComeFromTheBase) {
  const auto* type = engine::ComponentRegistry::Instance().Find("QuietRecorder");
  ASSERT_NE(type, nullptr);
  // Looks for Tag through the derived type: the lookup has to go on into the base type's fields.
  EXPECT_NE(type->FindField("Tag"), nullptr);
}

}  // namespace
