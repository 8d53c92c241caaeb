/*
 * Saves, loads and deletes one text, enciphered on the way out and deciphered on the way in. The
 * settings store comes first: the file is written as a second copy and read when the store lacks
 * the key. Both copies hold the same cipher text, so Load deciphers either one the same way.
 */
#include "ui/DataHandler.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Prefs.h"
#include "flow/ResultUpload.h"
#include "foundation/SecretTool.h"
#include "foundation/StorageTool.h"

namespace tess {

namespace {
std::string CipherKey() { return ResultUpload::Key(); }
}  // namespace

DataHandler::DataHandler(std::string data_key, bool file_flag)
    : _data_key(std::move(data_key)), _data_path(StorageTool::DefaultPath()), _file_flag(file_flag) {}

// Later calls use the new key and flag; whatever was saved under the old key stays where it is.
void DataHandler::SetInfo(std::string data_key, bool file_flag) {
  _data_key = std::move(data_key);
  _file_flag = file_flag;
}

bool DataHandler::Check() const {
  std::error_code error;
  // The error_code overload makes a failed file query count as "not there" instead of throwing.
  return engine::Prefs::Instance().HasKey(_data_key) || (_file_flag && std::filesystem::exists(DataPath(), error));
}

std::optional<std::string> DataHandler::Load() const {
  auto& prefs = engine::Prefs::Instance();
  std::optional<std::string> cipher;
  std::error_code error;
  if (prefs.HasKey(_data_key)) {
    cipher = prefs.GetString(_data_key);
  } else if (_file_flag && std::filesystem::exists(DataPath(), error)) {
    std::ifstream in(DataPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    cipher = text.str();
  }
  // An optional keeps "nothing kept" apart from a kept but empty text, which still goes to the
  // decipher step.
  if (!cipher) return std::nullopt;
  return SecretTool::RijndaelDecrypt(*cipher, CipherKey());
}

void DataHandler::Save(const std::string& data) const {
  const std::string cipher = SecretTool::RijndaelEncrypt(data, CipherKey());
  auto& prefs = engine::Prefs::Instance();
  prefs.SetString(_data_key, cipher);
  prefs.Save();
  if (_file_flag) {
    std::ofstream(DataPath(), std::ios::binary | std::ios::trunc) << cipher;
  }
}

void DataHandler::Delete() const {
  auto& prefs = engine::Prefs::Instance();
  prefs.DeleteKey(_data_key);
  prefs.Save();
  std::error_code error;
  if (_file_flag) std::filesystem::remove(DataPath(), error);
}

}  // namespace tess
