/*
 * Declares the saved-game type registration; a forward-declared TypeRegistry suffices here.
 */
#pragma once

namespace adv {

class TypeRegistry;

void registerSavesTypes(TypeRegistry& registry);

}  // namespace adv
