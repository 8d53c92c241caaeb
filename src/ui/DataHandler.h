#pragma once
// One enciphered text kept in the settings store under its key, and optionally also in the file
// "<key>.txt" of the writable folder. The cipher key is the result upload's (ResultUpload::Key), the same key as
// the result upload's score field.

#include <optional>
#include <string>

namespace tess {

class DataHandler {
 public:
  DataHandler(std::string data_key, bool file_flag);
  void SetInfo(std::string data_key, bool file_flag);
  std::string DataPath() const { return _data_path + _data_key + ".txt"; }

  bool Check() const;
  // The deciphered text, nothing when none is kept. Text that is not valid cipher text throws
  // SecretTool::Error.
  std::optional<std::string> Load() const;
  void Save(const std::string& data) const;
  void Delete() const;

 private:
  std::string _data_key;
  std::string _data_path;
  bool _file_flag = false;
};

}  // namespace tess
