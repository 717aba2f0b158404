/*
 * Turns a drop kind and a target folder into the drag feedback's sentence and its operation bit.
 */
#include "app/events/drag_in_description.h"

#include <filesystem>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"

namespace quorin::app {

DragInDescription drag_in_description(std::optional<DropKind> kind, std::string_view folder) {
  if (!kind) return {};
  using i18n::TextId;
  TextId id = TextId::drag_in_desc_copy;
  std::uint8_t mask = kDropCopy;
  switch (*kind) {
    case DropKind::Copy: break;
    case DropKind::Move: id = TextId::drag_in_desc_move, mask = kDropMove; break;
    case DropKind::Link: id = TextId::drag_in_desc_link, mask = kDropLink; break;
    // Ask changes the text alone; its mask stays kDropCopy.
    case DropKind::Ask: id = TextId::drag_in_desc_ask; break;
  }
  // "/home/docs" gives "docs"; "/" has no file name, so the whole path is shown.
  const std::string file_name = std::filesystem::path(folder).filename().string();
  const std::string_view name = file_name.empty() ? folder : std::string_view(file_name);
  return {i18n::fill_placeholder(i18n::tr(id), "name", name), mask};
}

}  // namespace quorin::app
