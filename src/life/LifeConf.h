#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "foundation/CommonTool.h"
#include "foundation/WeightEvent.h"

namespace tess::data {

// Configuration access for the life model: row lookups, constants, texts and picks.
// A row the model reads without a check throws when it is missing (the year turn and the
// handlers catch it); Find gives an empty pointer instead.
struct LifeConf {
  static ConfManager& M() { return ConfManager::Instance(); }
  static int Int(const std::string& key) { return M().GetConstInt(key); }
  static std::string Str(const std::string& key) { return M().GetConstStr(key); }
  static std::string Text(const std::string& key) { return LanguageTool::Get(key); }

  // "StartMark" + Get(key) + "EndMark".
  static std::string Label(const std::string& key) {
    return Str("StartMark") + Text(key) + Str("EndMark");
  }
  static std::string Mark(const std::string& text) {
    return Str("StartMark") + text + Str("EndMark");
  }

  // Positional placeholders {0}, {1}, ...; one without an argument stays as it is.
  static std::string Format(const std::string& fmt, std::initializer_list<std::string> args);

  template <class Map, class Key>
  static typename Map::mapped_type Find(const Map& m, const Key& k) {
    auto it = m.find(k);
    return it == m.end() ? typename Map::mapped_type{} : it->second;
  }

  template <class Map, class K1, class K2>
  static auto Find2(const Map& m, const K1& k1, const K2& k2) ->
      typename Map::mapped_type::mapped_type {
    auto it = m.find(k1);
    if (it == m.end()) return {};
    return Find(it->second, k2);
  }

  // The inner container of a grouped index, or nullptr.
  template <class Map, class Key>
  static const typename Map::mapped_type* Group(const Map& m, const Key& k) {
    auto it = m.find(k);
    return it == m.end() ? nullptr : &it->second;
  }

  template <class Map, class Key>
  static const typename Map::mapped_type& Row(const Map& m, const Key& k, const char* table) {
    auto it = m.find(k);
    if (it == m.end()) throw std::out_of_range(std::string(table) + " has no row " + KeyText(k));
    return it->second;
  }

  template <class Map, class K1, class K2>
  static const auto& Row2(const Map& m, const K1& k1, const K2& k2, const char* table) {
    auto it = m.find(k1);
    if (it == m.end()) throw std::out_of_range(std::string(table) + " has no group " + KeyText(k1));
    auto jt = it->second.find(k2);
    if (jt == it->second.end())
      throw std::out_of_range(std::string(table) + " has no row " + KeyText(k1) + "/" +
                              KeyText(k2));
    return jt->second;
  }

  // Weighted pick over the values of a map (or the items of a list), in their order.
  template <class Coll, class Fn>
  static auto PickValue(const Coll& coll, Fn weight) {
    using V = std::decay_t<decltype(ValueOf(*coll.begin()))>;
    std::vector<V> items;
    items.reserve(coll.size());
    for (const auto& e : coll) items.push_back(ValueOf(e));
    return CommonTool::RandomItem(items, WeightEvent<V>([&](const V& v) { return weight(v); }));
  }

 private:
  template <class T>
  static const T& ValueOf(const T& v) {
    return v;
  }
  template <class K, class V>
  static const V& ValueOf(const std::pair<K, V>& p) {
    return p.second;
  }

  static std::string KeyText(int k) { return std::to_string(k); }
  static std::string KeyText(const std::string& k) { return k; }
};

}  // namespace tess::data
