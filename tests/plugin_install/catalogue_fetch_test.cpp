/*
 * Runs the download of a signed plugin catalogue against a local HTTPS server and checks which
 * status each outcome gets. The fixture serves a body and its signature at two paths, and source()
 * joins their address with the public key and the HTTP agent. Some tests call fetch_catalog
 * directly and look at its result. Others go through start_catalog_fetch, which reports through
 * process-wide state and a wake hook, so that state is reset around each test.
 */
#include "plugins/catalogue_fetch.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/log.h"
#include "support/https_test_server.h"
#include "plugin_install/plugin_fixtures.h"
#include "plugins/catalogue_parse.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_signature.h"

namespace quorin::plugins {
namespace {

using testing::ServedFile;

// A catalogue with one plugin. The signature covers these exact bytes, so a test must sign the
// same string that it serves.
const std::string kCatalogue =
    R"({"schema":1,"plugins":[{"id":"vid","name":"Video","version":"1.0","assets":{"linux-x86_64":)"
    R"({"url":"https://h/vid.zip","sha256":")" + std::string(64, 'b') + R"("}}}]})";

class CatalogFetchTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_catalog_state_for_tests(); }
  void TearDown() override { reset_catalog_state_for_tests(); }

  // Serves a catalogue and its signature at /plugins.json(.sig).
  void publish(const std::string& body, const std::string& signature) {
    server.serve("/plugins.json", ServedFile(body));
    server.serve("/plugins.json.sig", ServedFile(signature));
  }
  // Holds a pointer to the fixture's agent, so a source must not be used after the fixture is
  // gone.
  CatalogSource source() const { return {server.url("/plugins.json"), key.public_key_hex(), "en", &agent}; }

  // Must stay declared before agent: members are built in this order, and agent's initializer asks
  // the server for its CA file.
  testing::HttpsTestServer server;
  testing::SigningKey key;
  net::HttpAgent agent{{std::chrono::seconds(5), std::chrono::seconds(10), true, 64 * 1024 * 1024,
                        server.ca_file().string()}};
};

TEST_F(CatalogFetchTest, ASignedCatalogueLoadsEvenWithANewlineAfterItsSignature) {
  // The newline belongs to the signature file only; the signature itself is made over the body
  // without it.
  publish(kCatalogue, key.sign_hex(kCatalogue) + "\n");
  const CatalogFetch fetched = fetch_catalog(source());
  EXPECT_EQ(fetched.status, CatalogStatus::Loaded);
  ASSERT_EQ(fetched.entries.size(), 1u);
  EXPECT_EQ(fetched.entries[0].name, "Video");
}

TEST_F(CatalogFetchTest, EachCheckHasItsOwnStatus) {
  const testing::SigningKey stranger;
  const std::string schema2 = R"({"schema":2,"plugins":[]})";
  // Dropping one hex digit leaves an odd count, which cannot form whole bytes. The schema 2 body
  // carries a valid signature, so it gets past that check and is refused only for its content.
  const struct {
    const char* what;
    std::string body;
    std::string signature;
    CatalogStatus status;
  } cases[] = {
      {"odd signature digits", kCatalogue, key.sign_hex(kCatalogue).substr(1), CatalogStatus::SignatureRejected},
      {"another key", kCatalogue, stranger.sign_hex(kCatalogue), CatalogStatus::SignatureRejected},
      {"signed schema 2", schema2, key.sign_hex(schema2), CatalogStatus::Malformed},
  };
  for (const auto& c : cases) {
    publish(c.body, c.signature);
    const CatalogFetch fetched = fetch_catalog(source());
    EXPECT_EQ(fetched.status, c.status) << c.what;
    EXPECT_TRUE(fetched.entries.empty()) << c.what;
  }
  // The built-in placeholder key trusts nothing, however the catalogue is signed.
  publish(kCatalogue, key.sign_hex(kCatalogue));
  // Only the key differs from the fixture's source, so the refusal cannot come from the body or
  // the signature.
  CatalogSource built_in = source();
  built_in.public_key_hex = std::string(kCatalogPublicKeyHex);
  EXPECT_EQ(fetch_catalog(built_in).status, CatalogStatus::SignatureRejected);
}

