/*
 * Offers a single logging operation, published as reset so that it can be called by name; it
 * touches no state.
 */
#include "diagnostics/test_clear_all.h"

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void TestClearAll::reflect(TypeBuilder<TestClearAll>& type) {
  type.summary("A test button's hook: reset() logs \"reset achievements\".")
      .op("reset", &TestClearAll::reset);
}

void TestClearAll::reset() {
  engineLog().log("reset achievements");
}

}  // namespace adv
