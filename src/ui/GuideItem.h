#pragma once
// One tutorial as a layout gives it: its key and its steps, each step the objects to lift above
// the dimmer and one hint image per object.
//
//   "Items": [{ "Key": "hub", "objs": [{ "Objs": ["../Next"], "images": ["Hint1"] }] }]

#include <string>
#include <vector>

#include "engine/FieldList.h"
#include "engine/Ref.h"

namespace tess {

struct objList {
  std::vector<engine::Ref<engine::GameObject>> Objs;
  std::vector<engine::Ref<engine::GameObject>> images;
};

struct GuideItem {
  std::string Key;
  std::vector<objList> objs;
};

}  // namespace tess

namespace engine {

template <>
struct FieldCodec<tess::objList> {
  static bool Read(const LayoutValue& v, tess::objList& out, BindContext& ctx) {
    using List = FieldCodec<std::vector<Ref<GameObject>>>;
    if (!v.IsObject()) return false;
    if (!v["Objs"].IsNull() && !List::Read(v["Objs"], out.Objs, ctx)) return false;
    return v["images"].IsNull() || List::Read(v["images"], out.images, ctx);
  }
  static void Copy(const tess::objList& src, tess::objList& dst, const CloneMap& map) {
    CopyField(src.Objs, dst.Objs, map);
    CopyField(src.images, dst.images, map);
  }
};

template <>
struct FieldCodec<tess::GuideItem> {
  static bool Read(const LayoutValue& v, tess::GuideItem& out, BindContext& ctx) {
    if (!v.IsObject()) return false;
    if (v["Key"].IsString()) out.Key = v["Key"].AsString();
    return v["objs"].IsNull() || FieldCodec<std::vector<tess::objList>>::Read(v["objs"], out.objs, ctx);
  }
  static void Copy(const tess::GuideItem& src, tess::GuideItem& dst, const CloneMap& map) {
    dst.Key = src.Key;
    CopyField(src.objs, dst.objs, map);
  }
};

}  // namespace engine
