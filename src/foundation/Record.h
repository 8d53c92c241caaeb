#pragma once
// Record: the one value model of every stored or transferred structure (configuration rows, save
// sections, stored settings, server replies). Text form: foundation/JsonText.h.
//
// The API below is stable; other subsystems build on it.
//
//   Kinds     Kind(): Null, Bool, Int (32-bit), Long (64-bit), Float, Double, Text (UTF-8), Array,
//             Object. Numbers read from text are Double; records the game builds keep Int, Long,
//             Float and Bool until they are written. IsNumber() is true for the four number kinds.
//   Build     Record(), Record(nullptr): null; Record(true); Record(5); Record(std::int64_t{5});
//             Record(0.5f); Record(0.5); Record("text"), std::string, std::string_view; a char
//             gives a one-character text. Record::NewArray(), Record::NewObject(). A Record moved
//             from is null.
//   Sharing   Arrays and objects are shared, like references: copying a Record that holds one
//             copies the reference, so a member handed out and changed changes its owner.
//             Clone() makes a deep copy.
//   Read      AsBool/AsInt/AsLong/AsFloat/AsDouble: the value when the Record is of that family
//             (any number kind for the numeric ones, truncated toward zero and saturated for the
//             ints), else 0 or false. AsText(): the text, or "" for any other kind.
//             ToText(): the value-to-text rule every conversion uses: a text as itself, a number
//             as its decimal form as a double (12.0 gives "12"; a Long gives all its digits),
//             "True"/"False", null gives "", an array or object its JSON text.
//   Object    Find(name): the member or nullptr (nullptr too when this is no object); Has(name);
//             r["name"]: the member or a null Record, so r["a"]["b"] is safe; Set(name, value):
//             a new name goes last, an existing one keeps its place; Erase(name).
//             AddNew(name, value): a name the object does not hold yet goes last, without the
//             lookup Set makes (for packing records whose names are distinct by construction).
//   Array     Add(value); r[i]: the element or a null Record.
//             Set, AddNew, Erase and Add do nothing on a Record of another kind.
//             NewObject(n) / NewArray(n): empty, with room for n members or elements.
//   Both      Size(): members or elements (0 for other kinds). Object() / Array(): the container
//             or nullptr, to walk in order: for (const auto& [name, value] : *r.Object()),
//             for (const Record& item : *r.Array()). ObjectPtr() / ArrayPtr() hand out the
//             shared container itself (nullptr for other kinds).
//   Compare   == is deep: numbers of any kind compare by their double value, texts exactly,
//             arrays in order, objects by member regardless of order.
//   Text      SetText(text) makes this a text; MutableText() gives a text to change in place.
//             NumberText(double) is the number rule alone.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tess {

class Record;
class RecordArray;
class RecordObject;
using RecordArrayPtr = std::shared_ptr<RecordArray>;
using RecordObjectPtr = std::shared_ptr<RecordObject>;

enum class RecordKind : std::uint8_t { Null, Bool, Int, Long, Float, Double, Text, Array, Object };

class Record {
 public:
  Record() noexcept : long_(0) {}
  Record(std::nullptr_t) noexcept : long_(0) {}
  Record(bool value) noexcept : kind_(RecordKind::Bool), bool_(value) {}
  Record(char value) : kind_(RecordKind::Text), text_(1, value) {}
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  Record(T value) noexcept {
    if constexpr ((std::is_signed_v<T> && sizeof(T) <= sizeof(std::int32_t)) ||
                  (!std::is_signed_v<T> && sizeof(T) < sizeof(std::int32_t))) {
      kind_ = RecordKind::Int;
      int_ = static_cast<std::int32_t>(value);
    } else {
      kind_ = RecordKind::Long;
      long_ = static_cast<std::int64_t>(value);
    }
  }
  Record(float value) noexcept : kind_(RecordKind::Float), float_(value) {}
  Record(double value) noexcept : kind_(RecordKind::Double), double_(value) {}
  Record(const char* text) : kind_(RecordKind::Text), text_(text ? text : "") {}
  Record(std::string text) noexcept : kind_(RecordKind::Text), text_(std::move(text)) {}
  Record(std::string_view text) : kind_(RecordKind::Text), text_(text) {}
  Record(RecordArrayPtr array) noexcept;
  Record(RecordObjectPtr object) noexcept;

