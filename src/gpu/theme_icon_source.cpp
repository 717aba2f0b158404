#include "gpu/theme_icon_source.h"

#include <string>

namespace quorin::gpu {

SystemIconSource theme_icon_source(std::shared_ptr<const platform::IconTheme> theme) {
  return [theme = std::move(theme)](const fs::IconKey& key, std::uint32_t size) -> std::optional<IconImage> {
    using Kind = fs::IconKey::Kind;
    switch (key.kind) {
      case Kind::Folder: {
        const std::string names[] = {"folder"};
        if (auto picture = theme->named_icon(names, size)) return picture;
        return draw_flat_folder(size);
      }
      case Kind::Extension:
        if (auto picture = theme->extension_icon(key.extension_text(), size)) return picture;
        return draw_generic_file(size);
      case Kind::Path: {
        const std::string names[] = {"drive-harddisk", "folder"};
        return theme->named_icon(names, size);
      }
      default:
        return std::nullopt;
    }
  };
}

}  // namespace quorin::gpu
