#pragma once

namespace adv {

class TypeRegistry;

// The scene loader component and the LoadScene action.
void registerSceneTypes(TypeRegistry& registry);

}  // namespace adv
