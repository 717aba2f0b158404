#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/activity/activity_entry.h"

namespace quorin::ui {

// What the panel's search looks through, lower-cased once per entry: typing
// into the search then costs one substring search per entry instead of
// making and lower-casing every entry's texts again on each keystroke.
// The texts depend on the log's entries and the UI language: the panel
// starts a new index when the log's revision moves (save for its own
// seen marks, which change no text) and after a language change.
struct ActivitySearchIndex {
  std::uint64_t revision = 0;  // the log's revision the texts were made at
  // By entry id: the entry's text, folder, failure reason and names, each
  // lower-cased, one per line.
  std::unordered_map<std::uint64_t, std::string> texts;
};

// Whether the entry's text, its folder, its failure reason (`reason`, words
// or empty) or one of its names holds `needle`, which is lower case. The
// entry's lower-cased texts are added to the index when missing. A needle
// holding a line feed is looked for in each text alone, never across two.
bool activity_index_finds(ActivitySearchIndex& index, const store::ActivityEntry& entry, std::string_view text,
                          std::string_view reason, std::string_view needle);

// The same for an entry the index already holds; none when it holds no
// texts for that id.
std::optional<bool> activity_index_holds(const ActivitySearchIndex& index, std::uint64_t entry_id,
                                         std::string_view needle);

}  // namespace quorin::ui
