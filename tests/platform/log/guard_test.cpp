#include "platform/log/guard.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace adv {
namespace {

TEST(GuardCallback, ReportsAFailureInOneWordingAndGoesOn) {
  struct Case {
    const char* name;
    void (*callback)();
    const char* report;  // "" when the callback runs through
  };
  const Case cases[] = {
      {"runs through", [] {}, ""},
      {"standard exception", [] { throw std::runtime_error("no hinge"); },
       "Door.open failed: no hinge"},
      {"any other throw", [] { throw 42; }, "Door.open failed with an unknown error"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> reports;
    int described = 0;
    bool ran = guardCallback(
        c.callback,
        [&] {
          ++described;
          return "Door.open";
        },
        [&](const std::string& line) { reports.push_back(line); });
    bool fails = *c.report != '\0';
    EXPECT_EQ(ran, !fails) << c.name;
    EXPECT_EQ(reports, fails ? std::vector<std::string>{c.report} : std::vector<std::string>{})
        << c.name;
    // The description is built only for a failure: the callbacks it guards run every frame.
    EXPECT_EQ(described, fails ? 1 : 0) << c.name;
  }
}

}  // namespace
}  // namespace adv
