/*
 * Compares a JSON state dump and a log with what was expected, and gathers each mismatch as a
 * target, a field, the expected value and the value found. The recursive compare does the work on
 * JSON values, and compareAt attaches the target to its results. Named values are compared as
 * subsets, while DumpComparison compares whole dumps strictly, pairing objects by path and leaving
 * out what the ignore lists name. Results go into a Differences list with a size limit, and the
 * functions that return one difference run the same comparisons with a limit of 1.
 */
#include "apps/dump_expectations.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/scene_files/json_text.h"
#include "platform/core/wording.h"

namespace adv {
namespace {

using nlohmann::json;

constexpr size_t kShownLength = 300;  // longer values are cut in messages

// Cuts for display: a text of 450 bytes becomes its first 300 followed by "...".
std::string shown(const json& j) {
  std::string text = writeJson(j, -1);
  if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
  return text;
}

bool sameNumber(double a, double b) {
  // The tolerance is relative for large numbers and at least 1e-6 for small ones. 1000000 and
  // 1000000.5 count as equal, since 0.5 is below about 1.0, but 0 and 0.000002 do not. The exact
  // test first lets equal infinities match, whose difference is NaN.
  return a == b || std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool plainValues(const json& array) {
  // True for an empty array as well.
  return std::all_of(array.begin(), array.end(), [](const json& v) { return v.is_primitive(); });
}

std::string joined(const std::string& field, const std::string& key) {
  // Builds dotted paths: "" and "pos" give "pos", then "pos" and "x" give "pos.x".
  return field.empty() ? key : field + "." + key;
}

// `field` is relative to the value compared and is empty when that value itself differs.
struct Mismatch {
  std::string field, expected, got;
};

// Compares `e` with `g` and adds each mismatch to `out`; with `subset`, objects in `g` may
// hold keys `e` does not name. `skip` names keys of the top object left out.
void compare(const json& e, const json& g, const std::string& field, bool subset,
             std::vector<Mismatch>& out, const std::vector<std::string>* skip = nullptr) {
  // The recursive calls do not pass `skip` on, so a key of the same name deeper down is still
  // compared.
  auto skipped = [&](const std::string& key) {
    return skip && std::find(skip->begin(), skip->end(), key) != skip->end();
  };
  // Comes before the general comparison at the end so that numbers get the tolerance, and so that
  // 1 and 1.0 match.
  if (e.is_number() && g.is_number()) {
    if (!sameNumber(e.get<double>(), g.get<double>())) out.push_back({field, shown(e), shown(g)});
    return;
  }
  if (e.is_object() && g.is_object()) {
    for (auto& [key, value] : e.items()) {
      if (skipped(key)) continue;
      auto it = g.find(key);
      if (it == g.end())
        out.push_back({joined(field, key), shown(value), "nothing"});
      else
        compare(value, *it, joined(field, key), subset, out);
    }
    // Keys found only in `g` count as mismatches in the strict mode alone.
    if (!subset)
      for (auto& [key, value] : g.items())
        if (!skipped(key) && !e.contains(key))
          out.push_back({joined(field, key), "nothing", shown(value)});
    return;
  }
  // Arrays of different lengths fall through to the last line and are reported whole; `subset`
  // does not loosen this.
  if (e.is_array() && g.is_array() && e.size() == g.size()) {
    // A list of plain values (a position, a colour) reads best whole.
    if (plainValues(e)) {
      std::vector<Mismatch> inside;
      // Stops at the first differing element, because one is enough to report the list: [1,2,3]
      // against [1,2,4] gives one mismatch showing both lists. Going through compare keeps the
      // number tolerance.
      for (size_t i = 0; i < e.size() && inside.empty(); ++i)
        compare(e[i], g[i], "", subset, inside);
      if (!inside.empty()) out.push_back({field, shown(e), shown(g)});
      return;
    }
    for (size_t i = 0; i < e.size(); ++i)
      compare(e[i], g[i], field + "[" + std::to_string(i) + "]", subset, out);
    return;
  }
  // Reached by strings, booleans, nulls, values of different kinds and arrays of unequal length.
  if (e != g) out.push_back({field, shown(e), shown(g)});
}

// Compares `e` with `g` as `compare` does and adds each mismatch as a difference of `target`.
void compareAt(const std::string& target, const json& e, const json& g, bool subset,
               Differences& out, const std::vector<std::string>* skip = nullptr) {
  std::vector<Mismatch> found;
  compare(e, g, "", subset, found, skip);
  for (Mismatch& m : found)
    out.add({target, std::move(m.field), std::move(m.expected), std::move(m.got)});
}

// "Type" or "Type:Name" against a component of a dump.
bool componentIs(const json& c, std::string_view wanted) {
  // Splits at the first colon, so a name may itself contain colons. Without a colon the type alone
  // decides, and a component with any name matches.
  size_t colon = wanted.find(':');
  std::string_view type = wanted.substr(0, colon);
  if (!c.is_object() || c.value("type", "") != type) return false;
  if (colon == std::string_view::npos) return true;
  auto name = c.find("name");
  return name != c.end() && name->is_string() && *name == wanted.substr(colon + 1);
}

// Returns a pointer into `dump`, valid only while the dump is neither changed nor destroyed. The
// first object with the path wins.
const json* objectAt(const json& dump, std::string_view path) {
  auto objects = dump.find("objects");
  if (objects == dump.end() || !objects->is_array()) return nullptr;
  for (const json& o : *objects)
    if (o.is_object() && o.value("path", "") == path) return &o;
  return nullptr;
}

// The part of the dump a target names, or null.
const json* targetIn(const json& dump, const std::string& target) {
  // A target without a leading slash is a top-level key of the dump.
  if (target.empty() || target[0] != '/') {
    auto it = dump.find(target);
    return it == dump.end() ? nullptr : &*it;
  }
  // "/Root/Door#Lock:front" splits into the path "/Root/Door" and the component "Lock:front". With
  // no '#', the cut at npos keeps the whole text as the path.
  size_t hash = target.find('#');
  const json* o = objectAt(dump, std::string_view(target).substr(0, hash));
  if (!o || hash == std::string::npos) return o;
  auto components = o->find("components");
  if (components == o->end() || !components->is_array()) return nullptr;
  // When several components fit, the first in the list is taken.
  for (const json& c : *components)
    if (componentIs(c, std::string_view(target).substr(hash + 1))) return &c;
  return nullptr;
}

// Judges by the spelling of the target alone, to word the message after targetIn returned null.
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

// Serves one comparison. It keeps references to the ignore lists and the output, so both must
// outlive it.
class DumpComparison {
 public:
  DumpComparison(const DumpIgnores& ignores, Differences& out) : ignores_(ignores), out_(out) {}

  void run(const json& e, const json& g) {
    if (!e.is_object() || !g.is_object()) {
      out_.add({"dump", "", std::string(jsonKindName(e)), std::string(jsonKindName(g))});
      return;
    }
    // Only "objects" gets matched by path, and only when both sides are arrays. Other keys are
    // compared strictly as plain values.
    for (auto& [key, value] : e.items()) {
      if (ignored(key)) continue;
      auto it = g.find(key);
      if (it == g.end())
        out_.add({key, "", shown(value), "nothing"});
      else if (key == "objects" && value.is_array() && it->is_array())
        objects(value, *it);
      else
        compareAt(key, value, *it, false, out_);
    }
    for (auto& [key, value] : g.items())
      if (!ignored(key) && !e.contains(key)) out_.add({key, "", "nothing", shown(value)});
  }

 private:
  // A part matches itself, and an object path also matches what lies below it. "/Root/Door" covers
  // "/Root/Door/Handle" and "/Root/Door#Lock" but not "/Root/Doorway", because the next character
  // must be '/' or '#'. A part with a '#' covers only the identical target.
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
    // Fields listed under "*" apply to whichever target is asked for, in addition to its own.
    for (const char* key : {"*", target.c_str()})
      if (auto it = ignores_.fields.find(key); it != ignores_.fields.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    return out;
  }

  void objects(const json& e, const json& g) {
    // Starts with the found objects by path. Each one that is paired gets erased, so what remains
    // afterwards was not expected.
    std::unordered_map<std::string, const json*> got;
    for (const json& o : g)
      if (o.is_object()) got.emplace(o.value("path", ""), &o);
    for (const json& o : e) {
      if (!o.is_object()) continue;
      std::string path = o.value("path", "");
      if (ignored(path)) continue;
      auto it = got.find(path);
      if (it == got.end()) {
        out_.add({path, "", "the object", "no such object"});
        continue;
      }
      object(path, o, *it->second);
      got.erase(it);
    }
    // Walks the array and not the map, so that unexpected objects are reported in the dump's
    // order. The ignore test is needed again, since ignored expected objects were skipped without
    // being erased.
    for (const json& o : g) {
      std::string path = o.is_object() ? o.value("path", "") : "";
      if (got.count(path) && !ignored(path)) out_.add({path, "", "no such object", "the object"});
    }
  }

  void object(const std::string& path, const json& e, const json& g) {
    std::vector<std::string> skip = fieldsIgnored(path);
    // Components are held back from the plain comparison and compared one by one below, where each
    // has its own target and ignore lists.
    skip.push_back("components");
    compareAt(path, e, g, false, out_, &skip);
    // Stands in for a missing list, because operator[] on a const object must not be used with an
    // absent key.
    static const json kNone = json::array();
    const json& ec = e.contains("components") ? e["components"] : kNone;
    const json& gc = g.contains("components") ? g["components"] : kNone;
    auto types = [](const json& list) {
      std::string out;
      for (const json& c : list) out += (out.empty() ? "" : ", ") + c.value("type", "?");
      return "[" + out + "]";
    };
    // Components are paired by position, which makes sense only if the types agree in order. If
    // they don't, the two type lists, such as "[Sprite, Lock]", are the one difference reported
    // for the components.
    if (ec.size() != gc.size() ||
        !std::equal(ec.begin(), ec.end(), gc.begin(), gc.end(), [](const json& a, const json& b) {
          return a.value("type", "") == b.value("type", "");
        })) {
      out_.add({path, "components", types(ec), types(gc)});
      return;
    }
    for (size_t i = 0; i < ec.size(); ++i) {
      std::string target = componentTarget(path, ec[i]);
      // The bare "/Path#Type" is tested as well as the named target, so ignoring a type covers its
      // named components on that object too.
      if (ignored(target) || ignored(path + "#" + ec[i].value("type", ""))) continue;
      std::vector<std::string> fields = fieldsIgnored(target);
      // Field lists add up in the same way, from the named target and from the bare type. A
      // repeated field does no harm, as the list is only searched.
      for (auto& f : fieldsIgnored(path + "#" + ec[i].value("type", ""))) fields.push_back(f);
      compareAt(target, ec[i], gc[i], false, out_, &fields);
    }
  }

  const DumpIgnores& ignores_;
  Differences& out_;
};

}  // namespace

// The field part is left out when the target as a whole differs.
std::string Difference::text() const {
  std::string out = target + ": ";
  if (!field.empty()) out += inQuotes(field) + ": ";
  return readableText(out + "expected " + expected + ", got " + got);
}

// Beyond the limit differences are only counted: with a limit of 1, three calls store the first
// and leave `more_` raised by 2.
void Differences::add(Difference d) {
  if (list_.size() < limit_)
    list_.push_back(std::move(d));
  else
    ++more_;
}

void logDifferences(const std::vector<std::string>& expected, bool exact,
                    const std::vector<std::string>& got, Differences& out) {
  // Indexes start at 0 but messages count lines from 1.
  auto line = [](size_t i) { return "line " + std::to_string(i + 1); };
  if (exact) {
    // Runs to the longer length; past its end, the shorter side reads as "the end of the log".
    for (size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
      std::string e = i < expected.size() ? shown(expected[i]) : "the end of the log";
      std::string g = i < got.size() ? shown(got[i]) : "the end of the log";
      if (e != g) out.add({"log", line(i), e, g});
    }
    return;
  }
  // A line not found leaves the search where it was: the lines after it are looked for
  // after the last one found.
  size_t next = 0;  // the first log line not yet matched
  for (size_t i = 0; i < expected.size(); ++i) {
    auto it = std::find(got.begin() + static_cast<ptrdiff_t>(next), got.end(), expected[i]);
    if (it == got.end()) {
      out.add({"log", "", shown(expected[i]),
               next == 0 ? "no such line"
                         : "no such line after " + line(next - 1) + " " + shown(got[next - 1])});
      continue;
    }
    // Moves past the matched line, so a line expected twice must be logged twice.
    next = static_cast<size_t>(it - got.begin()) + 1;
  }
}

// Compares as a subset, so an expected object needs to name only the keys that matter; the rest of
// the found object is ignored.
void valueDifferences(const json& values, const json& dump, Differences& out) {
  for (auto& [target, expected] : values.items()) {
    const json* got = targetIn(dump, target);
    if (!got)
      out.add({target, "", shown(expected), std::string(kindOfTarget(target))});
    else
      compareAt(target, expected, *got, true, out);
  }
}

void dumpDifferences(const json& expected, const json& got, const DumpIgnores& ignores,
                     Differences& out) {
  DumpComparison(ignores, out).run(expected, got);
}

namespace {

// Runs the whole comparison but keeps one result, returned as a copy because the list is local. No
// difference gives nullopt.
template <class Find>
std::optional<Difference> first(Find find) {
  Differences out(1);
  find(out);
  if (out.list().empty()) return std::nullopt;
  return out.list().front();
}

}  // namespace

std::optional<Difference> firstLogDifference(const std::vector<std::string>& expected, bool exact,
                                             const std::vector<std::string>& got) {
  return first([&](Differences& out) { logDifferences(expected, exact, got, out); });
}

std::optional<Difference> firstValueDifference(const json& values, const json& dump) {
  return first([&](Differences& out) { valueDifferences(values, dump, out); });
}

std::optional<Difference> firstDumpDifference(const json& expected, const json& got,
                                              const DumpIgnores& ignores) {
  return first([&](Differences& out) { dumpDifferences(expected, got, ignores, out); });
}

}  // namespace adv
