/*
 * Runs the sidebar gestures that begin with a press: dragging rows and the divider between two
 * panels, and, through helpers, scrollbars, menu rows and panel tabs. It also fits a divider to
 * the panels' content. arm_sidebar_press_drag stores what was pressed in Sidebar,
 * sidebar_press_drag_moved picks a handler from that stored state, and drop_dragged_row applies
 * the target that the last move recorded. Row moves just record a target, leaving tags, bookmarks
 * and layouts unchanged until the drop, while divider moves write the panel weights at once.
 */
#include "ui/chrome/sidebar/sidebar_press_drag.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "store/bookmarks/bookmark_tree_rows.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_store.h"
#include "ui/chrome/sidebar/bookmark_row_drop.h"
#include "ui/chrome/sidebar/bookmark_drop.h"
#include "ui/chrome/sidebar/layout_row_drag.h"
#include "ui/chrome/sidebar/menu_row_drag.h"
#include "ui/chrome/sidebar/panel_tab_drag.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_scrollbar_drag.h"
#include "ui/chrome/sidebar/tag_actions.h"

namespace quorin::ui {

namespace {

using H = SidebarHit;

constexpr float kRowDragStartSquared = 25.0F;  // 5 px

const SidebarSection* section_at(const Sidebar& s, std::size_t i) {
  return i < s.sections.size() ? &s.sections[i] : nullptr;
}

// The gap's two panels as laid out, or none when either is missing.
std::optional<std::pair<PanelSpan, PanelSpan>> gap_spans(const SidebarFrame& f, std::size_t gap) {
  if (gap + 1 >= f.spans.size()) return std::nullopt;
  return std::pair{f.spans[gap], f.spans[gap + 1]};
}

// The floor of 1 keeps the divisions by this span finite when the panels are squeezed to nothing.
float splitter_span(const PanelSpan& upper, const PanelSpan& lower) { return std::max(lower.bottom - upper.top - 8, 1.0F); }

// Shares out the two panels' combined weight by height, so the other panels keep their size. With
// a span of 400, a height of 100 and weights adding up to 0.6, the upper panel gets 0.15 and the
// lower 0.45.
bool drag_splitter(Sidebar& s, const SidebarFrame& f, float y) {
  const auto spans = gap_spans(f, s.splitter_panel);
  if (!spans) return false;
  const auto [upper, lower] = *spans;
  if (upper.panel >= s.panels.size() || lower.panel >= s.panels.size()) return false;
  const float span = splitter_span(upper, lower);
  const float least = min_panel_height(f.metrics);
  const float height = divider_drag_height(s, y);
  // The upper bound is raised to least when the span cannot hold two minimum heights, because
  // std::clamp needs its low bound not to exceed its high one.
  const float clamped = std::clamp(height, least, std::max(span - least, least));
  const float sum = s.panels[upper.panel].weight + s.panels[lower.panel].weight;
  const float weight = sum * std::clamp(clamped / span, 0.0F, 1.0F);
  // A change this small is dropped and reported as no redraw.
  if (std::fabs(weight - s.panels[upper.panel].weight) < 1e-4F) return false;
  s.panels[upper.panel].weight = weight;
  s.panels[lower.panel].weight = sum - weight;
  return true;
}

// The pointer's offset into the Tags or Bookmarks body, when it lies over
// that section's panel.
std::optional<float> body_offset(const SidebarFrame& f, std::size_t section, float x, float y) {
  const Sidebar& s = *f.sidebar;
  const std::size_t p = panel_of_section(s, section);
  if (!panel_rect(f, p)) return std::nullopt;
  const Rect frame = panel_frame_rect(f, p);
  if (x < frame.x || x >= frame.x + frame.width) return std::nullopt;
  const SectionSpan body = section_span(f, section, true);
  const float h = y - 2 - body.top;
  if (body.height <= 0.5F || h < 0) return std::nullopt;
  // Nothing limits the offset at the bottom of the body, so a pointer below the last row still
  // gets a value, which tag_drop_at needs for its drop after the last row.
  return h;
}

// Guards against cycles: a tag moved under one of its own descendants would cut that branch off
// from the tree.
bool tag_in_subtree(std::uint32_t root, std::uint32_t candidate) {
  return store::read_tags([&](const store::TagStore& tags) {
    const std::vector<std::uint32_t> subtree = store::tag_subtree_ids(tags.tags, root);
    return std::ranges::find(subtree, candidate) != subtree.end();
  });
}

// Where the dragged tag would go: before a row in its top quarter, after
// it in its bottom quarter, into it between; after the last row within
// half a row below it. Never onto the tag itself or into its subtree.
std::optional<TagRowDrop> tag_drop_at(const SidebarFrame& f, std::uint32_t dragged, float x, float y) {
  const Sidebar& s = *f.sidebar;
  const auto section = tags_section_index(s);
  if (!section) return std::nullopt;
  const auto h = body_offset(f, *section, x, y);
  const SidebarSection& sec = s.sections[*section];
  if (!h || sec.rows.empty()) return std::nullopt;
  std::optional<TagRowDrop> drop;
  if (const auto row = row_index_at_offset(s, *section, *h, f.metrics)) {
    const float fraction = row_drop_fraction(s, *section, *row, *h, f.metrics);
    const TagDropKind kind = fraction <= 0.25F   ? TagDropKind::Before
                             : fraction >= 0.75F ? TagDropKind::After
                                                 : TagDropKind::Into;
    drop = TagRowDrop{kind, *row};
  } else {
    const std::size_t last = sec.rows.size() - 1;
    const float height = sidebar_item_row_height(sec, sec.rows[last], f.metrics);
    const float bottom = row_offset_in_section(s, *section, last, f.metrics) + height;
    // With a last row 24 high ending at 240, offsets from 240 up to but not including 252 drop
    // after it; further down there is no target.
    if (*h >= bottom && *h < bottom + height / 2) drop = TagRowDrop{TagDropKind::After, last};
  }
  if (!drop) return std::nullopt;
  const std::optional<std::uint32_t> target = tag_id_of_row(s, drop->row);
  // Rows that carry no tag id are refused as well, since drop_tag needs a tag to place the dragged
  // one against.
  if (!target || tag_in_subtree(dragged, *target)) return std::nullopt;
  return drop;
}

bool move_row_drag(SidebarRowPressDrag& d, const SidebarFrame& f, float x, float y) {
  if (!d.started) {
    const float dx = x - d.press_x;
    const float dy = y - d.press_y;
    // Compares squares to avoid a root: a move of 3 and 4 gives 25 and starts the drag, 3 and 3
    // gives 18 and does not. Once started, the drag stays started even if the pointer returns to
    // the press point.
    if (dx * dx + dy * dy < kRowDragStartSquared) return false;
    d.started = true;
  }
  if (d.section_kind == SidebarSectionKind::Layouts) {
    d.layout_target = layout_drag_slot(f, d.section, y, d.layout_grab);
    d.layout_offset = layout_drag_offset(f, d.section, y, d.layout_grab);
    return true;
  }
  if (d.section_kind == SidebarSectionKind::Tags) {
    // Overwritten on each move, so leaving the valid rows clears the target and a release there
    // changes nothing.
    d.tag_drop = tag_drop_at(f, d.tag, x, y);
    return true;
  }
  const DraggedBookmarkItem item{.path = d.bookmark_path, .folder = d.bookmark_folder};
  const auto target = bookmark_drop_target(*f.sidebar, item, f.metrics, f.window_width, f.window_height, x, y);
  // The zone is kept as a plain number and drop_bookmark casts it back to a mode. An empty mode
  // means no target, and the row 0 stored with it has no meaning.
  d.bookmark_mode = target ? std::optional{static_cast<std::uint8_t>(target->zone)} : std::nullopt;
  d.bookmark_row = target ? target->row : 0;
  return true;
}

// The tag and parent of the Tags row at `row`, and its depth.
struct TagRowInfo {
  std::uint32_t tag = 0;
  std::optional<std::uint32_t> parent;
  std::uint8_t depth = 0;
};
// The parent comes from the tag store, as a row knows just its depth. A tag absent from the store
// gives an empty parent but still a result.
std::optional<TagRowInfo> tag_row_info(const Sidebar& s, std::size_t row) {
  const auto section = tags_section_index(s);
  const auto tag = tag_id_of_row(s, row);
  if (!section || !tag) return std::nullopt;
  const std::optional<std::uint32_t> parent = store::read_tags([&](const store::TagStore& tags) {
    const store::Tag* found = store::find_tag(tags.tags, *tag);
    return found != nullptr ? found->parent : std::nullopt;
  });
  return TagRowInfo{*tag, parent, s.sections[*section].rows[row].depth};
}

// From `start` on, the tag of the first row at exactly `depth`; none when a
// shallower row or the end comes first.
std::optional<std::uint32_t> next_tag_at_depth(const Sidebar& s, std::size_t start, std::uint8_t depth) {
  const auto section = tags_section_index(s);
  if (!section) return std::nullopt;
  const std::vector<SidebarRow>& rows = s.sections[*section].rows;
  for (std::size_t i = start; i < rows.size(); ++i) {
    if (rows[i].depth < depth) return std::nullopt;
    if (rows[i].depth == depth) return tag_id_of_row(s, i);
  }
  return std::nullopt;
}

// Turns a drop beside a row into a parent and the sibling to go before. Take rows A, B, C, D at
// depths 0, 1, 1, 0. After A means parent A, before B; after B means parent A, before C; after C
// means parent A with no sibling named, because the shallower D ends the search.
bool drop_tag(Sidebar& s, std::uint32_t dragged, const TagRowDrop& drop) {
  const std::optional<TagRowInfo> target = tag_row_info(s, drop.row);
  if (!target || target->tag == dragged) return false;
  std::optional<std::uint32_t> parent = target->parent;
  std::optional<std::uint32_t> before;
  switch (drop.kind) {
    case TagDropKind::Before: before = target->tag; break;
    case TagDropKind::Into: parent = target->tag; break;
    case TagDropKind::After: {
      const std::optional<TagRowInfo> next = tag_row_info(s, drop.row + 1);
      // A deeper next row means the target's children are on display, so the slot right below it
      // lies inside the target and not beside it.
      if (next && next->depth > target->depth) {
        parent = target->tag;  // an open tag: first among its children
        before = next->tag;
      } else {
        // If the next row is not deeper, the search finds the following sibling or stops at the
        // end of this parent's children.
        before = next_tag_at_depth(s, drop.row + 1, target->depth);
      }
      break;
    }
  }
  return store::change_tags([&](store::TagStore& tags) {
    // Opens the target so that the dropped tag can be seen under it. The revision goes up here
    // just when the target had been collapsed.
    if (drop.kind == TagDropKind::Into && tags.collapsed.erase(target->tag) > 0) ++tags.revision;
    return store::move_tag(tags, dragged, parent, before);
  });
}

bool drop_bookmark(Sidebar& s, const SidebarRowPressDrag& d, text::FontContext& fonts) {
  // Without a mode the last move found no place to drop, so the bookmarks stay as they are.
  if (!d.bookmark_mode) return false;
  BookmarkRef dragged;
  if (d.bookmark_folder) {
    dragged = *d.bookmark_folder;
  } else if (d.bookmark_path) {
    dragged = *d.bookmark_path;
  } else {
    return false;
  }
  const std::vector<store::BookmarkTreeRow> rows = shown_bookmark_tree_rows(s);
  if (!drop_bookmark_on_row(rows, dragged, static_cast<BookmarkDropMode>(*d.bookmark_mode), d.bookmark_row)) {
    return false;
  }
  // Rows are rebuilt after an accepted drop; a refused one has returned before this.
  rebuild_bookmark_rows(s, fonts);
  return true;
}

}  // namespace

// Works from the height and pointer position saved at the press, so rounding or clamping in
// earlier moves does not add up. A height of 200 pressed at 300 and moved to 330 gives 230.
float divider_drag_height(const Sidebar& s, float pointer_y) {
  return s.splitter_press_height + (pointer_y - s.splitter_press_y);
}

bool arm_sidebar_press_drag(Sidebar& s, const SidebarHit& hit, const SidebarFrame& f, float x, float y) {
  if (hit.kind == H::Scrollbar) {
    const ScrollbarAxis axis = hit.payload == 1 ? ScrollbarAxis::Horizontal : ScrollbarAxis::Vertical;
    arm_sidebar_scrollbar(s, f, hit.first, axis, x, y);
    return true;  // a press on a bar that no longer shows does nothing else
  }
  if (hit.kind == H::PopupItem) return arm_menu_row_drag(s, f, hit.first, x, y);
  if (hit.kind == H::SectionTab) return arm_panel_tab_drag(s, f, hit.first, x, y);
  if (hit.kind == H::PanelDivider) {
    // hit.first is the gap's index here, whereas for a row it is the section index.
    const auto spans = gap_spans(f, hit.first);
    if (!spans) return false;
    s.splitter_active = true;
    s.splitter_panel = hit.first;
    s.splitter_press_y = y;
    s.splitter_press_height = spans->first.bottom - spans->first.top;
    // A drag by hand sets a new split, so the one the fit button could go back to and any running
    // weight animation are both dropped.
    s.remembered_split.reset();
    s.weight_anim.reset();
    return true;
  }
  const SidebarSection* sec = section_at(s, hit.first);
  if (hit.kind != H::Row || sec == nullptr || hit.second >= sec->rows.size()) return false;
  const SidebarRow& row = sec->rows[hit.second];
  // Built in a local and stored in s.row_drag at the end, so a refusal below leaves the sidebar's
  // state untouched.
  SidebarRowPressDrag d{.section_kind = sec->kind,
                        .section = hit.first,
                        .row = hit.second,
                        .hit_kind = hit.kind,
                        .hit_payload = hit.payload,
                        .press_x = x,
                        .press_y = y};
  if (sec->kind == SidebarSectionKind::Tags) {
    if (s.tag_editor || s.tag_rename) return false;
    const std::optional<std::uint32_t> tag = tag_id_of_row(s, hit.second);
    if (!tag) return false;
    d.tag = *tag;
  } else if (sec->kind == SidebarSectionKind::Bookmarks) {
    if (s.bookmark_rename || row.tree_kind == TreePayloadKind::Child) return false;
    if (row.row_kind == SidebarRowKind::BookmarkFolder) {
      d.bookmark_folder = row.folder_id;
    } else if (!row.path.empty()) {
      d.bookmark_path = row.path;
    } else {
      return false;
    }
  } else if (sec->kind == SidebarSectionKind::Layouts) {
    // One movable row has nowhere to go, and rows past the movable ones cannot be dragged.
    if (hit.second >= movable_layout_row_count(s, hit.first) || movable_layout_row_count(s, hit.first) < 2) {
      return false;
    }
    // Keeps the pressed spot of the row under the pointer: a press at 209 on a row whose top is
    // 200 gives a grab of 9. The target starts as the row's own slot, meaning no move.
    d.layout_grab = y - layout_row_top(f, hit.first, hit.second);
    d.layout_target = hit.second;
  } else {
    return false;
  }
  s.row_drag = std::move(d);
  return true;
}

// Works on the pair's combined weight, so other panels do not change. The first press stores the
// current split and animates to the fitted one; a press on a split that already fits uses the
// stored one to go back.
bool press_panel_fit(Sidebar& s, const SidebarFrame& f, std::size_t gap) {
  if (filter_active(s)) return false;
  const auto spans = gap_spans(f, gap);
  if (!spans) return false;
  const auto [upper, lower] = *spans;
  if (upper.panel >= s.panels.size() || lower.panel >= s.panels.size()) return false;
  const float span = splitter_span(upper, lower);
  const float least = min_panel_height(f.metrics);
  // Two minimum heights must fit, which also keeps the bounds of the clamp below in order.
  if (2 * least > span) return false;
  const auto wanted = [&](std::size_t p) {
    const auto section = panel_section_index(s, p);
    return kPanelHeader + (section ? section_body_height(s, *section, f.metrics) : 0.0F);
  };
  const float want_upper = wanted(upper.panel);
  const float want_lower = wanted(lower.panel);
  // The panel that wants less gets its full wish and the other takes the rest. In a span of 600,
  // wishes of 200 and 500 put the upper panel at 200, while 500 and 200 put it at 400.
  const float target = std::clamp(want_lower >= want_upper ? want_upper : span - want_lower, least, span - least);
  const float sum = s.panels[upper.panel].weight + s.panels[lower.panel].weight;
  // While this pair is still animating, its end weight is used instead of the one in between, so a
  // second quick press counts as already fitted and goes back.
  const bool animating = s.weight_anim && s.weight_anim->first == upper.panel && s.weight_anim->second == lower.panel;
  const float weight = animating ? s.weight_anim->end : s.panels[upper.panel].weight;
  const float height = sum > 0.0F ? weight * span / sum : span / 2;
  float next = 0;
  if (std::fabs(height - target) <= 0.5F) {
    // The stored split is used up whatever happens next. If it belongs to another pair, nothing
    // moves, yet the result is true because that memory was cleared.
    const std::optional<RememberedSplit> memory = std::exchange(s.remembered_split, std::nullopt);
    if (!memory || memory->first != upper.panel || memory->second != lower.panel) return memory.has_value();
    const float remembered = memory->first_weight + memory->second_weight;
    // Rescales the stored share to the pair's present total: 0.3 of 0.5 becomes 0.24 when the
    // total is now 0.4.
    next = remembered > 0.0F ? memory->first_weight * sum / remembered : memory->first_weight;
  } else {
    s.remembered_split = RememberedSplit{upper.panel, lower.panel, weight, sum - weight};
    next = sum * std::clamp(target / span, 0.0F, 1.0F);
  }
  s.weight_anim = PanelWeightAnimation{
      .first = upper.panel, .second = lower.panel, .start = weight, .end = next, .sum = sum, .progress = 0};
  return true;
}

// The first armed gesture in this order takes the move. An empty result means none was armed,
// which differs from false, where the move was used but needs no redraw.
std::optional<bool> sidebar_press_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y) {
  if (s.scrollbar_axis != ScrollbarAxis::None) return sidebar_scrollbar_drag(s, f, x, y);
  if (s.splitter_active) return drag_splitter(s, f, y);
  if (s.menu_row_drag) return menu_row_drag_moved(s, f, x, y);
  if (s.panel_tab_press) return panel_tab_drag_moved(s, f, x, y);
  if (!s.row_drag) return std::nullopt;
  return move_row_drag(*s.row_drag, f, x, y);
}

void drop_dragged_row(Sidebar& s, const SidebarRowPressDrag& d, std::optional<std::uint64_t> active_layout,
                      text::FontContext& fonts) {
  if (d.section_kind == SidebarSectionKind::Layouts) {
    // The slide is carried over just when the layout really moved.
    if (move_layout_row(s, fonts, active_layout, d.row, d.layout_target)) {
      carry_layout_slide(s, d.row, d.layout_target);
    }
    return;
  }
  if (d.section_kind == SidebarSectionKind::Tags) {
    // Rows are refreshed after a move the store accepted; with no target or a refused move they
    // stay as they are.
    if (!d.tag_drop || !drop_tag(s, d.tag, *d.tag_drop)) return;
    refresh_tag_rows(s, fonts);
    return;
  }
  // drop_bookmark rebuilds the rows itself, so its result is not needed here.
  drop_bookmark(s, d, fonts);
}

}  // namespace quorin::ui
