/*
 * Builds tooltip content and drives its delay and fade. A source makes a TooltipContent;
 * show_tooltip_lines compares its key with the one in the Tooltip and has set_tooltip shape and
 * wrap the lines only when the key differs or no tooltip is up. step_tooltip then advances the
 * same Tooltip frame by frame, and hide_tooltip puts it back to its defaults.
 */
#include "ui/kit/overlay/tooltip_content.h"

#include <algorithm>
#include <utility>

#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

constexpr std::uint64_t kLow48 = 0xffffffffffffULL;
constexpr std::uint64_t kTop16 = ~kLow48;

// One line as shaped lines no wider than `width`: the line itself when it
// fits, else the pieces its wrapping at that width gives.
void push_wrapped(std::vector<text::TextLayout>& out, std::string_view line, float width, text::FontContext& fonts) {
  // Shaped without a limit first, so a line that fits is shaped once; one exactly `width` wide
  // stays whole.
  text::TextLayout whole = text::shape_ui_label(fonts, line);
  if (text::text_width(whole) <= width) {
    out.push_back(std::move(whole));
    return;
  }
  // Serves only to find the breaks: each run's range is cut out of its text and shaped again as a
  // line of its own.
  const text::TextLayout wrapped = text::shape_ui_text(fonts, line, width);
  for (const text::LayoutRun& run : wrapped.runs) {
    std::string_view piece = std::string_view(wrapped.text).substr(run.start, run.end - run.start);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\n')) piece.remove_suffix(1);
    // A piece of nothing but spaces and line breaks is dropped, so a line can yield no layout at
    // all.
    if (!piece.empty()) out.push_back(text::shape_ui_label(fonts, piece));
  }
}

}  // namespace

std::uint64_t tooltip_text_key(std::uint64_t seed, std::span<const std::string> texts) {
  std::uint64_t h = seed;
  const auto mix = [&h](unsigned char c) {
    h ^= c;
    h *= 0x100000001b3ULL;
  };
  for (const std::string& t : texts) {
    for (const char c : t) mix(static_cast<unsigned char>(c));
    // Without the separator {"ab", "c"} and {"a", "bc"} would feed the same bytes and share a key.
    mix(0x1f);
  }
  return (h & kLow48) | (seed & kTop16);
}

std::optional<std::string> tooltip_hint_line(std::optional<store::Action> action,
                                             std::span<const std::string_view> hints) {
  std::string line;
  const auto add = [&line](std::string_view part) {
    // Skipped before the joiner is added, so an empty part leaves no stray " · " behind.
    if (part.empty()) return;
    if (!line.empty()) line += " · ";
    line += part;
  };
  if (action && *action != store::Action::None) add(store::chord_label(store::key_binding(store::action_id(*action))));
  for (const std::string_view h : hints) add(h);
  if (line.empty()) return std::nullopt;
  return line;
}

TooltipContent text_tooltip(const Rect& anchor, std::vector<std::string> lines, const std::optional<std::string>& hint,
                            std::uint64_t seed) {
  TooltipContent c{.anchor = anchor, .lines = std::move(lines), .hint = hint.has_value()};
  if (hint) c.lines.push_back(*hint);
  // Hashed after the hint is appended, so a changed key chord in the hint also gives a new key.
  c.key = tooltip_text_key(seed, c.lines);
  return c;
}

TooltipContent registered_tooltip(const TruncatedLabelHover& record) {
  TooltipContent c{.key = record.label_id, .anchor = Rect{record.x, record.top, record.width, record.font_size}};
  std::string_view rest = record.text;
  while (true) {
    const std::size_t end = rest.find('\n');
    // The line is added before the test for the end: "a\nb" gives two lines, an empty text gives
    // one empty line, and a final '\n' adds an empty last line.
    c.lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return c;
}

// A window 300 wide gives 268, one 1000 wide gives 480 and one 90 wide gives 80.
float tooltip_wrap_width(float window_width) { return std::clamp(window_width - 32.0F, 80.0F, 480.0F); }

void set_tooltip(Tooltip& tip, std::uint64_t key, const Rect& anchor, std::span<const std::string> lines, bool hint,
                 float window_width, text::FontContext& fonts) {
  // Also clears visibility, progress, hover time, hint line and badge, so a caller that needs the
  // badge sets it afterwards.
  tip = Tooltip{};
  tip.kind = TooltipKind::Plain;
  tip.key = key;
  tip.anchor_x = anchor.x;
  tip.anchor_y = anchor.y;
  tip.anchor_width = anchor.width;
  tip.anchor_height = anchor.height;
  const float width = tooltip_wrap_width(window_width);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Taken before the hint is pushed, so it is the index of the hint's first piece: 3 when the
    // lines before it broke into three.
    if (hint && i + 1 == lines.size()) tip.hint_line = tip.lines.size();
    push_wrapped(tip.lines, lines[i], width, fonts);
  }
  // A hint that wrapped to nothing would leave the index past the last line.
  if (tip.hint_line && *tip.hint_line >= tip.lines.size()) tip.hint_line.reset();
}

bool show_tooltip_lines(Tooltip& tip, const TooltipContent& content, float window_width, text::FontContext& fonts) {
  // The kind is tested too because a hidden tooltip still holds key 0, which content could also
  // carry.
  if (tip.kind != TooltipKind::None && tip.key == content.key) {
    const Rect& a = content.anchor;
    // Compared before the fields below are overwritten, since the result tells the caller whether
    // to redraw.
    const bool moved = tip.anchor_x != a.x || tip.anchor_y != a.y || tip.anchor_width != a.width ||
                       tip.anchor_height != a.height;
    tip.anchor_x = a.x;
    tip.anchor_y = a.y;
    tip.anchor_width = a.width;
    tip.anchor_height = a.height;
    const bool badge_moved = tip.badge != content.badge;
    tip.badge = content.badge;
    return moved || badge_moved;
  }
  set_tooltip(tip, content.key, content.anchor, content.lines, content.hint, window_width, fonts);
  tip.badge = content.badge;
  return true;
}

bool hide_tooltip(Tooltip& tip) {
  if (tip.kind == TooltipKind::None) return false;
  tip = Tooltip{};
  return true;
}

bool step_tooltip(Tooltip& tip, float dt) {
  if (tip.kind == TooltipKind::None || tip.lines.empty()) return false;
  if (!tip.visible) {
    tip.hover_time += dt;
    // The fade starts one step later, so the tooltip turns visible with progress still 0.
    if (tip.hover_time >= kTooltipDelay) tip.visible = true;
    return true;
  }
  // A step of 0.03 s adds about a quarter, so the fade takes about four steps; the one that
  // reaches 1 returns false.
  tip.progress = std::min(1.0F, tip.progress + dt / kTooltipFade);
  return tip.progress < 1.0F;
}

}  // namespace quorin::ui
