// The terms page's model and geometry: which documents a language gets,
// how the light markup turns into lines, what re-wrapping keeps, when the
// end counts as read, and what the pointer hits in each mode.
#include "ui/overlays/palette/pages/terms/agreement_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "fs/english_texts.h"
#include "i18n/language.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/pages/terms/terms_geometry.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using i18n::Language;
using i18n::LanguageKind;

// Checks the agreement page as plain data, without a window. build_agreement_page turns the
// documents of the current language and mode into styled lines wrapped to a text width.
// follow_terms_panel then brings a panel's size to that page: it wraps again when the width has
// changed and notes when the last line has been in view. The rectangles of text and buttons come
// from the same page and panel, and the hit test works on the layout made from them. The mode runs
// through it all, deciding the documents, the button texts and whether the page may simply be
// closed.
class TermsPageTest : public ::testing::Test {
 protected:
  TermsPageTest() { store::reset_all_settings_for_tests(); }
  ~TermsPageTest() override {
    // The language test ends on Chinese, and the language outlives the fixture, so English is put
    // back for the tests that follow.
    i18n::set_language(Language{LanguageKind::En, 0});
    store::reset_all_settings_for_tests();
  }

  std::vector<std::string> texts(const AgreementPage& page) {
    std::vector<std::string> out;
    // A blank line holds no text and becomes an empty string here, which keeps the indexes equal
    // to those of page.lines.
    for (const AgreementLine& line : page.lines) out.push_back(line.text ? line.text->text : std::string());
    return out;
  }

  quorin::testing::EnglishTexts english;
  // Line counts and widths depend on the font, so the wrapping tests need the same one on every
  // machine.
  text::FontContext fonts = text::testing::pinned_fonts();
};

// English and Chinese have documents of their own and get no notice. German and Japanese get the
// English documents with a notice as the first line.
TEST_F(TermsPageTest, TheLanguageChoosesTheDocumentsAndTheNotice) {
  struct Case {
    LanguageKind language;
    bool notice;
    bool chinese;
  };
  for (const Case c : {Case{LanguageKind::En, false, false}, Case{LanguageKind::De, true, false},
                       Case{LanguageKind::Ja, true, false}, Case{LanguageKind::Zh, false, true}}) {
    // Set before the build, because the documents are chosen while the page is built.
    i18n::set_language(Language{c.language, 0});
    const AgreementPage page = build_agreement_page(fonts, AgreementPage::kFull, 424);
    // An ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(page.lines.empty());
    const AgreementLine& first = page.lines.front();
    SCOPED_TRACE(static_cast<int>(c.language));
    EXPECT_EQ(first.style == AgreementStyle::notice, c.notice);
    if (c.language == LanguageKind::De) {
      EXPECT_NE(first.text->text.find("Englisch"), std::string::npos);
    }
    std::string title;
    for (const AgreementLine& line : page.lines) {
      if (line.style == AgreementStyle::title) {
        title = line.text->text;
        break;
      }
    }
    EXPECT_EQ(title, c.chinese ? "quorin 用户协议" : "quorin User Agreement");
  }
}

TEST_F(TermsPageTest, MarkupBecomesStyledLinesAndBlankRunsCollapse) {
  const AgreementPage page = build_agreement_page(fonts, AgreementPage::kFull, 424);
  const std::vector<std::string> lines = texts(page);
  // No markup or comment survives.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("**"), std::string::npos) << line;
    EXPECT_FALSE(line.starts_with("#") || line.starts_with("<!--") || line.starts_with("- ")) << line;
  }
  // A bullet with a bold lead-in: the bullet, two spaces, the lead-in bare.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.starts_with("\u2022  Real files: the operations"); }),
            lines.end());
  // Blank runs: two before every document but the first, one elsewhere.
  std::vector<std::size_t> runs_before_titles;
  // Counts the textless lines since the last line with text, which sets it back to 0. Runs before
  // a title are collected for the exact check below; before other lines a run may be 0 or 1.
  std::size_t run = 0;
  for (const AgreementLine& line : page.lines) {
    if (!line.text) {
      ++run;
      continue;
    }
    if (line.style == AgreementStyle::title) runs_before_titles.push_back(run);
    else EXPECT_LE(run, 1U) << line.text->text;
    run = 0;
  }
  // Three titles stand for three documents: nothing before the first, two blank lines before the
  // second and the third.
  EXPECT_EQ(runs_before_titles, (std::vector<std::size_t>{0, 2, 2}));
  // No blank line trails the text, so the last line is one a reader can actually see.
  EXPECT_TRUE(page.lines.back().text.has_value());
  EXPECT_EQ(page.lines[1].style, AgreementStyle::body);
}

