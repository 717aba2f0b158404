/*
 * Brings the panel up to date before it is painted: slide, cards, rows, scroll position, tooltip
 * and shaped texts. prepare_activity_panel runs the steps in a fixed order, since labels and the
 * search field must exist before rows are built and measured, and the scroll must be clamped
 * before the visible rows are picked. Rows are rebuilt when their ActivityListKey differs from
 * built_for, by sifting the present rows where the new search allows it and from the log
 * otherwise. Entry texts are cached by id and shaped for rows in view. The returned bool asks for
 * further frames.
 */
#include "ui/chrome/activity/activity_panel_prep.h"

#include <algorithm>
#include <ctime>
#include <unordered_set>

#include "fs/rows/unicode_lower.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/file_job_list.h"
#include "ops/undo/undo_stack.h"
#include "store/activity/activity_log.h"
#include "text/shape_text.h"
#include "ui/chrome/activity/activity_entry_text.h"
#include "ui/chrome/activity/activity_geometry.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/kit/paint/animation.h"
#include "ui/chrome/transfers/transfer_texts.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr float kSlidePeriod = 0.3F;
constexpr float kCardPeriod = 0.3F;
constexpr float kCardLife = 4.0F;

text::TextLayout label(text::FontContext& fonts, TextId id) { return text::shape_ui_label(fonts, i18n::tr(id)); }

// The In progress cards follow the job list: a job not finished that has no
// card gets one; a card whose job left the list unfinished goes.
void shape_card_texts(ActivityTransferCard& card, text::FontContext& fonts) {
  card.title = text::shape_ui_label(fonts, transfer_title_text(*card.job));
  // The plain string is kept beside the shaped one so that step_cards can compare it and shape
  // again only when the status reads differently.
  card.status_text = transfer_status_text(*card.job, std::nullopt);
  card.status = text::shape_ui_label(fonts, card.status_text);
}

void sync_cards(ActivityPanel& panel, text::FontContext& fonts) {
  const std::uint64_t generation = ops::file_job_generation();
  // The generation gates the walk over the jobs, so an unchanged list costs one comparison a
  // frame. Changes of a job's status are picked up by step_cards instead.
  if (generation == panel.seen_job_generation) return;
  panel.seen_job_generation = generation;
  const std::vector<ops::FileJobRef> jobs = ops::file_jobs_snapshot();
  for (ActivityTransferCard& card : panel.cards) {
    const bool listed = std::any_of(jobs.begin(), jobs.end(), [&](const ops::FileJobRef& j) { return j == card.job; });
    // A finished job that left the list keeps its card, which runs out its life in step_cards;
    // only an unfinished one is sent away early.
    if (!listed && !ops::is_finished(card.job->state())) card.dismissed = true;
  }
  for (const ops::FileJobRef& job : jobs) {
    // A job that starts and finishes between two calls therefore gets no card.
    if (ops::is_finished(job->state())) continue;
    const bool carded =
        std::any_of(panel.cards.begin(), panel.cards.end(), [&](const ActivityTransferCard& c) { return c.job == job; });
    if (carded) continue;
    ActivityTransferCard card;
    card.job = job;
    shape_card_texts(card, fonts);
    card.life = kCardLife;
    panel.cards.push_back(std::move(card));
  }
}

// Every frame: statuses follow their jobs, finished cards count down their
// 4 s and leave, every card eases in or out.
bool step_cards(ActivityPanel& panel, text::FontContext& fonts, float dt) {
  bool moving = false;
  for (ActivityTransferCard& card : panel.cards) {
    std::string status = transfer_status_text(*card.job, std::nullopt);
    if (status != card.status_text) {
      card.status_text = std::move(status);
      card.status = text::shape_ui_label(fonts, card.status_text);
    }
    if (ops::is_finished(card.job->state())) {
      card.life -= dt;
      // The countdown advances only when frames come, so it has to ask for them even while the
      // card stands still.
      moving = true;
    }
    const float target = card.dismissed || card.life <= 0 ? 0.0F : 1.0F;
    moving |= spring_step(card.appear, card.appear_velocity, target, dt, kCardPeriod);
  }
  // Both conditions are needed: a low appear alone would also remove a card that is still easing
  // in, and an expired life alone would cut off the fade.
  std::erase_if(panel.cards, [](const ActivityTransferCard& c) {
    return (c.dismissed || c.life <= 0) && c.appear <= 0.001F;
  });
  return moving;
}

