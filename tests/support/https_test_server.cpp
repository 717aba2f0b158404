/*
 * Serves one HTTPS request per connection from a background thread, looking the answer up by path
 * in a map the test fills. The test thread and the server thread share that map and the request
 * records under one mutex. The constructor makes the certificate and the listening socket before
 * it starts the thread, and the destructor joins the thread before it releases either.
 */
#include "support/https_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/run_program.h"

namespace quorin::testing {

namespace {

SSL_CTX* as_ctx(void* p) { return static_cast<SSL_CTX*>(p); }

std::string header_value(const std::string& request, const std::string& name) {
  // The line break in front ties the match to the start of a header line. Names match by exact
  // case, and a missing header gives the same empty string as an empty one.
  const std::string key = "\r\n" + name + ": ";
  const std::size_t at = request.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return request.substr(start, request.find("\r\n", start) - start);
}

bool send_all(SSL* ssl, std::string_view data) {
  while (!data.empty()) {
    // Offers at most 16384 bytes a time, the most one TLS record holds; the loop then drops what
    // was taken and goes on with the rest.
    const int n = SSL_write(ssl, data.data(), static_cast<int>(std::min<std::size_t>(data.size(), 16384)));
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

HttpsTestServer::HttpsTestServer() {
  // A client that gives up on an oversize answer closes its end while the
  // server still writes; as the program does from its start, the test
  // process takes that as an error (EPIPE), not as a signal that ends it.
  ::signal(SIGPIPE, SIG_IGN);
  const auto key = dir_.path() / "key.pem";
  ca_file_ = dir_.path() / "cert.pem";
  const ProgramResult made = run_program(
      "/usr/bin/openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key.string(), "-out",
                  ca_file_.string()});
  if (made.status != 0) throw std::runtime_error("openssl could not make a certificate: " + made.err);
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  ctx_ = ctx;
  if (SSL_CTX_use_certificate_file(ctx, ca_file_.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(ctx, key.c_str(), SSL_FILETYPE_PEM) != 1) {
    throw std::runtime_error("the test certificate did not load");
  }
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // The port stays 0, so the kernel picks a free one and test processes can run side by side;
  // getsockname below reads it back for url().
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 8) != 0) {
    throw std::runtime_error("no loopback port");
  }
  socklen_t len = sizeof addr;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Comes last because run() uses the context and the socket at once.
  thread_ = std::thread([this] { run(); });
}

HttpsTestServer::~HttpsTestServer() {
  // The thread sees this after at most one 50 ms poll when idle; during an answer the join waits
  // for that answer to finish.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  ::close(listen_fd_);
  SSL_CTX_free(as_ctx(ctx_));
}

std::string HttpsTestServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpsTestServer::serve(const std::string& path, ServedFile file) {
  std::lock_guard lock(mutex_);
  // Replaces the whole entry, so serving a path again also renews a cut that was used up.
  files_[path] = std::move(file);
}

std::vector<std::string> HttpsTestServer::ranges_asked(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = ranges_.find(path);
  return found == ranges_.end() ? std::vector<std::string>{} : found->second;
}

std::vector<ReceivedRequest> HttpsTestServer::requests() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::size_t HttpsTestServer::request_count() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void HttpsTestServer::run() {
  while (!stop_) {
    pollfd p{listen_fd_, POLLIN, 0};
    // The timeout is there for stop_: without it the loop would sleep until the next client came.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int client = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    SSL* ssl = SSL_new(as_ctx(ctx_));
    SSL_set_fd(ssl, client);
    // A client that rejects the certificate fails here, and its attempt appears in no count or
    // record.
    if (SSL_accept(ssl) == 1) answer(ssl);
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ::close(client);
  }
}

void HttpsTestServer::answer(void* handle) {
  auto* ssl = static_cast<SSL*>(handle);
  std::string request;
  char buffer[4096];
  // A read may end inside the headers or run on into the body, so the bytes are gathered first and
  // split at head_end later.
  while (request.find("\r\n\r\n") == std::string::npos) {
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  const std::size_t head_end = request.find("\r\n\r\n") + 4;
  const std::string length_text = header_value(request, "Content-Length");
  const std::size_t body_length = length_text.empty() ? 0 : std::stoul(length_text);
  while (request.size() < head_end + body_length) {
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // For "GET /a HTTP/1.1" path_start is 4, the path is "/a" and the method is the 3 characters
  // before the space.
  const std::size_t path_start = request.find(' ') + 1;
  const std::string path = request.substr(path_start, request.find(' ', path_start) - path_start);
  const std::string range = header_value(request, "Range");
  ServedFile file;
  bool found = false;
  {
    // The lock covers only the records and the copy of the file, so a slow client does not hold up
    // the test's calls. Requests for unknown paths are recorded too.
    std::lock_guard lock(mutex_);
    ++requests_;
    received_.push_back({request.substr(0, path_start - 1), path, header_value(request, "Content-Type"),
                         request.substr(head_end, body_length)});
    ranges_[path].push_back(range);
    if (auto it = files_.find(path); it != files_.end()) {
      found = true;
      file = it->second;
      // Resets the stored entry after the copy was made: this answer is still cut, the next one is
      // whole.
      it->second.cut_after.reset();
    }
  }
  if (!found) file = ServedFile("not here", 404);
  int status = file.status;
  std::string body = file.body;
  std::string extra;
  if (status == 200 && file.honours_range && range.starts_with("bytes=")) {
    // Only the first position is read and the answer runs to the end: "bytes=3-" on a 10 byte body
    // gives "bytes 3-9/10" and 7 bytes. A start at or past the end gets the whole body with 200.
    const std::size_t from = std::stoul(range.substr(6));
    if (from < body.size()) {
      extra = "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(body.size() - 1) + "/" +
              std::to_string(body.size()) + "\r\n";
      body = body.substr(from);
      status = 206;
    }
  }
  std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extra;
  // Taken after the range and before the cut, so a cut answer announces more bytes than it sends
  // and the client can tell.
  if (file.announces_length) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  head += "\r\n";
  if (!send_all(ssl, head)) return;
  if (file.cut_after) {
    send_all(ssl, std::string_view(body).substr(0, *file.cut_after));
    return;
  }
  send_all(ssl, body);
}

}  // namespace quorin::testing
