/*
 * Turns exception pointers into log lines for errors that reach no handler and for callbacks that
 * throw. Both loggers share one describer, which rethrows to recover the message.
 */
#include "platform/rx/Observer.h"

#include "platform/engine/Log.h"
#include "platform/rx/Guard.h"

namespace bp::rx {

std::string DescribeException(const std::exception_ptr& error) {
  // Rethrowing a null pointer is undefined, so it is answered first.
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

void LogUnhandledError(const std::exception_ptr& error) {
  Log::Error("rx: a stream ended with an error nobody handled: {}", DescribeException(error));
}

void LogSubscriberThrew(const std::exception_ptr& error) {
  Log::Error("rx: a subscriber threw, its subscription is ended: {}", DescribeException(error));
}

}  // namespace bp::rx
