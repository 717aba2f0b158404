#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace quorin::testing {

// What the server answers for one path.
struct ServedFile {
  ServedFile(std::string body_ = {}, int status_ = 200) : body(std::move(body_)), status(status_) {}
  ServedFile without_range() const {
    ServedFile f = *this;
    f.honours_range = false;
    return f;
  }
  ServedFile without_length() const {
    ServedFile f = *this;
    f.announces_length = false;
    return f;
  }
  ServedFile cut_at(std::size_t bytes) const {
    ServedFile f = *this;
    f.cut_after = bytes;
    return f;
  }

  std::string body;
  int status = 200;
  bool honours_range = true;     // answers "Range: bytes=N-" with 206
  bool announces_length = true;  // sends Content-Length (else the body ends at the close)
  // Sends only this many bytes of the body, then drops the connection; used
  // up after one answer.
  std::optional<std::size_t> cut_after;
};

// One request as the server received it.
struct ReceivedRequest {
  std::string method;
  std::string path;
  std::string content_type;
  std::string body;
};

// An HTTPS server on a loopback port, one connection at a time, with a
// self-signed certificate made for 127.0.0.1 (its CA file is `ca_file`).
class HttpsTestServer {
 public:
  HttpsTestServer();
  ~HttpsTestServer();
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  std::string url(const std::string& path) const;
  const std::filesystem::path& ca_file() const { return ca_file_; }

  void serve(const std::string& path, ServedFile file);
  // The Range header values of the requests seen so far, "" when none.
  std::vector<std::string> ranges_asked(const std::string& path) const;
  std::size_t request_count() const;
  std::vector<ReceivedRequest> requests() const;

 private:
  void run();
  void answer(void* ssl);

  TempDir dir_;
  std::filesystem::path ca_file_;
  void* ctx_ = nullptr;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, ServedFile> files_;
  std::map<std::string, std::vector<std::string>> ranges_;
  std::size_t requests_ = 0;
  std::vector<ReceivedRequest> received_;
  std::thread thread_;
};

}  // namespace quorin::testing
