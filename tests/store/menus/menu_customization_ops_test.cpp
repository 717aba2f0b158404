/*
 * Checks how a user's changes to a menu are stored and applied: the order of items, their
 * accelerator keys, and the templates that let one saved identity stand for labels with changing
 * file names. Most tests work on a local CustomizedMenu, and the functions that change it return
 * whether they did. Labels are first turned into templates with fillers taken from the target
 * paths, then merged into the saved order. The last two tests run that whole path through the
 * shared settings, so they need the settings fixture.
 */
#include "store/menus/menu_customization_ops.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/menus/menu_default_accels.h"
#include "store/menus/menu_label_templates.h"
#include "store/settings/settings_signals.h"
#include "store/settings_fixture.h"

namespace quorin::store {
namespace {

using Ids = std::vector<std::string>;

// Place i of the result shows ids[perm[i]], so the permutation holds menu indexes in display
// order.
Ids permuted(const Ids& ids, const std::vector<std::size_t>& perm) {
  Ids out;
  for (std::size_t p : perm) out.push_back(ids[p]);
  return out;
}

TEST(MenuOrderPermutation, SavedItemsTakeTheSavedSlotsInSavedOrder) {
  struct Case {
    Ids saved, menu, shown;
  };
  // In the first case a and b sit in slots 0 and 2, which are filled with b and then a, while x
  // and c stay where they are. A saved identity that the menu lacks, like "zz", takes no slot.
  const std::vector<Case> cases = {
      {{"b", "a"}, {"a", "x", "b", "c"}, {"b", "x", "a", "c"}},
      {{}, {"a", "b"}, {"a", "b"}},
      {{"c", "zz", "a"}, {"a", "b", "c"}, {"c", "b", "a"}},
      // An identity shown twice keeps its two slots, in menu order.
      {{"b", "a"}, {"a", "b", "a"}, {"b", "a", "a"}},
  };
  for (const Case& c : cases) {
    CustomizedMenu menu;
    menu.order = c.saved;
    EXPECT_EQ(permuted(c.menu, menu_order_permutation(menu, c.menu)), c.shown);
  }
}

TEST(MenuAccels, DefaultsAreStoredAsAbsenceAndExplicitNoneWins) {
  CustomizedMenu menu;
  // Nothing is stored yet, so these keys are the defaults. They are found by identity, like
  // "rename", or by label, like "Open With", and they depend on the kind of menu: the search item
  // has one in files but none in sidebar_tag.
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "rename"), U'm');
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "Open With"), U'w');
  EXPECT_EQ(menu_item_accel(menu, MenuKind::background, "Open in File Manager"), U'f');
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, kMenuSearchIdentity), U'/');
  EXPECT_EQ(menu_item_accel(menu, MenuKind::sidebar_tag, kMenuSearchIdentity), std::nullopt);

  EXPECT_TRUE(set_menu_item_accel(menu, MenuKind::files, "rename", U'r'));
  EXPECT_EQ(menu.accels, (std::vector<MenuAccel>{{"rename", U'r'}}));
  EXPECT_FALSE(set_menu_item_accel(menu, MenuKind::files, "rename", U'r'));
  // Back to the default: the entry goes instead of storing m.
  EXPECT_TRUE(set_menu_item_accel(menu, MenuKind::files, "rename", U'm'));
  EXPECT_TRUE(menu.accels.empty());
  // None differs from the default m, so it has to be stored as an entry; with no entry, m would
  // come back.
  EXPECT_TRUE(set_menu_item_accel(menu, MenuKind::files, "rename", std::nullopt));
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "rename"), std::nullopt);
}

TEST(MenuAccels, AssigningAKeyTakesItFromEveryOtherHolder) {
  CustomizedMenu menu;
  // Upper case normalises; rename held m by default and gets an explicit none.
  EXPECT_TRUE(assign_menu_item_accel(menu, MenuKind::files, "batch_rename", U'M'));
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "batch_rename"), U'm');
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "rename"), std::nullopt);
  // An explicit holder loses it too; a label default (Cut: x) as well.
  EXPECT_TRUE(assign_menu_item_accel(menu, MenuKind::files, "Open", U'm'));
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "batch_rename"), std::nullopt);
  EXPECT_TRUE(assign_menu_item_accel(menu, MenuKind::files, "Open", U'x'));
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "Cut"), std::nullopt);
  // The German label for Cut shares the default x, so it must lose the key as well, whatever
  // language the menu is shown in.
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "Ausschneiden"), std::nullopt);
  // A key that does not normalise clears the item's key.
  EXPECT_TRUE(assign_menu_item_accel(menu, MenuKind::files, "Open", U'é'));
  EXPECT_EQ(menu_item_accel(menu, MenuKind::files, "Open"), std::nullopt);
  // The item already has no key after the step above, so nothing changes.
  EXPECT_FALSE(assign_menu_item_accel(menu, MenuKind::files, "Open", std::nullopt));
}