  Record(const Record& other);
  Record(Record&& other) noexcept : long_(0) { MoveFrom(other); }
  Record& operator=(const Record& other);
  Record& operator=(Record&& other) noexcept {
    if (this == &other) return *this;
    if (!HoldsResource(kind_)) {
      MoveFrom(other);
    } else {
      Record old;  // keeps what this held alive until the move is done: other may live inside it
      old.MoveFrom(*this);
      MoveFrom(other);
    }
    return *this;
  }
  ~Record() { Destroy(); }

  static Record NewArray();
  static Record NewObject();
  static Record NewArray(std::size_t reserve);
  static Record NewObject(std::size_t reserve);

  RecordKind Kind() const { return kind_; }
  bool IsNull() const { return Kind() == RecordKind::Null; }
  bool IsBool() const { return Kind() == RecordKind::Bool; }
  bool IsNumber() const;
  bool IsText() const { return Kind() == RecordKind::Text; }
  bool IsArray() const { return Kind() == RecordKind::Array; }
  bool IsObject() const { return Kind() == RecordKind::Object; }

  bool AsBool() const;
  std::int32_t AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  // The text for changing in place, or nullptr when this is no text.
  std::string* MutableText() { return kind_ == RecordKind::Text ? &text_ : nullptr; }
  // Makes this the text given and hands it out for changing in place.
  std::string& SetText(std::string_view text) {
    Destroy();
    new (&text_) std::string(text);
    kind_ = RecordKind::Text;
    return text_;
  }
  std::string ToText() const;

  // The decimal text of a double by the record rule: integral values below 10^15 in magnitude as
  // plain digits, others in the shortest form that reads back exactly.
  static std::string NumberText(double value);
  static void AppendNumberText(std::string& out, double value);
  static void AppendLongText(std::string& out, std::int64_t value);
  // The same into a buffer of kNumberChars bytes; gives the length.
  static constexpr std::size_t kNumberChars = 32;
  static std::size_t NumberChars(double value, char* out);
  static std::size_t LongChars(std::int64_t value, char* out);

  // Containers.
  RecordArray* Array() const;
  RecordObject* Object() const;
  const RecordArrayPtr& ArrayPtr() const;
  const RecordObjectPtr& ObjectPtr() const;
  std::size_t Size() const;

  const Record* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const Record& operator[](std::string_view name) const;
  const Record& operator[](std::size_t index) const;
  void Set(std::string name, Record value);
  void AddNew(std::string_view name, Record value);
  bool Erase(std::string_view name);
  void Add(Record value);

  Record Clone() const;

  friend bool operator==(const Record& a, const Record& b);

  static const Record& NullRecord();

 private:
  // Scalars are moved and dropped inline; texts and containers out of line.
  static constexpr bool HoldsResource(RecordKind kind) { return kind >= RecordKind::Text; }
  void Destroy() noexcept {
    if (HoldsResource(kind_)) DestroyResource();
    kind_ = RecordKind::Null;
  }
  void MoveFrom(Record& other) noexcept {  // into an empty (destroyed) this
    if (HoldsResource(other.kind_)) {
      MoveResource(other);
    } else {
      std::memcpy(&long_, &other.long_, sizeof long_);  // the widest scalar carries any other
    }
    kind_ = other.kind_;
    other.kind_ = RecordKind::Null;
  }
  void DestroyResource() noexcept {
    switch (kind_) {
      case RecordKind::Text: text_.~basic_string(); break;
      case RecordKind::Array: array_.~shared_ptr(); break;
      case RecordKind::Object: object_.~shared_ptr(); break;
      default: break;
    }
  }
  void MoveResource(Record& other) noexcept {
    switch (other.kind_) {
      case RecordKind::Text:
        new (&text_) std::string(std::move(other.text_));
        other.text_.~basic_string();
        break;
      case RecordKind::Array:
        new (&array_) RecordArrayPtr(std::move(other.array_));
        other.array_.~shared_ptr();
        break;
      case RecordKind::Object:
        new (&object_) RecordObjectPtr(std::move(other.object_));
        other.object_.~shared_ptr();
        break;
      default: break;
    }
  }

