#pragma once
// Layout fields of a component type: each names a member that a layout may set.
//
//   class PopupControl : public FormControl {
//    public:
//     float DefaultHeight = 0;
//     engine::Ref<ui::Text> TitleText;
//     static void Fields(engine::FieldList<PopupControl>& f) {
//       f.Inherit<FormControl>();                 // the base's fields first
//       f.Add("DefaultHeight", &PopupControl::DefaultHeight);
//       f.Add("TitleText", &PopupControl::TitleText);
//     }
//   };
//
// Value kinds: bool, int, float, double, std::string, Vec2 ([x, y]), Color ("#rrggbb",
// "#rrggbbaa" or [r, g, b(, a)] from 0 to 1), Ref<GameObject> and Ref<T> of a component type
// (a relative path; the component is the first T on that object), and std::vector of any of
// these (a JSON array). Another kind is added by specialising FieldCodec<V>, or with a reader
// function. Fields are also what Instantiate copies when it clones a live object.

#include <cmath>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/BindContext.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/LayoutValue.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {

template <class V>
void CopyField(const V& src, V& dst, const CloneMap& map);

// Reads a layout value into V (false: malformed, the reason may be set with ctx.Fail) and copies
// one for a clone.
template <class V>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const LayoutValue& v, bool& out, BindContext&) {
    if (v.IsBool()) { out = v.AsBool(); return true; }
    if (v.IsNumber()) { out = v.AsDouble() != 0; return true; }
    return false;
  }
};

template <>
struct FieldCodec<int> {
  static bool Read(const LayoutValue& v, int& out, BindContext& ctx) {
    if (!v.IsNumber()) return false;
    const double d = v.AsDouble();
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) {
      ctx.Fail("number out of int range");
      return false;
    }
    out = static_cast<int>(d);
    return true;
  }
};

template <std::floating_point F>
struct FieldCodec<F> {
  static bool Read(const LayoutValue& v, F& out, BindContext&) {
    if (!v.IsNumber()) return false;
    out = static_cast<F>(v.AsDouble());
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const LayoutValue& v, std::string& out, BindContext&) {
    if (!v.IsString()) return false;
    out = v.AsString();
    return true;
  }
};

template <>
struct FieldCodec<Vec2> {
  static bool Read(const LayoutValue& v, Vec2& out, BindContext&) {
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) return false;
    out = Vec2{v[0].AsFloat(), v[1].AsFloat()};
    return true;
  }
};

template <>
struct FieldCodec<Color> {
  static bool Read(const LayoutValue& v, Color& out, BindContext& ctx);  // FieldList.cpp
};

// The object a reference field's path names; null (with a logged failure) when it names none.
inline GameObject* ResolveRefPath(const LayoutValue& v, BindContext& ctx) {
  GameObject* target = ctx.Resolve(v.AsString());
  if (target == nullptr) ctx.Fail("path \"" + v.AsString() + "\" resolves to nothing");
  return target;
}

template <>
struct FieldCodec<Ref<GameObject>> {
  static bool Read(const LayoutValue& v, Ref<GameObject>& out, BindContext& ctx) {
    if (v.IsNull()) { out.Reset(); return true; }
    if (!v.IsString()) return false;
    GameObject* target = ResolveRefPath(v, ctx);
    if (target == nullptr) return false;
    out = Ref<GameObject>(target);
    return true;
  }
  static void Copy(const Ref<GameObject>& src, Ref<GameObject>& dst, const CloneMap& map) {
    dst = Ref<GameObject>(src.Get() != nullptr ? map.Map(src.Get()) : nullptr);
  }
};

template <class T>
  requires std::is_base_of_v<Component, T>
struct FieldCodec<Ref<T>> {
  static bool Read(const LayoutValue& v, Ref<T>& out, BindContext& ctx) {
    if (v.IsNull()) { out.Reset(); return true; }
    if (!v.IsString()) return false;
    GameObject* target = ResolveRefPath(v, ctx);
    if (target == nullptr) return false;
    T* component = target->GetComponent<T>();
    if (component == nullptr) {
      ctx.Fail("object at \"" + v.AsString() + "\" has no such component");
      return false;
    }
    out = Ref<T>(component);
    return true;
  }
  static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneMap& map) {
    Component* mapped = src.Get() != nullptr ? map.Map(static_cast<Component*>(src.Get())) : nullptr;
    dst = Ref<T>(dynamic_cast<T*>(mapped));
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const LayoutValue& v, std::vector<E>& out, BindContext& ctx) {
    if (!v.IsArray()) return false;
    std::vector<E> items(v.Size());
    for (std::size_t i = 0; i < v.Size(); ++i) {
      if (!FieldCodec<E>::Read(v[i], items[i], ctx)) return false;
    }
    out = std::move(items);
    return true;
  }
  static void Copy(const std::vector<E>& src, std::vector<E>& dst, const CloneMap& map) {
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) CopyField(src[i], dst[i], map);
  }
};

// Copies a field value for a clone: plain values as they are, references through the map.
template <class V>
void CopyField(const V& src, V& dst, const CloneMap& map) {
  if constexpr (requires { FieldCodec<V>::Copy(src, dst, map); }) {
    FieldCodec<V>::Copy(src, dst, map);
  } else {
    dst = src;
  }
}

// One field with its reader and copier, working on the component behind a base reference.
struct FieldEntry {
  std::string name;
  std::function<bool(Component&, const LayoutValue&, BindContext&)> read;
  std::function<void(const Component& src, Component& dst, const CloneMap&)> copy;
};

template <class T>
class FieldList {
 public:
  template <class V, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Add(std::string name, V C::*member) {
    entries_.push_back(FieldEntry{
        std::move(name),
        [member](Component& c, const LayoutValue& v, BindContext& ctx) {
          return FieldCodec<V>::Read(v, static_cast<C&>(static_cast<T&>(c)).*member, ctx);
        },
        [member](const Component& src, Component& dst, const CloneMap& map) {
          CopyField(static_cast<const C&>(static_cast<const T&>(src)).*member,
                    static_cast<C&>(static_cast<T&>(dst)).*member, map);
        }});
    return *this;
  }

  // A field read by a function; it is not copied by a clone unless copy is given.
  FieldList& AddReader(std::string name, std::function<bool(T&, const LayoutValue&, BindContext&)> read,
                       std::function<void(const T&, T&, const CloneMap&)> copy = {}) {
    FieldEntry entry{std::move(name),
                     [read](Component& c, const LayoutValue& v, BindContext& ctx) {
                       return read(static_cast<T&>(c), v, ctx);
                     },
                     {}};
    if (copy) {
      entry.copy = [copy](const Component& src, Component& dst, const CloneMap& map) {
        copy(static_cast<const T&>(src), static_cast<T&>(dst), map);
      };
    }
    entries_.push_back(std::move(entry));
    return *this;
  }

  // The fields a base class lists in its own static Fields.
  template <class B>
    requires std::is_base_of_v<B, T>
  FieldList& Inherit() {
    FieldList<B> base;
    B::Fields(base);
    // A base's readers cast Component& to B& themselves, which holds for any T derived from B.
    for (auto& e : base.TakeEntries()) entries_.push_back(std::move(e));
    return *this;
  }

  std::vector<FieldEntry> TakeEntries() { return std::move(entries_); }

 private:
  std::vector<FieldEntry> entries_;
};

}  // namespace engine
