#include <gtest/gtest.h>

#include <set>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "life/LifeFixture.h"
#include "life/LifeSoak.h"

namespace tess::data::testing {
namespace {

class LifeSoakTest : public LifeTest {
 protected:
  LifeSoakTest() : LifeTest(TESS_ASSET_DIR, 1) {}
};

// A few lives of the default story, one per birth: no error, no broken invariant, every reload
// gives back what was saved, and a seed replays the same life without the reloads.
TEST_F(LifeSoakTest, LivesOfTheDefaultStoryHoldTogether) {
  const auto& cm = ConfManager::Instance();
  soak::LifeSoak soak(cm.GetConstInt("DefaultSaveIndex"));
  soak::SoakReport report;
  std::vector<std::pair<int, uint64_t>> lives;
  uint64_t seed = 7;
  for (const auto& [born, row] : cm.StoryBorns.at(1))
    lives.emplace_back(born, soak.Play(seed++, born, true, report));
  for (const auto& f : report.faults) ADD_FAILURE() << f;
  EXPECT_EQ(report.lives, static_cast<int>(lives.size()));
  EXPECT_GT(report.reloads, 0);
  soak::SoakReport again;
  EXPECT_EQ(soak.Play(7, lives[0].first, false, again), lives[0].second);
  EXPECT_EQ(soak.Play(8, lives[1].first, false, again), lives[1].second);
  EXPECT_TRUE(again.faults.empty());
}

// With the history applied as the player reads it, the world takes more than one course: in
// some lives the old dynasty gives way to a new one, in others its court is restored.
TEST_F(LifeSoakTest, LivesWithTheirHistoryHoldTogetherAndBranch) {
  const auto& cm = ConfManager::Instance();
  soak::LifeSoak soak(cm.GetConstInt("DefaultSaveIndex"));
  soak.SetHistory(true);
  soak::SoakReport report;
  constexpr int kLives = 8;
  std::set<int> hists;  // the historical events the lives' worlds went through
  for (uint64_t seed = 1; seed <= kLives; ++seed) {
    soak.Play(seed, cm.GetConstInt("DefaultStartBorn"), true, report);
    const auto& seen = soak::LifeSoak::Vesk().World().hists;
    hists.insert(seen.begin(), seen.end());
  }
  for (const auto& f : report.faults) ADD_FAILURE() << f;
  EXPECT_EQ(report.lives, kLives);
  EXPECT_GT(report.fallen[LanguageTool::Get(cm.ForceItems.at(1)->name)], 0);
  EXPECT_TRUE(hists.contains(11)) << "no life saw the new dynasty";
  EXPECT_TRUE(hists.contains(19)) << "no life saw the old court restored";
}

}  // namespace
}  // namespace tess::data::testing
