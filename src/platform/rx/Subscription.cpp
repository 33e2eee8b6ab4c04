#include "platform/rx/Subscription.h"

namespace bp::rx {

Subscription Subscription::Both(Subscription a, Subscription b) {
  return From([a = std::move(a), b = std::move(b)]() mutable {
    a.Dispose();
    b.Dispose();
  });
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    action_ = std::move(other.action_);
  }
  return *this;
}

void Subscription::Dispose() {
  // Taken out first: the action may end up destroying this very object.
  auto action = std::move(action_);
  if (action) action->Run();
}

}  // namespace bp::rx
