/*
 * Registers an enumeration field with a reader, which accepts a name or a number, and a copier for
 * cloning.
 */
#pragma once
// Layout fields of enumerations, read from their names ("Sliced") or their numbers.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/FieldList.h"

namespace engine::ui {

template <class T, class E, class C>
void AddEnum(FieldList<T>& f, std::string name, E C::*member,
             std::initializer_list<std::pair<const char*, E>> names) {
  // The reader outlives this call but the initializer list's array may not, so the names are
  // copied into a table that the lambda holds.
  std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
  f.AddReader(
      std::move(name),
      [member, table](T& c, const LayoutValue& v, BindContext& ctx) {
        if (v.IsNumber()) {
          // The number is a position in the table, not the enumerator's value: with three names, 0
          // to 2 are accepted and 3 is refused.
          const int index = v.AsInt();
          if (index < 0 || index >= static_cast<int>(table.size())) return false;
          static_cast<C&>(c).*member = table[index].second;
          return true;
        }
        if (!v.IsString()) return false;
        for (const auto& [n, value] : table) {
          if (n == v.AsString()) {
            static_cast<C&>(c).*member = value;
            return true;
          }
        }
        ctx.Fail("unknown value " + v.Dump());
        return false;
      },
      [member](const T& src, T& dst, const CloneMap&) {
        static_cast<C&>(dst).*member = static_cast<const C&>(src).*member;
      });
}

}  // namespace engine::ui
