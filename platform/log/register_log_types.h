/*
 * Declares the log types' registration; forward-declaring the registry avoids including its
 * header.
 */
#pragma once

namespace adv {

class TypeRegistry;
void registerLogTypes(TypeRegistry& registry);

}  // namespace adv