// The day header the list's top line falls in and how far below its top.
struct ScrollAnchor {
  std::string day;
  float offset = 0;
};
std::optional<ScrollAnchor> scroll_anchor(const ActivityPanel& panel) {
  // At the very top there is no anchor, so the list stays at the top and shows what was added
  // there. row_tops has one entry more than rows; any other size means the tops do not belong to
  // these rows.
  if (!(panel.scroll > 0.5F) || panel.row_tops.size() != panel.rows.size() + 1) return std::nullopt;
  const auto [first, last] = activity_rows_between(panel, panel.scroll, panel.scroll + 0.001F);
  if (first >= last) return std::nullopt;
  // Walks up from the top visible row to its day header. The index is unsigned, so it is tested
  // before it is lowered, which lets the loop reach row 0 and end without wrapping.
  for (std::size_t i = first + 1; i-- > 0;) {
    if (panel.rows[i].header) return ScrollAnchor{panel.rows[i].day_label, panel.scroll - panel.row_tops[i]};
  }
  return std::nullopt;
}

// A search that holds the one the list was built for, over the same log,
// category, day and undo records, lists a part of the rows listed now.
bool search_narrows(const ActivityPanel& panel, const ActivityListKey& key) {
  if (!panel.built_for || panel.search_index.revision != key.revision) return false;
  const ActivityListKey& was = *panel.built_for;
  // Text found with "repo" also holds "rep", so going from "rep" to "repo" can only remove rows.
  // Going back to "re" may add some and needs the log.
  return was.revision == key.revision && was.category == key.category && was.today == key.today &&
         was.undo_links == key.undo_links && key.search.find(was.search) != std::string::npos;
}

// Which rows stay under the narrower search: the entries it finds and the
// day headers above them; none when an entry is missing from the index.
std::optional<std::vector<bool>> rows_kept(const std::vector<ActivityListRow>& rows, const ActivitySearchIndex& index,
                                           std::string_view needle) {
  std::vector<bool> keep(rows.size(), false);
  // The row count stands for "no header seen yet", as it is never a valid index.
  std::size_t header = rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].header) {
      header = i;
      continue;
    }
    const std::optional<bool> holds = activity_index_holds(index, rows[i].entry_id, needle);
    if (!holds) return std::nullopt;
    if (*holds) {
      keep[i] = true;
      // A header is kept by the first found entry below it, so a day without finds loses its
      // header too.
      if (header < rows.size()) keep[header] = true;
    }
  }
  return keep;
}

// Narrows the list in place (no entry's texts are made again); false when
// it has to be built from the log.
bool sift_rows(ActivityPanel& panel, const ActivityListKey& key) {
  if (!search_narrows(panel, key)) return false;
  const std::optional<std::vector<bool>> keep = rows_kept(panel.rows, panel.search_index, key.search);
  // All rows are judged before the first one is moved, so giving up here leaves the list whole for
  // the build from the log.
  if (!keep) return false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < panel.rows.size(); ++i) {
    if (!(*keep)[i]) continue;
    // Kept rows close up towards the front in order: with rows 0 and 2 kept, row 2 moves to slot 1
    // and the tail from 2 on is erased. The test avoids moving a row onto itself.
    if (out != i) panel.rows[out] = std::move(panel.rows[i]);
    ++out;
  }
  panel.rows.erase(panel.rows.begin() + static_cast<std::ptrdiff_t>(out), panel.rows.end());
  return true;
}

void build_rows_from_log(ActivityPanel& panel, ActivityListKey& key) {
  const ActivityListQuery query{.category = key.category, .search = key.search, .today = key.today,
                                .undo_links = key.undo_links};
  ActivityList list;
  store::view_activity_log([&](const store::ActivityLog& log) {
    // The log may have moved on since the caller read the revision, so the key takes the one these
    // rows really come from; rebuild_rows then stores it in built_for.
    key.revision = log.revision;
    // An index of another revision is replaced before the build gets it. Within one revision it is
    // kept, for instance when only the category changed.
    if (panel.search_index.revision != log.revision) panel.search_index = ActivitySearchIndex{log.revision, {}};
    list = build_activity_list(log.entries, query, panel.search_index);
  });
  panel.rows = std::move(list.rows);
  panel.total = list.total;
  panel.unread = list.unread;
}

void rebuild_rows(ActivityPanel& panel, ActivityListKey key, float line) {
  // Has to come first, as it reads the old rows and their tops.
  const std::optional<ScrollAnchor> anchor = scroll_anchor(panel);
  if (!sift_rows(panel, key)) build_rows_from_log(panel, key);
  panel.built_for = std::move(key);
  panel.row_tops.clear();
  layout_activity_rows(panel, line);
  // Row indices changed: the hover is found again by the next pointer move.
  panel.hover = {};
  if (anchor) {
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
      if (panel.rows[i].header && panel.rows[i].day_label == anchor->day) {
        // With the day's header at 400 and the scroll at 450 the offset is 50; if the header now
        // lies at 480, the scroll becomes 530 and the same lines stay in view. A day no longer
        // listed leaves the scroll as it was.
        panel.scroll = std::max(panel.row_tops[i] + anchor->offset, 0.0F);
        break;
      }
    }
  }
  // Texts of entries no longer listed go.
  std::unordered_set<std::uint64_t> listed;
  for (const ActivityListRow& row : panel.rows) {
    if (!row.header) listed.insert(row.entry_id);
  }
  std::erase_if(panel.row_texts, [&](const auto& item) { return !listed.contains(item.first); });
}

