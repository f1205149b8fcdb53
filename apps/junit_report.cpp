/*
 * Formats scene test results as JUnit XML and writes them to a file. junitXml puts all reports
 * into one suite, with each file's path split into a class name and a case name, and passes text
 * from the reports through xmlText.
 */
#include "apps/junit_report.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "apps/scene_test_files.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

std::string className(const std::string& file) {
  // The root is dropped along with the file name: "/work/ui/door.json" gives "work.ui". A bare
  // file name gives an empty string.
  std::string folder = std::filesystem::path(file).parent_path().relative_path().string();
  for (char& ch : folder)
    if (ch == '/') ch = '.';
  return folder;
}

std::string caseName(const std::string& file) {
  std::string name = std::filesystem::path(file).filename().string();
  // The strict comparison keeps a file named just like the suffix from ending up with an empty
  // name.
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
  // Going byte by byte is enough, as the bytes of a multibyte UTF-8 character never equal an ASCII
  // one.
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
        // XML 1.0 forbids these control characters even when escaped. Without the cast, bytes from
        // 0x80 up would be negative where char is signed and would be replaced too.
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
          out += "\xEF\xBF\xBD";
        else
          out += ch;
    }
  }
  return out;
}

std::string junitXml(const std::vector<SceneTestReport>& reports, double seconds) {
  size_t failures = 0;
  // Three reports with one failure give tests="3" failures="1" on both outer elements.
  for (auto& r : reports) failures += r.passed ? 0 : 1;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += fmt::format("<testsuites tests=\"{}\" failures=\"{}\" errors=\"0\" time=\"{:.3f}\">\n",
                     reports.size(), failures, seconds);
  out += fmt::format(
      "  <testsuite name=\"adventure test\" tests=\"{}\" failures=\"{}\" errors=\"0\" "
      "skipped=\"0\" time=\"{:.3f}\">\n",
      reports.size(), failures, seconds);
  for (auto& r : reports) {
    out += fmt::format("    <testcase classname=\"{}\" name=\"{}\" file=\"{}\" time=\"{:.3f}\"",
                       xmlText(className(r.file)), xmlText(caseName(r.file)), xmlText(r.file),
                       r.seconds);
    if (r.passed) {
      out += "/>\n";
      continue;
    }
    std::string body = r.failure;
    if (!r.kept.empty()) body += "\nthe run's log, dump and errors are kept in " + r.kept;
    // Parsers turn line breaks in an attribute into spaces, so the element's text repeats the
    // failure with its lines intact.
    out += fmt::format(">\n      <failure message=\"{}\">{}</failure>\n    </testcase>\n",
                       xmlText(r.failure), xmlText(body));
  }
  out += "  </testsuite>\n</testsuites>\n";
  return out;
}

Result<void> writeJunit(const std::string& file, const std::vector<SceneTestReport>& reports,
                        double seconds) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << junitXml(reports, seconds);
  out.close();
  // Stream errors persist, so this one test after close() covers opening, writing and the final
  // flush.
  if (!out) return fail("--junit: cannot write " + file);
  return {};
}

}  // namespace adv
