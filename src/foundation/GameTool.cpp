#include "foundation/GameTool.h"

#include "app/Version.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/CommonTool.h"
#include "foundation/DeviceTool.h"
#include "foundation/SecretTool.h"
#include "foundation/StorageTool.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tess {

namespace {

std::filesystem::path FileOf(const std::string& name) {
  return StorageTool::DefaultPath() + name + ".txt";
}

std::string UserForm(int user) {
  return DeviceTool::UniqueCode() + "_" + app::AppIdentifier() + "_" + std::to_string(user);
}

float AxisSize(const engine::GameObject& rect, int axis) {
  const auto& t = rect.transform();
  const float own = axis == 0 ? t.sizeDelta().x : t.sizeDelta().y;
  if (own > 0) return own;
  if (!rect.parent()) return 0;
  // The upper-right offset points outward (negative for an inset), so it is added: subtracting
  // it would make an inset rectangle wider than its parent.
  const float lower = axis == 0 ? t.offsetMin().x : t.offsetMin().y;
  const float upper = axis == 0 ? t.offsetMax().x : t.offsetMax().y;
  return AxisSize(*rect.parent(), axis) - lower + upper;
}

}  // namespace

std::optional<std::string> GameTool::LoadFile(const std::string& name, const std::string& key) {
  const auto path = FileOf(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return SecretTool::RijndaelDecrypt(text, key);
}

bool GameTool::SaveFile(const std::string& name, const std::string& key, const std::string& data) {
  const auto path = FileOf(name);
  auto temp = path;
  temp += ".tmp";
  try {
    const std::string cipher = SecretTool::RijndaelEncrypt(data, key);
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << cipher;
      out.close();
      if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    // Replace in one step so a crash leaves either the old file or the new one.
    std::filesystem::rename(temp, path);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("GameTool.SaveFile: ") + e.what());
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  }
}

int GameTool::Random(int min, int max) { return CommonTool::Random(min, max); }

float GameTool::Random(float min, float max) { return CommonTool::Random(min, max); }

float GameTool::GetXsize(const engine::GameObject& rect) { return AxisSize(rect, 0); }

float GameTool::GetYsize(const engine::GameObject& rect) { return AxisSize(rect, 1); }

std::string GameTool::UserCode() {
  const auto& prefs = engine::Prefs::Instance();
  if (prefs.HasKey(kUserKey)) return UserForm(prefs.GetInt(kUserKey));
  if (prefs.HasKey(kOldUserKey)) return UserForm(prefs.GetInt(kOldUserKey));
  return NewUser();
}

std::string GameTool::NewUser() {
  const int user = Random(10000, 99999);
  auto& prefs = engine::Prefs::Instance();
  prefs.SetInt(kUserKey, user);
  prefs.Save();
  return UserForm(user);
}

}  // namespace tess
