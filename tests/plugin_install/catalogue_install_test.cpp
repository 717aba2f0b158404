/*
 * Drives the catalogue install from a catalogue entry to a plug-in folder against a real HTTPS
 * server on this machine. The fixture builds a package zip, serves it and derives the entry's URL
 * and digest from the same bytes, so a test spoils one field or one served file and looks at the
 * failure it gets back. The later tests cover the threaded path, where one result waits in a slot
 * until it is taken and a wake hook tells the waiter to look. That slot, the hook and the folder
 * services outlive a single test, so they are set and cleared around each use.
 */
#include "plugins/plugin_install.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>

#include "i18n/language.h"
#include "support/https_test_server.h"
#include "support/sha256_hex.h"
#include "plugin_install/plugin_fixtures.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_download.h"
#include "plugins/plugin_signature.h"
#include "support/temp_dir.h"

namespace quorin::plugins {
namespace {

namespace fsys = std::filesystem;
using testing::ServedFile;

// Catalogue state is shared by the whole process, so it is reset on both sides of a test: a result
// or a running marker left by one test would otherwise show up in the next.
class CatalogInstallTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_catalog_state_for_tests(); }
  void TearDown() override { reset_catalog_state_for_tests(); }

  fsys::path plugins() const { return dir.path() / "plugins"; }
  // Serves a package of `package_id` and answers the entry that lists it as `id`.
  CatalogEntry listed(const std::string& id, const std::string& package_id, const std::string& version = "1.0") {
    // The zip is named after the package id while the entry carries `id`. Passing two different
    // ids gives an entry whose digest is right but whose package is a different plug-in.
    const auto zip = testing::make_package(dir.path() / (package_id + ".zip"), package_id, version);
    package = testing::read_file(zip);
    server.serve("/" + package_id + ".zip", ServedFile(package));
    CatalogEntry entry;
    entry.id = id;
    entry.name = id;
    entry.version = version;
    entry.url = server.url("/" + package_id + ".zip");
    // The digest is given in upper case although the helper writes lower case, so a successful
    // install also shows that the comparison ignores case.
    entry.sha256 = base_upper(testing::sha256_hex(package));
    return entry;
  }
  static std::string base_upper(std::string s) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  PluginInstallResult install(const CatalogEntry& entry) {
    return install_from_catalog(entry, rec.services, agent, {entry.id});
  }

  // Members are built in this order: `rec` needs the path of `dir`, and `agent` needs the CA file
  // of `server`. Moving one above what it uses would read an unbuilt object.
  testing::TempDir dir;
  testing::RecordingServices rec{plugins()};
  testing::HttpsTestServer server;
  net::HttpAgent agent{{std::chrono::seconds(5), std::chrono::seconds(10), false, 1024 * 1024 * 1024,
                        server.ca_file().string()}};
  std::string package;
};

TEST_F(CatalogInstallTest, AListedPackageIsDownloadedCheckedAndInstalled) {
  const CatalogEntry entry = listed("vid", "vid");
  const PluginInstallResult result = install(entry);
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), "vid");
  EXPECT_TRUE(fsys::exists(plugins() / "vid" / "bin" / "run"));
  // The downloaded zip sits in the plug-in folder under this name while it is worked on, and must
  // be gone once the plug-in is in place.
  EXPECT_FALSE(fsys::exists(plugins() / download_file_name("vid", "1.0")));
  EXPECT_EQ(download_percentage(), 100);
  EXPECT_EQ(rec.rescans, 1);
}

