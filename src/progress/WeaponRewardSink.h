#pragma once
// Where a collected weapon goes: the level end's weapon reward popup, which a higher folder
// builds and names through Core::Provided.

class Weapon;

class WeaponRewardSink {
 public:
  // Called with the locked weapons of one level end, in catalogue order.
  virtual void AddWeapon(const Weapon& weapon) = 0;

 protected:
  ~WeaponRewardSink() = default;
};
