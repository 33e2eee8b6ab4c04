#pragma once
// Something the level end can hand out: a weapon or an outfit. OnCollected passes it on to
// whatever shows it, when it is not the player's already.

#include <string>

class IUnlockable {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Icon() const = 0;
  virtual int Index() const = 0;
  virtual void OnCollected() const = 0;

 protected:
  ~IUnlockable() = default;
};
