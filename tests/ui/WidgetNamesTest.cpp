/*
 * Looks up widget types by name in the component registry and then asks each type for its listed
 * fields by name. Since both are plain strings, a renamed or unregistered member would still
 * compile, and this table is what catches it.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"

namespace {

TEST(WidgetNamesTest, LayoutsCanNameEveryWidgetAndItsFields) {
  // Spellings must match the registered ones exactly, odd ones included. An empty list checks the
  // type alone.
  const std::pair<const char*, std::vector<const char*>> types[] = {
      {"SoundControl", {"EffctAssets", "MusicAssets"}},
      {"LudraControl", {"FrameRate"}},
      {"FontControl", {"MainFont", "FontInit"}},
      {"AdaptControl", {"Panel"}},
      {"UIScaling", {"tfms", "gdHeight"}},
      {"CountDownManage", {"saveKey"}},
      {"DownTimer", {}},
      {"ObjectTimer", {"ShowTime"}},
      {"VersionControl", {"TitleText", "NowText", "NewText", "UpdateText"}},
      {"DebugControl", {"PrintText", "PrintPanel"}},
      {"ProjControl", {"ProjIcon"}},
      {"SdkControl", {"ChnlAsset"}},
      {"GuideControl", {"BgImg", "AnimaImg", "Items", "save_key"}},
      {"ScaleAnimate", {"OpenState", "MinimumSize", "MaximumSize", "AnimateSpeed"}},
      {"PlenxGradient", {"topColor", "bottomColor"}},
      {"FrameAnima", {"LoopFlag", "FrameTime", "ShowImage", "ShowSprites", "randomTime", "randomShow"}},
      {"UIMultiClick", {"ClickCount", "OnMultiClick"}},
      {"ImageColor", {}},
      {"TextColor", {}},
      {"ObjTwinkle", {"AnimaKey"}},
      {"ImageControl", {"ShowImage", "ShowSprites"}},
      {"FallenAnimaControy", {}},
  };
  for (const auto& [name, fields] : types) {
    const auto* type = engine::ComponentRegistry::Instance().Find(name);
    // Fatal, because the type is dereferenced next; a missing field is not, so the remaining
    // fields are still reported.
    ASSERT_NE(type, nullptr) << name;
    for (const char* field : fields) EXPECT_NE(type->FindField(field), nullptr) << name << "." << field;
  }
}

}  // namespace
