/*
 * Finds the line and column of a finding by walking the parsed scene along the finding's own
 * words: path, component, field, then detail. Each step that resolves narrows the position, and
 * one that does not leaves the last good node in charge. Load errors go the other way: their
 * message is split back into place parts. Both directions depend on the wording that placeOf and
 * the inventory walker produce, such as `component 3 (Fsm)`, so the two must change together.
 */
#include "analysis/finding_place.h"

#include <charconv>
#include <string_view>

#include "platform/scene_files/json_positions.h"

namespace adv {
namespace {

using nlohmann::json;

// The text after `word ` and between quotes at the start of `part`: `state "Lost"` -> Lost.
bool quotedAfter(std::string_view part, std::string_view word, std::string& out) {
  if (part.substr(0, word.size() + 2) != std::string(word) + " \"") return false;
  part.remove_prefix(word.size() + 2);
  // The last quote closes the name, so a quote within the name stays part of it and text after the
  // closing quote is ignored.
  auto close = part.rfind('"');
  if (close == std::string_view::npos) return false;
  out = std::string(part.substr(0, close));
  return true;
}

// The number after "component " or "action ".
bool indexAfter(std::string_view part, std::string_view word, size_t& out) {
  if (part.substr(0, word.size() + 1) != std::string(word) + " ") return false;
  part.remove_prefix(word.size() + 1);
  // Reading stops at the first character that is not a digit, so "component 3 (Fsm)" yields 3.
  auto r = std::from_chars(part.data(), part.data() + part.size(), out);
  return r.ec == std::errc() && r.ptr != part.data();
}

// The pieces are views into `s`, so its text must outlive them. Empty input gives no pieces, and a
// separator at the very end adds no empty one.
std::vector<std::string_view> parts(std::string_view s, std::string_view separator) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    size_t at = s.find(separator);
    out.push_back(s.substr(0, at));
    if (at == std::string_view::npos) break;
    s.remove_prefix(at + separator.size());
  }
  return out;
}

// Passing null through lets lookups be nested without a check at each level; element does the
// same.
const json* member(const json* node, const std::string& key) {
  if (!node || !node->is_object()) return nullptr;
  auto it = node->find(key);
  return it == node->end() ? nullptr : &*it;
}

const json* element(const json* node, size_t i) {
  if (!node || !node->is_array() || i >= node->size()) return nullptr;
  return &(*node)[i];
}

// The object of the file at a path ("/Room/Door"), or a top-level section ("globals").
const json* objectAt(const json& root, std::string_view path) {
  if (path.empty()) return nullptr;
  if (path.front() != '/') return member(&root, std::string(path));
  path.remove_prefix(1);
  const json* list = member(&root, "objects");
  const json* found = nullptr;
  for (std::string_view name : parts(path, "/")) {
    found = nullptr;
    if (!list || !list->is_array()) return nullptr;
    for (const json& o : *list)
      if (o.is_object() && o.value("name", std::string()) == name) found = &o;
    if (!found) return nullptr;
    list = member(found, "children");
  }
  return found;
}

}  // namespace

void placeFindings(std::vector<Finding>& findings, const json& root,
                   const JsonPositions& positions) {
  for (Finding& f : findings) {
    // A finding that already has a line keeps it.
    if (f.line) continue;
    const json* node = objectAt(root, f.at);
    const json* best = node;
    bool key = false;  // best is a member's value whose key is meant
    // Only a node that exists replaces `best`, but null is returned as it is, so a caller that
    // assigns it to `node` makes the deeper lookups find nothing.
    auto take = [&](const json* n, bool isKey) {
      if (n) best = n, key = isKey;
      return n;
    };
    size_t index = 0;
    if (indexAfter(f.component, "component", index)) node = take(element(member(node, "components"), index), false);
    else if (f.component.rfind("RectTransform", 0) == 0) node = take(member(node, "rect"), true);
    // `node` stays at the component here, because the states and variables named in the detail are
    // looked up from there.
    if (!f.field.empty()) take(member(node, f.field), true);
    const json* state = nullptr;
    // For `state "Lost": action 2 (Send), parameter "event"`, the split at ": " gives the state
    // and the rest, and the split at ", " parts action from parameter. `node` moves to the state,
    // then to its actions[2], and `best` ends on the key "event".
    for (std::string_view part : parts(f.detail, ": ")) {
      std::string name;
      for (std::string_view piece : parts(part, ", ")) {
        if (quotedAfter(piece, "state", name)) {
          state = take(member(member(node, "states"), name), true);
          node = state;
        } else if (indexAfter(piece, "action", index)) {
          node = take(element(member(state, "actions"), index), false);
        } else if (quotedAfter(piece, "parameter", name)) {
          take(member(node, name), true);
        } else if (quotedAfter(piece, "transition", name)) {
          // A transition named without a state before it belongs to the machine's
          // globalTransitions.
          const json* from = state ? member(state, "transitions") : member(node, "globalTransitions");
          take(member(from, name), true);
        } else if (quotedAfter(piece, "variable", name)) {
          take(member(member(node, "variables"), name), true);
        }
      }
    }
    if (!best) continue;
    // Members are reported at their key, list elements at the value itself, as they have no key.
    if (auto p = key ? positions.keyOf(*best) : positions.of(*best)) {
      f.line = p->line;
      f.column = p->column;
    }
  }
}

void placeLoadError(Finding& f) {
  std::string_view message = f.message;
  if (auto p = messagePosition(message, f.file)) {
    f.line = p->line;
    f.column = p->column;
    message.remove_prefix(f.file.size());
    // What is left starts like ":12:5: /Door: ...", so the first ": " is the one that ends the
    // position.
    message.remove_prefix(message.find(": ") + 2);
  } else if (message.substr(0, f.file.size() + 2) == f.file + ": ") {
    message.remove_prefix(f.file.size() + 2);
  } else {
    // A message that does not begin with the file name says nothing of a place, and the finding
    // stays unchanged.
    return;
  }
  std::vector<std::string_view> place = parts(message, ": ");
  if (place.size() < 2) return;  // the message alone
  size_t i = 0;
  if (place[i].substr(0, 1) == "/" || place[i].rfind("objects[", 0) == 0) f.at = place[i++];
  size_t index;
  // Requiring a part after this one keeps the final part, the message proper, from being read as a
  // place. The message itself is not shortened, which the views in `place` rely on.
  if (i + 1 < place.size() && indexAfter(place[i], "component", index)) f.component = place[i++];
  std::string field;
  if (i + 1 < place.size() && quotedAfter(place[i], "field", field)) f.field = field;
}

}  // namespace adv
