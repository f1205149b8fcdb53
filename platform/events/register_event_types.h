/*
 * Declares the function that registers event types with a TypeRegistry.
 */
#pragma once

namespace adv {

class TypeRegistry;
void registerEventTypes(TypeRegistry& registry);

}  // namespace adv
