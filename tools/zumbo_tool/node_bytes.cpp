/*
 * Flattens a search node into a string of raw bytes and rebuilds it. The Writer appends each value
 * as it lies in memory and puts a length before each text and list; the Reader walks the bytes in
 * the same order and remembers the first failure. Both directions run through the same field
 * templates, so a field's place in those lists is its place in the bytes.
 */
#include "node_bytes.h"

#include <cstring>
#include <type_traits>

namespace zumbo_tool::solve {

namespace {

class Writer {
 public:
  template <typename T>
  void put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void put(const std::string& text) {
    put(text.size());
    m_bytes += text;
  }
  std::string take() { return std::move(m_bytes); }

 private:
  std::string m_bytes;
};

class Reader {
 public:
  explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
  template <typename T>
  void get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    // A failed read leaves `value` as it was, and the caller learns of it only from done().
    if (!take(sizeof value)) return;
    // take() has already moved `m_at` past the value, so the copy starts `sizeof value` bytes
    // back.
    std::memcpy(&value, m_bytes.data() + m_at - sizeof value, sizeof value);
  }
  void get(std::string& text) {
    std::size_t size = 0;
    get(size);
    if (!take(size)) return;
    text.assign(m_bytes, m_at - size, size);
  }
  /// A count of what follows, each of them at least `least` bytes long.
  std::size_t count(std::size_t least) {
    std::size_t n = 0;
    get(n);
    // Dividing the bytes left avoids the overflow that `n * least` could have. With 80 bytes left
    // and `least` 8, a count of 10 passes and 11 fails, so a damaged count cannot make the caller
    // resize a list to a huge length.
    if (n > (m_bytes.size() - m_at) / least) m_good = false;
    return m_good ? n : 0;
  }
  bool done() const { return m_good && m_at == m_bytes.size(); }

 private:
  bool take(std::size_t size) {
    // `m_at` never passes the end, so the subtraction cannot wrap. Once `m_good` is false every
    // later take fails too.
    if (!m_good || size > m_bytes.size() - m_at) return m_good = false;
    m_at += size;
    return true;
  }
  // Held by reference, so the string must outlive the Reader.
  const std::string& m_bytes;
  std::size_t m_at = 0;
  bool m_good = true;
};

// A field added to a replay's item must be added to its list below too.
static_assert(sizeof(zumbo::ReplayItem) == 88, "the fields of zumbo::ReplayItem have changed");

// One list of fields for both ways, so that they cannot disagree.
// Const for writing, not for reading.
template <typename Io, typename Item>
void items(Io& io, Item& item) {
  io(item.tick), io(item.action), io(item.x), io(item.y), io(item.finger), io(item.key),
      io(item.button), io(item.value);
}

template <typename Io, typename Report>
void shot(Io& io, Report& report) {
  io(report.power), io(report.angle), io(report.wait), io(report.powerUp);
}

template <typename Io, typename AnyNode>
void scalars(Io& io, AnyNode& node) {
  io(node.nextTick), io(node.stars), io(node.starsLeft), io(node.score), io(node.powerUpsUsed),
      io(node.won), io(node.storedStars), io(node.dead), io(node.secondsLeft), io(node.x),
      io(node.y), io(node.distance);
}

}  // namespace

std::string nodeBytes(const Node& node) {
  Writer writer;
  auto put = [&](const auto& value) { writer.put(value); };
  writer.put(node.items.size());
  for (const auto& item : node.items) items(put, item);
  writer.put(node.shots.size());
  for (const auto& report : node.shots) shot(put, report);
  scalars(put, node);
  return writer.take();
}

std::optional<Node> nodeFromBytes(const std::string& bytes) {
  Reader reader(bytes);
  auto get = [&](auto& value) { reader.get(value); };
  Node node;
  node.items.resize(reader.count(sizeof(long long)));
  for (auto& item : node.items) items(get, item);
  node.shots.resize(reader.count(sizeof(int)));
  for (auto& report : node.shots) shot(get, report);
  scalars(get, node);
  // Checked once, after all reads: a node filled only in part is dropped here, and so is one with
  // bytes left over.
  if (!reader.done()) return std::nullopt;
  return node;
}

}  // namespace zumbo_tool::solve
