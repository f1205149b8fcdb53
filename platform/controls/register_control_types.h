/*
 * Declares the function that registers control types in a TypeRegistry.
 */
#pragma once

namespace adv {

class TypeRegistry;
void registerControlTypes(TypeRegistry& registry);

}  // namespace adv
