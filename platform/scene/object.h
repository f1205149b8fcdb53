#pragma once
// Every scene object and component is an Object with a generational handle. A Ref<T> is a
// weak reference: once the object is gone (destroyed at the end of a frame), every Ref to it
// reads as none, and a later object that reuses the slot is not mistaken for it.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace adv {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is the null handle
  constexpr bool operator==(const Handle&) const = default;
  constexpr explicit operator bool() const { return generation != 0; }
};

class Object;

// Process-wide table of live objects (main thread only).
class HandleTable {
 public:
  static Handle acquire(Object* object);
  static void release(Handle handle);
  static bool valid(Handle h) {
    return h.generation != 0 && h.index < slotCount_ && slotData_[h.index].generation == h.generation;
  }
  static Object* resolve(Handle h) { return valid(h) ? slotData_[h.index].object : nullptr; }
  static size_t liveCount();

 private:
  struct Slot {
    uint32_t generation = 1;
    Object* object = nullptr;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
  // The slots as last stored, read by valid() without a call; zero (no slot) until the
  // first object exists, so that a check made during static initialisation is safe.
  static inline const Slot* slotData_ = nullptr;
  static inline size_t slotCount_ = 0;
};

class Object {
 public:
  Object() : handle_(HandleTable::acquire(this)) {}
  virtual ~Object() { HandleTable::release(handle_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), handle_(object ? object->handle() : Handle{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The object, or nullptr once it is gone.
  T* get() const { return HandleTable::valid(handle_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  Handle handle() const { return handle_; }
  void reset() { *this = Ref(); }
  // Two refs are equal when they name the same live object, or are both none.
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  Handle handle_;
};

}  // namespace adv