TEST(SaveMenuOrder, ShownIdentitiesTakeTheirSlotsAndNewOnesAreAppended) {
  struct Case {
    Ids saved, shown, after;
    bool changed;
  };
  // In the last case a and b hold slots 0 and 2. The shown c and b take them in turn, a finds no
  // slot left and is appended, and "gone" keeps slot 1 although it is not shown.
  const std::vector<Case> cases = {
      {{}, {"a", "b"}, {"a", "b"}, true},
      {{"a", "hidden", "b"}, {"b", "a"}, {"b", "hidden", "a"}, true},
      {{"a", "b"}, {"a", "b"}, {"a", "b"}, false},
      {{"a", "gone", "b"}, {"c", "b", "a"}, {"c", "gone", "b", "a"}, true},
  };
  for (const Case& c : cases) {
    CustomizedMenu menu;
    menu.order = c.saved;
    EXPECT_EQ(save_menu_order(menu, c.shown), c.changed);
    EXPECT_EQ(menu.order, c.after);
  }
}

TEST(MergeMenuIdentities, NewIdentitiesFollowTheLastKnownOneInMenuOrder) {
  CustomizedMenu menu;
  menu.order = {"a", "c"};
  // A new identity goes behind the nearest known one before it: b1 and b2 follow a, and d follows
  // c. n1 has no known one before it and goes to the front.
  EXPECT_TRUE(merge_menu_identities(menu, Ids{"n1", "a", "b1", "b2", "c", "d"}));
  EXPECT_EQ(menu.order, (Ids{"n1", "a", "b1", "b2", "c", "d"}));
  // Merging adds but does not remove, so a shorter menu leaves the saved order as it is.
  EXPECT_FALSE(merge_menu_identities(menu, Ids{"a", "d"}));
}

TEST(MergeMenuIdentities, TheOrderStopsGrowingAt256Entries) {
  CustomizedMenu menu;
  // With 255 entries there is room for one more. At 256 a new identity is refused, and no old one
  // is dropped to make room.
  for (int i = 0; i < 255; ++i) menu.order.push_back("item" + std::to_string(i));
  EXPECT_TRUE(merge_menu_identities(menu, Ids{"new1"}));
  EXPECT_EQ(menu.order.size(), 256U);
  EXPECT_FALSE(merge_menu_identities(menu, Ids{"new2"}));
  EXPECT_EQ(menu.order.size(), 256U);
}

TEST(MergeMenuIdentities, ATemplateTakesOverTheLabelsItCovers) {
  const std::string tmpl = "Compress “" + std::string(kLabelSlot) + "”";
  // The two labels differ just in the file name, so both fit the template. They collapse into one
  // entry at the place of the first, which takes the hidden mark from a.txt and the key k from
  // b.txt.
  CustomizedMenu menu{.order = {"Open", "Compress “a.txt”", "Copy", "Compress “b.txt”"},
                      .accels = {{"Compress “b.txt”", U'k'}},
                      .hidden = {"Compress “a.txt”"}};
  EXPECT_TRUE(merge_menu_identities(menu, Ids{"Open", tmpl, "Copy"}));
  EXPECT_EQ(menu.order, (Ids{"Open", tmpl, "Copy"}));
  EXPECT_EQ(menu.hidden, Ids{tmpl});
  EXPECT_EQ(menu.accels, (std::vector<MenuAccel>{{tmpl, U'k'}}));
  EXPECT_EQ(template_for_label(menu, "Compress “notes.md”"), tmpl);
}

TEST(LabelTemplates, FillersAreReplacedOnlyAtWordBoundaries) {
  const Ids fillers = label_fillers(Ids{"/home/u/docs/report.txt"});
  // The fillers are the file name, its stem and the name of the parent folder, longest first. Were
  // "report" replaced before "report.txt", the label would keep a stray ".txt" behind the slot.
  EXPECT_EQ(fillers, (Ids{"report.txt", "report", "docs"}));
  struct Case {
    std::string label;
    Ids fillers;
    std::optional<std::string> result;
  };
  const std::string slot(kLabelSlot);
  // Quotes, brackets, blanks and slashes bound a word, also the Japanese ones. In "reports" the s
  // follows directly, so nothing is replaced and there is no template.
  const std::vector<Case> cases = {
      {"Compress “report.txt”", fillers, "Compress “" + slot + "”"},
      {"Open reports", {"report"}, std::nullopt},
      {"Move (report) to docs/", {"report", "docs"}, "Move (" + slot + ") to " + slot + "/"},
      {"Share 3 items", {"3"}, "Share " + slot + " items"},
      {"「report」を圧縮", {"report"}, "「" + slot + "」を圧縮"},
  };
  for (const Case& c : cases) EXPECT_EQ(make_label_template(c.label, c.fillers), c.result) << c.label;
}

