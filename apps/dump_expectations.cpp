/*
 * Compares dumps and log lines with what a test expects and stops at the first difference. The
 * recursive `compare` works on bare JSON values and reports a field path inside them; its callers
 * add the target the value belongs to. Expected values are looked up by target and matched as
 * parts, while a whole dump goes through DumpComparison, which pairs objects by path and
 * components by position and consults the ignore lists on the way. Logs are matched separately,
 * line by line.
 */
#include "apps/dump_expectations.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/content/json_text.h"
#include "platform/core/wording.h"

namespace adv {
namespace {

using nlohmann::json;

constexpr size_t kShownLength = 300;  // longer values are cut in messages

std::string shown(const json& j) {
  std::string text = writeJson(j, -1);
  if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
  return text;
}

bool sameNumber(double a, double b) {
  // The 1.0 makes the tolerance absolute for small numbers and relative for large ones: 0 matches
  // 0.0000005, and 2000000 matches 2000001 because the limit there is about 2. The plain equality
  // settles equal infinities, whose difference is not a number.
  return a == b || std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Decides whether a mismatch inside an array is shown as the whole array or as the one element.
bool plainValues(const json& array) {
  return std::all_of(array.begin(), array.end(), [](const json& v) { return v.is_primitive(); });
}

// "pos" and "x" give "pos.x"; at the top, where the field is empty, the key stands alone.
std::string joined(const std::string& field, const std::string& key) {
  return field.empty() ? key : field + "." + key;
}

// `field` is the path inside the compared value, empty for the value itself.
struct Mismatch {
  std::string field, expected, got;
};

// Compares `e` with `g`; with `subset`, objects in `g` may hold keys `e` does not name.
// `skip` names keys of the top object left out.
std::optional<Mismatch> compare(const json& e, const json& g, const std::string& field, bool subset,
                                const std::vector<std::string>* skip = nullptr) {
  // The recursive calls do not pass `skip` on, so a nested key of the same name is still compared.
  auto skipped = [&](const std::string& key) {
    return skip && std::find(skip->begin(), skip->end(), key) != skip->end();
  };
  // Comes before the exact comparison so that integers and fractions meet as doubles: 3 matches
  // 3.000001.
  if (e.is_number() && g.is_number()) {
    if (sameNumber(e.get<double>(), g.get<double>())) return std::nullopt;
    return Mismatch{field, shown(e), shown(g)};
  }
  if (e.is_object() && g.is_object()) {
    for (auto& [key, value] : e.items()) {
      if (skipped(key)) continue;
      auto it = g.find(key);
      // A missing key differs even from an expected null.
      if (it == g.end()) return Mismatch{joined(field, key), shown(value), "nothing"};
      if (auto m = compare(value, *it, joined(field, key), subset)) return m;
    }
    // The loop above sees only the keys of `e`; this one finds those that `g` has in addition.
    if (!subset)
      for (auto& [key, value] : g.items())
        if (!skipped(key) && !e.contains(key))
          return Mismatch{joined(field, key), "nothing", shown(value)};
    return std::nullopt;
  }
  // Arrays of different lengths fall through to the exact comparison and are reported whole, with
  // `subset` too: only objects may hold more than expected.
  if (e.is_array() && g.is_array() && e.size() == g.size()) {
    // For [0, 1, 2] against [0, 5, 2] the mismatch at "[1]" is replaced by both whole lists. In a
    // list of objects the inner one is kept, with a field such as "[1].x".
    for (size_t i = 0; i < e.size(); ++i)
      if (auto m = compare(e[i], g[i], field + "[" + std::to_string(i) + "]", subset))
        // A list of plain values (a position, a colour) reads best whole.
        return plainValues(e) ? Mismatch{field, shown(e), shown(g)} : *m;
    return std::nullopt;
  }
  if (e == g) return std::nullopt;
  return Mismatch{field, shown(e), shown(g)};
}

Difference at(const std::string& target, Mismatch m) {
  return {target, std::move(m.field), std::move(m.expected), std::move(m.got)};
}

// "Type" or "Type:Name" against a component of a dump.
bool componentIs(const json& c, std::string_view wanted) {
  // Only the first colon splits, so a name may hold colons itself. Without a colon any name will
  // do, or none.
  size_t colon = wanted.find(':');
  std::string_view type = wanted.substr(0, colon);
  if (!c.is_object() || c.value("type", "") != type) return false;
  if (colon == std::string_view::npos) return true;
  auto name = c.find("name");
  return name != c.end() && name->is_string() && *name == wanted.substr(colon + 1);
}

// Returns a pointer into `dump`, valid only while the dump lives unchanged.
const json* objectAt(const json& dump, std::string_view path) {
  auto objects = dump.find("objects");
  if (objects == dump.end() || !objects->is_array()) return nullptr;
  for (const json& o : *objects)
    if (o.is_object() && o.value("path", "") == path) return &o;
  return nullptr;
}

// The part of the dump a target names, or null.
const json* targetIn(const json& dump, const std::string& target) {
  if (target.empty() || target[0] != '/') {
    auto it = dump.find(target);
    return it == dump.end() ? nullptr : &*it;
  }
  // "/Room/Door#Fsm:Door" splits into the path "/Room/Door" and the component "Fsm:Door". Without
  // "#" the position is npos, so the whole target is the path and the object itself is returned.
  size_t hash = target.find('#');
  const json* o = objectAt(dump, std::string_view(target).substr(0, hash));
  if (!o || hash == std::string::npos) return o;
  auto components = o->find("components");
  if (components == o->end() || !components->is_array()) return nullptr;
  for (const json& c : *components)
    if (componentIs(c, std::string_view(target).substr(hash + 1))) return &c;
  return nullptr;
}

// Goes by the form of the target alone, and must tell the forms apart as targetIn does.
std::string_view kindOfTarget(const std::string& target) {
  if (target.empty() || target[0] != '/') return "no such key";
  return target.find('#') == std::string::npos ? "no such object" : "no such component";
}

// How a component is named in messages and ignore lists: "/Path#Type", with ":Name" when
// it has a name.
std::string componentTarget(const std::string& path, const json& c) {
  std::string out = path + "#" + c.value("type", "");
  if (auto name = c.find("name"); name != c.end() && name->is_string())
    out += ":" + name->get<std::string>();
  return out;
}

// Walks a whole dump from top-level keys to objects to components, asking `ignored` before it
// compares a part and `fieldsIgnored` for the keys to skip inside an object or component.
class DumpComparison {
 public:
  explicit DumpComparison(const DumpIgnores& ignores) : ignores_(ignores) {}

  std::optional<Difference> run(const json& e, const json& g) {
    if (!e.is_object() || !g.is_object())
      return Difference{"dump", "", std::string(jsonKindName(e)), std::string(jsonKindName(g))};
    for (auto& [key, value] : e.items()) {
      if (ignored(key)) continue;
      auto it = g.find(key);
      if (it == g.end()) return Difference{key, "", shown(value), "nothing"};
      // Objects are paired by path, so their order does not matter. If either side is not an
      // array, the plain comparison reports it.
      if (key == "objects" && value.is_array() && it->is_array()) {
        if (auto d = objects(value, *it)) return d;
      } else if (auto m = compare(value, *it, "", false)) {
        return at(key, *m);
      }
    }
    for (auto& [key, value] : g.items())
      if (!ignored(key) && !e.contains(key)) return Difference{key, "", "nothing", shown(value)};
    return std::nullopt;
  }

 private:
  // "/Room" covers "/Room/Door" and "/Room#Fsm" but not "/Roomy", because the character after the
  // prefix must be "/" or "#". An entry with "#" or a top-level key has to match exactly.
  bool ignored(const std::string& target) const {
    for (const std::string& part : ignores_.parts) {
      if (part == target) return true;
      // An object's descendants go with it.
      if (!part.empty() && part[0] == '/' && part.find('#') == std::string::npos &&
          target.size() > part.size() && target.compare(0, part.size(), part) == 0 &&
          (target[part.size()] == '/' || target[part.size()] == '#'))
        return true;
    }
    return false;
  }
  // The fields left out of a target's comparison.
  std::vector<std::string> fieldsIgnored(const std::string& target) const {
    std::vector<std::string> out;
    // A target's own list adds to that of "*" and does not replace it.
    for (const char* key : {"*", target.c_str()})
      if (auto it = ignores_.fields.find(key); it != ignores_.fields.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    return out;
  }

  std::optional<Difference> objects(const json& e, const json& g) {
    // Holds the objects not yet matched: each match is erased, so what remains at the end was not
    // expected.
    std::unordered_map<std::string, const json*> got;
    for (const json& o : g)
      if (o.is_object()) got.emplace(o.value("path", ""), &o);
    for (const json& o : e) {
      if (!o.is_object()) continue;
      std::string path = o.value("path", "");
      if (ignored(path)) continue;
      auto it = got.find(path);
      if (it == got.end()) return Difference{path, "", "the object", "no such object"};
      if (auto d = object(path, o, *it->second)) return d;
      got.erase(it);
    }
    // Goes through the array and not the map, whose order is unspecified, so that the first extra
    // object in dump order is reported.
    for (const json& o : g) {
      std::string path = o.is_object() ? o.value("path", "") : "";
      if (got.count(path) && !ignored(path))
        return Difference{path, "", "no such object", "the object"};
    }
    return std::nullopt;
  }

  std::optional<Difference> object(const std::string& path, const json& e, const json& g) {
    std::vector<std::string> skip = fieldsIgnored(path);
    // Components are compared below, each with its own ignored fields.
    skip.push_back("components");
    if (auto m = compare(e, g, "", false, &skip)) return at(path, *m);
    // An object without "components" counts as having an empty list.
    static const json kNone = json::array();
    const json& ec = e.contains("components") ? e["components"] : kNone;
    const json& gc = g.contains("components") ? g["components"] : kNone;
    auto types = [](const json& list) {
      std::string out;
      for (const json& c : list) out += (out.empty() ? "" : ", ") + c.value("type", "?");
      return "[" + out + "]";
    };
    // The loop below pairs components by index and relies on this check of count and types. It
    // runs before any component is ignored, so even an ignored one must be present in its place.
    if (ec.size() != gc.size() ||
        !std::equal(ec.begin(), ec.end(), gc.begin(), gc.end(), [](const json& a, const json& b) {
          return a.value("type", "") == b.value("type", "");
        }))
      return Difference{path, "components", types(ec), types(gc)};
    for (size_t i = 0; i < ec.size(); ++i) {
      std::string target = componentTarget(path, ec[i]);
      // A named component may be ignored as "/Room/Door#Fsm:Door" or, with others of its type, as
      // "/Room/Door#Fsm". The ignored fields are gathered under both forms too.
      if (ignored(target) || ignored(path + "#" + ec[i].value("type", ""))) continue;
      std::vector<std::string> fields = fieldsIgnored(target);
      for (auto& f : fieldsIgnored(path + "#" + ec[i].value("type", ""))) fields.push_back(f);
      if (auto m = compare(ec[i], gc[i], "", false, &fields)) return at(target, *m);
    }
    return std::nullopt;
  }

  // Held by reference, so the ignore lists must outlive the comparison.
  const DumpIgnores& ignores_;
};

}  // namespace

std::string Difference::text() const {
  std::string out = target + ": ";
  if (!field.empty()) out += inQuotes(field) + ": ";
  return readableText(out + "expected " + expected + ", got " + got);
}

std::optional<Difference> firstLogDifference(const std::vector<std::string>& expected, bool exact,
                                             const std::vector<std::string>& got) {
  auto line = [](size_t i) { return "line " + std::to_string(i + 1); };
  if (exact) {
    // Runs to the end of the longer log. A real line is shown as quoted JSON text, so it cannot be
    // taken for the phrase that stands for the end.
    for (size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
      std::string e = i < expected.size() ? shown(expected[i]) : "the end of the log";
      std::string g = i < got.size() ? shown(got[i]) : "the end of the log";
      if (e != g) return Difference{"log", line(i), e, g};
    }
    return std::nullopt;
  }
  size_t next = 0;  // the first log line not yet matched
  for (size_t i = 0; i < expected.size(); ++i) {
    auto it = std::find(got.begin() + static_cast<ptrdiff_t>(next), got.end(), expected[i]);
    if (it == got.end())
      return Difference{"log", "", shown(expected[i]),
                        next == 0
                            ? "no such line"
                            : "no such line after " + line(next - 1) + " " + shown(got[next - 1])};
    next = static_cast<size_t>(it - got.begin()) + 1;
  }
  return std::nullopt;
}

std::optional<Difference> firstValueDifference(const json& values, const json& dump) {
  // nlohmann::json keeps object keys sorted, so the first difference is the first by target name,
  // not by the order written in the test.
  for (auto& [target, expected] : values.items()) {
    const json* got = targetIn(dump, target);
    if (!got) return Difference{target, "", shown(expected), std::string(kindOfTarget(target))};
    if (auto m = compare(expected, *got, "", true)) return at(target, *m);
  }
  return std::nullopt;
}

std::optional<Difference> firstDumpDifference(const json& expected, const json& got,
                                              const DumpIgnores& ignores) {
  return DumpComparison(ignores).run(expected, got);
}

}  // namespace adv
