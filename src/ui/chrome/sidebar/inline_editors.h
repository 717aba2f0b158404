#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/session/window_snapshot.h"
#include "text/editing/text_field.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// A field holding `text`, all of it selected.
text::TextField field_with_text(text::FontContext& fonts, std::string_view text);

// Makes the kind the shown section of its panel and unfolds that panel,
// so an input opened on one of its rows can be seen.
void reveal_section(Sidebar& s, SidebarSectionKind kind);

// What the network-place input proposes and shows while empty: a place
// is a folder the program can list, such as a mount point.
inline constexpr std::string_view kNetworkPlacePrefill = "/";
inline constexpr std::string_view kNetworkPlacePlaceholder = "/mnt/server/share";

// Opens the rename input on a Bookmarks folder or bookmark row (never a
// folder-tree child row).
bool begin_bookmark_rename(Sidebar& s, std::size_t row, text::FontContext& fonts);
// Opens the rename input on a Layouts row, showing the Layouts section.
bool open_layout_rename_input(Sidebar& s, std::size_t row, std::optional<std::string> initial,
                              text::FontContext& fonts);
// Appends a placeholder row to Places with an input over it, prefilled.
void open_network_place_input(Sidebar& s, text::FontContext& fonts, std::string_view prefill = kNetworkPlacePrefill);
// Closes the network-place input and drops its placeholder row.
void cancel_network_place_input(Sidebar& s);

// A folder named "New folder" at the top level or inside `parent` (which
// unfolds), its rename input open; false when the parent is gone.
bool new_bookmark_folder(Sidebar& s, std::optional<std::uint32_t> parent, text::FontContext& fonts);
// Deletes the folder (its content moves to its parent), no question asked.
bool delete_bookmark_folder_row(Sidebar& s, std::uint32_t folder, text::FontContext& fonts);
// Folds or unfolds a folder row, animated.
bool toggle_bookmark_folder_row(Sidebar& s, std::size_t row, text::FontContext& fonts);

// The field typed text goes to: the layout rename, the bookmark rename,
// the network-place input, the tag rename, else the tag editor's hex field
// while it is active; null when none is open.
text::TextField* active_sidebar_field(Sidebar& s);
// Typed text for that field (an empty text deletes the selection); the
// hex field's colour applies as it is typed.
bool sidebar_input_insert(Sidebar& s, std::string_view text, text::FontContext& fonts);
// What any change of that field's text brings about: the tag editor takes
// the colour its hex text names, and a refused network place may be tried
// again.
void sidebar_input_edited(Sidebar& s);
// Escape: every input and the tag editor close without committing.
void cancel_sidebar_editors(Sidebar& s);

// What a layout rename commits into besides the layout store: the window's
// snapshot, taken when "(Current Layout)" is saved under the new name, and
// the id of the layout the window shows.
struct LayoutRenameWindow {
  std::function<store::WindowSnapshot()> snapshot;
  std::optional<std::uint64_t>& active_layout;
};

// Commits whichever input is open (layout, network place, bookmark, tag
// rename; the tag editor just closes); false when none was. A refused
// network place keeps its input open, marked refused.
bool commit_sidebar_input(Sidebar& s, const LayoutRenameWindow& window, text::FontContext& fonts);

}  // namespace quorin::ui
