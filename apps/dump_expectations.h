#pragma once
// What a scene test compares, and the differences it finds: where (a target such as
// "/Room/Door#Fsm:Door", "log" or a top-level key of the dump), which field, what was
// expected and what came.
//
// Targets name a part of a dump as references do in scene files: "/Room/Door" the object,
// "/Room/Door#Type" its first component of that type, "/Room/Door#Fsm:State" its first
// component of that type whose "name" is "State"; a target without "/" names a top-level
// key ("globals", "localization", "frame"). Expected values match as a part: an object's
// keys are each compared (others may be there), arrays element by element, numbers within
// a millionth of their size, everything else exactly.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace adv {

struct Difference {
  std::string target, field;  // field: "" for the target as a whole
  std::string expected, got;  // as JSON text, or a phrase ("no such object")
  // `target: "field": expected X, got Y` (without the field part when there is none).
  std::string text() const;
};

// The differences found, in the order found, up to a limit; those past it are counted.
class Differences {
 public:
  explicit Differences(size_t limit) : limit_(limit) {}
  void add(Difference d);
  const std::vector<Difference>& list() const { return list_; }
  size_t more() const { return more_; }  // found past the limit
  bool empty() const { return list_.empty(); }

 private:
  size_t limit_;
  std::vector<Difference> list_;
  size_t more_ = 0;
};

// Each comparison adds every difference it finds (each field of a target that differs,
// each object missing or extra), and the first* forms give the first alone.

// The expected lines in order, others between them allowed unless `exact`.
void logDifferences(const std::vector<std::string>& expected, bool exact,
                    const std::vector<std::string>& got, Differences& out);
std::optional<Difference> firstLogDifference(const std::vector<std::string>& expected, bool exact,
                                             const std::vector<std::string>& got);

// Each target's expected part against the dump.
void valueDifferences(const nlohmann::json& values, const nlohmann::json& dump, Differences& out);
std::optional<Difference> firstValueDifference(const nlohmann::json& values,
                                               const nlohmann::json& dump);

// Parts of a whole dump left out of the comparison: `ignore` lists top-level keys and
// targets (objects, components); `ignoreFields` lists fields by target, "*" for the fields
// of every object and component.
struct DumpIgnores {
  std::vector<std::string> parts;
  std::map<std::string, std::vector<std::string>> fields;
};

// A whole expected dump against the dump: the same top-level keys, objects by path (none
// missing, none extra), each object's components in order, every field.
void dumpDifferences(const nlohmann::json& expected, const nlohmann::json& got,
                     const DumpIgnores& ignores, Differences& out);
std::optional<Difference> firstDumpDifference(const nlohmann::json& expected,
                                              const nlohmann::json& got,
                                              const DumpIgnores& ignores);

}  // namespace adv
