/*
 * Checks how typed text becomes a path and which folders may be sized without the user asking.
 * Both tests push a table of cases through one function and trace each input, so a failure names
 * its row. The first relies on environment variables set through a guard, the second on the real
 * home folder and a global setting.
 */
#include "fs/locations/typed_path.h"

#include <gtest/gtest.h>

#include "fs/locations/path_utils.h"
#include "fs/stats/auto_folder_size.h"
#include "store/settings/settings_table.h"
#include "support/env_guard.h"

namespace quorin::fs {
namespace {

TEST(TypedPath, HomeAndVariablesExpandAndRelativeTextJoinsTheBase) {
  quorin::testing::EnvGuard env;
  env.set("HOME", "/home/ann");
  env.set("QUORIN_TYPED", "/data/x");
  env.set("QUORIN_EMPTY", "");
  // Unset is not the same as empty: %QUORIN_EMPTY% vanishes from the text, while %QUORIN_NOPE%
  // stays as typed and so becomes a relative name under /base.
  env.unset("QUORIN_NOPE");
  struct Case {
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"~", "/home/ann"},
      {"~/Documents", "/home/ann/Documents"},
      {"~\\Documents", "/base/~\\Documents"},  // only "/" separates: "~\\x" is a name
      {"~ann/x", "/base/~ann/x"},  // another user's home is not looked up
      {"%HOME%/x", "/home/ann/x"},
      {"%QUORIN_TYPED%", "/data/x"},
      {"%QUORIN_TYPED%%QUORIN_EMPTY%/y", "/data/x/y"},
      {"%QUORIN_NOPE%/x", "/base/%QUORIN_NOPE%/x"},
      {"50%/x", "/base/50%/x"},
      {"/abs/%", "/abs/%"},
      {"a/b", "/base/a/b"},
      {"/etc", "/etc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(expand_tilde(c.typed, "/base").string(), c.expected);
  }
}

TEST(AutoFolderSize, FoldersInsideCloudStorageAreNeverSizedAutomatically) {
  const std::optional<std::string> home = home_dir();
  if (!home) GTEST_SKIP() << "no home folder";
  const std::string library = *home + "/Library";
  struct Case {
    std::string path;
    bool allowed;
  };
  // Mobile Documents itself may be sized, with or without the trailing slash; what lies below it
  // may not. CloudStorageX only shares leading bytes with CloudStorage.
  const Case cases[] = {
      {library + "/Mobile Documents", true},
      {library + "/Mobile Documents/", true},
      {library + "/Mobile Documents/com~apple~CloudDocs", false},
      {library + "/CloudStorage/Drive/x", false},
      {library + "/CloudStorageX", true},
      {*home + "/Documents", true},
  };
  store::calc_folder_size.set(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(auto_folder_size_allowed(c.path), c.allowed);
  }
  // With the setting off, a folder the table allowed is refused.
  store::calc_folder_size.set(false);
  EXPECT_FALSE(auto_folder_size_allowed(*home + "/Documents"));
  store::calc_folder_size.set(true);
}

}  // namespace
}  // namespace quorin::fs
