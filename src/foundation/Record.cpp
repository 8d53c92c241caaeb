/*
 * Keeps a tagged union in step with its kind and builds the conversions, lookups and tree walks on
 * top of it. Readers test the kind first and otherwise give zero, an empty text, a null pointer or
 * the shared null Record. Release, Clone and comparison go through explicit work lists in place of
 * recursion, so nesting depth costs heap and not stack. Objects store members in a vector; larger
 * ones find names through an open-addressing table of positions, which has to be dropped or
 * rebuilt whenever positions shift or the table gets more than half full.
 */
#include "foundation/Record.h"

#include <charconv>
#include <cstring>
#include <new>
#include <cmath>
#include <functional>
#include <limits>

#include "foundation/JsonText.h"

namespace tess {

namespace {

// Containers release their nested containers through one work list per thread, so dropping a
// deeply nested tree never recurses once per level.
thread_local std::vector<Record>* t_release_list = nullptr;

// The outermost container destructor on a thread owns the list and drains it. Destructors that run
// during the drain find t_release_list set, hand over their children and return at once.
template <typename TakeChildren>
void ReleaseNested(TakeChildren&& take_children) {
  if (t_release_list != nullptr) {
    take_children(*t_release_list);
    return;
  }
  std::vector<Record> pending;
  t_release_list = &pending;
  take_children(pending);
  while (!pending.empty()) {
    // Moved out before the pop because destroying it can push more children onto pending. It dies
    // at the end of each pass; a container that is still shared elsewhere only loses one reference
    // there.
    Record last = std::move(pending.back());
    pending.pop_back();
  }
  t_release_list = nullptr;
}

bool IsContainer(const Record& r) { return r.IsArray() || r.IsObject(); }

// Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. NaN gives 0, since casting it to an
// integer is undefined.
template <typename Int>
Int SaturatingCast(double value) {
  if (std::isnan(value)) return 0;
  // Must be >= and not >: the largest 64-bit integer rounds up to 2^63 as a double, and casting
  // that value back would overflow.
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

// A power of two, so that hash & mask can stand in for a modulo, and at least twice the member
// count, so that a probe meets an empty slot. 13 members need 26 and get 32 slots; 17 need 34 and
// get 64.
std::size_t SlotCountFor(std::size_t members) {
  std::size_t slots = 32;
  while (slots < members * 2) slots *= 2;
  return slots;
}

}  // namespace

// A null pointer gives a null Record, so a Record of kind Array holds a real container and Array()
// can be used without a second check.
Record::Record(RecordArrayPtr array) noexcept : long_(0) {
  if (!array) return;
  kind_ = RecordKind::Array;
  new (&array_) RecordArrayPtr(std::move(array));
}

Record::Record(RecordObjectPtr object) noexcept : long_(0) {
  if (!object) return;
  kind_ = RecordKind::Object;
  new (&object_) RecordObjectPtr(std::move(object));
}

Record::Record(const Record& other) : long_(0) {
  switch (other.kind_) {
    case RecordKind::Text: new (&text_) std::string(other.text_); break;
    case RecordKind::Array: new (&array_) RecordArrayPtr(other.array_); break;
    case RecordKind::Object: new (&object_) RecordObjectPtr(other.object_); break;
    // All scalars share the storage of long_, the widest of them, so copying its bytes carries
    // whichever one is alive.
    default: std::memcpy(static_cast<void*>(&long_), &other.long_, sizeof long_); break;
  }
  kind_ = other.kind_;
}

Record& Record::operator=(const Record& other) {
  if (this != &other) {
    // Copied before anything is destroyed: other may live inside the container this Record holds,
    // and dropping that first could free it. If the copy throws, this Record is still unchanged.
    Record copy(other);
    Destroy();
    // MoveFrom writes over the union without releasing it, so Destroy has to come first.
    MoveFrom(copy);
  }
  return *this;
}

Record Record::NewArray() { return Record(std::make_shared<RecordArray>()); }
Record Record::NewObject() { return Record(std::make_shared<RecordObject>()); }

Record Record::NewArray(std::size_t reserve) {
  auto array = std::make_shared<RecordArray>();
  array->Reserve(reserve);
  return Record(std::move(array));
}

Record Record::NewObject(std::size_t reserve) {
  auto object = std::make_shared<RecordObject>();
  object->Reserve(reserve);
  return Record(std::move(object));
}

const Record& Record::NullRecord() {
  static const Record null_record;
  return null_record;
}

bool Record::IsNumber() const {
  const RecordKind kind = Kind();
  return kind == RecordKind::Int || kind == RecordKind::Long || kind == RecordKind::Float ||
         kind == RecordKind::Double;
}

bool Record::AsBool() const {
  return kind_ == RecordKind::Bool && bool_;
}

double Record::AsDouble() const {
  switch (Kind()) {
    case RecordKind::Int: return int_;
    case RecordKind::Long: return static_cast<double>(long_);
    case RecordKind::Float: return float_;
    case RecordKind::Double: return double_;
    default: return 0;
  }
}

// Out-of-range values stop at the nearest limit: a Long or Double of 3000000000 gives 2147483647.
// Kinds that are no number reach the default branch, where AsDouble gives 0.
std::int32_t Record::AsInt() const {
  switch (Kind()) {
    case RecordKind::Int: return int_;
    case RecordKind::Long: {
      const std::int64_t v = long_;
      if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
      if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
      return static_cast<std::int32_t>(v);
    }
    default: return SaturatingCast<std::int32_t>(AsDouble());
  }
}

std::int64_t Record::AsLong() const {
  switch (Kind()) {
    case RecordKind::Int: return int_;
    // Returned without a detour through double, which would lose digits above 2^53.
    case RecordKind::Long: return long_;
    default: return SaturatingCast<std::int64_t>(AsDouble());
  }
}

float Record::AsFloat() const {
  if (kind_ == RecordKind::Float) return float_;
  return static_cast<float>(AsDouble());
}

// For a text the reference points into this Record, so it holds only until the Record is changed
// or destroyed.
const std::string& Record::AsText() const {
  return kind_ == RecordKind::Text ? text_ : EmptyText();
}

// Writes no terminating zero; callers must use the returned length. The longest shortest-form
// double takes 24 characters, so kNumberChars leaves room to spare.
std::size_t Record::NumberChars(double value, char* out) {
  char* end = out;
  // Integral values below 10^15 go through an integer so they never get an exponent: 100000.0
  // gives "100000", and -0.0 gives "0". From 10^15 on the shortest form applies, so 1e15 gives
  // "1e+15".
  if (std::isfinite(value) && std::fabs(value) < 1e15 && std::trunc(value) == value) {
    end = std::to_chars(out, out + kNumberChars, static_cast<std::int64_t>(value)).ptr;
  } else if (std::isnan(value)) {
    std::memcpy(out, "NaN", 3);
    end = out + 3;
  } else if (std::isinf(value)) {
    const std::string_view text = value > 0 ? "Infinity" : "-Infinity";
    std::memcpy(out, text.data(), text.size());
    end = out + text.size();
  } else {
    end = std::to_chars(out, out + kNumberChars, value).ptr;
  }
  return static_cast<std::size_t>(end - out);
}

std::size_t Record::LongChars(std::int64_t value, char* out) {
  return static_cast<std::size_t>(std::to_chars(out, out + kNumberChars, value).ptr - out);
}

void Record::AppendNumberText(std::string& out, double value) {
  char buffer[kNumberChars];
  out.append(buffer, NumberChars(value, buffer));
}

std::string Record::NumberText(double value) {
  std::string text;
  AppendNumberText(text, value);
  return text;
}

void Record::AppendLongText(std::string& out, std::int64_t value) {
  char buffer[kNumberChars];
  out.append(buffer, LongChars(value, buffer));
}

std::string Record::ToText() const {
  std::string text;
  switch (Kind()) {
    case RecordKind::Null: break;
    case RecordKind::Bool: text = AsBool() ? "True" : "False"; break;
    case RecordKind::Int: AppendLongText(text, int_); break;
    case RecordKind::Long: AppendLongText(text, long_); break;
    case RecordKind::Float:
    // A Float is widened first, so its text shows the double it becomes: 0.1f gives
    // "0.10000000149011612", not "0.1".
    case RecordKind::Double: AppendNumberText(text, AsDouble()); break;
    case RecordKind::Text: text = text_; break;
    case RecordKind::Array:
    case RecordKind::Object: text = JsonText::Write(*this).value_or(std::string()); break;
  }
  return text;
}

// A const Record still hands out a container that can be changed: const covers the reference held
// here, not the shared content.
RecordArray* Record::Array() const {
  return kind_ == RecordKind::Array ? array_.get() : nullptr;
}

RecordObject* Record::Object() const {
  return kind_ == RecordKind::Object ? object_.get() : nullptr;
}

const RecordArrayPtr& Record::ArrayPtr() const {
  static const RecordArrayPtr none;
  return kind_ == RecordKind::Array ? array_ : none;
}

const RecordObjectPtr& Record::ObjectPtr() const {
  static const RecordObjectPtr none;
  return kind_ == RecordKind::Object ? object_ : none;
}

std::size_t Record::Size() const {
  if (const RecordArray* array = Array()) return array->Size();
  if (const RecordObject* object = Object()) return object->Size();
  return 0;
}

const Record* Record::Find(std::string_view name) const {
  const RecordObject* object = Object();
  return object != nullptr ? object->Find(name) : nullptr;
}

const Record& Record::operator[](std::string_view name) const {
  const Record* member = Find(name);
  return member != nullptr ? *member : NullRecord();
}

const Record& Record::operator[](std::size_t index) const {
  const RecordArray* array = Array();
  return array != nullptr && index < array->Size() ? (*array)[index] : NullRecord();
}

// The change is seen through every Record that shares this container; Clone first when only one of
// them should change.
void Record::Set(std::string name, Record value) {
  if (RecordObject* object = Object()) object->Set(std::move(name), std::move(value));
}

bool Record::Erase(std::string_view name) {
  RecordObject* object = Object();
  return object != nullptr && object->Erase(name);
}

void Record::Add(Record value) {
  if (RecordArray* array = Array()) array->Add(std::move(value));
}

namespace {

// A scalar as it is; a container as a new empty one of its kind, filled later.
Record CloneShell(const Record& record) {
  if (record.IsArray()) return Record::NewArray();
  if (record.IsObject()) return Record::NewObject();
  return record;
}

}  // namespace

// For {"a": [1, [2]]} the root starts as an empty object, then gets "a" as an empty array, which
// is queued; that array gets 1 and another empty array, which is queued in turn and gets 2. A
// container reached by two paths is cloned once per path, so the copies no longer share it.
Record Record::Clone() const {
  Record root = CloneShell(*this);
  // Containers are filled from a work list, so a deep tree takes no stack.
  std::vector<std::pair<const Record*, Record*>> pending;
  if (IsContainer(*this)) pending.emplace_back(this, &root);
  while (!pending.empty()) {
    const auto [from, to] = pending.back();
    pending.pop_back();
    if (const RecordArray* source = from->Array()) {
      std::vector<Record>& items = to->Array()->Items();
      items.reserve(source->Size());
      for (const Record& item : *source) items.push_back(CloneShell(item));
      // Pointers into items are taken only once it is full, because the queued addresses must stay
      // valid until their turn comes.
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (IsContainer(items[i])) pending.emplace_back(&(*source)[i], &items[i]);
      }
      continue;
    }
    const RecordObject& source = *from->Object();
    std::vector<RecordObject::Member> members;
    members.reserve(source.Size());
    for (const auto& [name, value] : source) members.emplace_back(name, CloneShell(value));
    RecordObject& object = *to->Object();
    object = RecordObject(std::move(members));
    for (const auto& [name, value] : source) {
      // Looked up in the finished object, since the members vector has been moved from by now.
      if (IsContainer(value)) pending.emplace_back(&value, object.Find(name));
    }
  }
  return root;
}

bool operator==(const Record& a, const Record& b) {
  std::vector<std::pair<const Record*, const Record*>> pending{{&a, &b}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (x->IsNumber() && y->IsNumber()) {
      // An Int 5 equals a Double 5.0. Longs above 2^53 that round to the same double also compare
      // equal, and NaN equals nothing.
      if (x->AsDouble() != y->AsDouble()) return false;
      continue;
    }
    if (x->Kind() != y->Kind()) return false;
    switch (x->Kind()) {
      case RecordKind::Bool:
        if (x->AsBool() != y->AsBool()) return false;
        break;
      case RecordKind::Text:
        if (x->AsText() != y->AsText()) return false;
        break;
      case RecordKind::Array: {
        const RecordArray& xs = *x->Array();
        const RecordArray& ys = *y->Array();
        // The same shared container counts as equal without a walk, even when it holds a NaN; a
        // Clone of it would then compare unequal.
        if (&xs == &ys) break;
        if (xs.Size() != ys.Size()) return false;
        for (std::size_t i = 0; i < xs.Size(); ++i) pending.emplace_back(&xs[i], &ys[i]);
        break;
      }
      case RecordKind::Object: {
        const RecordObject& xs = *x->Object();
        const RecordObject& ys = *y->Object();
        if (&xs == &ys) break;
        if (xs.Size() != ys.Size()) return false;
        // Equal sizes and distinct names make one direction enough: if each name of xs is in ys,
        // ys has no others.
        for (const auto& [name, value] : xs) {
          const Record* other = ys.Find(name);
          if (other == nullptr) return false;
          pending.emplace_back(&value, other);
        }
        break;
      }
      default: break;
    }
  }
  return true;
}

RecordArray::~RecordArray() {
  ReleaseNested([this](std::vector<Record>& list) {
    for (Record& item : items_) {
      // Only containers need the list; texts and scalars go with items_ without any nesting.
      if (IsContainer(item)) list.push_back(std::move(item));
    }
  });
}

// Compacts in place: kept counts the distinct members moved to the front so far. a=1, b=2, a=3
// becomes a=3, b=2 with kept at 2, and the tail is erased.
RecordObject::RecordObject(std::vector<Member> members) : members_(std::move(members)) {
  const std::size_t count = members_.size();
  if (count < 2) return;
  // Duplicate names: the later value wins, the first position stays.
  std::size_t kept = 0;
  const bool indexed = count > kIndexFrom;
  std::uint64_t seen = 0;
  // Sized for the full count up front, so the inserts below never outgrow it.
  if (indexed) slots_.assign(SlotCountFor(count), 0);
  for (std::size_t i = 0; i < count; ++i) {
    std::ptrdiff_t earlier = -1;
    if (indexed) {
      earlier = IndexOf(members_[i].first);
    } else {
      // Names rarely repeat: a bit per (length, first byte) skips most comparisons.
      const std::string& name = members_[i].first;
      // Equal names always map to the same bit, so a clear bit proves the name new. Different
      // names can share a bit, so a set one still needs the comparison. For "hp" it is 2 * 7 + 104
      // = 118, and 118 & 63 gives bit 54.
      const std::uint64_t bit = std::uint64_t{1} << ((name.size() * 7 + (name.empty() ? 0 : name[0])) & 63);
      if (seen & bit) {
        for (std::size_t j = 0; j < kept; ++j) {
          if (members_[j].first == name) {
            earlier = static_cast<std::ptrdiff_t>(j);
            break;
          }
        }
      }
      seen |= bit;
    }
    if (earlier >= 0) {
      members_[static_cast<std::size_t>(earlier)].second = std::move(members_[i].second);
      continue;
    }
    if (kept != i) members_[kept] = std::move(members_[i]);
    // Comes after the move, because IndexInsert hashes the name found at position kept.
    if (indexed) IndexInsert(kept);
    ++kept;
  }
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(kept), members_.end());
}

