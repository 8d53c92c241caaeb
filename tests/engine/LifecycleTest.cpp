/*
 * Pins down when and in what order the engine calls component hooks, by comparing one shared
 * journal with an exact expected sequence. Tests load fixture scenes or build objects by hand,
 * advance time with Step, and then take the journal. Taking it also empties it, so an expectation
 * covers just the hooks since the previous take. Hooks that run inside a call, such as SetActive
 * or Destroy, are in the journal as soon as the call returns; Start and the frame hooks need a
 * Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Sends the player to another scene from its Awake, as a controller does when started in the
// wrong scene.
class SceneBouncer : public engine::Component {
 public:
  std::string Target;
  static void Fields(engine::FieldList<SceneBouncer>& f) { f.Add("Target", &SceneBouncer::Target); }

 protected:
  void Awake() override {
    // Written before the load is asked for, so "bounce" precedes every entry the load causes.
    Recorder::Journal().push_back("bounce");
    SceneManager::LoadScene(Target);
  }
};

ENGINE_COMPONENT(SceneBouncer);

class LifecycleTest : public testing::Test {
 protected:
  // The journal is a static that outlives a single test, so entries left by an earlier test in the
  // same process are dropped here.
  LifecycleTest() : game(TestEngine::Fixtures() / "engine") { Recorder::Journal().clear(); }
  std::vector<std::string> TakeJournal() { return std::exchange(Recorder::Journal(), {}); }
  TestEngine game;
};

TEST_F(LifecycleTest, SceneLoadRunsAwakeAndEnableInTreeOrderThenStartNextFrame) {
  ASSERT_TRUE(game.LoadScene("alpha"));
  // The hidden panel and its child get nothing until they are shown.
  EXPECT_THAT(TakeJournal(), ElementsAre("L.Awake", "L.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                         "A1.OnEnable", "B.Awake", "B.OnEnable"));
  game.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("L.Start", "A.Start", "A1.Start", "B.Start"));
  // A second frame shows that Start is not repeated. The empty journal also means that the
  // components in this scene record no frame hooks.
  game.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre());
}

TEST_F(LifecycleTest, HiddenPanelIsCreatedInsideItsFirstActivation) {
  ASSERT_TRUE(game.LoadScene("alpha"));
  game.Step();
  // Drops the load and Start entries of alpha, so the lists below begin with the panel.
  TakeJournal();
  GameObject* panel = game.Find("A/Panel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  // A marker for the point where SetActive has returned: all four hooks stand before it, so
  // activation does not wait for the next frame.
  Recorder::Journal().push_back("caller");
  EXPECT_THAT(TakeJournal(), ElementsAre("P.Awake", "P.OnEnable", "P1.Awake", "P1.OnEnable", "caller"));
  // Hiding and showing again before any frame has passed must neither repeat Awake nor lose the
  // pending Start, which the Step below then runs once.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("P.OnDisable", "P1.OnDisable", "P.OnEnable", "P1.OnEnable"));
  game.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("P.Start", "P1.Start"));
}

TEST_F(LifecycleTest, StartComesAfterEveryAwakeAndBeforeTheFirstUpdate) {
  auto* root = GameObject::Create("Root");
  root->SetActive(false);
  for (const char* tag : {"X", "Y"}) root->AddComponent<Recorder>()->Tag = tag;
  // Tags are set after AddComponent, so the object is activated only now.
  root->SetActive(true);
  // The first frame gives both Starts, then both Updates, then both LateUpdates; the second gives
  // just the last two pairs. With the four activation entries that makes 4 + 6 + 4 = 14.
  game.Step();
  game.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("X.Awake", "X.OnEnable", "Y.Awake", "Y.OnEnable", "X.Start", "Y.Start",
                                         "X.Update", "Y.Update", "X.LateUpdate", "Y.LateUpdate", "X.Update",
                                         "Y.Update", "X.LateUpdate", "Y.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
  auto* root = GameObject::Create("Root");
  root->SetActive(false);
  auto* r = root->AddComponent<QuietRecorder>();
  r->Tag = "R";
  // Disabled while the object is still inactive, so the activation below yields Awake without
  // OnEnable, and the frame after it yields no Start.
  r->SetEnabled(false);
  root->SetActive(true);
  game.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("R.Awake"));
  // OnEnable comes from this call and Start from the Step after it. Disabling again adds OnDisable
  // but no OnDestroy, as the component still exists.
  r->SetEnabled(true);
  game.Step();
  r->SetEnabled(false);
  EXPECT_THAT(TakeJournal(), ElementsAre("R.OnEnable", "R.Start", "R.OnDisable"));
}

TEST_F(LifecycleTest, KeptObjectSurvivesASceneLoadAndOldHandlesSayGone) {
  ASSERT_TRUE(game.LoadScene("alpha"));
  game.Step();
  GameObject* loader = GameObject::Find("Loader");
  ASSERT_NE(loader, nullptr);
  // A scene's roots may refer to one another; the kept one's reference goes with the old scene.
  const auto& target = loader->GetComponent<Recorder>()->Target;
  // target is a reference to the field inside the kept component, not a copy, so the check after
  // the load sees what the component itself would see.
  EXPECT_EQ(target.Get(), game.Find("A/Panel/Inner"));
  SceneManager::DontDestroyOnLoad(loader);
  // The handles are taken while their objects are alive; the load below then separates the kept
  // one from the two that die.
  const Ref<GameObject> keptHandle(loader);
  const Ref<GameObject> oldHandle(game.Find("A/A1"));
  const Ref<Recorder> oldComponent(game.Find("B")->GetComponent<Recorder>());
  TakeJournal();

  ASSERT_TRUE(game.LoadScene("beta"));
  // Each old root is finished before the next: its whole tree is disabled, then destroyed. P and
  // P1 are absent because their panel was never shown and so they never had an Awake. L is absent
  // because it was kept.
  EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "A1.OnDisable", "A.OnDestroy", "A1.OnDestroy",
                                         "B.OnDisable", "B.OnDestroy", "C.Awake", "C.OnEnable"));
  EXPECT_EQ(game.ActiveScene(), "beta");
  EXPECT_TRUE(keptHandle);
  EXPECT_FALSE(target);
  EXPECT_FALSE(oldHandle);
  EXPECT_TRUE(oldHandle.IsGone());
  EXPECT_FALSE(oldComponent);
  EXPECT_EQ(GameObject::Find("Loader"), loader);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  // The kept loader had its Start in the first scene and must not get another, so C is alone here.
  game.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("C.Start"));
}

TEST_F(LifecycleTest, AsyncLoadHappensAtTheNextFrame) {
  ASSERT_TRUE(game.LoadScene("alpha"));
  const auto load = SceneManager::LoadSceneAsync("beta");
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(game.ActiveScene(), "alpha");
  // Taken after the request, so whatever the journal holds later comes from the Step.
  TakeJournal();
  game.Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(game.ActiveScene(), "beta");
  // The new scene's Start comes in that same frame, after its Awake.
  const auto journal = TakeJournal();
  EXPECT_EQ(journal.back(), "C.Start");
}

TEST_F(LifecycleTest, LoadFromAnAwakeFollowsOnceTheSceneIsBuilt) {
  ASSERT_TRUE(game.LoadScene("bounce"));
  // The request does not cut the build short: After still gets Awake and OnEnable, then is torn
  // down without a Start, as no frame has run. The entries of C show that the second load is
  // complete before LoadScene returns.
  EXPECT_THAT(TakeJournal(), ElementsAre("bounce", "After.Awake", "After.OnEnable", "After.OnDisable",
                                         "After.OnDestroy", "C.Awake", "C.OnEnable"));
  EXPECT_EQ(game.ActiveScene(), "beta");
  EXPECT_EQ(GameObject::Find("Controller", true), nullptr);
}

TEST_F(LifecycleTest, ShutdownDestroysEverythingIncludingKeptObjects) {
  ASSERT_TRUE(game.LoadScene("beta"));
  auto* kept = GameObject::Create("Kept");
  // The object is already active, so Awake ran inside AddComponent with an empty Tag; the take
  // below discards those entries.
  kept->AddComponent<QuietRecorder>()->Tag = "K";
  SceneManager::DontDestroyOnLoad(kept);
  TakeJournal();
  engine::Engine::ResetInstance();
  // The current scene is torn down before the kept objects.
  EXPECT_THAT(TakeJournal(), ElementsAre("C.OnDisable", "C.OnDestroy", "K.OnDisable", "K.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyRunsHooksAtOnceAndHandlesReportIt) {
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child", parent);
  child->AddComponent<QuietRecorder>()->Tag = "C";
  const Ref<GameObject> handle(child);
  TakeJournal();
  GameObject::Destroy(parent);
  EXPECT_THAT(TakeJournal(), ElementsAre("C.OnDisable", "C.OnDestroy"));
  EXPECT_FALSE(handle);
  // Using a dead handle throws instead of reaching the destroyed object.
  EXPECT_THROW(handle->name(), std::logic_error);
  EXPECT_EQ(GameObject::Find("Parent", true), nullptr);
  game.Step();  // frees the memory; the handle still says gone
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ComponentAddedToAnActiveObjectAwakesAtOnce) {
  auto* object = GameObject::Create("Object");
  auto* r = object->AddComponent<QuietRecorder>();
  // The hooks ran inside AddComponent, before a Tag could be set, which is why nothing stands
  // before the dot.
  EXPECT_THAT(TakeJournal(), ElementsAre(".Awake", ".OnEnable"));
  engine::Component::Destroy(r);
  EXPECT_THAT(TakeJournal(), ElementsAre(".OnDisable", ".OnDestroy"));
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  auto* root = GameObject::Create("Root");
  root->SetActive(false);
  auto* bad = root->AddComponent<Recorder>();
  bad->Tag = "Bad";
  bad->ThrowIn = "Update";
  root->AddComponent<QuietRecorder>()->Tag = "Good";
  root->SetActive(true);
  LogCapture log;
  game.Step();
  game.Step();
  // One message per frame: throwing once does not stop the component from being updated again.
  EXPECT_EQ(log.Count("Update of Recorder on Root: thrown in Update"), 2u);
  const auto journal = TakeJournal();
  // The same component still gets LateUpdate in both frames, so the exception ends just the hook
  // that threw.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bad.LateUpdate"), 2);
}

}  // namespace
