/*
 * Builds the shared broker on first use, which C++ makes thread-safe.
 */
#include "platform/rx/MessageBroker.h"

namespace bp::rx {

MessageBroker& MessageBroker::Default() {
  static MessageBroker broker;
  return broker;
}

}  // namespace bp::rx
