/*
 * Looks up a global by name, remembers it for the next reading, and turns a missing or wrongly
 * typed one into false or empty text.
 */
#include "game/global_values.h"

#include "platform/fsm/fsm_scene.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {

const Value* GlobalReading::find(const Component& reader, std::string_view name, ValueKind kind) {
  const FsmGlobals* globals = reader.scene().findService<FsmGlobals>();
  // The globals are compared before found_ is dereferenced, so a variable of replaced globals is
  // not touched. A failed search is not remembered: it runs again on each reading, and a global
  // added later is picked up.
  if (!globals || globals != globals_ || !found_ || found_->name() != name) {
    globals_ = globals;
    found_ = globals ? globals->find(name) : nullptr;
  }
  // The kind is tested on each call, because the search goes by name alone.
  if (found_ && found_->kind() == kind) return &found_->value();
  if (!warned_)
    engineLog().warningf("{}#{}: no {} global \"{}\"", reader.sceneObject().path(),
                         reader.typeName(), kind == ValueKind::Bool ? "bool" : "string", name);
  warned_ = true;
  return nullptr;
}

bool GlobalReading::readBool(const Component& reader, std::string_view name) {
  const Value* v = find(reader, name, ValueKind::Bool);
  const bool* b = v ? v->get<bool>() : nullptr;
  return b && *b;
}

std::u16string GlobalReading::readText(const Component& reader, std::string_view name) {
  const Value* v = find(reader, name, ValueKind::Text);
  const std::u16string* t = v ? v->get<std::u16string>() : nullptr;
  return t ? *t : std::u16string();
}

}  // namespace adv
