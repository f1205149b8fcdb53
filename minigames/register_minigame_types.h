#pragma once

namespace adv {

class TypeRegistry;

void registerMinigameTypes(TypeRegistry& registry);

}  // namespace adv
