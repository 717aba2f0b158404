/*
 * Carries out what a user does to a tag in the sidebar: rename, add, delete, recolour. A row index
 * is resolved to a tag id, the tag is copied out of the shared store, and changes go back through
 * store::change_tags. The open colour editor lives in Sidebar::tag_editor, which keeps hue,
 * saturation and value beside the colour itself; the hex field and the pointer both update that
 * state and the store. A drag runs from begin_tag_colour_drag through follow_tag_colour_drag to
 * end_tag_colour_drag.
 */
#include "ui/chrome/sidebar/tag_actions.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "i18n/message_formatters.h"
#include "i18n/text_lookup.h"
#include "store/tags/shared_tags.h"
#include "store/themes/color_hsv.h"
#include "store/themes/color_text.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

// Palette indices run from 0 to 6; chosen_swatch in tag_editor_paint.cpp caps at the same 6, so
// the two change together.
constexpr std::uint8_t kPaletteSize = 7;

// Alpha is dropped, as the payload is filled with three channels only.
store::TagColor rgb_colour(base::Color c) {
  return store::TagColor{.kind = store::TagColor::Kind::rgb, .payload = {c.r(), c.g(), c.b()}};
}

// Returns a copy, so the caller keeps no pointer into the store after the read callback ends.
std::optional<store::Tag> find_shared_tag(std::uint32_t id) {
  return store::read_tags([&](const store::TagStore& tags) -> std::optional<store::Tag> {
    if (const store::Tag* tag = store::find_tag(tags.tags, id)) return *tag;
    return std::nullopt;
  });
}

// Equal text leaves the field alone, because a new field would replace the whole state of the old
// one.
void set_hex_text(store::TagColor colour, SidebarTagEditor& editor, text::FontContext& fonts) {
  const std::string hex = tag_colour_hex(colour);
  if (editor.hex.text == hex) return;
  editor.hex = field_with_text(fonts, hex);
}

}  // namespace

std::string tag_colour_hex(const store::TagColor& colour) {
  if (colour.kind != store::TagColor::Kind::rgb) return {};
  // Six digits and the closing zero fill seven of the eight bytes.
  std::array<char, 8> buf{};
  std::snprintf(buf.data(), buf.size(), "%02x%02x%02x", colour.payload[0], colour.payload[1], colour.payload[2]);
  return std::string(buf.data());
}

store::TagColor next_free_tag_colour(const store::TagStore& store) {
  // Tags with palette colours 0, 1 and 3 give 2. Tags with an explicit colour take up no palette
  // index, even when they look the same.
  for (std::uint8_t i = 0; i < kPaletteSize; ++i) {
    const bool used = std::ranges::any_of(store.tags, [&](const store::Tag& tag) {
      return tag.color.kind == store::TagColor::Kind::palette && tag.color.payload[0] == i;
    });
    if (!used) return {.kind = store::TagColor::Kind::palette, .payload = {i, 0, 0}};
  }
  return {.kind = store::TagColor::Kind::palette, .payload = {0, 0, 0}};
}

bool begin_tag_rename(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  const auto id = tag_id_of_row(s, row);
  if (!id) return false;
  const auto tag = find_shared_tag(*id);
  if (!tag) return false;
  // Both lookups come first, so a row without a tag leaves an open editor as it was.
  close_sidebar_editors(s);
  const std::string placeholder = tag->color.kind == store::TagColor::Kind::palette
                                      ? std::string(i18n::tag_color_name(tag->color.payload[0]))
                                      : std::string(i18n::tr(i18n::TextId::tag_name_placeholder));
  s.tag_rename = SidebarRowInput{.row = row,
                                 .id = *id,
                                 .field = field_with_text(fonts, tag->name),
                                 .placeholder = text::shape_ui_label(fonts, placeholder)};
  return true;
}

bool add_sidebar_tag(Sidebar& s, text::FontContext& fonts, std::optional<std::uint32_t> parent) {
  reveal_section(s, SidebarSectionKind::Tags);
  // Colour choice, creation and nesting share one change, so the colour is picked from the same
  // store state the tag is added to. The parent unfolds only when the nesting was accepted.
  const std::uint32_t id = store::change_tags([&](store::TagStore& tags) {
    const std::uint32_t created = store::create_tag(tags, "", next_free_tag_colour(tags));
    if (parent && store::set_tag_parent(tags, created, *parent)) store::expand_tag(tags, *parent);
    return created;
  });
  // The search below needs rows that already include the new tag.
  refresh_tag_rows(s, fonts);
  const auto section = tags_section_index(s);
  if (!section) return false;
  const auto& rows = s.sections[*section].rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // An empty optional never equals an id, so rows that are no tag are passed over.
    if (tag_id_of_row(s, i) == id) return begin_tag_rename(s, i, fonts);
  }
  // The tag has been created even here; false says only that no rename began.
  return false;
}

std::optional<store::RemovedTag> delete_tag(Sidebar& s, std::uint32_t tag_id) {
  // Both hold a row index and a tag id, which the deletion can leave pointing at another row or at
  // no tag.
  s.tag_editor.reset();
  s.tag_rename.reset();
  close_tag_menu(s);
  return store::change_tags([&](store::TagStore& tags) { return store::delete_tag(tags, tag_id); });
}

