/*
 * Declares the function that adds the tween types to a registry.
 */
#pragma once

namespace adv {

class TypeRegistry;

void registerTweenTypes(TypeRegistry& registry);

}  // namespace adv
