#pragma once
namespace adv {
class TypeRegistry;
// Registers what the content checks read from a scene file: its "checkSilence" section.
void registerAnalysisTypes(TypeRegistry& registry);
}  // namespace adv