bool open_tag_editor(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  const auto id = tag_id_of_row(s, row);
  if (!id) return false;
  const auto tag = find_shared_tag(*id);
  if (!tag) return false;
  close_sidebar_editors(s);
  SidebarTagEditor editor{.row = row, .tag_id = *id, .colour = tag->color};
  // A palette colour or none leaves hue, saturation and value at the editor's defaults.
  if (tag->color.kind == store::TagColor::Kind::rgb) {
    const store::Hsv hsv = store::rgb_to_hsv(
        base::Color::from_bytes(tag->color.payload[0], tag->color.payload[1], tag->color.payload[2], 255));
    editor.hue = hsv.hue;
    editor.saturation = hsv.saturation;
    editor.value = hsv.value;
  }
  editor.hex = field_with_text(fonts, tag_colour_hex(tag->color));
  editor.hash_label = text::shape_ui_label(fonts, "#");
  editor.hex_placeholder = text::shape_ui_label(fonts, "rrggbb");
  s.tag_editor = std::move(editor);
  return true;
}

void focus_tag_hex_field(Sidebar& s) {
  if (!s.tag_editor) return;
  s.tag_editor->hex_active = true;
  select_all_text(s.tag_editor->hex);
}

void apply_tag_editor_colour(Sidebar& s, const store::TagColor& colour, text::FontContext& fonts) {
  if (!s.tag_editor) return;
  // Hue, saturation and value stay untouched: a drag has just set them, and deriving them again
  // from rounded bytes would lose the hue on any grey.
  s.tag_editor->colour = colour;
  set_hex_text(colour, *s.tag_editor, fonts);
  const std::uint32_t id = s.tag_editor->tag_id;
  store::change_tags([&](store::TagStore& tags) { return store::set_tag_color(tags, id, colour); });
}

void reread_tag_hex(Sidebar& s) {
  if (!s.tag_editor) return;
  SidebarTagEditor& editor = *s.tag_editor;
  // The field's text is not rewritten on this path, so a three-digit entry stays as typed.
  const auto parsed = store::parse_hex_color(editor.hex.text);
  // Only six or three digits (or eight with an alpha part, dropped) parse.
  if (!parsed) return;
  const store::TagColor colour = rgb_colour(*parsed);
  // Stopping here also keeps the hue the editor holds, which a black or grey colour could not give
  // back.
  if (colour == editor.colour) return;
  const store::Hsv hsv = store::rgb_to_hsv(*parsed);
  editor.hue = hsv.hue;
  editor.saturation = hsv.saturation;
  editor.value = hsv.value;
  editor.colour = colour;
  const std::uint32_t id = editor.tag_id;
  store::change_tags([&](store::TagStore& tags) { return store::set_tag_color(tags, id, colour); });
}

std::optional<TagEditorPlace> tag_editor_place(const SidebarFrame& f) {
  const Sidebar& s = *f.sidebar;
  const auto section = tags_section_index(s);
  if (!s.tag_editor || !section) return std::nullopt;
  const auto offset = tag_editor_offset(s, f.metrics);
  const SectionSpan span = section_span(f, *section, true);
  if (!offset) return std::nullopt;
  const std::size_t p = panel_of_section(s, *section);
  // The three parts add up to a window position: a frame at 40, a section at 200 and an offset of
  // 56 give 296.
  return TagEditorPlace{.top = f.rect.y + span.top + *offset,
                        .content_x = panel_frame_rect(f, p).x + 16,
                        .content_width = panel_content_width(f, p)};
}

bool drag_tag_color(Sidebar& s, TagColourPart part, float x, float y, const TagEditorPlace& place,
                    text::FontContext& fonts) {
  if (!s.tag_editor) return false;
  SidebarTagEditor& editor = *s.tag_editor;
  // The 30 and 72 match kPickerTop and kPickerHeight in tag_editor_paint.cpp. A pointer 66 below
  // the top gives (66 - 30) / 72 = 0.5.
  const float down = std::clamp((y - (place.top + 30)) / 72, 0.0F, 1.0F);
  if (part == TagColourPart::Square) {
    // The same width as in draw_picker: content 200 wide gives a square of 164, so 82 from its
    // left edge is saturation 0.5.
    editor.saturation = std::clamp((x - place.content_x) / std::max(place.content_width - 36, 20.0F), 0.0F, 1.0F);
    editor.value = 1 - down;
  } else {
    editor.hue = down * 360;
  }
  editor.hex_active = false;
  const store::TagColor colour = rgb_colour(store::hsv_to_rgb(editor.hue, editor.saturation, editor.value));
  // Compared before applying, which overwrites editor.colour. A small move can round to the same
  // bytes and count as no change.
  const bool changed = colour != editor.colour;
  apply_tag_editor_colour(s, colour, fonts);
  return changed;
}

bool begin_tag_colour_drag(Sidebar& s, const SidebarFrame& f, TagColourPart part, float x, float y,
                           text::FontContext& fonts) {
  if (!s.tag_editor) return false;
  // The drag is held from here on even if no place is found, so false does not mean that no drag
  // began.
  s.tag_editor->drag = part;
  const auto place = tag_editor_place(f);
  return place && drag_tag_color(s, part, x, y, *place, fonts);
}

std::optional<bool> follow_tag_colour_drag(Sidebar& s, const SidebarFrame& f, float x, float y,
                                           text::FontContext& fonts) {
  if (!s.tag_editor || !s.tag_editor->drag) return std::nullopt;
  const auto place = tag_editor_place(f);
  // The drag is still held, so the answer is "no change" rather than none.
  if (!place) return false;
  return drag_tag_color(s, *s.tag_editor->drag, x, y, *place, fonts);
}

bool end_tag_colour_drag(Sidebar& s) {
  if (!s.tag_editor || !s.tag_editor->drag) return false;
  // Only the drag ends; the editor stays open, and each step has already stored its colour.
  s.tag_editor->drag.reset();
  return true;
}

}  // namespace quorin::ui