RecordObject::~RecordObject() {
  ReleaseNested([this](std::vector<Record>& list) {
    for (Member& member : members_) {
      if (IsContainer(member.second)) list.push_back(std::move(member.second));
    }
  });
}

std::ptrdiff_t RecordObject::IndexOf(std::string_view name) const {
  if (slots_.empty()) {
    if (members_.size() > kIndexFrom) {
      // Reached when AddNew has grown the object past kIndexFrom without an index. This const
      // lookup therefore writes slots_.
      BuildIndex();
    } else {
      for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].first == name) return static_cast<std::ptrdiff_t>(i);
      }
      return -1;
    }
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = std::hash<std::string_view>{}(name) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = slots_[slot];
    // An empty slot ends the probe, which is sound because single entries are never removed: Erase
    // discards the whole table.
    if (entry == 0) return -1;
    if (members_[entry - 1].first == name) return static_cast<std::ptrdiff_t>(entry - 1);
  }
}

void RecordObject::BuildIndex() const {
  slots_.assign(SlotCountFor(members_.size()), 0);
  for (std::size_t i = 0; i < members_.size(); ++i) IndexInsert(i);
}

// Does not look for an equal name; the caller must have made sure that it is not indexed yet.
void RecordObject::IndexInsert(std::size_t position) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = std::hash<std::string_view>{}(members_[position].first) & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = static_cast<std::uint32_t>(position + 1);
}

