/*
 * Awake sets the target path that both Start and IconPath rely on; Start then writes the icon
 * there if no file exists yet.
 */
#include "ui/ProjControl.h"

#include <filesystem>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/StorageTool.h"
#include "platform/ImageFile.h"

namespace tess {

ENGINE_COMPONENT(ProjControl);

ProjControl* ProjControl::_instance = nullptr;

void ProjControl::Fields(engine::FieldList<ProjControl>& f) { f.Add("ProjIcon", &ProjControl::ProjIcon); }

void ProjControl::Awake() {
  _instance = this;
  _icon_path = StorageTool::DefaultPath() + "icon.png";
}

void ProjControl::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

std::string ProjControl::IconPath() const {
  std::error_code error;
  // The error_code form of exists does not throw; a failed check counts as no file and gives an
  // empty string.
  return std::filesystem::exists(_icon_path, error) ? _icon_path : std::string();
}

void ProjControl::Start() {
  std::error_code error;
  // A file already there is kept, so a changed ProjIcon does not replace it.
  if (std::filesystem::exists(_icon_path, error)) return;
  const auto file = engine::Resources::FindFile(ProjIcon, {".png"});
  // A resource that is not found and an image that fails to load both end as an empty optional,
  // handled by one check.
  const auto image = file ? platform::ImageFile::Load(file->string()) : std::nullopt;
  if (!image) {
    engine::Log::Warning("app icon " + ProjIcon + " cannot be read; no icon exported");
    return;
  }
  StorageTool::SavePngCopy(_icon_path, &*image);
}

}  // namespace tess
