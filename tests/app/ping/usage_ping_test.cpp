/*
 * Checks the usage ping from its text up to its delivery. The first tests cover the cleaning of
 * texts, the lookup of the system version and the exact JSON built from both. The rest post to a
 * local HTTPS server and compare what it received with what the settings recorded: a delivered
 * ping stores its time and the program version, a failed one leaves both as they were. Those
 * settings are shared by the process, so the fixture resets them around each test.
 */
#include "app/ping/usage_ping.h"

#include <string>

#include <gtest/gtest.h>

#include "app/ping/ping_body.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "base/bounded_file.h"
#include "support/env_guard.h"
#include "support/https_test_server.h"

namespace quorin::app {
namespace {

TEST(UsagePingBody, TextsKeepOnlyTheSafeCharactersUpToSixtyFour) {
  const std::string seventy(70, 'a');
  // The fifth case tells cleaning before cutting from the reverse: its 67 characters lose two
  // exclamation marks and a quote, leaving exactly 64, while cutting first would lose the final c.
  const std::pair<std::string, std::string> cases[] = {
      {"en", "en"},
      {"pt-BR_x.1+2 3", "pt-BR_x.1+2 3"},
      {"ja\"}\\\n\t,{é", "ja"},
      {seventy, std::string(64, 'a')},
      {"!!" + std::string(63, 'b') + "\"c", std::string(63, 'b') + "c"},  // dropped characters do not count
      {"", ""},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(clean_ping_text(text), want) << text;
}

TEST(UsagePingBody, TheSystemVersionIsTheOsReleaseVersionId) {
  // The value may stand in double quotes, single quotes or none, and blanks around the line are
  // ignored. BUILD_ID must not match, and a text without the key gives an empty version.
  const std::pair<const char*, const char*> cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n", "12"},
      {"VERSION_ID=24.04", "24.04"},
      {"  VERSION_ID='3.19.1'  \n", "3.19.1"},
      {"ID=arch\nBUILD_ID=rolling\n", ""},
      {"", ""},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(os_release_version(text), want) << text;
}

TEST(UsagePingBody, TheBodyIsByteForByteWhatTheStatisticsHostReads) {
  const std::string id = "0123456789abcdef0123456789abcdef";
  // Cleaning drops the quote, so x- and the 60 q's make 62 characters and only "-y" still fits
  // within 64.
  const std::string tag70 = "x-" + std::string(60, 'q') + "\"-yyyyyyyyy";
  struct Case {
    UsagePing ping;
    const char* osv;
    std::string want;
  };
  // A missing previous version leaves out the "prev" key altogether, while an unknown system
  // version stays as an empty "osv". Version, channel and architecture are not part of the ping
  // passed in, so these literals must follow whatever the body reports for them.
  const Case cases[] = {
      {{id, std::nullopt, true, "en"}, "12",
       R"({"v":1,"id":"0123456789abcdef0123456789abcdef","app":"0.24.2","ch":"beta","os":"linux","osv":"12",)"
       R"("arch":"x86_64","loc":"en","first":true})"},
      {{id, "0.24.1", false, "de"}, "",
       R"({"v":1,"id":"0123456789abcdef0123456789abcdef","app":"0.24.2","ch":"beta","os":"linux","osv":"",)"
       R"("arch":"x86_64","loc":"de","first":false,"prev":"0.24.1"})"},
      {{id, std::nullopt, false, tag70}, "24.04\"",
       R"({"v":1,"id":"0123456789abcdef0123456789abcdef","app":"0.24.2","ch":"beta","os":"linux","osv":"24.04",)"
       R"("arch":"x86_64","loc":"x-)" + std::string(60, 'q') + R"(-y","first":false})"},
  };
  for (const Case& c : cases) EXPECT_EQ(usage_ping_body(c.ping, c.osv), c.want) << c.ping.language;
}

class UsagePingServer : public ::testing::Test {
 protected:
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }
  // The agent is given the test server's own CA file, so the HTTPS connection is verified against
  // that certificate.
  net::HttpAgent agent() const { return net::HttpAgent(net::api_agent_config(server.ca_file().c_str())); }

  quorin::testing::HttpsTestServer server;
};

TEST_F(UsagePingServer, ASuccessfulPostRecordsTheTimeAndVersion) {
  // A 204 with no content counts as success just as a 200 does.
  server.serve("/v1/ping", quorin::testing::ServedFile("", 204));
  const std::string body = R"({"v":1,"id":"ab"})";
  ASSERT_TRUE(send_usage_ping(agent(), server.url(""), body, 1'700'000'123));
  const std::vector<quorin::testing::ReceivedRequest> seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/v1/ping");
  EXPECT_EQ(seen[0].content_type, "application/json");
  EXPECT_EQ(seen[0].body, body);
  EXPECT_EQ(store::last_telemetry_ping(), 1'700'000'123);
  EXPECT_EQ(store::telemetry_last_version(), "0.24.2");
  EXPECT_TRUE(store::settings_dirty());
}

TEST_F(UsagePingServer, AnErrorStatusARefusedConnectionOrNoEndpointRecordNothing) {
  server.serve("/v1/ping", quorin::testing::ServedFile("busy", 500));
  // Seeded with a version other than the running one, so that a wrongly recorded ping would show.
  store::set_telemetry_last_version("0.24.1");
  const std::string endpoints[] = {server.url(""), "https://127.0.0.1:1", ""};
  for (const std::string& endpoint : endpoints) {
    EXPECT_FALSE(send_usage_ping(agent(), endpoint, "{}", 1'700'000'123)) << endpoint;
    EXPECT_EQ(store::last_telemetry_ping(), 0) << endpoint;
    EXPECT_EQ(store::telemetry_last_version(), "0.24.1") << endpoint;
  }
  // Only the first endpoint reaches this server, so a count of one also shows that the 500 answer
  // was not retried.
  EXPECT_EQ(server.request_count(), 1u);
}

// The ping thread's body against the configured statistics endpoint, with
// the process's API agent trusting the certificate SSL_CERT_FILE names.
TEST_F(UsagePingServer, ThePingThreadPostsTheBodyToTheConfiguredEndpoint) {
  quorin::testing::EnvGuard env;
  env.set("SSL_CERT_FILE", server.ca_file().string());
  server.serve("/v1/ping", quorin::testing::ServedFile("", 200));
  const UsagePing ping{"0123456789abcdef0123456789abcdef", "0.24.1", false, "en"};
  // Called directly rather than on a thread, so the requests can be checked as soon as it returns.
  usage_ping_main(ping);
  EXPECT_EQ(server.request_count(), 0u) << "no endpoint: nothing is sent";

  store::set_telemetry_endpoint(server.url(""));
  usage_ping_main(ping);
  const std::vector<quorin::testing::ReceivedRequest> seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  // Read from the machine running the test, with an empty text if the file cannot be read, so the
  // expected body holds on different systems.
  const std::string os_version =
      os_release_version(base::read_bounded_file("/etc/os-release", base::FileKind::SystemFile).value_or(""));
  EXPECT_EQ(seen[0].body, usage_ping_body(ping, os_version));
  EXPECT_NE(seen[0].body.find(R"("os":"linux")"), std::string::npos);
  // The time is not passed in here, so the test can only check that one was recorded.
  EXPECT_GT(store::last_telemetry_ping(), 0);
  EXPECT_EQ(store::telemetry_last_version(), "0.24.2");
}

}  // namespace
}  // namespace quorin::app
