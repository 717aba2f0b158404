/*
 * Installs package zips into a temporary plug-in folder and checks what is on disk afterwards and
 * which services were called. The path under test unpacks into a staging folder, stops the old
 * plug-in, moves its folder aside and moves the new one in. Tests of a replacement first install
 * version 1.0 and then clear the recorder, so what it holds afterwards belongs to the second
 * install. Failures are brought on by bad archives or by a replaced folder move, and the old
 * version has to survive each of them.
 */
#include "plugins/plugin_package.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "plugin_install/plugin_fixtures.h"
#include "support/temp_dir.h"

namespace quorin::plugins {
namespace {

namespace fsys = std::filesystem;
using testing::made_file;
using testing::made_folder;
using testing::made_link;
using testing::MadeEntry;

class PackageInstallTest : public ::testing::Test {
 protected:
  fsys::path plugins() const { return dir.path() / "plugins"; }
  // Version 1.0 of "vid" installed, as a running plug-in would have it.
  void install_old_version() {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(install_plugin_package(testing::make_package(dir.path() / "old.zip", "vid", "1.0"), rec.services));
    rec.stopped.clear();
    rec.rescans = 0;
    rec.failed_versions.clear();
  }
  void expect_old_version_intact() const {
    // The binary prints its version, so its text tells which version is in the folder.
    EXPECT_EQ(testing::read_file(plugins() / "vid" / "bin" / "run"), "#!/bin/sh\necho 1.0\n");
    // A leftover staging or set-aside folder would mean that a failed install did not tidy up or
    // did not move the old version back.
    EXPECT_FALSE(fsys::exists(plugins() / staging_folder_name("vid")));
    EXPECT_FALSE(fsys::exists(plugins() / set_aside_folder_name("vid")));
  }

