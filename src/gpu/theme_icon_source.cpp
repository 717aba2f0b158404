/*
 * Builds a function that turns an icon key and a pixel size into a picture. Folder, extension and
 * path keys ask the theme first and fall back to a drawn picture. Program keys come back empty
 * when their lookup fails, as do other kinds.
 */
#include "gpu/theme_icon_source.h"

#include <string>
#include <vector>

#include "fs/listing/icon_key.h"
#include "fs/listing/place_icon_names.h"
#include "fs/listing/program_icon_table.h"
#include "fs/locations/volume_roots.h"

namespace quorin::gpu {

SystemIconSource theme_icon_source(std::shared_ptr<const platform::IconTheme> theme) {
  // The lambda owns a share of the theme, so the theme lives as long as the source; it must not be
  // null. The known places are read once, here.
  return [theme = std::move(theme), places = fs::known_places()](const fs::IconKey& key,
                                                                 std::uint32_t size) -> std::optional<IconImage> {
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
        // A volume shows a drive; the home, the user folders and the Trash
        // their own icons; any other folder the folder icon.
        const std::optional<std::string> path = fs::path_icon_table().path_of(key.id);
        // Volume roots are listed anew on each path lookup, so a drive mounted later counts. An id
        // missing from the table gets the plain folder name.
        const std::vector<std::string> names =
            path ? fs::place_icon_names(*path, places, fs::list_volume_roots()) : std::vector<std::string>{"folder"};
        if (auto picture = theme->named_icon(names, size)) return picture;
        return draw_flat_folder(size);
      }
      case Kind::Application: {
        const std::optional<std::string> icon = fs::program_icon_table().icon_of(key.id);
        if (!icon) return std::nullopt;
        // Icon= holds a picture's path or a name the theme knows.
        if (icon->starts_with('/')) return platform::load_icon_file(*icon, size);
        const std::string names[] = {*icon};
        return theme->named_icon(names, size);
      }
      default:
        return std::nullopt;
    }
  };
}

}  // namespace quorin::gpu
