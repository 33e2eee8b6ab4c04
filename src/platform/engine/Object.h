#pragma once
// Every engine object (game objects and components) has a generational id in one
// process-wide table, so that weak handles can tell a live object from a destroyed one
// whose memory may have been reused. "Destroyed counts as null" is Ref<T>::Get().

#include <cstdint>
#include <type_traits>
#include <vector>

namespace bp {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // Whether the object with this id is still alive. Inline: every weak handle's read asks.
  static bool IsAlive(ObjectId id);

 private:
  // Slot generations: a slot's generation is odd while an object lives in it.
  struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
  };
  static inline Table table_;  // constant-initialised, so usable from static constructors

  ObjectId id_;
};

inline bool Object::IsAlive(ObjectId id) {
  return id.generation != 0 && id.index < table_.generations.size() &&
         table_.generations[id.index] == id.generation;
}

// A weak handle: reads as empty once its target is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a handle is nullable
  Ref(T* target) : target_(target), id_(target ? target->Id() : ObjectId{}) {}  // NOLINT
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  T* Get() const { return target_ && Object::IsAlive(id_) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};

}  // namespace bp
