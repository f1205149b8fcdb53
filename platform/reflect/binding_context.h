#pragma once
// What decoding a value into a field may need beyond the value itself: the scene it is bound
// into (its sprite and clip libraries, its objects), the registered types, and while a scene
// file loads, the loader's reference resolution.
//
// A ValueCodec that needs it declares `from(const Value&, T&, const BindingContext&)` in
// place of `from(const Value&, T&)`; fields of that type are then ordinary fields.
namespace adv {

class ContentContext;
class Scene;
class TypeRegistry;

struct BindingContext {
  Scene& scene;
  const TypeRegistry* types = nullptr;
  ContentContext* content = nullptr;  // while a scene file loads, else null
};

}  // namespace adv
