#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/keys/action.h"
#include "text/font_context.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/overlay/tooltip_state.h"

namespace quorin::ui {

// How long the pointer rests before a tooltip shows, and how long it then
// takes to fade in.
inline constexpr float kTooltipDelay = 0.35F;
inline constexpr float kTooltipFade = 0.12F;

// What a source offers for the tooltip, before anything is shaped: its
// lines (the last one the hint line when `hint` is set), the rectangle it
// belongs to and the key that names this content. Equal keys are the same
// tooltip, so an unchanged hover costs one key and no shaping.
struct TooltipContent {
  std::uint64_t key = 0;
  Rect anchor{};
  std::vector<std::string> lines{};
  bool hint = false;
  // The anchor is an open drop-down the tooltip goes beside, not over.
  bool badge = false;
};

// Key seeds: texts in general, and the pane chrome's labels. A key keeps
// its seed's top 16 bits, so keys of different seeds never meet.
inline constexpr std::uint64_t kTextTipSeed = 0x1af0000000000001ULL;
inline constexpr std::uint64_t kChromeTipSeed = 0xb17f000000000000ULL;

// FNV-1a over each text's bytes with 0x1f after each, from `seed`: the low
// 48 bits, with the seed's top 16 bits on top.
std::uint64_t tooltip_text_key(std::uint64_t seed, std::span<const std::string> texts);

// The hint line: the display text of the chord bound to `action` (nothing
// when none is given or it has no binding), then the hints, joined by
// " · "; none when all of that is empty.
std::optional<std::string> tooltip_hint_line(std::optional<store::Action> action,
                                             std::span<const std::string_view> hints = {});

// Lines with an optional hint line appended, keyed over all of them from
// `seed`.
TooltipContent text_tooltip(const Rect& anchor, std::vector<std::string> lines,
                            const std::optional<std::string>& hint = std::nullopt,
                            std::uint64_t seed = kTextTipSeed);

// A tip a widget registered for itself while it was drawn (a label cut
// short under the pointer leaves its full text): one line per line of the
// text, anchored on the label and keyed by it.
TooltipContent registered_tooltip(const TruncatedLabelHover& record);

// The width tooltip lines wrap at: the window width less 32, within
// 80 … 480 px.
float tooltip_wrap_width(float window_width);

// Replaces the tooltip's content: each line wider than the wrap width is
// broken into lines of that width (each shaped on its own), the hint line
// keeps its place after the breaks, and the delay and fade start over.
void set_tooltip(Tooltip& tip, std::uint64_t key, const Rect& anchor, std::span<const std::string> lines,
                 bool hint, float window_width, text::FontContext& fonts);

// Offers content: with the tooltip's own key only the anchor moves (the
// delay keeps running); otherwise it is set anew. True when anything
// changed.
bool show_tooltip_lines(Tooltip& tip, const TooltipContent& content, float window_width, text::FontContext& fonts);

// Hides the tooltip; true when one was there.
bool hide_tooltip(Tooltip& tip);

// With the frame's time step: the delay runs, then the fade. True while
// another frame is needed for either (and on the frame it shows).
bool step_tooltip(Tooltip& tip, float dt);

}  // namespace quorin::ui
