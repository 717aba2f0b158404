#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "base/visible_name.h"
#include "text/measured_label.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::text {
namespace {

using testing::pinned_fonts;

// Names that would read as something else, or break the line they sit on.
const std::string kNames[] = {
    "rlo\u202Etxt.exe",          // reads "rloexe.txt" when set as it is
    "holiday\nphotos",           // a second line over the first
    "tab\there\rcr",             //
    "iso\u2067late\u2069d.pdf",  //
    "zw\u200Bsp.txt",            // passes for "zwsp.txt"
    "para\u2029graph",           //
    "csi\u009B2J",               // a C1 control
};

// Every way a label, title, tooltip line, toast or dialog text is shaped
// shows a name as data: the layout holds the marked form, on one line.
TEST(ShownAsData, EveryLabelShaperShowsNamesByTheirCodes) {
  FontContext fonts = pinned_fonts();
  using Shaper = std::function<TextLayout(std::string_view)>;
  const std::pair<const char*, Shaper> shapers[] = {
      {"shape_ui_label", [&](std::string_view s) { return shape_ui_label(fonts, s); }},
      {"shape_ui_text", [&](std::string_view s) { return shape_ui_text(fonts, s, 2000); }},
      {"shape_text", [&](std::string_view s) { return shape_text(fonts, s, 2000, 12, 18); }},
      {"shape_with_font_style", [&](std::string_view s) { return shape_with_font_style(fonts, s, {16, 24}); }},
      {"shape_wrapped_text", [&](std::string_view s) { return shape_wrapped_text(fonts, s, 2000, 14, 22); }},
      {"shape_measured_label", [&](std::string_view s) { return shape_measured_label(fonts, s).layout; }},
  };
  for (const std::string& name : kNames) {
    const std::string shown = base::visible_name(name);
    ASSERT_NE(shown, name);
    for (const auto& [what, shape] : shapers) {
      const TextLayout layout = shape(name);
      EXPECT_EQ(layout.text, shown) << what << " " << ::testing::PrintToString(name);
      EXPECT_EQ(line_count(layout), 1u) << what << " " << ::testing::PrintToString(name);
      // The marks are drawn: as wide as the same text typed out.
      EXPECT_EQ(text_width(layout), text_width(shape(shown))) << what;
    }
    // A label kept from an earlier frame is known as the label of the name,
    // so it is not shaped again every frame.
    EXPECT_TRUE(is_ui_label_for(shape_ui_label(fonts, name), name, ui_label_style(fonts)));
  }
}

// A field edits the bytes it holds and a preview shows a file's own text:
// both are set as they are, line feeds breaking lines.
TEST(ShownAsData, FieldsAndPreviewTextsAreSetByteForByte) {
  FontContext fonts = pinned_fonts();
  for (const std::string& name : kNames) {
    EXPECT_EQ(shape_field_text(fonts, name, {14, 22}, std::nullopt).text, name);
    EXPECT_EQ(shape_field_text(fonts, name, {14, 22}, 300.0F).text, name);
    EXPECT_EQ(plain_text_layout(fonts, name, false, 13, 18).text, name);
    EXPECT_EQ(plain_wrapped_text_layout(fonts, name, 300, true, 13, 18).text, name);
  }
  EXPECT_EQ(line_count(shape_field_text(fonts, "one\ntwo", {14, 22}, 300.0F)), 2u);
}

}  // namespace
}  // namespace quorin::text
