#include "game/global_values.h"

#include "platform/fsm/fsm_scene.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

const Value* globalOfKind(const Component& reader, std::string_view name, ValueKind kind,
                          bool& warned) {
  const FsmGlobals* globals = reader.scene().findService<FsmGlobals>();
  const FsmVariable* variable = globals ? globals->find(name) : nullptr;
  if (variable && variable->kind() == kind) return &variable->value();
  if (!warned)
    engineLog().warningf("{}#{}: no {} global \"{}\"", reader.sceneObject().path(),
                         reader.typeName(), kind == ValueKind::Bool ? "bool" : "string", name);
  warned = true;
  return nullptr;
}

}  // namespace

bool globalBool(const Component& reader, std::string_view name, bool& warned) {
  const Value* v = globalOfKind(reader, name, ValueKind::Bool, warned);
  const bool* b = v ? v->get<bool>() : nullptr;
  return b && *b;
}

std::u16string globalText(const Component& reader, std::string_view name, bool& warned) {
  const Value* v = globalOfKind(reader, name, ValueKind::Text, warned);
  const std::u16string* t = v ? v->get<std::u16string>() : nullptr;
  return t ? *t : std::u16string();
}

}  // namespace adv
