#include "loader/ts_value.h"

#include <algorithm>

namespace loader {

namespace {

// Length and three characters: records hold a few dozen keys that mostly differ in one of them.
std::uint32_t keyPrint(std::string_view key) {
  if (key.empty()) return 0;
  auto at = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i]));
  };
  return static_cast<std::uint32_t>(key.size() & 0xff) | at(0) << 8 | at(key.size() / 2) << 16 |
         at(key.size() - 1) << 24;
}

template <class Entries>
auto findEntry(Entries& entries, std::string_view key, std::uint32_t print) {
  return std::find_if(entries.begin(), entries.end(), [key, print](const RecordEntry& e) {
    return e.keyPrint == print && e.key == key;
  });
}

template <class Entries>
auto findEntry(Entries& entries, std::string_view key) {
  return findEntry(entries, key, keyPrint(key));
}

}  // namespace

const Value* Record::find(std::string_view key) const {
  auto it = findEntry(m_entries, key);
  return it == m_entries.end() ? nullptr : &it->value;
}

void Record::set(std::string_view key, Value&& value) {
  std::uint32_t print = keyPrint(key);
  auto it = findEntry(m_entries, key, print);
  if (it != m_entries.end()) {
    it->value = std::move(value);
    return;
  }
  m_entries.emplace_back(std::string(key), std::move(value), print);
}

void Record::erase(std::string_view key) {
  auto it = findEntry(m_entries, key);
  if (it != m_entries.end()) m_entries.erase(it);
}

std::optional<std::string_view> Record::text(std::string_view key) const {
  const Value* v = find(key);
  if (!v || !v->text()) return std::nullopt;
  return *v->text();
}

std::optional<double> Record::number(std::string_view key) const {
  const Value* v = find(key);
  if (!v || !v->number()) return std::nullopt;
  return *v->number();
}

std::optional<bool> Record::truth(std::string_view key) const {
  const Value* v = find(key);
  if (!v || !v->truth()) return std::nullopt;
  return *v->truth();
}

bool Record::operator==(const Record& other) const {
  return m_entries == other.m_entries;
}

const List* Record::list(std::string_view key) const {
  const Value* v = find(key);
  return v ? v->list() : nullptr;
}

}  // namespace loader
