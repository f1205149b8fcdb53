#pragma once
namespace adv {
class TypeRegistry;
// Registers AudioSource and the scene sections "audioClips" and "audioListener".
void registerAudioTypes(TypeRegistry& registry);
}  // namespace adv