// The entries differ in one respect each, so the reported kind shows which check stopped the
// install. In all five cases neither a plug-in folder nor a download may remain.
TEST_F(CatalogInstallTest, EachFailedCheckHasItsKindAndDropsTheDownload) {
  CatalogEntry tampered = listed("vid", "vid");
  tampered.sha256 = std::string(64, '0');
  // The digest is taken from the "evil" package itself, so the checksum passes and the mismatch
  // between manifest id and entry id is what fails.
  CatalogEntry other_package = listed("vid", "evil");
  CatalogEntry plain_http = listed("vid", "vid");
  plain_http.url = "http://127.0.0.1/vid.zip";
  CatalogEntry missing = listed("vid", "vid");
  missing.url = server.url("/missing.zip");
  CatalogEntry not_a_zip = listed("vid", "vid");
  server.serve("/junk.zip", ServedFile("not a zip at all"));
  not_a_zip.url = server.url("/junk.zip");
  // With a digest that matches the junk bytes the checksum passes, and the failure comes from
  // unpacking.
  not_a_zip.sha256 = testing::sha256_hex("not a zip at all");
  const std::pair<CatalogEntry, CatalogInstallFailure> cases[] = {
      {tampered, CatalogInstallFailure::Checksum},      {other_package, CatalogInstallFailure::IdMismatch},
      {plain_http, CatalogInstallFailure::Download},    {missing, CatalogInstallFailure::Download},
      {not_a_zip, CatalogInstallFailure::Install},
  };
  for (const auto& [entry, failure] : cases) {
    const PluginInstallResult result = install(entry);
    ASSERT_TRUE(std::holds_alternative<CatalogInstallFailure>(result)) << entry.url;
    EXPECT_EQ(std::get<CatalogInstallFailure>(result), failure) << entry.url;
    EXPECT_FALSE(fsys::exists(plugins() / "vid")) << entry.url;
    EXPECT_FALSE(fsys::exists(plugins() / download_file_name("vid", "1.0"))) << entry.url;
  }
}

TEST_F(CatalogInstallTest, ABrokenDownloadIsResumedWhereItStopped) {
  const CatalogEntry entry = listed("vid", "vid");
  // `listed` leaves the bytes it served in `package`, so the cut point can be worked out from the
  // real size.
  const std::size_t half = package.size() / 2;
  server.serve("/vid.zip", ServedFile(package).cut_at(half));
  // A transfer that breaks off is reported as a failed download, but unlike a failed checksum it
  // leaves its bytes on disk.
  EXPECT_EQ(std::get<CatalogInstallFailure>(install(entry)), CatalogInstallFailure::Download);
  const fsys::path partial = plugins() / download_file_name("vid", "1.0");
  ASSERT_EQ(fsys::file_size(partial), half);  // kept for the next try
  EXPECT_EQ(std::get<std::string>(install(entry)), "vid");
  // The first request carries no range. The second starts at the first byte not yet held: offsets
  // count from 0, so with 500 bytes on disk it asks for "bytes=500-".
  EXPECT_EQ(server.ranges_asked("/vid.zip"), (std::vector<std::string>{"", "bytes=" + std::to_string(half) + "-"}));
}

TEST_F(CatalogInstallTest, AServerThatIgnoresTheRangeRestartsTheFileFromTheFirstByte) {
  const CatalogEntry entry = listed("vid", "vid");
  fsys::create_directories(plugins());
  const fsys::path partial = plugins() / download_file_name("vid", "1.0");
  const std::size_t half = package.size() / 2;
  // The temporary stream is closed at the end of this statement, so the half file is complete on
  // disk before the download looks at it.
  std::ofstream(partial, std::ios::binary) << package.substr(0, half);
  server.serve("/vid.zip", ServedFile(package).without_range());
  std::vector<std::uint8_t> shown;
  // The call offers to resume at `half`, but the server answers with the whole file. Appending
  // that answer would give a file one and a half times too long, so the old bytes have to be
  // dropped.
  ASSERT_TRUE(download_with_resume(agent, entry.url, partial, half, [&](std::uint8_t p) { shown.push_back(p); }));
  EXPECT_EQ(testing::read_file(partial), package);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 100);
  // Progress may repeat a value but must not run backwards, even though the file was started over.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // An empty body is no package.
  server.serve("/empty.zip", ServedFile(""));
  // The complete package from the step above still lies at `partial`; after the empty answer no
  // file may be left there.
  EXPECT_FALSE(download_with_resume(agent, server.url("/empty.zip"), partial, std::nullopt, {}));
  EXPECT_FALSE(fsys::exists(partial));
}

