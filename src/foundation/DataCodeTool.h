#pragma once
// DataCodeTool: typed containers of numbers and texts to Records and back.
//
//   Encode(container)      -> Record: a list or set as an array (numbers as numbers, texts as
//                             texts), a map as an object whose member names are the decimal text
//                             of an int key or the text key and whose values are texts (numbers
//                             written as their decimal text). Encode(nullptr) gives an empty one.
//   Decode(record, container)  appends the usable entries of an array (lists, sets) or object
//                             (maps) to an existing container: null entries are skipped, every
//                             other entry is taken as its text and parsed as the element type,
//                             and entries that do not parse are skipped. A set keeps what it
//                             has; a map entry replaces an earlier value of its key. Nothing
//                             happens for a record of another kind or a null container.
//   TryParse(text, out)    parses a text as bool ("True"/"False" in any case), int, long (decimal
//                             digits with a sign, in range), float or double (decimal, optional
//                             fraction and exponent); white space around is allowed. On failure
//                             out is 0 or false and the result is false.
//   ReadAs(record, out)    the same for the text of a record value (ToText), without building
//                             the text for plain numbers.
//
// The containers are std::vector<T>, tsl::ordered_set<T> and tsl::ordered_map<K, V> with T and V
// one of int, float, double, std::string and K one of int, std::string.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "foundation/Record.h"

namespace tess {

template <typename T>
concept RecordCodedValue = std::is_same_v<T, int> || std::is_same_v<T, float> ||
                           std::is_same_v<T, double> || std::is_same_v<T, std::string>;

template <typename C>
struct RecordCodedTraits {
  static constexpr bool kCoded = false;
};
template <RecordCodedValue T>
struct RecordCodedTraits<std::vector<T>> {
  static constexpr bool kCoded = true;
  static constexpr bool kMap = false;
};
template <RecordCodedValue T>
struct RecordCodedTraits<tsl::ordered_set<T>> {
  static constexpr bool kCoded = true;
  static constexpr bool kMap = false;
};
template <typename K, RecordCodedValue V>
  requires(std::is_same_v<K, int> || std::is_same_v<K, std::string>)
struct RecordCodedTraits<tsl::ordered_map<K, V>> {
  static constexpr bool kCoded = true;
  static constexpr bool kMap = true;
};

// The 16 containers the codec reads and writes.
template <typename C>
concept RecordCodedContainer = RecordCodedTraits<C>::kCoded;

class DataCodeTool {
 public:
  template <RecordCodedContainer C>
  static Record Encode(const C& container);
  template <RecordCodedContainer C>
  static Record Encode(const C* container);

  template <RecordCodedContainer C>
  static void Decode(const Record& record, C& container);
  template <RecordCodedContainer C>
  static void Decode(const Record& record, C* container);

  static bool TryParse(std::string_view text, bool& out);
  static bool TryParse(std::string_view text, int& out);
  static bool TryParse(std::string_view text, std::int64_t& out);
  static bool TryParse(std::string_view text, float& out);
  static bool TryParse(std::string_view text, double& out);

  static bool ReadAs(const Record& record, bool& out);
  static bool ReadAs(const Record& record, int& out);
  static bool ReadAs(const Record& record, std::int64_t& out);
  static bool ReadAs(const Record& record, float& out);
  static bool ReadAs(const Record& record, double& out);
  static bool ReadAs(const Record& record, std::string& out);

 private:
  template <typename T>
  static Record MemberValue(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return Record(value);
    } else {
      return Record(Text(value));
    }
  }
  // The value's text by the record rule (Record(value).ToText()), ints without the detour.
  template <typename T>
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, int>) {
      char digits[Record::kNumberChars];
      return std::string(digits, Record::LongChars(value, digits));
    } else {
      return Record(value).ToText();
    }
  }
  template <typename K>
  static bool ReadKey(const std::string& name, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      key = name;
      return true;
    } else {
      return TryParse(name, key);
    }
  }
  template <typename C>
  static void Append(C& container, typename C::value_type value) {
    if constexpr (RecordCodedTraits<C>::kMap) {
      static_assert(!sizeof(C), "maps are filled by member");
    } else if constexpr (std::is_same_v<C, std::vector<typename C::value_type>>) {
      container.push_back(std::move(value));
    } else {
      container.insert(std::move(value));
    }
  }
};

template <RecordCodedContainer C>
Record DataCodeTool::Encode(const C& container) {
  if constexpr (RecordCodedTraits<C>::kMap) {
    // Distinct keys give distinct names, so no member needs a lookup.
    Record object = Record::NewObject(container.size());
    char digits[Record::kNumberChars];
    for (const auto& [key, value] : container) {
      if constexpr (std::is_same_v<typename C::key_type, std::string>) {
        object.AddNew(key, MemberValue(value));
      } else {
        object.AddNew(std::string_view(digits, Record::LongChars(key, digits)), MemberValue(value));
      }
    }
    return object;
  } else {
    std::vector<Record> items;
    items.reserve(container.size());
    for (const auto& value : container) items.emplace_back(value);
    return Record(std::make_shared<RecordArray>(std::move(items)));
  }
}

template <RecordCodedContainer C>
Record DataCodeTool::Encode(const C* container) {
  if (container != nullptr) return Encode(*container);
  return RecordCodedTraits<C>::kMap ? Record::NewObject() : Record::NewArray();
}

template <RecordCodedContainer C>
void DataCodeTool::Decode(const Record& record, C& container) {
  if constexpr (RecordCodedTraits<C>::kMap) {
    const RecordObject* object = record.Object();
    if (object == nullptr) return;
    for (const auto& [name, value] : *object) {
      if (value.IsNull()) continue;
      typename C::key_type key{};
      typename C::mapped_type parsed{};
      if (ReadKey(name, key) && ReadAs(value, parsed)) {
        container.insert_or_assign(std::move(key), std::move(parsed));
      }
    }
  } else {
    const RecordArray* array = record.Array();
    if (array == nullptr) return;
    for (const Record& item : *array) {
      if (item.IsNull()) continue;
      typename C::value_type parsed{};
      if (ReadAs(item, parsed)) Append(container, std::move(parsed));
    }
  }
}

template <RecordCodedContainer C>
void DataCodeTool::Decode(const Record& record, C* container) {
  if (container != nullptr) Decode(record, *container);
}

}  // namespace tess
