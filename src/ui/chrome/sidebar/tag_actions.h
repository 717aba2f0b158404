#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "store/settings/tag_color.h"
#include "store/tags/tag_store.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// A colour's hex text: "ff8000" for red 255, green 128, blue 0; empty for
// a palette colour or none.
std::string tag_colour_hex(const store::TagColor& colour);

// The colour a new tag gets: the first of the seven palette colours no tag
// uses, else red.
store::TagColor next_free_tag_colour(const store::TagStore& store);

// Opens the inline rename on a Tags row: its custom name selected, the
// colour's name as placeholder for a palette colour ("Tag name" else).
// False when the row is no tag row or the tag is gone.
bool begin_tag_rename(Sidebar& s, std::size_t row, text::FontContext& fonts);

// Adds a tag (under `parent`, which unfolds) with the next free colour,
// shows the Tags section and starts renaming the new tag.
bool add_sidebar_tag(Sidebar& s, text::FontContext& fonts, std::optional<std::uint32_t> parent);

// Deletes the tag from the shared store (its children move up a level)
// after closing the tag editors; what was removed, to put it back.
std::optional<store::RemovedTag> delete_tag(Sidebar& s, std::uint32_t tag_id);

// Opens the colour editor under a Tags row.
bool open_tag_editor(Sidebar& s, std::size_t row, text::FontContext& fonts);
// Activates the editor's hex field, its whole text selected.
void focus_tag_hex_field(Sidebar& s);

// Sets the edited tag's colour in the shared store and the editor.
void apply_tag_editor_colour(Sidebar& s, const store::TagColor& colour, text::FontContext& fonts);

// Takes the hex field's text after an edit: a valid colour whose channels
// differ applies at once; anything else changes nothing.
void reread_tag_hex(Sidebar& s);

// Where the editor lies: its top (window y) and its content's left edge
// and width.
struct TagEditorPlace {
  float top = 0;
  float content_x = 0;
  float content_width = 0;
};
std::optional<TagEditorPlace> tag_editor_place(const SidebarFrame& f);

// Sets the colour from the pointer on the saturation-value square or the
// hue bar; true when the colour changed.
bool drag_tag_color(Sidebar& s, TagColourPart part, float x, float y, const TagEditorPlace& place,
                    text::FontContext& fonts);

// A press on the square or the hue bar: the drag starts on that part and
// the colour under the pointer applies at once.
bool begin_tag_colour_drag(Sidebar& s, const SidebarFrame& f, TagColourPart part, float x, float y,
                           text::FontContext& fonts);
// A pointer move while the drag is held: the colour follows the pointer
// (clamped to the part). None when no drag is held, else whether the
// colour changed.
std::optional<bool> follow_tag_colour_drag(Sidebar& s, const SidebarFrame& f, float x, float y,
                                           text::FontContext& fonts);
// The release: true when a drag was held.
bool end_tag_colour_drag(Sidebar& s);

}  // namespace quorin::ui
