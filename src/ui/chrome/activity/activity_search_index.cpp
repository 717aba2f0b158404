/*
 * Keeps one lower-cased block of text per entry id and answers substring searches on it. One
 * lookup only reads and gives no answer for an unknown id; the other makes the missing block first
 * and then searches it in the same way. A stored block is not checked against its entry again, so
 * the index has to be replaced when the texts change.
 */
#include "ui/chrome/activity/activity_search_index.h"

#include "fs/rows/unicode_lower.h"
#include "store/activity/activity_entry_places.h"

namespace quorin::ui {

namespace {

std::string searchable_texts(const store::ActivityEntry& e, std::string_view text, std::string_view reason) {
  std::string out = fs::unicode_lower(text);
  const auto add = [&out](std::string_view part) {
    // The line feed keeps a match from running from the end of one text into the start of the
    // next.
    out += '\n';
    out += fs::unicode_lower(part);
  };
  if (const std::optional<std::string_view> folder = store::activity_entry_folder(e)) add(*folder);
  if (!reason.empty()) add(reason);
  // A name is searched as a whole path, which holds its last component too.
  for (const std::string& name : e.names) add(name);
  return out;
}

// Each line of `texts` alone, for a needle that holds a line feed itself.
bool some_line_holds(std::string_view texts, std::string_view needle) {
  while (true) {
    const std::size_t end = texts.find('\n');
    if (texts.substr(0, end).find(needle) != std::string_view::npos) return true;
    if (end == std::string_view::npos) return false;
    texts.remove_prefix(end + 1);
  }
}

bool texts_hold(std::string_view texts, std::string_view needle) {
  if (needle.find('\n') != std::string_view::npos) return some_line_holds(texts, needle);
  return texts.find(needle) != std::string_view::npos;
}

}  // namespace

bool activity_index_finds(ActivitySearchIndex& index, const store::ActivityEntry& entry, std::string_view text,
                          std::string_view reason, std::string_view needle) {
  auto found = index.texts.find(entry.id);
  // For an id already held, `text` and `reason` are ignored; they are lower-cased only to make a
  // new block.
  if (found == index.texts.end()) found = index.texts.emplace(entry.id, searchable_texts(entry, text, reason)).first;
  return texts_hold(found->second, needle);
}

std::optional<bool> activity_index_holds(const ActivitySearchIndex& index, std::uint64_t entry_id,
                                         std::string_view needle) {
  const auto found = index.texts.find(entry_id);
  if (found == index.texts.end()) return std::nullopt;
  return texts_hold(found->second, needle);
}

}  // namespace quorin::ui