TEST_F(CatalogFetchTest, AnOversizeOrMissingAnswerIsUnreachableNeverASignatureFailure) {
  // The loop below searches the log for a message about the limit, so warnings must be let through
  // first.
  base::install_log_facade(base::LogLevel::Warn);
  // Signed, so a body cut at the limit would fail only its signature.
  const std::string huge = kCatalogue + std::string(kCatalogLimit, ' ');
  const std::string huge_signature = key.sign_hex(huge);
  const struct {
    const char* what;
    ServedFile catalogue;
    ServedFile signature;
    bool oversize;
  } cases[] = {
      {"catalogue over the limit, length announced", ServedFile(huge), ServedFile(huge_signature), true},
      {"catalogue over the limit, no length", ServedFile(huge).without_length(), ServedFile(huge_signature), true},
      {"signature over its limit", ServedFile(kCatalogue), ServedFile(std::string(kSignatureLimit + 1, 'a')), true},
      {"no signature", ServedFile(kCatalogue), ServedFile("gone", 404), false},
      {"server error", ServedFile(kCatalogue, 500), ServedFile(key.sign_hex(kCatalogue)), false},
      {"empty catalogue", ServedFile(""), ServedFile(key.sign_hex("")), false},
  };
  for (const auto& c : cases) {
    server.serve("/plugins.json", c.catalogue);
    server.serve("/plugins.json.sig", c.signature);
    ::testing::internal::CaptureStderr();
    const CatalogFetch fetched = fetch_catalog(source());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fetched.status, CatalogStatus::Unreachable) << c.what;
    // The log wording says "signature check not passed" here and "byte limit" on the next line.
    // Both must follow any change to the messages; this check would otherwise go on passing
    // without testing anything.
    EXPECT_EQ(log.find("验签不通过"), std::string::npos) << c.what;
    EXPECT_EQ(log.find("字节上限") != std::string::npos, c.oversize) << c.what << "\n" << log;
  }
  // A failed EXPECT does not leave the test, so this line is reached after failed cases too.
  base::install_log_facade(base::LogLevel::Error);
}

TEST_F(CatalogFetchTest, WithoutAnAddressNothingIsFetchedAndTheCatalogueIsLoadedAndEmptyAtOnce) {
  int wakes = 0;
  set_plugin_wake_hook([&] { ++wakes; });
  CatalogSource unset = source();
  unset.address.clear();
  start_catalog_fetch(false, unset);
  EXPECT_EQ(catalog_status(), CatalogStatus::Loaded);
  EXPECT_TRUE(take_plugin_page_changed());
  // The counter has no lock and is read without waiting: with no address the hook must have run,
  // once, before start_catalog_fetch returns.
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(server.request_count(), 0u);
  // An address that is set but not https is a failure, unlike an empty one, which counts as a
  // loaded catalogue with no entries.
  CatalogSource http = source();
  http.address = "http://127.0.0.1/plugins.json";
  EXPECT_EQ(fetch_catalog(http).status, CatalogStatus::Unreachable);
  EXPECT_EQ(server.request_count(), 0u);
}

TEST_F(CatalogFetchTest, TheFetchThreadPublishesTheListAndALoadedCatalogueIsFetchedAgainOnlyWhenForced) {
  publish(kCatalogue, key.sign_hex(kCatalogue));
  // Shared with the hook, which the fetch thread may still run after the
  // test saw the list.
  struct Signal {
    std::mutex mutex;
    std::condition_variable changed;
  };
  auto signal = std::make_shared<Signal>();
  set_plugin_wake_hook([signal] {
    // The mutex does not guard the status. Taking it keeps the notification from falling between
    // the waiter's look at the status and its going to sleep, where it would be missed.
    std::lock_guard lock(signal->mutex);
    signal->changed.notify_all();
  });
  auto wait_loaded = [&] {
    std::unique_lock lock(signal->mutex);
    // The status is checked before the first wait and after each wake, so a hook that ran early or
    // for another change does no harm. After 30 seconds without success this returns false.
    return signal->changed.wait_for(lock, std::chrono::seconds(30),
                                    [] { return catalog_status() == CatalogStatus::Loaded; });
  };
  start_catalog_fetch(false, source());
  ASSERT_TRUE(wait_loaded());
  EXPECT_EQ(catalog_snapshot().size(), 1u);
  // One request for the catalogue and one for its signature; the unforced start that follows must
  // leave the count at two.
  EXPECT_EQ(server.request_count(), 2u);
  start_catalog_fetch(false, source());
  EXPECT_EQ(catalog_status(), CatalogStatus::Loaded);
  EXPECT_EQ(server.request_count(), 2u);
  start_catalog_fetch(true, source());
  ASSERT_TRUE(wait_loaded());
}

}  // namespace
}  // namespace quorin::plugins
