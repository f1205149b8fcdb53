#pragma once
namespace adv {
class TypeRegistry;
// Registers every type of the game subsystem: what carries a game from scene to scene
// (globals shown in a scene, where the player comes in, the inventory and what it is used
// on) and the pause of the game clock.
void registerGameTypes(TypeRegistry& registry);
}  // namespace adv