// The width the detail line of a row may take.
float detail_width(const ActivityPanelLabels& labels, const ActivityListRow& row, float panel_width) {
  // A 360 px panel leaves 325 px, and a 60 px status takes that down to 257. draw_entry_row cuts
  // the detail to the same room.
  float width = panel_width - 24 - 3 - 8;
  if (row.undone || row.not_undoable) width -= activity_row_reserved_widths(labels).status + 8;
  return std::max(width, 20.0F);
}

void shape_row_texts(ActivityPanel& panel, const ActivityListRow& row, float panel_width, text::FontContext& fonts) {
  auto cached = panel.row_texts.find(row.entry_id);
  // Fitting a detail shapes text to measure it, so the result is reused while the panel width
  // stays within half a pixel.
  if (cached != panel.row_texts.end() && std::abs(cached->second.width - panel_width) <= 0.5F) return;
  const float width = detail_width(*panel.labels, row, panel_width);
  const std::string detail = fit_activity_detail(row.detail, width, [&fonts](std::string_view s) {
    return text::text_width(text::shape_ui_label(fonts, s));
  });
  ActivityRowTexts texts;
  texts.title = text::shape_ui_label(fonts, row.text);
  texts.detail = text::shape_ui_label(fonts, detail);
  texts.time = text::shape_ui_label(fonts, format_clock_time(to_local_time(row.time)));
  texts.width = panel_width;
  panel.row_texts.insert_or_assign(row.entry_id, std::move(texts));
}

// The top 16 bits of a tooltip key mark it as the panel's and the low 48 hold the entry id: entry
// 5 gives 0x7c2a000000000005.
constexpr std::uint64_t kTipTag = 0x7c2aULL << 48;
constexpr std::uint64_t kTipMask = 0xffffULL << 48;

bool entry_part(ActivityPart part) {
  return part == ActivityPart::EntryRow || part == ActivityPart::GoTo || part == ActivityPart::Undo ||
         part == ActivityPart::OpenSettings;
}

// The hovered entry's tooltip: its time and sentence, each recorded name on
// its own line, and how many items went unrecorded.
bool follow_entry_tooltip(const ActivityPanel& panel, bool open, const ActivityTooltip& t, const ActivityLayout& l,
                          text::FontContext& fonts) {
  Tooltip& tip = t.tooltip;
  const bool ours = tip.kind != TooltipKind::None && (tip.key & kTipMask) == kTipTag;
  const ActivityHit& hover = panel.hover;
  if (!open || !entry_part(hover.part) || hover.index >= panel.rows.size()) {
    // The tooltip is shared, so one that carries another tag is left alone when no entry is
    // hovered.
    if (!ours) return false;
    tip = Tooltip{};
    return true;
  }
  const std::uint64_t key = kTipTag | (hover.entry_id & ~kTipMask);
  // Moving within the same entry, say from the row to its Undo button, keeps the tooltip and its
  // anchor instead of starting it over.
  if (ours && tip.key == key) return false;
  const std::optional<store::ActivityEntry> e = store::activity_entry(hover.entry_id);
  if (!e) return false;
  const Rect r = activity_row_rect(panel, l, hover.index);
  tip = Tooltip{};
  tip.kind = TooltipKind::Plain;
  tip.key = key;
  tip.anchor_x = t.pointer_x;
  tip.anchor_y = r.y;
  tip.anchor_height = r.height;
  tip.lines.push_back(
      text::shape_ui_label(fonts, format_clock_time(to_local_time(e->time)) + " · " + activity_entry_text(*e)));
  for (const std::string& name : e->names) tip.lines.push_back(text::shape_ui_label(fonts, name));
  const std::uint64_t items = e->succeeded + e->failed;
  // The numbers are unsigned, so the comparison must come before the subtraction. Ten succeeded
  // and two failed with five names recorded gives a line for 7 more.
  if (items > e->names.size()) {
    const std::uint64_t n = items - e->names.size();
    tip.lines.push_back(text::shape_ui_label(
        fonts, i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::activity_tip_more, n), "n", std::to_string(n))));
  }
  return true;
}

}  // namespace

bool activity_holds_tooltip(const Tooltip& tip) {
  return tip.kind != TooltipKind::None && (tip.key & kTipMask) == kTipTag;
}

