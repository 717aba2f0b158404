/*
 * Exercises the HTTPS-only agents from four sides: which addresses they refuse, which limits the
 * two shared agents carry, how a CA file setting reaches their configuration, and what ends a
 * request to a server that hangs. The one https request made here goes to a loopback socket, so no
 * outside network is needed.
 */
#include "net/http_agent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

namespace quorin::net {
namespace {

TEST(HttpAgent, RefusesEveryAddressButHttpsBeforeConnecting) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.invalid/x", true}, {"HTTPS://example.invalid/", true}, {"http://example.invalid/", false},
      {"ftp://example.invalid/", false},   {"file:///etc/passwd", false},      {"httpsx://example.invalid/", false},
      {"https:/example.invalid", false},   {"", false},
  };
  for (const auto& [url, https] : cases) {
    EXPECT_EQ(is_https_url(url), https) << url;
    // Only refused addresses are requested. The https ones go through is_https_url alone, so the
    // test never waits on a name lookup.
    if (!https) {
      const auto response = http_api_agent().get(url);
      // Fatal on purpose, since error() may only be read from a response that holds no value.
      ASSERT_FALSE(response.has_value()) << url;
      EXPECT_EQ(response.error(), kNotHttps) << url;
    }
  }
}

TEST(HttpAgent, TheTwoAgentsCarryTheirTimeOutsAndABodyCap) {
  using std::chrono::seconds;
  const HttpAgentConfig& download = http_download_agent().config();
  EXPECT_EQ(download.connect_timeout, seconds(10));
  EXPECT_EQ(download.transfer_timeout, seconds(60));
  EXPECT_FALSE(download.whole_request);
  const HttpAgentConfig& api = http_api_agent().config();
  EXPECT_EQ(api.connect_timeout, seconds(8));
  EXPECT_EQ(api.transfer_timeout, seconds(12));
  EXPECT_TRUE(api.whole_request);
  EXPECT_GT(api.max_body_bytes, 0u);
  EXPECT_GT(download.max_body_bytes, api.max_body_bytes);
  // Two calls must return the same object, so callers share one agent.
  EXPECT_EQ(&http_api_agent(), &http_api_agent());
}

TEST(HttpAgent, BothAgentsTrustTheCaFileNamedBySslCertFile) {
  EXPECT_EQ(api_agent_config("/tmp/ca.pem").ca_file, "/tmp/ca.pem");
  EXPECT_EQ(download_agent_config("/tmp/ca.pem").ca_file, "/tmp/ca.pem");
  // A null pointer, as getenv gives for an unset variable, and an empty string both leave ca_file
  // empty.
  EXPECT_EQ(api_agent_config(nullptr).ca_file, "");
  EXPECT_EQ(download_agent_config("").ca_file, "");
}

// A loopback port whose connections the kernel completes but nobody ever
// answers, so the TLS handshake hangs.
class SilentPort {
 public:
  SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 4);
    // sin_port was left at 0, so bind let the kernel pick a free port, and getsockname is the way
    // to learn which one.
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(HttpAgent, AServerThatNeverAnswersEndsTheRequestAtTheConnectTimeOut) {
  SilentPort port;
  const HttpAgent agent({std::chrono::seconds(1), std::chrono::seconds(30), false, 1024, {}});
  // The steady clock cannot be set back or forward, so a clock adjustment during the wait does not
  // distort the measured time.
  const auto start = std::chrono::steady_clock::now();
  const auto response = agent.get("https://127.0.0.1:" + std::to_string(port.port()) + "/");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(response.has_value());
  // Well under the 30 s overall limit: the connect limit ended it, even on a
  // machine busy enough to stretch a one-second wait several times over.
  EXPECT_LT(took, std::chrono::seconds(20));
}

}  // namespace
}  // namespace quorin::net
