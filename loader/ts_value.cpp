/*
 * Finds, stores and removes the entries of a Record. Lookups and changes go through position(),
 * which tries the fingerprint bits first and then scans a small record or probes the hash index of
 * a large one. The entry vector holds the data; the index only mirrors its positions and must be
 * extended or cleared whenever they change.
 */
#include "loader/ts_value.h"

#include <algorithm>

namespace loader {

std::size_t Record::position(std::string_view key, std::uint32_t print) const {
  if (!(m_printBits & printBit(print))) return m_entries.size();
  if (m_entries.size() >= kIndexedFrom) return indexedPosition(key);
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].keyPrint == print && m_entries[i].key == key) return i;
  return m_entries.size();
}

std::size_t Record::indexedPosition(std::string_view key) const {
  // A cleared index has size 0 and fails this test, so it is rebuilt here before it is probed.
  if (m_index.size() < 2 * m_entries.size()) buildIndex();
  std::size_t mask = m_index.size() - 1;
  // The probe stops at a free slot; there is one because the table is at most half full.
  for (std::size_t slot = std::hash<std::string_view>()(key) & mask; m_index[slot];
       slot = (slot + 1) & mask) {
    std::size_t at = m_index[slot] - 1;
    if (m_entries[at].key == key) return at;
  }
  return m_entries.size();
}

void Record::buildIndex() const {
  // The size stays a power of two, as the mask needs: 64 entries get 256 slots, 100 get 512.
  std::size_t slots = 2 * kIndexedFrom;
  while (slots < 4 * m_entries.size()) slots *= 2;
  m_index.assign(slots, 0);
  for (std::size_t at = 0; at < m_entries.size(); ++at) addToIndex(at);
}

void Record::addToIndex(std::size_t at) const {
  std::size_t mask = m_index.size() - 1;
  std::size_t slot = std::hash<std::string_view>()(m_entries[at].key) & mask;
  while (m_index[slot]) slot = (slot + 1) & mask;
  m_index[slot] = static_cast<std::uint32_t>(at + 1);
}

const Value* Record::find(std::string_view key) const {
  std::size_t at = position(key, printOf(key));
  return at == m_entries.size() ? nullptr : &m_entries[at].value;
}

void Record::set(std::string_view key, Value&& value) {
  std::uint32_t print = printOf(key);
  std::size_t at = position(key, print);
  // Replacing a value moves no entry, so bits and index stay valid.
  if (at != m_entries.size()) {
    m_entries[at].value = std::move(value);
    return;
  }
  m_entries.emplace_back(key, std::move(value), print);
  appended(print);
}

void Record::appended(std::uint32_t print) {
  m_printBits |= printBit(print);
  // With 256 slots the 128th entry is still added; the 129th clears the index.
  if (m_index.size() >= 2 * m_entries.size())
    addToIndex(m_entries.size() - 1);
  else
    m_index.clear();  // built again, larger, at the next search
}

void Record::erase(std::string_view key) {
  std::size_t at = position(key, printOf(key));
  if (at == m_entries.size()) return;
  m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
  m_index.clear();  // the positions after it have moved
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
