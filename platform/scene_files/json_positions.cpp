/*
 * Carries the place of a JSON node through an error message and turns it into a line and column.
 * markJson and markJsonKey write the node's address into the text; placeMarks later parses the
 * marks, looks the addresses up in JsonPositions and strips them. Addresses are compared and never
 * followed, so an unknown one merely finds nothing. The position lists must be complete before the
 * first lookup, which sorts them once.
 */
#include "platform/scene_files/json_positions.h"

#include <algorithm>
#include <charconv>

namespace adv {
namespace {

using nlohmann::json;

// A mark: "\x1e", v or k (value or key), the node's address in hex, "\x1f".
constexpr char kOpen = '\x1e';
constexpr char kClose = '\x1f';

std::string mark(char what, const void* key) {
  // With 8-byte pointers this is 20 bytes: two leading ones, up to 16 hex digits, the closing byte
  // and one spare. to_chars stops short of the last byte, so the closing one fits.
  char buf[2 + 2 * sizeof(void*) + 2];
  auto addr = reinterpret_cast<uintptr_t>(key);
  auto end = std::to_chars(buf + 2, buf + sizeof buf - 1, addr, 16).ptr;
  buf[0] = kOpen;
  buf[1] = what;
  *end++ = kClose;
  return std::string(buf, end);
}

struct Mark {
  size_t begin = 0, end = 0;  // in the message, end past the closing byte
  char what = 'v';
  const void* node = nullptr;
};

// The well-formed marks of a message, in order.
std::vector<Mark> marksIn(std::string_view s) {
  std::vector<Mark> marks;
  for (size_t i = s.find(kOpen); i != std::string_view::npos; i = s.find(kOpen, i + 1)) {
    size_t close = s.find(kClose, i);
    // A mark needs a kind and at least one digit before its closing byte. After a rejected one the
    // search resumes at the next byte, so a stray opening byte does not hide a real mark behind
    // it.
    if (close == std::string_view::npos || close < i + 3) continue;
    char what = s[i + 1];
    if (what != 'v' && what != 'k') continue;
    uintptr_t addr = 0;
    auto r = std::from_chars(s.data() + i + 2, s.data() + close, addr, 16);
    // The digits must fill the whole space up to the closing byte.
    if (r.ec != std::errc() || r.ptr != s.data() + close) continue;
    marks.push_back({i, close + 1, what, reinterpret_cast<const void*>(addr)});
  }
  return marks;
}

}  // namespace

// An object's or array's content keeps its address when the node holding it is moved, as when a
// parent array grows. A scalar lives inside the node, so only the node's own address can stand for
// it.
const void* jsonNodeKey(const json& node) {
  if (auto* o = node.get_ptr<const json::object_t*>()) return o;
  if (auto* a = node.get_ptr<const json::array_t*>()) return a;
  return &node;
}

std::string markJson(const json& node) {
  return mark('v', jsonNodeKey(node));
}

std::string markJsonKey(const json& memberValue) {
  // The key's mark goes last because placeMarks tries marks from the end; the value's mark is the
  // fallback.
  return markJson(memberValue) + mark('k', &memberValue);
}

void JsonPositions::sort() const {
  // Entries added after this has run once would stay unsorted, and the binary search could miss
  // them.
  if (sorted_) return;
  auto* self = const_cast<JsonPositions*>(this);
  std::sort(self->values.begin(), self->values.end());
  std::sort(self->keys.begin(), self->keys.end());
  sorted_ = true;
}

std::optional<TextPosition> JsonPositions::find(const std::vector<Entry>& list,
                                                const void* node) const {
  sort();
  // Only addresses are compared, so the offset 0 in the probe has no effect.
  auto it = std::lower_bound(list.begin(), list.end(), Entry{node, 0},
                             [](const Entry& a, const Entry& b) { return a.first < b.first; });
  if (it == list.end() || it->first != node) return std::nullopt;
  return positionOf(it->second);
}

std::optional<TextPosition> JsonPositions::ofKey(const void* valueKey) const {
  return find(values, valueKey);
}

std::optional<TextPosition> JsonPositions::ofMember(const void* member) const {
  return find(keys, member);
}

std::optional<TextPosition> JsonPositions::of(const json& value) const {
  return ofKey(jsonNodeKey(value));
}

std::optional<TextPosition> JsonPositions::keyOf(const json& memberValue) const {
  if (auto p = ofMember(&memberValue)) return p;
  return of(memberValue);
}

TextPosition JsonPositions::positionOf(size_t offset) const {
  size_t added = 0;
  for (auto& [at, total] : shifts) {
    if (at > offset) break;
    added = total;
  }
  offset = offset >= added ? offset - added : 0;
  auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
  size_t start = line == lineStarts.begin() ? 0 : *(line - 1);
  return {static_cast<size_t>(line - lineStarts.begin()), offset - start + 1};
}

std::string placeMarks(std::string_view message, const JsonPositions* positions,
                       std::string_view fileName) {
  std::vector<Mark> marks = marksIn(message);
  std::optional<TextPosition> at;
  if (positions)
    for (auto it = marks.rbegin(); it != marks.rend() && !at; ++it)
      at = it->what == 'k' ? positions->ofMember(it->node) : positions->ofKey(it->node);
  std::string out;
  size_t from = 0;
  for (const Mark& m : marks) {
    out.append(message.substr(from, m.begin - from));
    from = m.end;
  }
  out.append(message.substr(from));
  const std::string prefix = std::string(fileName) + ": ";
  // Tested after the marks are gone, so a mark ahead of the file name does not spoil the match.
  // The last two characters of the prefix, ": ", are kept for after the column.
  if (at && out.compare(0, prefix.size(), prefix) == 0)
    out = std::string(fileName) + ":" + std::to_string(at->line) + ":" +
          std::to_string(at->column) + out.substr(prefix.size() - 2);
  return out;
}

std::optional<TextPosition> messagePosition(std::string_view message, std::string_view fileName) {
  // The name is removed by length, so colons within it do no harm.
  if (message.substr(0, fileName.size()) != fileName) return std::nullopt;
  message.remove_prefix(fileName.size());
  TextPosition p;
  auto number = [&](size_t& out) {
    if (message.empty() || message[0] != ':') return false;
    auto r = std::from_chars(message.data() + 1, message.data() + message.size(), out);
    // At least one digit must follow the colon: "room.json: bad" has a space there and gives no
    // position.
    if (r.ec != std::errc() || r.ptr == message.data() + 1) return false;
    message.remove_prefix(static_cast<size_t>(r.ptr - message.data()));
    return true;
  };
  if (!number(p.line) || !number(p.column) || message.substr(0, 2) != ": ") return std::nullopt;
  return p;
}

}  // namespace adv
