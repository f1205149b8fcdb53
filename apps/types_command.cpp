/*
 * Prints registered types as plain text, either all of them in two columns or one in detail.
 * describeType finds the type by name, collects its defaults as text from a default instance,
 * prints section after section, and hands over to explainKinds for notes on the kinds used.
 * fieldValueText turns a single value into text; the Markdown pages use it too, so a change to it
 * shows in both.
 */
#include "apps/types_command.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/nearest_name.h"
#include "platform/physics/layer_mask.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

// A string as long as width or longer comes back unchanged. The comparison also keeps the unsigned
// subtraction from wrapping round to a huge count.
std::string padded(const std::string& s, size_t width) {
  return s + std::string(width > s.size() ? width - s.size() : 0, ' ');
}

}  // namespace

void listTypes(const TypeRegistry& types, std::ostream& out) {
  auto all = types.all();
  size_t width = 0;
  for (auto* t : all) width = std::max(width, t->name.size());
  for (auto* t : all) out << padded(t->name, width + 2) << categoryName(t->category) << '\n';
}

std::string fieldValueText(const FieldInfo& field, const Object& instance) {
  // A field's own saver wins over its getter, so the text has the form the saver gives it.
  if (field.saveJson) {
    nlohmann::json j;
    field.saveJson(instance, j);
    return writeJson(j, -1);
  }
  if (!field.get) return "-";
  // If the getter throws, v keeps this initial value and is written out below like any other.
  Value v;
  try {
    v = field.get(instance);
  } catch (const std::exception&) {
    // a getter that fails shows none
  }
  std::string text = writeJson(valueToJson(v, &field.type), -1);
  // bits is null unless v holds an int, so other values get no layer names. The cast keeps the bit
  // pattern: -1 becomes a mask with all 32 bits set.
  if (const int* bits = v.get<int>(); bits && field.type.layerMask)
    text += " (" + describeLayerMask(static_cast<uint32_t>(*bits)) + ")";
  return text;
}

namespace {

// What the kinds a type uses mean, for those whose name alone does not say: "none" (any
// kind) and records.
void explainKinds(const TypeInfo& t, std::ostream& out) {
  std::vector<std::string> notes;
  // Compares whole texts, so a kind used by several fields is explained once, at the place where
  // it was first met.
  auto note = [&](std::string text) {
    if (std::find(notes.begin(), notes.end(), text) == notes.end())
      notes.push_back(std::move(text));
  };
  // A std::function, because the lambda has to call itself by name. No record of visited types is
  // kept, so the walk needs record types that do not lead back to themselves.
  std::function<void(const FieldType&)> visit = [&](const FieldType& k) {
    // Arrays, and records that have an element kind but no field list, are looked through: only
    // the element is explained. Without an element they go on to the tests below.
    if ((k.kind == ValueKind::Array || (k.kind == ValueKind::Record && !k.record)) && k.element)
      return visit(*k.element);
    if (k.kind == ValueKind::None)
      note("none      any kind: a number, text, bool, object path, or a value with its kind "
           "written out ({\"vector3\": [1, 2, 3]})");
    if (k.enumInfo) {
      std::string names;
      for (auto& [name, value] : k.enumInfo->members) names += (names.empty() ? "" : ", ") + name;
      note("enum " + k.enumInfo->name + "  one of: " + names);
    }
    if (k.layerMask)
      note(
          "layer mask  a number (the 32 bits as an int), a list of the scene's layer names "
          "([\"Default\", \"Ground\"]), or \"everything\"");
    if (k.kind == ValueKind::Record && !k.record)
      note("record    an object of its own content form (see docs/scene-format.md)");
    if (k.record) {
      std::string fields;
      bool required = false;
      for (auto& f : k.record->fields) {
        fields += (fields.empty() ? "" : ", ") + f.name + ": " + f.type.describe() +
                  (f.required ? " (required)"
                              : " = " + writeJson(valueToJson(f.defaultValue, &f.type), -1));
        required = required || f.required;
      }
      // "each optional" is said only if no field is required; one required field is enough to drop
      // it, and the others then show their defaults.
      note("record " + k.record->name + "  an object of fields" +
           (required ? "" : ", each optional") + ": " + fields);
      // The record's own note is added before this, so notes on nested kinds come after the record
      // that uses them.
      for (auto& f : k.record->fields) visit(f.type);
    }
  };
  for (auto& f : t.fields) visit(f.type);
  for (auto& op : t.operations) {
    for (auto& p : op.params) visit(p.type);
    if (op.result.kind != ValueKind::None) visit(op.result);  // None here: returns nothing
  }
  if (notes.empty()) return;
  out << "\nkinds:\n";
  for (auto& n : notes) out << "  " << n << '\n';
}

}  // namespace