TEST(LabelTemplates, FillersOfSeveralTargetsCountThemAndDropOneCharacterTexts) {
  // The stem x is dropped for having one character, but the count of targets, 2, stays, since a
  // label may name the number of items.
  EXPECT_EQ(label_fillers(Ids{"/d/ab/x.c", "/d/ab/long.txt"}), (Ids{"long.txt", "long", "x.c", "ab", "2"}));
}

TEST(LabelTemplates, TemplateMatchingNeedsAtLeastOneCharacterPerSlot) {
  const std::string slot(kLabelSlot);
  struct Case {
    std::string tmpl, label;
    bool matches;
  };
  // Two slots side by side need two characters, so "x" fails and "xy" fits. A template without a
  // slot matches no label, not even its own text, and a label that holds the slot mark is itself a
  // template and does not match.
  const std::vector<Case> cases = {
      {"Compress “" + slot + "”", "Compress “notes.md”", true},
      {"Compress “" + slot + "”", "Compress “”", false},
      {"Compress “" + slot + "”", "Compress “" + slot + "”", false},
      {"Compress", "Compress", false},
      {slot + " and " + slot, "a and b", true},
      {slot + " and " + slot, " and b", false},
      {"Move " + slot + " to " + slot, "Move a to b to c", true},
      {"Move " + slot + slot, "Move x", false},
      {"Move " + slot + slot, "Move xy", true},
  };
  for (const Case& c : cases) EXPECT_EQ(template_matches(c.tmpl, c.label), c.matches) << c.tmpl << " / " << c.label;
}

TEST(LabelTemplates, TheMostSpecificTemplateWinsAndTheLaterOnATie) {
  const std::string slot(kLabelSlot);
  CustomizedMenu menu;
  // The three templates fit "Open a.txt" with 5, 9 and 6 characters of fixed text, so the second
  // wins although it is neither the first nor the last.
  menu.order = {"Open " + slot, "Open " + slot + ".txt", "Op" + slot + ".txt"};
  EXPECT_EQ(template_for_label(menu, "Open a.txt"), "Open " + slot + ".txt");
  EXPECT_EQ(template_for_label(menu, "Close a"), std::nullopt);
}

using RecordSystemItems = SettingsTest;

TEST_F(RecordSystemItems, NewLabelsAreSavedUnderTheirTemplatesAndMarkTheSettings) {
  const auto same = [](std::string_view a, std::string_view b) { return a == b; };
  const Ids fillers = label_fillers(Ids{"/home/u/report.txt"});
  const std::uint64_t generation = settings_generation();
  // "Open" is in the list of labels to leave out and the empty label is skipped, so one identity
  // is saved, with the file name turned into a slot.
  EXPECT_TRUE(record_system_item_identities(MenuKind::files, Ids{"Open", "", "Compress “report.txt”"}, Ids{"Open"},
                                            fillers, same));
  EXPECT_EQ(customized_menu(MenuKind::files).order, Ids{"Compress “" + std::string(kLabelSlot) + "”"});
  // The generation moves on when something is saved, which is how the change to the settings
  // becomes visible.
  EXPECT_GT(settings_generation(), generation);
  EXPECT_FALSE(record_system_item_identities(MenuKind::files, Ids{"Open"}, Ids{"Open"}, fillers, same));
}

// A sample file called "Copy" in a folder "Cut" would turn those labels
// into a bare slot, a template that fits every label.
TEST_F(RecordSystemItems, ALabelMadeOnlyOfNamesKeepsItsText) {
  const auto same = [](std::string_view a, std::string_view b) { return a == b; };
  const Ids fillers = label_fillers(Ids{"/home/Cut/Copy"});
  // "Copy" and "Cut" equal a filler as a whole and stay as text, while "Compress “Copy”" has fixed
  // words around the name and still becomes a template. The list of labels to leave out is empty,
  // so "Open" is saved too.
  EXPECT_TRUE(record_system_item_identities(MenuKind::files, Ids{"Copy", "Cut", "Open", "Compress “Copy”"}, Ids{},
                                            fillers, same));
  EXPECT_EQ(customized_menu(MenuKind::files).order,
            (Ids{"Copy", "Cut", "Open", "Compress “" + std::string(kLabelSlot) + "”"}));
}

}  // namespace
}  // namespace quorin::store
