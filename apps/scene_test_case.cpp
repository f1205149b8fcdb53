/*
 * Turns one JSON case file into a SceneTestCase, refusing unknown keys and wrong kinds of value
 * instead of passing over them. readSceneTestCase parses the file, gives the top-level object to
 * readRun and the nested "expect" object to readExpect. Each object is read through its own
 * CaseKeys, which remembers the keys asked for, so rest() has to come after the last find(). The
 * first error ends the reading and travels up through TRY.
 */
#include "apps/scene_test_case.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/wording.h"

namespace adv {
namespace {

using nlohmann::json;

// Reads the keys of one JSON object of a case file, each once, and refuses the others.
class CaseKeys {
 public:
  // The object is kept by reference and must outlive this reader; `where` becomes the prefix of
  // its error texts.
  CaseKeys(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

  // Marks the key as known even when it is absent, so rest() accepts it either way. The pointer
  // returned leads into the object itself; null means the key is not there.
  const json* find(const char* key) {
    known_.insert(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  Result<void> bad(const char* key, const std::string& expected, const json& got) const {
    return fail(where_ + inQuotes(key) + ": expected " + expected + ", got " +
                std::string(jsonKindName(got)));
  }
  // An absent key leaves `out` as it was. Since an empty text is refused, a field still ""
  // afterwards means that the key was not given.
  Result<void> text(const char* key, std::string& out) {
    const json* j = find(key);
    if (!j) return {};
    if (!j->is_string() || j->get_ref<const std::string&>().empty())
      return bad(key, "a text that is not empty", *j);
    out = j->get<std::string>();
    return {};
  }
  Result<void> texts(const char* key, std::vector<std::string>& out) {
    const json* j = find(key);
    if (!j) return {};
    if (!j->is_array()) return bad(key, "a list of texts", *j);
    for (const json& line : *j) {
      // The error names the kind of the offending element, not of the list. Empty texts are
      // allowed here, unlike in text().
      if (!line.is_string()) return bad(key, "a list of texts", line);
      out.push_back(line.get<std::string>());
    }
    return {};
  }
  // A key nobody asked for is an error.
  Result<void> rest() const {
    if (auto r = checkKeys(object_, {.known = {known_.begin(), known_.end()}}); !r)
      return fail(where_ + readableText(r.error()));
    return {};
  }

 private:
  const json& object_;
  std::string where_;
  std::set<std::string> known_;
};

// A file named from the case file's folder.
std::string besideCase(const std::string& caseFile, const std::string& name) {
  std::filesystem::path p(name);
  if (p.is_absolute()) return name;
  // Works on the text alone, without looking at the disk: "../scenes/a.json" named in
  // "rooms/door.test.json" gives "scenes/a.json".
  return (std::filesystem::path(caseFile).parent_path() / p).lexically_normal().string();
}

// Leaves the enclosing function on an error. Passing the text through fail() lets the same line
// serve functions with different Result types.
#define TRY(expr) \
  if (auto r_ = (expr); !r_) return fail(r_.error())

Result<void> readRun(const std::string& file, CaseKeys& keys, SceneTestCase& c) {
  TRY(keys.text("scene", c.scene));
  if (c.scene.empty()) return fail(file + ": " + inQuotes("scene") + ": required");
  TRY(keys.text("input", c.input));
  TRY(keys.text("publisher", c.publisher));
  TRY(keys.text("data", c.data));
  TRY(keys.text("deviceLocale", c.deviceLocale));
  // Absent files must stay "": joined to the case's folder, they would look as if they had been
  // given. The locale is not a path, so it is not in this list.
  for (std::string* path : {&c.scene, &c.input, &c.publisher, &c.data})
    if (!path->empty()) *path = besideCase(file, *path);
  if (const json* j = keys.find("frames")) {
    // The kind is tested first because get() throws on a text or a list. 0, -3 and 2.5 are all
    // refused.
    if (!j->is_number_integer() || j->get<int64_t>() < 1)
      return keys.bad("frames", "a whole number above 0", *j);
    c.frames = j->get<int64_t>();
  }
  if (const json* j = keys.find("seed")) {
    // The sign is looked at only for integers not stored as unsigned. Read as int64_t, a seed from
    // 2^63 up would turn negative and be refused, though uint64_t holds it.
    if (!j->is_number_integer() ||
        (j->is_number_integer() && !j->is_number_unsigned() && j->get<int64_t>() < 0))
      return keys.bad("seed", "a whole number from 0", *j);
    c.seed = j->get<uint64_t>();
  }
  if (const json* j = keys.find("strict")) {
    if (!j->is_boolean()) return keys.bad("strict", "true or false", *j);
    c.strict = j->get<bool>();
  }
  if (const json* j = keys.find("frameTime")) {
    if (!j->is_number() || !std::isfinite(j->get<double>()) || j->get<double>() <= 0)
      return keys.bad("frameTime", "a number of seconds above 0", *j);
    c.frameTime = j->get<double>();
  }
  return {};
}

Result<void> readExpect(const std::string& file, const json& expect, SceneTestCase& c) {
  CaseKeys keys(expect, file + ": \"expect\": ");
  TRY(keys.texts("log", c.log));
  if (const json* j = keys.find("exactLog")) {
    if (!j->is_boolean()) return keys.bad("exactLog", "true or false", *j);
    c.exactLog = j->get<bool>();
  }
  if (const json* j = keys.find("values")) {
    if (!j->is_object()) return keys.bad("values", "an object of targets", *j);
    c.values = *j;
  }
  TRY(keys.text("dump", c.dump));
  if (!c.dump.empty()) c.dump = besideCase(file, c.dump);
  TRY(keys.texts("ignore", c.ignore));
  if (const json* j = keys.find("ignoreFields")) {
    if (!j->is_object()) return keys.bad("ignoreFields", "an object of targets", *j);
    for (auto& [target, fields] : j->items()) {
      if (!fields.is_array()) return keys.bad("ignoreFields", "lists of field names", fields);
      for (const json& f : fields) {
        if (!f.is_string()) return keys.bad("ignoreFields", "lists of field names", f);
        // The entry is made with its first field, so a target with an empty list adds nothing to
        // the map.
        c.ignoreFields[target].push_back(f.get<std::string>());
      }
    }
  }
  TRY(keys.rest());
  // Checked once all keys are read, so the order of the keys in the file does not matter.
  if (c.dump.empty() && (!c.ignore.empty() || !c.ignoreFields.empty()))
    return fail(file + ": \"expect\": \"ignore\" and \"ignoreFields\" need a \"dump\" to apply to");
  return {};
}

}  // namespace

Result<SceneTestCase> readSceneTestCase(const std::string& file) {
  auto parsed = readJsonFile(file);
  if (!parsed) return fail(parsed.error());
  if (!parsed->is_object())
    return fail(file + ": expected an object with \"scene\", got " +
                std::string(jsonKindName(*parsed)));
  SceneTestCase c;
  c.file = file;
  CaseKeys keys(*parsed, file + ": ");
  TRY(readRun(file, keys, c));
  if (const json* expect = keys.find("expect")) {
    if (!expect->is_object())
      return fail(file + ": \"expect\": expected an object, got " +
                  std::string(jsonKindName(*expect)));
    TRY(readExpect(file, *expect, c));
  }
  // Runs after find("expect"), which would otherwise be reported as an unknown key.
  TRY(keys.rest());
  return c;
}

}  // namespace adv
