/*
 * Converts locations to the text kept in the store files and back. Writing picks the form by
 * location_kind; reading tries the known tokens and otherwise takes the text as the location
 * itself. The trip is not exact for devices and archive places, which come back as This PC or a
 * folder.
 */
#include "fs/locations/location_token.h"

#include <fmt/format.h>

#include "store/config/config_values.h"

namespace quorin::fs {
namespace {

constexpr std::string_view kThisPcToken = "@ThisPC";
// Only read, never written: This PC is stored under its own token.
constexpr std::string_view kDevicesToken = "@Devices";
constexpr std::string_view kWelcomeToken = "@Welcome";
constexpr std::string_view kPreviewToken = "@Preview";
constexpr std::string_view kTrashToken = "@Trash";
constexpr std::string_view kSideTokenPrefix = "@Side:";
constexpr std::string_view kTagTokenPrefix = "@Tag:";

// The folder holding the outermost archive file, none when it has no parent.
std::optional<std::string> archive_folder(std::string_view location) {
  const auto file = outermost_archive_path(location);
  if (!file) return std::nullopt;
  // Asking for the parent of the outermost file's root skips all nested levels: a place in b.zip
  // inside "/d/a.zip" gives "/d".
  const auto root = archive_location(*file, "");
  return root ? archive_location_parent(*root) : std::nullopt;
}

}  // namespace

std::string location_token(std::string_view location) {
  switch (location_kind(location)) {
    case LocationKind::ThisPc:
    case LocationKind::Device: return std::string(kThisPcToken);
    case LocationKind::Welcome: return std::string(kWelcomeToken);
    case LocationKind::Preview: return std::string(kPreviewToken);
    case LocationKind::Trash: return std::string(kTrashToken);
    case LocationKind::SidebarSection:
      // Dereferencing is sound because location_kind reports this kind only when the same parser
      // succeeded; the tag case below relies on the same.
      return fmt::format("{}{}", kSideTokenPrefix, *parse_sidebar_section_location(location));
    case LocationKind::Tag: return fmt::format("{}{}", kTagTokenPrefix, *parse_tag_location(location));
    case LocationKind::Archive: return archive_folder(location).value_or(std::string(kThisPcToken));
    case LocationKind::Path:
    // Terminal has no token; its marked text is stored and read back unchanged.
    case LocationKind::Terminal: break;
  }
  return std::string(location);
}

Location parse_location_token(std::string_view token) {
  if (token.empty() || token == kThisPcToken || token == kDevicesToken) return Location{};
  if (token == kWelcomeToken) return welcome_location();
  if (token == kPreviewToken) return preview_location();
  if (token == kTrashToken) return trash_location();
  if (token.starts_with(kSideTokenPrefix)) {
    // A bad number falls through to the last return, which keeps the whole token as a path.
    if (const auto slot = store::parse_config_unsigned<std::uint8_t>(token.substr(kSideTokenPrefix.size()))) {
      return sidebar_section_location(*slot);
    }
  } else if (token.starts_with(kTagTokenPrefix)) {
    if (const auto tag = store::parse_config_unsigned<std::uint32_t>(token.substr(kTagTokenPrefix.size()))) {
      return tag_location(*tag);
    }
  }
  return Location(token);
}

}  // namespace quorin::fs