TEST_F(CatalogInstallTest, TheInstallThreadPostsOneResultAndHoldsTheMarkerWhileItRuns) {
  set_plugin_folder_services(rec.services);
  struct Signal {
    std::mutex mutex;
    std::condition_variable woken;
  };
  // The hook holds its own share of the signal, so the mutex and condition stay alive for as long
  // as the hook does, even past the end of this test body.
  auto signal = std::make_shared<Signal>();
  set_plugin_wake_hook([signal] {
    // Taking the mutex before notifying keeps the wake-up from falling between the waiter's check
    // of its condition and its going to sleep.
    std::lock_guard lock(signal->mutex);
    signal->woken.notify_all();
  });
  const CatalogEntry entry = listed("vid", "vid");
  CatalogEntry too_new = entry;
  too_new.min_host = "99.0";
  // An entry asking for a newer host is refused before the marker is set; otherwise the start on
  // the next line would fail as well.
  EXPECT_FALSE(start_catalog_install(too_new, agent));
  ASSERT_TRUE(start_catalog_install(entry, agent));
  EXPECT_FALSE(start_catalog_install(entry, agent)) << "a second install while one runs";
  std::unique_lock lock(signal->mutex);
  ASSERT_TRUE(signal->woken.wait_for(lock, std::chrono::seconds(30), [] { return !installing_plugin(); }));
  lock.unlock();
  std::optional<PluginInstallResult> result = take_plugin_install_result();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(std::get<std::string>(*result), "vid");
  // Taking the result empties the slot, so one install is reported once.
  EXPECT_FALSE(take_plugin_install_result().has_value());
  // The callbacks in these services point into `rec`, which dies with the fixture, so they are
  // withdrawn first.
  set_plugin_folder_services({});
}

TEST(InstallResultText, EachOutcomeHasItsNotice) {
  // The expected texts are English, so the language is set here rather than left to whatever an
  // earlier test chose.
  i18n::set_language(i18n::Language{});
  const std::pair<PluginInstallResult, std::string> cases[] = {
      {std::string("vid"), "Installed plugin vid"},
      {CatalogInstallFailure::Download, "Download failed. Check your connection and try again."},
      {CatalogInstallFailure::Checksum,
       "The package failed its checksum (corrupted in transit, or tampered with) — installation aborted."},
      {CatalogInstallFailure::IdMismatch,
       "The package doesn't match the plugin source listing — installation aborted."},
      {CatalogInstallFailure::Install, "Installation failed. Try again later."},
      {PackageError::NotAPluginPackage, "Not a plugin package (no plugin.toml at the archive root)"},
      {PackageError::BadManifest, "The plugin manifest (plugin.toml) is invalid"},
      {PackageError::ExtractionFailed, "Extraction failed — the package may be corrupted"},
      {PackageError::ReplacingFailed, "Couldn't replace the old version (files may be in use) — try again later"},
  };
  for (const auto& [result, text] : cases) EXPECT_EQ(install_result_text(result), text);
}

TEST(InstallResultSlot, ALaterResultReplacesAnUnreadOneAndALocalInstallReportsThroughTheSlot) {
  reset_catalog_state_for_tests();
  // Nobody reads the first result before the second is posted. The slot holds one value, so the
  // later one wins and a second take finds nothing.
  post_plugin_install_result(CatalogInstallFailure::Download);
  post_plugin_install_result(PackageError::BadManifest);
  EXPECT_EQ(take_plugin_install_result(), PluginInstallResult(PackageError::BadManifest));
  EXPECT_FALSE(take_plugin_install_result().has_value());

  testing::TempDir dir;
  testing::RecordingServices rec{dir.path() / "plugins"};
  set_plugin_folder_services(rec.services);
  auto signal = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
  set_plugin_wake_hook([signal] {
    std::lock_guard lock(signal->first);
    signal->second.notify_all();
  });
  install_local_plugin_package(testing::make_package(dir.path() / "p.zip", "vid", "1.0"));
  std::optional<PluginInstallResult> result;
  {
    std::unique_lock lock(signal->first);
    // Taking empties the slot, so the condition has to store what it took in `result`; a take
    // after the wait would come up empty. After 30 seconds without a result the wait ends and the
    // comparison below fails instead of hanging.
    signal->second.wait_for(lock, std::chrono::seconds(30), [&] { return (result = take_plugin_install_result()).has_value(); });
  }
  EXPECT_EQ(result, PluginInstallResult(std::string("vid")));
  EXPECT_TRUE(fsys::exists(dir.path() / "plugins" / "vid" / "plugin.toml"));
  set_plugin_folder_services({});
  // This test has no fixture to reset the shared state, so it does so itself at the start and at
  // the end.
  reset_catalog_state_for_tests();
}

}  // namespace
}  // namespace quorin::plugins
