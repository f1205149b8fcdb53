#include "apps/child_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/temp_dir.h"

namespace adv {
namespace {

// Sets an environment variable for one test, and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A cross-built program run under an emulator starts its children through the same one: the
// emulator named by ADVENTURE_EMULATOR gets the child's whole argument vector.
TEST(ChildProcess, ChildrenStartThroughTheNamedEmulator) {
  testing::TempDir dir;
  std::string launcher = dir.write("launcher.sh", "#!/bin/sh\necho \"launched: $*\" >&2\nexec \"$@\"\n");
  chmod(launcher.c_str(), 0755);
  std::string out = dir.file("out.txt"), err = dir.file("err.txt");
  {
    ScopedEnv env("ADVENTURE_EMULATOR", launcher);
    auto ran = runChild({"/bin/echo", "hello there"}, out, err, 30);
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_EQ(ran->status, 0);
    EXPECT_EQ(testing::readFile(out), "hello there\n");
    EXPECT_EQ(testing::readFile(err), "launched: /bin/echo hello there\n");
  }
  {
    ScopedEnv env("ADVENTURE_EMULATOR", "");  // empty: started as it is
    auto ran = runChild({"/bin/echo", "plain"}, out, err, 30);
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_EQ(testing::readFile(out), "plain\n");
    EXPECT_EQ(testing::readFile(err), "");
  }
}

}  // namespace
}  // namespace adv
