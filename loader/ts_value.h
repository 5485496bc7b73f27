#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace loader {

struct Value;
struct RecordEntry;

/// A list of values, in file order.
using List = std::vector<Value>;

/// A map from key text to value. Keys keep the order they were first stored in.
class Record {
 public:
  /// The value under `key`, or null.
  const Value* find(std::string_view key) const;
  /// Stores `value` under `key`, replacing what was there.
  void set(std::string_view key, Value&& value);
  void set(std::string_view key, const Value& value);
  /// Stores under `key` a value of `Kind` made from `args` in its place, replacing what was
  /// there: set() without building the value first and moving it in.
  template <class Kind, class... Args>
  void emplace(std::string_view key, std::in_place_type_t<Kind> kind, Args&&... args);
  /// Removes `key`; nothing when it is absent.
  void erase(std::string_view key);

  /// The text under `key`, or nothing when absent or of another kind.
  std::optional<std::string_view> text(std::string_view key) const;
  /// The number under `key`, or nothing when absent or of another kind.
  std::optional<double> number(std::string_view key) const;
  /// The truth value under `key`, or nothing when absent or of another kind.
  std::optional<bool> truth(std::string_view key) const;
  /// The list under `key`, or null when absent or of another kind.
  const List* list(std::string_view key) const;

  /// Makes room for `count` keys.
  void reserve(std::size_t count);

  bool empty() const;
  std::size_t size() const;
  const std::vector<RecordEntry>& entries() const { return m_entries; }
  /// The same keys, in the same order, with equal values.
  bool operator==(const Record& other) const;

 private:
  /// A cheap fingerprint of a key that settles most comparisons.
  static std::uint32_t printOf(std::string_view key);
  /// The fingerprint's bit in `m_printBits`.
  static std::uint64_t printBit(std::uint32_t print);
  /// Where `key` stands in the entries, or the number of entries when it is absent.
  std::size_t position(std::string_view key, std::uint32_t print) const;
  /// Notes the key just stored at the end in the fingerprint bits and the index.
  void appended(std::uint32_t print);
  std::size_t indexedPosition(std::string_view key) const;
  void buildIndex() const;
  void addToIndex(std::size_t at) const;

  // The tool's records hold a few dozen keys and are searched in order; a record with many more
  // gets an index on first search, so even a file of one huge record reads in linear time.
  static constexpr std::size_t kIndexedFrom = 64;
  std::vector<RecordEntry> m_entries;
  // One bit per key fingerprint (folded to 64): a clear bit shows a key absent without a search,
  // which is what storing each key of a new record asks. Erasing leaves bits set, which costs
  // only a search.
  std::uint64_t m_printBits = 0;
  // Open addressing: entry position + 1 per slot, 0 for a free slot; at most half full.
  mutable std::vector<std::uint32_t> m_index;
};

/// One value of a level file: a text, a number, a truth value, a list or a record.
/// Values own everything below them, so a copy is independent at every level.
struct Value {
  std::variant<std::string, double, bool, List, Record> data;

  const std::string* text() const { return std::get_if<std::string>(&data); }
  const double* number() const { return std::get_if<double>(&data); }
  const bool* truth() const { return std::get_if<bool>(&data); }
  const List* list() const { return std::get_if<List>(&data); }
  const Record* record() const { return std::get_if<Record>(&data); }
  bool operator==(const Value&) const = default;
};

struct RecordEntry {
  RecordEntry(std::string_view k, Value&& v, std::uint32_t print)
      : key(k), value(std::move(v)), keyPrint(print) {}
  template <class Kind, class... Args>
  RecordEntry(std::string_view k, std::uint32_t print, std::in_place_type_t<Kind> kind,
              Args&&... args)
      : key(k), value{decltype(Value::data)(kind, std::forward<Args>(args)...)}, keyPrint(print) {}

  std::string key;
  Value value;
  std::uint32_t keyPrint = 0;  ///< a cheap fingerprint of the key that settles most lookups
  bool operator==(const RecordEntry&) const = default;
};

// Length and three characters: records hold a few dozen keys that mostly differ in one of them.
inline std::uint32_t Record::printOf(std::string_view key) {
  if (key.empty()) return 0;
  auto at = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i]));
  };
  return static_cast<std::uint32_t>(key.size() & 0xff) | at(0) << 8 | at(key.size() / 2) << 16 |
         at(key.size() - 1) << 24;
}
inline std::uint64_t Record::printBit(std::uint32_t print) {
  return std::uint64_t{1} << ((print ^ print >> 6 ^ print >> 12 ^ print >> 18 ^ print >> 24) & 63);
}

// Defined here, where the entries are complete.
inline void Record::reserve(std::size_t count) {
  m_entries.reserve(count);
}
inline void Record::set(std::string_view key, const Value& value) {
  set(key, Value(value));
}
template <class Kind, class... Args>
void Record::emplace(std::string_view key, std::in_place_type_t<Kind> kind, Args&&... args) {
  std::uint32_t print = printOf(key);
  // Most keys a reader stores are new to their record: the bit tells, without a search.
  std::size_t at = (m_printBits & printBit(print)) ? position(key, print) : m_entries.size();
  if (at != m_entries.size()) {
    m_entries[at].value.data.template emplace<Kind>(std::forward<Args>(args)...);
    return;
  }
  m_entries.emplace_back(key, print, kind, std::forward<Args>(args)...);
  appended(print);
}
inline bool Record::empty() const {
  return m_entries.empty();
}
inline std::size_t Record::size() const {
  return m_entries.size();
}

/// An independent copy of a record tree (values own their children, so this is a copy).
inline Value ts_deepcopy(const Value& value) {
  return value;
}

}  // namespace loader
