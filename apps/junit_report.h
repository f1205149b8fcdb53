#pragma once
// The results of a scene test run as JUnit XML, the form CI systems read: one test suite,
// one test case per case file (class name: its folder, with dots; name: the file's name
// without ".test.json"), a <failure> with the first difference for each failed one.
#include <string>
#include <vector>

#include "apps/scene_test_run.h"
#include "platform/core/result.h"

namespace adv {

std::string junitXml(const std::vector<SceneTestReport>& reports, double seconds);
Result<void> writeJunit(const std::string& file, const std::vector<SceneTestReport>& reports,
                        double seconds);

// Text made safe inside XML: markup characters escaped, control characters that XML 1.0
// cannot hold and bytes that are not UTF-8 replaced by U+FFFD.
std::string xmlText(std::string_view text);

}  // namespace adv