int describeType(const TypeRegistry& types, const std::string& name, std::ostream& out,
                 std::ostream& err) {
  const TypeInfo* t = types.find(name);
  if (!t) {
    std::vector<std::string> known;
    for (auto* k : types.all()) known.push_back(k->name);
    // The message below cuts the first two characters and the last one off a hint that is not
    // empty: of 10 characters, those at 2 to 8 remain. This depends on the form nameHint returns,
    // so the two must change together.
    std::string hint = nameHint(name, known);
    err << "adventure: types: no type named \"" << name << "\" ("
        << (hint.empty() ? "" : hint.substr(2, hint.size() - 3) + " ")
        << "adventure types lists them)\n";
    return 2;
  }
  out << t->name << " (" << categoryName(t->category) << ")\n";
  if (!t->summary.empty()) out << t->summary << '\n';

  // The values are turned into text inside the callback, where the instance is at hand, and
  // printed later once the column widths are known.
  std::vector<std::string> shown(t->fields.size(), "-");
  types.withDefaultInstance(*t, [&](const Object& instance) {
    for (size_t i = 0; i < t->fields.size(); ++i) shown[i] = fieldValueText(t->fields[i], instance);
  });
  out << (t->category == TypeCategory::Action ? "\nparameters:\n" : "\nfields:\n");
  if (t->fields.empty()) out << "  (none)\n";
  // A first pass finds the widest name and kind so that the columns line up. With a longest name
  // of 8, the kinds start after 12 characters: 2 of indent, 8 of name and 2 of gap.
  size_t nameWidth = 0, kindWidth = 0;
  for (auto& f : t->fields) {
    nameWidth = std::max(nameWidth, f.name.size());
    kindWidth = std::max(kindWidth, f.type.describe().size());
  }
  for (size_t i = 0; i < t->fields.size(); ++i) {
    const FieldInfo& f = t->fields[i];
    std::string access = f.set || f.loadJson ? "" : "  (read-only)";
    out << "  " << padded(f.name, nameWidth + 2) << padded(f.type.describe(), kindWidth + 2)
        << "default " << shown[i] << access << '\n';
  }

  out << "\noperations:\n";
  if (t->operations.empty()) out << "  (none)\n";
  for (auto& op : t->operations) {
    out << "  " << op.name << '(';
    for (size_t i = 0; i < op.params.size(); ++i) {
      const ParamInfo& p = op.params[i];
      out << (i ? ", " : "") << p.name << ": " << p.type.describe();
      if (p.defaultValue) out << " = " << writeJson(valueToJson(*p.defaultValue, &p.type), -1);
    }
    out << ')';
    if (op.result.kind != ValueKind::None) out << " -> " << op.result.describe();
    out << '\n';
  }
  if (!t->events.empty()) {
    out << "\nevents sent:\n";
    for (auto& [event, when] : t->events) out << "  \"" << event << "\"  " << when << '\n';
  }
  if (!t->companions.empty()) {
    out << "\nneeds on its object:\n";
    for (auto& c : t->companions) out << "  " << c.type << '\n';
  }
  if (!t->tagsLookedFor.empty()) {
    out << "\ntags looked for:\n";
    for (auto& tag : t->tagsLookedFor) out << "  \"" << tag << "\"\n";
  }
  if (!t->variablesRead.empty()) {
    out << "\nvariables read by name:\n";
    for (auto& name : t->variablesRead) out << "  \"" << name << "\"\n";
  }
  // Comes last, as it explains kinds named in the sections above; it prints nothing if none needs
  // a note.
  explainKinds(*t, out);
  return 0;
}

}  // namespace adv
