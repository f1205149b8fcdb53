/*
 * Declares the call that adds the interface types to a registry.
 */
#pragma once

namespace adv {

class TypeRegistry;
void registerUiTypes(TypeRegistry& registry);

}  // namespace adv
