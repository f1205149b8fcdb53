#pragma once
namespace adv {
class TypeRegistry;
// Registers the mini-game tools.
void registerMinigameTypes(TypeRegistry& registry);
}  // namespace adv
