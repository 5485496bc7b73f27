#include "loader/ts_value.h"

#include <algorithm>

namespace loader {

namespace {

template <class Entries>
auto findEntry(Entries& entries, std::string_view key) {
  return std::find_if(entries.begin(), entries.end(),
                      [key](const RecordEntry& e) { return e.key == key; });
}

}  // namespace

const Value* Record::find(std::string_view key) const {
  auto it = findEntry(m_entries, key);
  return it == m_entries.end() ? nullptr : &it->value;
}

void Record::set(std::string_view key, Value value) {
  auto it = findEntry(m_entries, key);
  if (it != m_entries.end()) {
    it->value = std::move(value);
    return;
  }
  m_entries.push_back({std::string(key), std::move(value)});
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

const List* Record::list(std::string_view key) const {
  const Value* v = find(key);
  return v ? v->list() : nullptr;
}

}  // namespace loader
