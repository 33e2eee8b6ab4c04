#pragma once
// The reminder that a consent is off, as the consent controller shows and hides it. The
// reminder is a screen of the game's UI, above services, so its banner implements this and
// provides itself through Core::Provided.

class ConsentReminder {
 public:
  virtual void SetBannerActive(bool value) = 0;

 protected:
  ~ConsentReminder() = default;
};