const Record* RecordObject::Find(std::string_view name) const {
  const std::ptrdiff_t position = IndexOf(name);
  return position >= 0 ? &members_[static_cast<std::size_t>(position)].second : nullptr;
}

Record* RecordObject::Find(std::string_view name) {
  const std::ptrdiff_t position = IndexOf(name);
  return position >= 0 ? &members_[static_cast<std::size_t>(position)].second : nullptr;
}

void RecordObject::Set(std::string name, Record value) {
  if (Record* existing = Find(name)) {
    *existing = std::move(value);
    return;
  }
  members_.emplace_back(std::move(name), std::move(value));
  if (slots_.empty()) {
    // The 13th member brings the first table, of 32 slots; the 17th exceeds half of it and causes
    // a rebuild with 64.
    if (members_.size() > kIndexFrom) BuildIndex();
  } else if (members_.size() * 2 > slots_.size()) {
    BuildIndex();
  } else {
    IndexInsert(members_.size() - 1);
  }
}

// Once the table is dropped, further AddNew calls skip indexing, so a long run of them costs one
// rebuild at the next lookup.
void RecordObject::IndexAdded() {
  if (members_.size() * 2 > slots_.size()) {
    slots_.clear();  // rebuilt, larger, by the next lookup
  } else {
    IndexInsert(members_.size() - 1);
  }
}

bool RecordObject::Erase(std::string_view name) {
  const std::ptrdiff_t position = IndexOf(name);
  if (position < 0) return false;
  members_.erase(members_.begin() + position);
  // Every member behind the erased one has moved down by one, so the stored positions are stale.
  // With kIndexFrom or fewer left, lookups go back to a plain scan.
  slots_.clear();
  if (members_.size() > kIndexFrom) BuildIndex();
  return true;
}

void RecordObject::Clear() {
  members_.clear();
  // Stale entries would otherwise send a lookup past the end of the emptied vector.
  slots_.clear();
}

}  // namespace tess
