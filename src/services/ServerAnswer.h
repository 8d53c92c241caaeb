#pragma once
// Reading the maker's server: the query of a request and the members of an answer. Every
// query value is percent-encoded; an answer member that is missing or null is absent, and every
// present one is read through its text form.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Record.h"

namespace tess {

class ChnlControl;

class ServerAnswer {
 public:
  // url + "?game_id=...&chnl_id=..." with the controller's ids.
  static std::string GameChnlQuery(const std::string& url, const ChnlControl* ctrl);
  // url + "?game_id=...&cnty_id=..." with the game id and the player's country.
  static std::string GameCntyQuery(const std::string& url, const ChnlControl* ctrl);

  // The answer as a JSON object, nullopt when it is none.
  static std::optional<Record> Object(std::string_view body);
  // The answer's "data" member when it is of the kind asked for, else nullopt.
  static std::optional<Record> Data(std::string_view body, RecordKind kind);

  static std::optional<std::string> Text(const Record& row, std::string_view name);
  // A member read as a decimal int; nullopt when missing. Throws when present but not an int,
  // so the caller drops the whole row or answer.
  static std::optional<int> Int(const Record& row, std::string_view name);
};

}  // namespace tess
