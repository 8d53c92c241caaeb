#include "foundation/JsonText.h"
#include "foundation/Record.h"

#include <gtest/gtest.h>

#include <string>

namespace tess {
namespace {

// Members added without a lookup behave as set ones: in order, found by name, replaced in place,
// for objects small and large, whether or not a lookup indexed them before.
TEST(RecordObject, AddedMembersAreFoundAndKeepTheirPlace) {
  for (const int count : {3, 12, 13, 40, 200}) {
    for (const bool looked_up_between : {false, true}) {
      Record object = Record::NewObject(static_cast<std::size_t>(count));
      Record expected = Record::NewObject();
      for (int i = 0; i < count; ++i) {
        object.AddNew("m" + std::to_string(i), i);
        expected.Set("m" + std::to_string(i), i);
        if (looked_up_between) {
          EXPECT_EQ(object["m0"].AsInt(), 0);
        }
      }
      const std::string what = std::to_string(count) + (looked_up_between ? " looked up" : "");
      EXPECT_EQ(JsonText::Write(object), JsonText::Write(expected)) << what;
      for (int i = 0; i < count; ++i) EXPECT_EQ(object["m" + std::to_string(i)].AsInt(), i) << what;
      EXPECT_FALSE(object.Has("m" + std::to_string(count))) << what;

      object.Set("m1", "again");
      object.AddNew("last", true);
      ASSERT_TRUE(object.Erase("m0"));
      EXPECT_EQ(object.Size(), static_cast<std::size_t>(count)) << what;
      EXPECT_EQ(object.Object()->Members()[0].first, "m1") << what;
      EXPECT_EQ(object["m1"].AsText(), "again") << what;
      EXPECT_TRUE(object["last"].AsBool()) << what;
      EXPECT_EQ(object.Object()->Members().back().first, "last") << what;
    }
  }
}

}  // namespace
}  // namespace tess