TEST_F(TermsPageTest, PluginModeShowsOnlyThePluginTermsWithItsOwnButtons) {
  const AgreementPage page = build_agreement_page(fonts, AgreementPage::kPlugin, 424);
  EXPECT_EQ(page.lines.front().text->text, "Preview Plug-in Terms");
  EXPECT_EQ(page.decline.text, "Not now");
  EXPECT_EQ(page.hint.text,
            "Plugin-related terms have been updated. Please review and agree before installing plugins");
  const AgreementPage full = build_agreement_page(fonts, AgreementPage::kFull, 424);
  EXPECT_EQ(full.decline.text, "Quit");
  EXPECT_EQ(full.hint.text, "Please review the terms above");
  EXPECT_EQ(full.title.text, "Terms & Privacy Policy");
}

TEST_F(TermsPageTest, WrappedPiecesAreTrimmedAndFitTheWidth) {
  const std::vector<std::string> pieces =
      wrap_text_lines(fonts, "  one two three four five six seven eight nine ten  ", 80);
  ASSERT_GT(pieces.size(), 2U);
  std::string joined;
  // Trimmed pieces joined by single blanks must give the sentence back, which shows that no word
  // was lost, doubled or split. The width check leaves half a pixel above the 80 asked for.
  for (const std::string& piece : pieces) {
    EXPECT_EQ(piece, std::string(base::trim(piece)));
    EXPECT_LE(text::text_width(text::shape_ui_label(fonts, piece)), 80.5F) << piece;
    joined += (joined.empty() ? "" : " ") + piece;
  }
  EXPECT_EQ(joined, "one two three four five six seven eight nine ten");
  // Blanks alone give no piece at all, not one empty piece.
  EXPECT_TRUE(wrap_text_lines(fonts, "   ", 80).empty());
}

TEST_F(TermsPageTest, RewrappingKeepsTheReadersPlaceAndProgress) {
  PaletteState state;
  open_terms_page(state, AgreementPage::kRead, fonts);
  state.page<AgreementPage>()->scroll = 12;
  state.page<AgreementPage>()->end_reached = true;
  const std::size_t narrow_lines = state.page<AgreementPage>()->lines.size();
  // A change under half a pixel wraps nothing again.
  const Rect panel{0, 0, 424 + 56 + 0.4F, 600};
  // The text is 56 px narrower than the panel. This panel leaves 424.4 px against the 424 the page
  // was wrapped to, a difference of 0.4 that is ignored.
  follow_terms_panel(*state.page<AgreementPage>(), fonts, panel);
  EXPECT_EQ(state.page<AgreementPage>()->lines.size(), narrow_lines);
  // 760 - 56 leaves 704 px, so the text needs fewer lines. The scroll is a line number and stays
  // 12, as the shorter list still has that line.
  follow_terms_panel(*state.page<AgreementPage>(), fonts, Rect{0, 0, 760, 600});
  EXPECT_LT(state.page<AgreementPage>()->lines.size(), narrow_lines);
  EXPECT_EQ(state.page<AgreementPage>()->scroll, 12U);
  EXPECT_TRUE(state.page<AgreementPage>()->end_reached);
  // Far past the end: wrapping again pulls the scroll back to the last line, size - 1, so it
  // remains a valid index.
  state.page<AgreementPage>()->scroll = 100000;
  rewrap_agreement_page(*state.page<AgreementPage>(), fonts, 300);
  EXPECT_EQ(state.page<AgreementPage>()->scroll, state.page<AgreementPage>()->lines.size() - 1);
}

