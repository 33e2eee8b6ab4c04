#pragma once
// A narrow interface that a lower folder declares and a singleton of a higher folder
// implements: the lower folder reaches the live implementation without naming its class.
// The singleton names itself once (from OnCreate); until then, and whenever it has no live
// instance, Get reads as null.

namespace Core {

template <typename Interface>
class Provided {
 public:
  static Interface* Get() { return find_ ? find_() : nullptr; }

  template <typename Singleton>
  static void BySingleton() {
    find_ = []() -> Interface* { return Singleton::Instance(); };
  }

 private:
  static inline Interface* (*find_)() = nullptr;
};

}  // namespace Core
