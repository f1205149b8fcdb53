#pragma once
namespace adv {
class TypeRegistry;
// Registers sprites, renderers, particle systems, and meshes, and the "sprites" section.
void registerSpriteTypes(TypeRegistry& registry);
}  // namespace adv
