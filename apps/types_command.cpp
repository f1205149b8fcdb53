#include "apps/types_command.h"

#include <algorithm>
#include <memory>

#include "platform/content/content_context.h"
#include "platform/content/json_text.h"
#include "platform/physics/layer_mask.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

std::string_view categoryName(TypeCategory c) {
  return c == TypeCategory::Component ? "component" : "action";
}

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

int describeType(const TypeRegistry& types, const std::string& name, std::ostream& out,
                 std::ostream& err) {
  const TypeInfo* t = types.find(name);
  if (!t) {
    err << "adventure: types: no type named \"" << name << "\" (adventure types lists them)\n";
    return 2;
  }
  out << t->name << " (" << categoryName(t->category) << ")\n";
  if (!t->summary.empty()) out << t->summary << '\n';

  auto defaults = types.defaults(*t);
  // Fields with a content form of their own show the default through it.
  std::unique_ptr<Object> fresh = t->create ? t->create() : nullptr;
  out << "\nfields:\n";
  if (t->fields.empty()) out << "  (none)\n";
  size_t nameWidth = 0, kindWidth = 0;
  for (auto& f : t->fields) {
    nameWidth = std::max(nameWidth, f.name.size());
    kindWidth = std::max(kindWidth, f.type.describe().size());
  }
  for (size_t i = 0; i < t->fields.size(); ++i) {
    const FieldInfo& f = t->fields[i];
    std::string value = "-";
    if (fresh && f.saveJson) {
      nlohmann::json j;
      f.saveJson(*fresh, j);
      value = writeJson(j, -1);
    } else if (i < defaults.size() && f.get) {
      value = writeJson(valueToJson(defaults[i].second, &f.type), -1);
      if (const int* bits = defaults[i].second.get<int>(); bits && f.type.layerMask)
        value += " (" + describeLayerMask(static_cast<uint32_t>(*bits)) + ")";
    }
    std::string access = f.set || f.loadJson ? "" : "  (read-only)";
    out << "  " << padded(f.name, nameWidth + 2) << padded(f.type.describe(), kindWidth + 2)
        << "default " << value << access << '\n';
  }

  out << "\noperations:\n";
  if (t->operations.empty()) out << "  (none)\n";
  for (auto& op : t->operations) {
    out << "  " << op.name << '(';
    for (size_t i = 0; i < op.params.size(); ++i)
      out << (i ? ", " : "") << op.params[i].name << ": " << op.params[i].type.describe();
    out << ')';
    if (op.result.kind != ValueKind::None) out << " -> " << op.result.describe();
    out << '\n';
  }
  return 0;
}

}  // namespace adv
