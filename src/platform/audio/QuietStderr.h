#pragma once
// Sends what is written to the process's standard error to /dev/null while it lives.
// Sound drivers print their own errors there when they probe for a device (ALSA prints
// eight lines when there is no card); the game reports the outcome in one line of its own.

namespace bp {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the real standard error, -1 when it could not be set aside
};

}  // namespace bp