ActivityPanelLabels shape_activity_labels(text::FontContext& fonts) {
  ActivityPanelLabels l;
  // draw_tabs reads these by category value, so the order here must match the order of the
  // categories.
  l.tabs = {label(fonts, TextId::activity_filter_all), label(fonts, TextId::activity_filter_files),
            label(fonts, TextId::activity_filter_deletes), label(fonts, TextId::activity_filter_notices)};
  l.title = label(fonts, TextId::activity_title);
  l.empty = label(fonts, TextId::activity_empty);
  l.empty_hint = label(fonts, TextId::activity_empty_hint);
  l.no_match = label(fonts, TextId::activity_no_match);
  l.no_match_hint = label(fonts, TextId::activity_no_match_hint);
  l.no_category = label(fonts, TextId::activity_no_match_filter);
  l.no_category_hint = label(fonts, TextId::activity_no_match_filter_hint);
  l.clear_history = label(fonts, TextId::activity_clear);
  l.mark_all_read = label(fonts, TextId::activity_mark_all_read);
  l.clear_mark = text::shape_ui_label(fonts, "×");
  l.search_placeholder = label(fonts, TextId::activity_search_ph);
  l.go_to = label(fonts, TextId::activity_goto);
  l.undo = label(fonts, TextId::activity_undo);
  l.undo_to_here = label(fonts, TextId::activity_undo_to_here);
  l.open_settings = label(fonts, TextId::toast_open_settings);
  l.undone = label(fonts, TextId::activity_undone);
  l.not_undoable = label(fonts, TextId::activity_irreversible);
  l.in_progress = label(fonts, TextId::activity_running);
  l.ellipsis = text::shape_ui_label(fonts, "…");
  l.widest_time = text::shape_ui_label(fonts, "00:00");
  return l;
}

void drop_activity_panel_texts(ActivityPanel& panel, text::FontContext& fonts) {
  panel.labels.reset();
  panel.row_texts.clear();
  panel.day_texts.clear();
  // Without built_for the next prepare_activity_panel cannot sift the old rows and builds them
  // from the log.
  panel.built_for.reset();
  panel.search_index = {};  // the entries' texts are in the old language
  // Cards are shaped again at once because their titles are otherwise shaped only when a card is
  // made.
  for (ActivityTransferCard& card : panel.cards) shape_card_texts(card, fonts);
}

bool prepare_activity_panel(ActivityPanel& panel, bool open, const ActivityTooltip& tooltip, text::FontContext& fonts,
                            float window_width, float window_height, float dt) {
  bool moving = spring_step(panel.slide, panel.slide_velocity, open ? 1.0F : 0.0F, dt, kSlidePeriod);
  if (!open && panel.slide <= 0.001F) return moving;
  if (!panel.labels) panel.labels = shape_activity_labels(fonts);
  // Called for its side effect: it makes panel.search hold a field, which the key below reads
  // without a test.
  activity_panel_search_field(panel, fonts);
  sync_cards(panel, fonts);
  moving |= step_cards(panel, fonts, dt);

  const ActivityMetrics m = activity_metrics();
  ActivityListKey key{.revision = store::activity_revision(),
                      .search = fs::unicode_lower(panel.search->text),
                      .category = panel.category,
                      .undo_links = ops::undo_activity_links(),
                      .today = local_day(static_cast<std::int64_t>(std::time(nullptr)))};
  if (!panel.built_for || *panel.built_for != key) rebuild_rows(panel, std::move(key), m.line);
  layout_activity_rows(panel, m.line);

  const ActivityLayout l = activity_panel_layout(panel, open, window_width, window_height, m);
  const float room = std::max(l.list_bottom - l.list_top, 0.0F);
  // The list may have become shorter or its room larger: a scroll of 450 in a 900 px list with 600
  // px of room is pulled back to 300.
  panel.scroll = std::clamp(panel.scroll, 0.0F, std::max(activity_list_height(panel) - room, 0.0F));
  const float width = l.panel.width;
  // Changes under half a pixel are not taken over, so the cached row texts stay valid through tiny
  // shifts of the width.
  if (std::abs(panel.texts_width - width) >= 0.5F) panel.texts_width = width;
  // A new tooltip needs frames for its delay and fade.
  moving |= follow_entry_tooltip(panel, open, tooltip, l, fonts);
  const auto [first, last] = activity_rows_between(panel, panel.scroll, panel.scroll + room);
  for (std::size_t i = first; i < last; ++i) {
    const ActivityListRow& row = panel.rows[i];
    if (!row.header) {
      shape_row_texts(panel, row, panel.texts_width, fonts);
    } else if (!panel.day_texts.contains(row.day_label)) {
      panel.day_texts.emplace(row.day_label, text::shape_ui_label(fonts, row.day_label));
    }
  }
  return moving;
}

}  // namespace quorin::ui
