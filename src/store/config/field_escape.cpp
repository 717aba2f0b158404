#include "store/config/field_escape.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8_sequence.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

void append_escaped(std::string& out, char byte) {
  const auto b = static_cast<unsigned char>(byte);
  out += '%';
  out += kHexDigits[b >> 4];
  out += kHexDigits[b & 0x0F];
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string escape_field(std::string_view field, std::string_view also) {
  std::string out;
  out.reserve(field.size());
  append_escaped_field(out, field, also);
  return out;
}

void append_escaped_field(std::string& out, std::string_view field, std::string_view also) {
  // The bytes before `core_begin` and from `core_end` on are the white space
  // a reader's trim would remove.
  const std::string_view core = base::trim(field);
  const std::size_t core_begin = core.empty() ? field.size() : static_cast<std::size_t>(core.data() - field.data());
  const std::size_t core_end = core_begin + core.size();
  std::size_t i = 0;
  while (i < field.size()) {
    const char c = field[i];
    if (i < core_begin || i >= core_end || c == '%' || c == '\n' || c == '\r' ||
        also.find(c) != std::string_view::npos) {
      append_escaped(out, c);
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(c) >= 0x80) {
      // A name need not be UTF-8, but the file must be: a byte that starts
      // no well-formed character is written escaped.
      const std::size_t length = base::utf8_sequence_length(field, i);
      if (length == 0) {
        append_escaped(out, c);
        ++i;
      } else {
        out.append(field.substr(i, length));
        i += length;
      }
      continue;
    }
    // The run of plain ASCII up to the next byte that may need escaping goes
    // in as it stands.
    std::size_t stop = i + 1;
    while (stop < core_end && static_cast<unsigned char>(field[stop]) < 0x80 && field[stop] != '%' &&
           field[stop] != '\n' && field[stop] != '\r' && also.find(field[stop]) == std::string_view::npos) {
      ++stop;
    }
    out.append(field.substr(i, stop - i));
    i = stop;
  }
}

std::string unescape_field(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '%' && i + 2 < field.size()) {
      const int high = hex_value(field[i + 1]);
      const int low = hex_value(field[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::string read_field(std::string_view text) { return unescape_field(trim_white_space(text)); }

}  // namespace quorin::store