TEST_F(TermsPageTest, TheEndCountsAsReadOnceTheLastLineWasInView) {
  PaletteState state;
  open_terms_page(state, AgreementPage::kFull, fonts);
  const Rect panel{0, 0, 480, 600};
  // Wraps the page to this panel first, because the largest scroll computed below depends on the
  // number of lines.
  follow_terms_panel(*state.page<AgreementPage>(), fonts, panel);
  AgreementPage& page = *state.page<AgreementPage>();
  EXPECT_FALSE(page.end_reached);
  page.scroll = terms_max_scroll(page, panel);
  // Setting the scroll does not mark the end by itself; the next follow sees the last line in view
  // and does.
  follow_terms_panel(*state.page<AgreementPage>(), fonts, panel);
  EXPECT_TRUE(page.end_reached);
  page.scroll = 0;  // reading back up keeps it
  follow_terms_panel(*state.page<AgreementPage>(), fonts, panel);
  EXPECT_TRUE(page.end_reached);

  // A page whose lines all fit is read on its first frame.
  PaletteState tall;
  open_terms_page(tall, AgreementPage::kFull, fonts);
  follow_terms_panel(*tall.page<AgreementPage>(), fonts, Rect{0, 0, 480, 100000});
  EXPECT_TRUE(tall.page<AgreementPage>()->end_reached);
}

TEST_F(TermsPageTest, AnAnswerShortensTheTextAreaAndRemovesBackAndTheOutside) {
  const Rect panel{100, 50, 600, 500};
  PaletteState read;
  open_terms_page(read, AgreementPage::kRead, fonts);
  PaletteState gate;
  open_terms_page(gate, AgreementPage::kFull, fonts);
  // The answer buttons take 54 px from the text area. Both heights can be dereferenced because the
  // panel is 500 px high; at 100 px the gate has no text area left and the result is empty.
  EXPECT_FLOAT_EQ(*terms_body_height(*read.page<AgreementPage>(), panel) - *terms_body_height(*gate.page<AgreementPage>(), panel),
                  54.0F);
  EXPECT_FALSE(terms_body_height(*gate.page<AgreementPage>(), Rect{0, 0, 600, 100}).has_value());

  EXPECT_TRUE(terms_back_rect(*read.page<AgreementPage>(), panel).has_value());
  EXPECT_FALSE(terms_accept_rect(*read.page<AgreementPage>(), panel).has_value());
  EXPECT_FALSE(terms_back_rect(*gate.page<AgreementPage>(), panel).has_value());
  const Rect accept = *terms_accept_rect(*gate.page<AgreementPage>(), panel);
  const Rect decline = *terms_decline_rect(*gate.page<AgreementPage>(), panel);
  // The buttons are placed from the right edge: accept ends at 100 + 600 - 22 = 678, and decline
  // ends 10 px left of where accept begins.
  EXPECT_FLOAT_EQ(accept.x + accept.width, panel.x + panel.width - 22);
  EXPECT_FLOAT_EQ(decline.x + decline.width, accept.x - 10);
  EXPECT_GE(decline.width, 80.0F);

  struct Case {
    const PaletteState* state;
    float x, y;
    EK want;
  };
  const Rect back = *terms_back_rect(*read.page<AgreementPage>(), panel);
  // The same point can mean different things in the two modes. At 10, 10 the read-only page
  // reports Outside, while the gate reports Panel, so a press there does not count as leaving. The
  // close corner changes in the same way, and the place of the accept button is plain panel on the
  // read-only page.
  for (const Case c : {Case{&read, 10, 10, EK::Outside}, Case{&gate, 10, 10, EK::Panel},
                       Case{&read, panel.x + panel.width - 10, panel.y + 20, EK::Close},
                       Case{&gate, panel.x + panel.width - 10, panel.y + 20, EK::Panel},
                       Case{&read, back.x + 4, back.y + 4, EK::TermsBack},
                       Case{&gate, accept.x + 4, accept.y + 4, EK::TermsAccept},
                       Case{&gate, decline.x + 4, decline.y + 4, EK::TermsDecline},
                       Case{&read, accept.x + 4, accept.y + 4, EK::Panel}}) {
    const AgreementPage& page = *c.state->page<AgreementPage>();
    const pages::Terms::Layout layout = pages::Terms::lay_out(page, {panel, 1000, 800});
    EXPECT_EQ(pages::Terms::hit(page, *c.state, layout, c.x, c.y).kind, c.want) << c.x << "," << c.y;
  }

  // The gate refuses to close and stays open. The closer for the plug-in terms refuses it as well,
  // as its mode is kFull.
  EXPECT_FALSE(close_terms_page(gate));
  EXPECT_TRUE(gate.is_open<AgreementPage>());
  EXPECT_FALSE(close_plugin_terms_page(gate));
  EXPECT_TRUE(close_terms_page(read));
  EXPECT_FALSE(read.is_open<AgreementPage>());
}

}  // namespace
}  // namespace quorin::ui
