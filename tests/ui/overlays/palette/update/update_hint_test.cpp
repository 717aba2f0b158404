/*
 * Checks the palette's update notice, what a click on it does, which addresses may be opened and
 * the toast after an update. The code under test reaches the updater through an interface, so a
 * fake supplies the check record, the staged version and the last status, and records what is
 * posted or applied. The click's other effects go through callbacks that each case fills with
 * local recorders. No download and no restart takes place.
 */
#include "ui/overlays/palette/update/update_hint.h"

#include <gtest/gtest.h>

#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/overlays/palette/palette_window_fixture.h"

namespace quorin::ui {
namespace {

// Slots a test fills by hand; it records what the click asked of them.
class FakeSlots final : public UpdateSlots {
 public:
  // These fields are the answers the fake gives. posted and applied below are the requests it
  // received, in order of arrival.
  std::optional<UpdateRecord> record;
  std::optional<std::string> staged;
  bool running = false;
  bool reshow = false;
  bool auto_install = false;
  std::optional<UpdateStatus> status;
  std::vector<UpdateStatus> posted;
  std::vector<UpdateRecord> applied;

  std::optional<UpdateRecord> check_record() const override { return record; }
  std::optional<std::string> staged_version() const override { return staged; }
  bool apply_running() const override { return running; }
  // Returns the flag and clears it in one step, so a failure is offered for showing again once and
  // not on each click.
  bool take_failure_reshow() override { return std::exchange(reshow, false); }
  std::optional<UpdateStatus> last_status() const override { return status; }
  void post_update_status(const UpdateStatus& s) override { posted.push_back(s); }
  // Gives the same answer for every record, so a case decides by the flag alone whether the
  // install step applies.
  bool can_auto_install_update(const UpdateRecord&) const override { return auto_install; }
  void spawn_update_apply(const UpdateRecord& r) override { applied.push_back(r); }
};

using PaletteUpdateHint = testing::PaletteWindow;

TEST_F(PaletteUpdateHint, NoticeFollowsTheKnownVersionAndTheStagedState) {
  FakeSlots slots;
  // The result tells whether the label changed. With no record and no label before, there is
  // nothing to change.
  EXPECT_FALSE(update_hint_label(palette(), fonts, slots));
  EXPECT_FALSE(palette().update_hint.label);
  slots.record = UpdateRecord{"0.25.0", "https://example.org/q.tar", std::nullopt};
  EXPECT_TRUE(update_hint_label(palette(), fonts, slots));
  ASSERT_TRUE(palette().update_hint.label);
  EXPECT_EQ(palette().update_hint.label->text, "Update: v0.25.0");
  EXPECT_FALSE(update_hint_label(palette(), fonts, slots));  // unchanged: nothing shaped
  // The version is the same, but the staged state changes the text, so the label is shaped again.
  slots.staged = "0.25.0";
  EXPECT_TRUE(update_hint_label(palette(), fonts, slots));
  EXPECT_EQ(palette().update_hint.label->text, "Ready: v0.25.0");
  slots.record.reset();
  slots.staged.reset();
  // Losing the label counts as a change too, and the old layout has to go.
  EXPECT_TRUE(update_hint_label(palette(), fonts, slots));
  EXPECT_FALSE(palette().update_hint.label);
}

TEST_F(PaletteUpdateHint, ClickLadderTakesTheFirstStepThatApplies) {
  const UpdateStatus failed{UpdateStatus::Kind::Failed, 0, "network"};
  const UpdateRecord download{"0.25.0", "https://example.org/q.tar", "ab"};
  struct Case {
    const char* name;
    std::function<void(FakeSlots&)> setup;
    std::optional<std::string> product_page;
    UpdateClick result;
    std::size_t opened;
  };
  // The cases follow the order of the steps, and several also meet the condition of a later one.
  // The first sets running as well, so showing the failure again comes before busy; the staged
  // case has a record too, so the restart comes before the download. With a record but no
  // automatic install the address is opened instead. Refused cases open nothing, and the product
  // page has to pass the same kind of check as a record's address.
  const Case cases[] = {
      {"failure shown again", [&](FakeSlots& s) { s.running = true; s.reshow = true; s.status = failed; }, {},
       UpdateClick::reshown_failure, 0},
      {"download running", [](FakeSlots& s) { s.running = true; }, {}, UpdateClick::busy, 0},
      {"staged", [&](FakeSlots& s) { s.staged = "0.25.0"; s.record = download; }, {}, UpdateClick::relaunch, 0},
      {"no record, page set", [](FakeSlots&) {}, "https://example.org", UpdateClick::opened_site, 1},
      {"no record, no page", [](FakeSlots&) {}, {}, UpdateClick::nothing, 0},
      {"installable", [&](FakeSlots& s) { s.record = download; s.auto_install = true; }, {},
       UpdateClick::started_update, 0},
      {"announce only", [&](FakeSlots& s) { s.record = download; }, {}, UpdateClick::opened_download, 1},
      {"plain http refused", [](FakeSlots& s) { s.record = UpdateRecord{"1", "http://example.org/q", "ab"}; }, {},
       UpdateClick::refused, 0},
      {"other scheme refused", [](FakeSlots& s) { s.record = UpdateRecord{"1", "file:///etc/passwd", {}}; }, {},
       UpdateClick::refused, 0},
      {"page not https", [](FakeSlots&) {}, "javascript:alert(1)", UpdateClick::refused, 0},
  };
  for (const Case& c : cases) {
    FakeSlots slots;
    c.setup(slots);
    // Declared inside the loop, because the callbacks capture them by reference and every case
    // must start with nothing recorded.
    bool relaunch = false;
    std::vector<std::string> opened_now;
    std::vector<std::string> progress;
    UpdateClickActions actions;
    actions.request_relaunch = [&] { relaunch = true; };
    actions.open_address = [&](const std::string& a) { opened_now.push_back(a); };
    actions.show_progress = [&](std::string m) { progress.push_back(std::move(m)); };
    actions.product_page = c.product_page;
    EXPECT_EQ(open_update_or_site(slots, actions), c.result) << c.name;
    EXPECT_EQ(opened_now.size(), c.opened) << c.name;
    // Checked in both directions: the restart is requested in the staged case and in no other.
    EXPECT_EQ(relaunch, c.result == UpdateClick::relaunch) << c.name;
    if (c.result == UpdateClick::reshown_failure) {
      ASSERT_EQ(slots.posted.size(), 1U);
      EXPECT_EQ(slots.posted[0], failed);
      // The click has used up the flag, so the next one would go on to the later steps.
      EXPECT_FALSE(slots.reshow);
    } else {
      EXPECT_TRUE(slots.posted.empty()) << c.name;
    }
    if (c.result == UpdateClick::started_update) {
      ASSERT_EQ(slots.applied.size(), 1U);
      // The message appears as soon as the install is started, before any progress is reported,
      // hence 0%.
      EXPECT_EQ(progress, std::vector<std::string>{"Downloading update… 0%"});
    } else {
      EXPECT_TRUE(slots.applied.empty()) << c.name;
    }
  }
}

// The scheme is compared without regard to case and has to stand at the very start, so a leading
// "-" is enough to fail. Something must follow it as well: the bare scheme is refused.
TEST_F(PaletteUpdateHint, OnlyHttpsAddressesAreOpenable) {
  EXPECT_TRUE(is_openable_update_address("https://example.org/a"));
  EXPECT_TRUE(is_openable_update_address("HTTPS://example.org/a"));
  EXPECT_FALSE(is_openable_update_address("https://"));
  EXPECT_FALSE(is_openable_update_address("http://example.org"));
  EXPECT_FALSE(is_openable_update_address("-https://example.org"));
  EXPECT_FALSE(is_openable_update_address(""));
}

TEST_F(PaletteUpdateHint, InstalledToastOffersTheRestart) {
  FakeSlots slots;
  // The version in the message is taken from the staged one; no check record is set here.
  slots.staged = "0.25.0";
  ToastList toasts;
  show_update_installed_toast(toasts, slots);
  ASSERT_EQ(toasts.toasts.size(), 1U);
  EXPECT_EQ(toasts.toasts[0].message, "Updated to v0.25.0 — restart to apply");
  // The button may be in either slot. The second is looked at first and the first serves as the
  // fallback.
  const auto& button = toasts.toasts[0].button1 ? toasts.toasts[0].button1 : toasts.toasts[0].button0;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->label, "Restart Now");
  EXPECT_EQ(button->action, kRelaunchToastAction);
}

}  // namespace
}  // namespace quorin::ui
