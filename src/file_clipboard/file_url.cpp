/*
 * Converts between local paths and file URLs, byte by byte and with no regard for character
 * encoding. Writing escapes each byte that stays_plain rejects. Reading checks the scheme and host
 * first and then undoes the escapes, so a path that starts with "/" and holds no NUL byte survives
 * the round trip unchanged.
 */
#include "file_clipboard/file_url.h"


namespace quorin::file_clipboard {
namespace {

constexpr std::string_view kScheme = "file://";

// Unreserved characters, sub-delimiters, ":", "@" and "/" stand as they are
// in a URI path.
bool stays_plain(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~!$&'()*+,;=:@/").find(static_cast<char>(c)) != std::string_view::npos;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string file_url_from_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out(kScheme);
  for (const char ch : path) {
    // The unsigned value keeps c >> 4 within 0 to 15 for bytes from 0x80 up; 0xE9 becomes "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if (stays_plain(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::expected<std::string, std::string> path_from_file_url(std::string_view url, std::string_view machine_name) {
  const auto refuse = [](const char* reason) { return std::unexpected(std::string(reason)); };
  if (!url.starts_with("file:")) return refuse("not a file URL");
  std::string_view rest = url.substr(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // The host ends at the first slash, which stays in rest as the start of the path:
    // "localhost/p" leaves "/p".
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return refuse("not a file URL");
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost" && host != machine_name) return refuse("not a local file");
    rest.remove_prefix(slash);
  }
  if (!rest.starts_with('/')) return refuse("not a file URL");
  std::string bytes;
  bytes.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // Both digits must lie inside the text, so a "%" in one of the last two places is kept; "%41"
    // gives "A" and "%4z" stays unchanged.
    const bool escape = rest[i] == '%' && i + 2 < rest.size();
    const int high = escape ? hex_value(rest[i + 1]) : -1;
    const int low = escape ? hex_value(rest[i + 2]) : -1;
    if (high >= 0 && low >= 0) {
      bytes += static_cast<char>((high << 4) | low);
      i += 2;
    } else {
      bytes += rest[i];
    }
  }
  // Checked after decoding, because "%00" turns into a NUL byte only there.
  if (bytes.find('\0') != std::string::npos) return refuse("holds a NUL byte");
  return bytes;
}

}  // namespace quorin::file_clipboard
