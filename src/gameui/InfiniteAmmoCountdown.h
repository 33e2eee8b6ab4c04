#pragma once
// The no-ammunition popup's countdown, which the UI manager starts when it shows the
// popup's group; the popup (tournament, above the UI) implements it and provides itself
// through Core::Provided. The round asks for it before it shows the group: no popup, no
// offer.

class InfiniteAmmoCountdown {
 public:
  virtual void StartCountdown() = 0;

 protected:
  ~InfiniteAmmoCountdown() = default;
};
