#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::net {

struct HttpAgentConfig {
  std::chrono::seconds connect_timeout{10};
  // The second time-out: how long a request may go without receiving a byte
  // (`whole_request` false), or how long the whole request may take.
  std::chrono::seconds transfer_timeout{60};
  bool whole_request = false;
  // A body larger than this is refused, whatever the server says it sends.
  std::uint64_t max_body_bytes = 0;
  // The certificate authorities trusted, as a PEM file; empty: the system's.
  std::string ca_file;
};

struct HttpResponse {
  long status = 0;
  std::string body;
  // The "Content-Length" the server announced, when it gave one.
  std::optional<std::uint64_t> content_length;
};

// What a request asks beyond a plain GET.
struct HttpRequest {
  // Asks for the body from this byte on ("Range: bytes=N-"); a server that
  // ignores it answers 200 with the whole body.
  std::optional<std::uint64_t> range_from;
  // Called once with the status and the announced length before the first
  // piece of the body (or at the end when there is none); false stops.
  std::function<bool(const HttpResponse& head)> on_head;
  // Sends this body with POST instead of a GET, under "Content-Type".
  std::optional<std::string> post_body;
  std::string content_type;
};

// Refusals made before anything goes on the network.
inline constexpr std::string_view kNotHttps = "only https addresses are fetched";

// One HTTP client shared by its users: each request gets its own connection
// state, so any thread may call `get` at the same time as another. Only https
// is spoken, redirects included; the client's own user-agent is left alone.
class HttpAgent {
 public:
  explicit HttpAgent(HttpAgentConfig config);

  const HttpAgentConfig& config() const { return config_; }

  // The body of a GET; the error is a readable reason.
  std::expected<HttpResponse, std::string> get(std::string_view url) const;

  // A GET whose body goes to `sink` piece by piece (a download to a file);
  // the sink returns false to stop. The response's body stays empty.
  using Sink = std::function<bool(std::string_view)>;
  std::expected<HttpResponse, std::string> get_to(std::string_view url, const Sink& sink,
                                                  const HttpRequest& request = {}) const;

  // POSTs a JSON body ("Content-Type: application/json"). An answer whose
  // status is outside 2xx is a failure too.
  std::expected<HttpResponse, std::string> post_json(std::string_view url, std::string body) const;

 private:
  HttpAgentConfig config_;
};

// Whether the address starts with the https scheme (in any letter case).
bool is_https_url(std::string_view url);

// The two agents of the process, built on first use from any thread.
// Downloads (disk images, plug-in packages): 10 s to connect, then 60 s at
// most without data. API calls (manifests, catalogue, usage ping): 8 s to
// connect and 12 s for the whole request.
const HttpAgent& http_download_agent();
const HttpAgent& http_api_agent();

// Both agents trust the certificate authorities of the PEM file named by
// SSL_CERT_FILE when it is set and not empty (given here), else the system's.
HttpAgentConfig download_agent_config(const char* ssl_cert_file = std::getenv("SSL_CERT_FILE"));
HttpAgentConfig api_agent_config(const char* ssl_cert_file = std::getenv("SSL_CERT_FILE"));

}  // namespace quorin::net
