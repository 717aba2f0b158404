#include "fs/locations/location_token.h"

#include <fmt/format.h>

#include "store/config/config_values.h"

namespace quorin::fs {
namespace {

constexpr std::string_view kThisPc = "@ThisPC";
constexpr std::string_view kDevices = "@Devices";
constexpr std::string_view kWelcome = "@Welcome";
constexpr std::string_view kPreview = "@Preview";
constexpr std::string_view kTrash = "@Trash";
constexpr std::string_view kSidePrefix = "@Side:";
constexpr std::string_view kTagPrefix = "@Tag:";

// The folder holding the outermost archive file, none when it has no parent.
std::optional<std::string> archive_folder(std::string_view location) {
  const auto file = outermost_archive_path(location);
  if (!file) return std::nullopt;
  const auto root = archive_location(*file, "");
  return root ? archive_location_parent(*root) : std::nullopt;
}

}  // namespace

std::string location_token(std::string_view location) {
  switch (location_kind(location)) {
    case LocationKind::ThisPc:
    case LocationKind::Device: return std::string(kThisPc);
    case LocationKind::Welcome: return std::string(kWelcome);
    case LocationKind::Preview: return std::string(kPreview);
    case LocationKind::Trash: return std::string(kTrash);
    case LocationKind::SidebarSection:
      return fmt::format("{}{}", kSidePrefix, *parse_sidebar_section_location(location));
    case LocationKind::Tag: return fmt::format("{}{}", kTagPrefix, *parse_tag_location(location));
    case LocationKind::Archive: return archive_folder(location).value_or(std::string(kThisPc));
    case LocationKind::Path:
    case LocationKind::Terminal: break;
  }
  return std::string(location);
}

Location parse_location_token(std::string_view token) {
  if (token.empty() || token == kThisPc || token == kDevices) return Location{};
  if (token == kWelcome) return welcome_location();
  if (token == kPreview) return preview_location();
  if (token == kTrash) return trash_location();
  if (token.starts_with(kSidePrefix)) {
    if (const auto slot = store::parse_config_unsigned<std::uint8_t>(token.substr(kSidePrefix.size()))) {
      return sidebar_section_location(*slot);
    }
  } else if (token.starts_with(kTagPrefix)) {
    if (const auto tag = store::parse_config_unsigned<std::uint32_t>(token.substr(kTagPrefix.size()))) {
      return tag_location(*tag);
    }
  }
  return Location(token);
}

}  // namespace quorin::fs
