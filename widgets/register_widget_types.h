#pragma once
namespace adv {
class TypeRegistry;
// Registers the text and interface widgets.
void registerWidgetTypes(TypeRegistry& registry);
}  // namespace adv
