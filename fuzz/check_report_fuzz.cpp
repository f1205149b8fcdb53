// `adventure check` on a scene file of any bytes, in both formats: it returns a status, never
// throws; the text lines are well-formed UTF-8 and the JSON report parses, with one finding
// counted for each it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/check_command.h"
#include "apps/gameplay_types.h"
#include "fuzz/fuzz_kit.h"
#include "platform/text/utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  static const fuzz::ScratchPath scratch("check.json");
  scratch.write(data, size);
  const std::string& file = scratch.path();
  fuzz::RunScope scope;
  for (const char* format : {"text", "json"}) {
    std::ostringstream out, err;
    int status = checkScenes({{file}, format}, contentTypes(), out, err);
    if (status < 0 || status > 2) std::abort();
    if (!isValidUtf8(out.str()) || !isValidUtf8(err.str())) std::abort();
    if (format == std::string("json")) {
      auto report = nlohmann::json::parse(out.str(), nullptr, false);
      if (report.is_discarded()) std::abort();
      size_t counted = report["errors"].get<size_t>() + report["warnings"].get<size_t>();
      if (counted != report["findings"].size()) std::abort();
    }
  }
  return 0;
}
