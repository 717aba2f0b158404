#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/cut_tail.h"

// The text a store reader is handed for these bytes: what reading the file
// from the data folder gives, none when the file would not be read at all.
inline std::optional<std::string> store_text(std::string_view input) {
  return quorin::store::utf8_text_without_cut_tail(std::string(input));
}
