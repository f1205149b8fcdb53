/*
 * Words the exception being handled by rethrowing it to learn its type; with none in flight, the
 * bare throw terminates the process.
 */
#include "platform/log/guard.h"

#include <exception>

namespace adv {

std::string failureText(std::string_view what) {
  try {
    throw;
  } catch (const std::exception& e) {
    return std::string(what) + " failed: " + e.what();
  } catch (...) {
    return std::string(what) + " failed with an unknown error";
  }
}

}  // namespace adv
