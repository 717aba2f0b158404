/*
 * Runs one blocking HTTPS request per call on the bound libcurl functions. get and post_json both
 * go through get_to, which makes a fresh handle, sets its options and performs it. Meanwhile
 * libcurl calls pass_body with each piece: the head goes to the request's hook first, then the
 * bytes are counted and given to the sink. The callback notes in a Body why it stopped, and get_to
 * turns those flags into error texts.
 */
#include "net/http_agent.h"

#include <memory>

#include "net/curl_library.h"

namespace quorin::net {

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

// Lives on the stack of get_to; its raw pointers hold because easy_perform blocks until the last
// callback has returned.
struct Body {
  const CurlLibrary* curl = nullptr;
  CURL* easy = nullptr;
  const HttpAgent::Sink* sink = nullptr;
  const HttpRequest* request = nullptr;
  std::uint64_t received = 0;
  std::uint64_t cap = 0;
  bool over_cap = false;
  bool head_passed = false;
  bool stopped_at_head = false;
};

HttpResponse response_head(const CurlLibrary& curl, CURL* easy) {
  HttpResponse head;
  curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &head.status);
  // libcurl reports -1 when the server announced no length, which leaves content_length empty.
  curl_off_t length = -1;
  if (curl.easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0) {
    head.content_length = static_cast<std::uint64_t>(length);
  }
  return head;
}

// Hands the head to the request's hook once; false when the hook stops.
bool pass_head(Body& body) {
  if (body.head_passed) return true;
  body.head_passed = true;
  if (!body.request->on_head) return true;
  if (body.request->on_head(response_head(*body.curl, body.easy))) return true;
  body.stopped_at_head = true;
  return false;
}

// libcurl takes any return value other than the size it passed as a failed write and ends the
// transfer.
std::size_t pass_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<Body*>(user);
  const std::size_t n = size * count;
  if (!pass_head(body)) return 0;
  // The cap is inclusive: with 8 MiB (8388608) and 8388600 bytes received, a piece of 8 passes and
  // one of 9 is refused. The refused piece never reaches the sink, but earlier pieces already
  // have.
  if (body.received + n > body.cap) {
    body.over_cap = true;
    return 0;  // makes the transfer fail with a write error
  }
  body.received += n;
  return (*body.sink)(std::string_view(data, n)) ? n : 0;
}

struct EasyDeleter {
  const CurlLibrary* curl;
  void operator()(CURL* c) const { curl->easy_cleanup(c); }
};

struct HeaderListDeleter {
  const CurlLibrary* curl;
  void operator()(curl_slist* list) const { curl->slist_free_all(list); }
};

// A null pointer must not reach the std::string constructor; unset and empty both give an empty
// string, which leaves libcurl's own default in place.
std::string ca_file_from(const char* ssl_cert_file) {
  return ssl_cert_file == nullptr ? std::string() : std::string(ssl_cert_file);
}

}  // namespace

