/*
 * Declares the one call that registers the drawing's component types.
 */
#pragma once

namespace adv {

class TypeRegistry;

void registerDrawingTypes(TypeRegistry& registry);

}  // namespace adv
