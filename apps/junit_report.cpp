/*
 * Renders scene test reports as one XML string in memory, then writes that string in one go. The
 * reports are walked twice, because the totals stand in the opening tags, ahead of the cases.
 * Strings taken from a report go through xmlText(), whose escapes cover both quotes and so suit
 * attributes and element content alike.
 */
#include "apps/junit_report.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "apps/scene_test_files.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

std::string caseName(const std::string& file) {
  std::string name = std::filesystem::path(file).filename().string();
  // The size test is strict, so a file named exactly like the suffix keeps its name instead of
  // ending up with an empty one.
  if (name.size() > kSceneTestSuffix.size() && name.ends_with(kSceneTestSuffix))
    name.resize(name.size() - kSceneTestSuffix.size());
  return name;
}

}  // namespace

std::string xmlText(std::string_view text) {
  // Through UTF-16 and back, invalid bytes become U+FFFD.
  std::string valid = isValidUtf8(text) ? std::string(text) : utf16ToUtf8(utf8ToUtf16(text));
  std::string out;
  out.reserve(valid.size());
  // Going byte by byte is sound in UTF-8: the bytes of a multi-byte character are all 0x80 or
  // above, so none is mistaken for markup or a control character.
  for (char ch : valid) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // Without the cast, a signed char would make bytes from 0x80 up negative, hence below
        // 0x20, and each would be replaced.
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
          out += "\xEF\xBF\xBD";
        else
          out += ch;
    }
  }
  return out;
}

std::string junitXml(const std::vector<SceneTestReport>& reports, double seconds) {
  size_t failures = 0, errors = 0;
  // The condition picks which counter to add to, and a passed report adds 0. One passed, one
  // failed and one errored report give failures 1 and errors 1.
  for (auto& r : reports) (r.error ? errors : failures) += r.passed ? 0 : 1;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += fmt::format("<testsuites tests=\"{}\" failures=\"{}\" errors=\"{}\" time=\"{:.3f}\">\n",
                     reports.size(), failures, errors, seconds);
  out += fmt::format(
      "  <testsuite name=\"adventure test\" tests=\"{}\" failures=\"{}\" errors=\"{}\" "
      "skipped=\"0\" time=\"{:.3f}\">\n",
      reports.size(), failures, errors, seconds);
  for (auto& r : reports) {
    // The tag is left unclosed here: a passed case ends it with "/>", any other with ">" and a
    // child element.
    out += fmt::format("    <testcase classname=\"{}\" name=\"{}\" file=\"{}\" time=\"{:.3f}\"",
                       xmlText(r.className), xmlText(caseName(r.file)), xmlText(r.file), r.seconds);
    if (r.passed) {
      out += "/>\n";
      continue;
    }
    // A failure lists every difference found; an error (the case could not run) says why.
    std::string body = r.failure;
    // Starts at 1 because r.failure already opens the body in place of the first difference; with
    // no differences the loop does not run.
    for (size_t i = 1; i < r.differences.size(); ++i) body += "\n" + r.differences[i];
    if (r.moreDifferences > 0) body += fmt::format("\nand {} more differences", r.moreDifferences);
    if (!r.kept.empty()) body += "\nthe run's log, dump and errors are kept in " + r.kept;
    const char* element = r.error ? "error" : "failure";
    out += fmt::format(">\n      <{} message=\"{}\">{}</{}>\n    </testcase>\n", element,
                       xmlText(r.failure), xmlText(body), element);
  }
  out += "  </testsuite>\n</testsuites>\n";
  return out;
}

Result<void> writeJunit(const std::string& file, const std::vector<SceneTestReport>& reports,
                        double seconds) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << junitXml(reports, seconds);
  // Must come before the check, as buffered text may fail to reach the disk only now.
  out.close();
  if (!out) return fail("--junit: cannot write " + file);
  return {};
}

}  // namespace adv
