#pragma once
// The standard action library (docs/state-machine-actions.md describes each action).
namespace adv {
class TypeRegistry;
}

namespace adv::actions {

void registerStandardActions(TypeRegistry& registry);

}  // namespace adv::actions
