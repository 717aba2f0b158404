#pragma once

#include <cstddef>
#include <expected>
#include <string_view>
#include <vector>

#include "plugins/catalogue_entry.h"

namespace quorin::plugins {

// The most characters of a catalogue name and description kept for
// display; the rest is cut.
inline constexpr std::size_t kMaxCatalogNameChars = 80;
inline constexpr std::size_t kMaxCatalogDescChars = 400;

// The entries of a verified plugins.json for this platform, in catalogue
// order. Elements that break a required rule are left out; the whole
// catalogue is malformed when it is not JSON, its schema is not 1 or
// `plugins` is not an array. `desc` takes the member of `language`, else
// "en", else stays empty.
std::expected<std::vector<CatalogEntry>, CatalogStatus> parse_catalog(std::string_view json,
                                                                      std::string_view language);

}  // namespace quorin::plugins