bool is_https_url(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

HttpAgent::HttpAgent(HttpAgentConfig config) : config_(config) {}

// The pieces gather in a local string that moves into the response only on success, so a broken
// transfer hands out no partial body.
std::expected<HttpResponse, std::string> HttpAgent::get(std::string_view url) const {
  std::string text;
  auto response = get_to(url, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  if (response) response->body = std::move(text);
  return response;
}

std::expected<HttpResponse, std::string> HttpAgent::get_to(std::string_view url, const Sink& sink,
                                                          const HttpRequest& request) const {
  // Checked before curl_library, so a refused address does not even load libcurl.
  if (!is_https_url(url)) return std::unexpected(std::string(kNotHttps));
  const auto loaded = curl_library();
  if (!loaded) return std::unexpected(loaded.error());
  const CurlLibrary& curl = **loaded;
  std::unique_ptr<CURL, EasyDeleter> easy(curl.easy_init(), EasyDeleter{&curl});
  if (!easy) return std::unexpected(std::string("cannot start an HTTP request"));
  CURL* c = easy.get();
  // A string_view need not end in a zero byte, which libcurl expects of the address.
  const std::string address(url);
  Body body;
  body.curl = &curl;
  body.easy = c;
  body.sink = &sink;
  body.request = &request;
  body.cap = config_.max_body_bytes;
  char error[CURL_ERROR_SIZE] = {};
  curl.easy_setopt(c, CURLOPT_URL, address.c_str());
  curl.easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  // The scheme check above is repeated by the client for every redirect.
  curl.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  // Keeps libcurl from using signals for its time-outs, which would be unsafe with requests
  // running on several threads.
  curl.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(config_.connect_timeout.count()));
  // CURLOPT_TIMEOUT includes the connection: with the API agent's 8 s and 12 s, a connect that
  // takes 8 s leaves 4 s for the rest. The other branch ends a transfer that stays below 1 byte
  // per second for the whole period, however long it has run.
  if (config_.whole_request) {
    curl.easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(config_.transfer_timeout.count()));
  } else {
    curl.easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(config_.transfer_timeout.count()));
  }
  // Lets libcurl refuse by the announced length before the body arrives; the count in pass_body
  // covers a server that announces none or a wrong one.
  curl.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(config_.max_body_bytes));
  if (!config_.ca_file.empty()) curl.easy_setopt(c, CURLOPT_CAINFO, config_.ca_file.c_str());
  // libcurl does not copy the header list, so its owner is declared out here to keep it alive
  // through easy_perform.
  std::unique_ptr<curl_slist, HeaderListDeleter> headers(nullptr, HeaderListDeleter{&curl});
  if (request.post_body) {
    curl.easy_setopt(c, CURLOPT_POST, 1L);
    // The body is not copied either: it stays in the caller's request. The explicit size lets it
    // hold zero bytes.
    curl.easy_setopt(c, CURLOPT_POSTFIELDS, request.post_body->data());
    curl.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.post_body->size()));
    const std::string type = "Content-Type: " + request.content_type;
    headers.reset(curl.slist_append(nullptr, type.c_str()));
    curl.easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  }
  std::string range;
  if (request.range_from) {
    range = std::to_string(*request.range_from) + "-";
    curl.easy_setopt(c, CURLOPT_RANGE, range.c_str());
  }
  curl.easy_setopt(c, CURLOPT_WRITEFUNCTION, pass_body);
  curl.easy_setopt(c, CURLOPT_WRITEDATA, &body);
  const CURLcode code = curl.easy_perform(c);
  // The flags are read before the code, because a stop from the callback shows up in libcurl only
  // as a general write error.
  if (body.over_cap || code == CURLE_FILESIZE_EXCEEDED) {
    return std::unexpected("response larger than " + std::to_string(config_.max_body_bytes) + " bytes");
  }
  if (body.stopped_at_head) return std::unexpected(std::string("stopped after the response head"));
  // The buffer began zeroed, so an empty first byte means libcurl left no detail. A sink that
  // returned false also ends here, with libcurl's write error.
  if (code != CURLE_OK) return std::unexpected(std::string(error[0] ? error : curl.easy_strerror(code)));
  // Without a body pass_body may never have run, so the hook gets its call here; otherwise this
  // returns true at once.
  if (!pass_head(body)) return std::unexpected(std::string("stopped after the response head"));
  // The status is not judged: a 404 comes back as a value, and the caller must check it.
  return response_head(curl, c);
}

std::expected<HttpResponse, std::string> HttpAgent::post_json(std::string_view url, std::string body) const {
  HttpRequest request;
  request.post_body = std::move(body);
  request.content_type = "application/json";
  // The answer's body is thrown away, though it still counts against the cap.
  auto response = get_to(url, [](std::string_view) { return true; }, request);
  if (response && (response->status < 200 || response->status > 299)) {
    return std::unexpected("HTTP status " + std::to_string(response->status));
  }
  return response;
}

HttpAgentConfig download_agent_config(const char* ssl_cert_file) {
  // A download may take long on a slow line; what ends it is a silence.
  return {std::chrono::seconds(10), std::chrono::seconds(60), false, 1024 * kMiB, ca_file_from(ssl_cert_file)};
}

HttpAgentConfig api_agent_config(const char* ssl_cert_file) {
  return {std::chrono::seconds(8), std::chrono::seconds(12), true, 8 * kMiB, ca_file_from(ssl_cert_file)};
}

// SSL_CERT_FILE is read when the agent is first built; later changes to the environment have no
// effect on it.
const HttpAgent& http_download_agent() {
  static const HttpAgent agent(download_agent_config());
  return agent;
}

const HttpAgent& http_api_agent() {
  static const HttpAgent agent(api_agent_config());
  return agent;
}

}  // namespace quorin::net
