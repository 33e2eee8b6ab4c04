#pragma once
// The no-ammunition popup: infinite ammunition for an advertisement, with a short
// countdown that ends the round as declined. The accept button stops the countdown first,
// so the round cannot be both declined and paid.

#include "core/ComponentSingleton.h"
#include "gameui/InfiniteAmmoCountdown.h"

class UITimer;

class InfiniteBulletPopup final
    : public Core::Utils::tamsel::ComponentSingleton<InfiniteBulletPopup>,
      public InfiniteAmmoCountdown {
 public:
  static constexpr float kCountdownSeconds = 3.0f;

  void OnCreate() override;

  void StartCountdown() override;
  void OnClickGetBullet();

 private:
  bp::Ref<UITimer> timer;
};
