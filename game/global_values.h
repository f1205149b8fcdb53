#pragma once
// Reading the scene's global variables from a component, by name and kind. A name the scene
// has no global of, or a global of another kind, logs one warning per component (`warned`
// remembers it) and reads as false or "".
#include <string>
#include <string_view>

namespace adv {

class Component;

bool globalBool(const Component& reader, std::string_view name, bool& warned);
std::u16string globalText(const Component& reader, std::string_view name, bool& warned);

}  // namespace adv