  testing::TempDir dir;
  // Built after `dir`, whose path `plugins()` reads.
  testing::RecordingServices rec{plugins()};
};

TEST_F(PackageInstallTest, APackageLandsInItsFolderWithItsBinaryExecutable) {
  const auto zip = testing::make_package(dir.path() / "p.zip", "vid", "1.0", {made_file("share/readme.txt", "hi")});
  const auto installed = install_plugin_package(zip, rec.services);
  ASSERT_TRUE(installed.has_value());
  EXPECT_EQ(*installed, "vid");
  EXPECT_EQ(testing::read_file(plugins() / "vid" / "share" / "readme.txt"), "hi");
  // The word `struct` is required because stat is also the name of a function.
  struct stat info {};
  ASSERT_EQ(::stat((plugins() / "vid" / "bin" / "run").c_str(), &info), 0);
  // The mask ignores write permission for group and others, which may depend on the umask: mode
  // 0775 passes as well, 0644 does not.
  EXPECT_EQ(info.st_mode & 0755, 0755u);
  EXPECT_TRUE(rec.stopped.empty());  // nothing ran from a folder that did not exist
  EXPECT_EQ(rec.rescans, 1);
  // A successful install reports once with no version, which clears any earlier mark of a failed
  // one.
  EXPECT_EQ(rec.failed_versions, (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_FALSE(fsys::exists(plugins() / staging_folder_name("vid")));
}

TEST_F(PackageInstallTest, ANewVersionReplacesTheOldOneOnlyAfterItsPluginIsStopped) {
  install_old_version();
  ASSERT_EQ(::chmod((plugins() / "vid" / "bin" / "run").c_str(), 0700), 0);
  const auto zip = testing::make_package(dir.path() / "new.zip", "vid", "2.0");
  std::vector<std::string> running_at_stop;  // what the old folder held when its plug-in was stopped
  // This takes the place of the recorder's own callback, so it has to record the id itself. It
  // also reads the binary at the moment of the stop, which shows that the old folder was still
  // untouched then.
  rec.services.stop_plugin_host = [&](std::string_view id) {
    rec.stopped.emplace_back(id);
    running_at_stop.push_back(testing::read_file(plugins() / "vid" / "bin" / "run"));
  };
  ASSERT_TRUE(install_plugin_package(zip, rec.services).has_value());
  EXPECT_EQ(rec.stopped, (std::vector<std::string>{"vid"}));
  EXPECT_EQ(running_at_stop, (std::vector<std::string>{"#!/bin/sh\necho 1.0\n"}));
  EXPECT_EQ(testing::read_file(plugins() / "vid" / "bin" / "run"), "#!/bin/sh\necho 2.0\n");
  // The old folder is moved aside for the swap and deleted once the new version is in place.
  EXPECT_FALSE(fsys::exists(plugins() / set_aside_folder_name("vid")));
}

TEST_F(PackageInstallTest, AnUnsafeOrOversizePackageFailsAndTheInstalledVersionStays) {
  install_old_version();
  std::vector<MadeEntry> many;
  // With the manifest, its folder and its binary: 10,001 entries.
  for (int i = 0; i < 9998; ++i) many.push_back(made_file("f/" + std::to_string(i), ""));
  // `escaped` is null where the bad entry has no path outside the staging folder to look for.
  const struct {
    const char* what;
    std::vector<MadeEntry> extra;
    const char* escaped;  // a path outside the staging folder that must not appear
  } cases[] = {
      {"climbs out", {made_file("../escaped.txt", "x")}, "escaped.txt"},
      {"climbs out with backslashes", {made_file("bin\\..\\..\\escaped2.txt", "x")}, "escaped2.txt"},
      {"absolute", {made_file("/abs/escaped3.txt", "x")}, "abs"},
      {"empty component", {made_file("share//x.txt", "x")}, nullptr},
      {"a link", {made_link("share/passwd", "/etc/passwd")}, nullptr},
      {"10,001 entries", many, nullptr},
  };
  for (const auto& c : cases) {
    // The manifest is valid and names version 2.0, so the extra entries are the sole reason for
    // the refusal.
    const auto zip = testing::make_package(dir.path() / "bad.zip", "vid", "2.0", c.extra);
    const auto installed = install_plugin_package(zip, rec.services);
    ASSERT_FALSE(installed.has_value()) << c.what;
    EXPECT_EQ(installed.error(), PackageError::ExtractionFailed) << c.what;
    expect_old_version_intact();
    // The archive is refused before the running plug-in is stopped, so a bad package does not
    // interrupt it.
    EXPECT_TRUE(rec.stopped.empty()) << c.what;
    if (c.escaped) {
      // Staging lies directly in the plug-in folder, so "../escaped.txt" would land there. Read
      // with backslashes as separators, "bin\..\..\escaped2.txt" goes down one level and up two,
      // to the same place. The next check looks one folder higher.
      EXPECT_FALSE(fsys::exists(plugins() / c.escaped)) << c.what;
      EXPECT_FALSE(fsys::exists(dir.path() / c.escaped)) << c.what;
    }
  }
}

TEST_F(PackageInstallTest, APackageWithoutAUsableManifestIsRefusedBeforeAnythingIsWritten) {
  install_old_version();
  const auto no_manifest = dir.path() / "none.zip";
  // A plugin.toml in a subfolder does not count; it has to lie at the root of the archive.
  ASSERT_TRUE(testing::make_archive(no_manifest, testing::MadeFormat::zip, {made_file("sub/plugin.toml", "x")}));
  const auto bad_manifest = dir.path() / "bad.zip";
  // The manifest is found here, but it has no id or version, so the reader gives nothing back.
  ASSERT_TRUE(testing::make_archive(bad_manifest, testing::MadeFormat::zip, {made_file("plugin.toml", "[plugin]\n")}));
  const auto bad_id = dir.path() / "badid.zip";
  // The test reader accepts "../vid" as it stands, so the refusal comes from the install's own
  // check of the id, which becomes a folder name.
  ASSERT_TRUE(testing::make_archive(bad_id, testing::MadeFormat::zip,
                                    {made_file("plugin.toml", testing::manifest_text("../vid", "2.0"))}));
  const auto not_utf8 = dir.path() / "latin1.zip";
  // A lone 0xE9 byte is a Latin-1 letter and not valid UTF-8.
  ASSERT_TRUE(testing::make_archive(not_utf8, testing::MadeFormat::zip,
                                    {made_file("plugin.toml", testing::manifest_text("vid", "2.0\xE9"))}));
  const std::pair<fsys::path, PackageError> cases[] = {
      {no_manifest, PackageError::NotAPluginPackage},
      {bad_manifest, PackageError::BadManifest},
      {bad_id, PackageError::BadManifest},
      {not_utf8, PackageError::BadManifest},
  };
  for (const auto& [zip, error] : cases) {
    const auto installed = install_plugin_package(zip, rec.services);
    ASSERT_FALSE(installed.has_value()) << zip;
    EXPECT_EQ(installed.error(), error) << zip;
    expect_old_version_intact();
  }  // Before start-up gave the host's services there is no plug-in folder to use.
  // The package itself is good; the empty services are what make this fail.
  const auto unset = install_plugin_package(testing::make_package(dir.path() / "p.zip", "vid", "2.0"), {});
  EXPECT_EQ(unset, std::unexpected(PackageError::ExtractionFailed));
  expect_old_version_intact();
}

TEST_F(PackageInstallTest, AFailureWhileReplacingKeepsTheOldVersionRunnable) {
  install_old_version();
  const auto zip = testing::make_package(dir.path() / "new.zip", "vid", "2.0");
  // The old folder cannot be moved away (a file in it is busy).
  rec.services.move_folder = [](const fsys::path&, const fsys::path&) {
    return std::make_error_code(std::errc::device_or_resource_busy);
  };
  auto installed = install_plugin_package(zip, rec.services);
  ASSERT_FALSE(installed.has_value());
  EXPECT_EQ(installed.error(), PackageError::ReplacingFailed);
  // The version that could not be put in place is noted as failed, while no rescan is asked for
  // because the installed plug-in has not changed.
  EXPECT_EQ(rec.failed_versions, (std::vector<std::optional<std::string>>{"2.0"}));
  EXPECT_EQ(rec.rescans, 0);
  expect_old_version_intact();

  // The old folder moved aside, but the new one cannot take its place: the
  // old one is moved back.
  int moves = 0;
  rec.services.move_folder = [&moves](const fsys::path& from, const fsys::path& to) {
    std::error_code ec;
    // The first move sets the old folder aside, the second would bring in the new one and fails
    // without touching the disk, and the third puts the old folder back.
    if (++moves == 2) return std::make_error_code(std::errc::io_error);
    fsys::rename(from, to, ec);
    return ec;
  };
  installed = install_plugin_package(zip, rec.services);
  ASSERT_FALSE(installed.has_value());
  // The error differs from the one above: a failure to move the old folder away is a replacing
  // error, while a failure to bring in the new one counts as a failed extraction.
  EXPECT_EQ(installed.error(), PackageError::ExtractionFailed);
  // Three calls prove that the way back was taken; two would mean the old version was left aside.
  EXPECT_EQ(moves, 3);
  expect_old_version_intact();
}

}  // namespace
}  // namespace quorin::plugins