  RecordKind kind_ = RecordKind::Null;
  union {
    bool bool_;
    std::int32_t int_;
    std::int64_t long_;
    float float_;
    double double_;
    std::string text_;
    RecordArrayPtr array_;
    RecordObjectPtr object_;
  };
};

// An ordered list of values.
class RecordArray {
 public:
  RecordArray() = default;
  explicit RecordArray(std::vector<Record> items) : items_(std::move(items)) {}
  RecordArray(const RecordArray&) = default;
  RecordArray& operator=(const RecordArray&) = default;
  RecordArray(RecordArray&&) noexcept = default;
  RecordArray& operator=(RecordArray&&) noexcept = default;
  ~RecordArray();

  std::size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const Record& operator[](std::size_t index) const { return items_[index]; }
  Record& operator[](std::size_t index) { return items_[index]; }
  void Add(Record value) { items_.push_back(std::move(value)); }
  void Reserve(std::size_t count) { items_.reserve(count); }
  void Clear() { items_.clear(); }
  const std::vector<Record>& Items() const { return items_; }
  std::vector<Record>& Items() { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Record> items_;
};

// Members by name in insertion order: a new name goes last, setting a name again keeps its
// place, erasing one leaves the others in order. Large objects keep a hash index of positions.
class RecordObject {
 public:
  using Member = std::pair<std::string, Record>;

  RecordObject() = default;
  // Takes members in order; a later duplicate name replaces the earlier value in its place.
  explicit RecordObject(std::vector<Member> members);
  RecordObject(const RecordObject&) = default;
  RecordObject& operator=(const RecordObject&) = default;
  RecordObject(RecordObject&&) noexcept = default;
  RecordObject& operator=(RecordObject&&) noexcept = default;
  ~RecordObject();

  std::size_t Size() const { return members_.size(); }
  bool Empty() const { return members_.empty(); }
  const Record* Find(std::string_view name) const;
  Record* Find(std::string_view name);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Set(std::string name, Record value);
  // A member whose name is not there yet, added last without a lookup; the caller vouches for
  // the name (debug builds check). Builds no index: only a later lookup does.
  void AddNew(std::string_view name, Record value) {
    assert(std::none_of(members_.begin(), members_.end(),
                        [name](const Member& member) { return member.first == name; }));
    members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(name),
                          std::forward_as_tuple(std::move(value)));
    if (!slots_.empty()) IndexAdded();
  }
  void Reserve(std::size_t count) { members_.reserve(count); }
  bool Erase(std::string_view name);
  void Clear();
  const std::vector<Member>& Members() const { return members_; }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  static constexpr std::size_t kIndexFrom = 12;
  std::ptrdiff_t IndexOf(std::string_view name) const;
  void BuildIndex() const;
  void IndexInsert(std::size_t position) const;
  void IndexAdded();  // the last member is new: index it, or drop an index grown too full

  std::vector<Member> members_;
  mutable std::vector<std::uint32_t> slots_;  // position + 1, 0 for empty; empty when unindexed
};

inline void Record::AddNew(std::string_view name, Record value) {
  if (kind_ == RecordKind::Object) object_->AddNew(name, std::move(value));
}

}  // namespace tess
