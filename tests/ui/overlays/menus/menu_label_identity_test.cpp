#include "ui/overlays/menus/menu_label_identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin::ui {
namespace {

TEST(MenuLabelIdentity, NormalisingDropsDecorations) {
  const struct {
    std::string_view label;
    std::string_view normalised;
  } cases[] = {
      {"  Open  ", "Open"},
      {"Open(&O)", "Open"},
      {"打开（&O）", "打开"},
      {"打开(&O)...", "打开"},
      {"Rename…", "Rename"},
      {"&New folder\tCtrl+N", "New folder"},
      {"Save && Quit", "Save & Quit"},
      {"Copy path... …", "Copy path"},
      {"(&O)", ""},
      {"Open(O)", "Open(O)"},  // no '&': not a mnemonic group
      {"粘贴(&ü)", "粘贴"},     // the marked character may be any character
  };
  for (const auto& c : cases) EXPECT_EQ(normalise_menu_label(c.label), c.normalised) << c.label;
}

TEST(MenuLabelIdentity, LabelsAreRecognisedInEveryLanguage) {
  using enum MenuLabelIdentity;
  const struct {
    std::string_view label;
    std::optional<MenuLabelIdentity> identity;
  } cases[] = {
      {"打开(&O)", open},
      {"OPEN", open},
      {"Open with…", open_with},
      {"Öffnen mit", open_with},
      {"複製路徑", copy_path},
      {"Copy as path", copy_path},
      {"删除(&D)", delete_},
      {"名前の変更...", rename},
      {"新建文件夹（&W）", new_folder},
      {"Open in Windows Terminal", terminal},
      {"Open in File Explorer", explorer},
      {"Send to", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(label_identity(c.label), c.identity) << c.label;
}

TEST(MenuLabelIdentity, SameItemByVerbIdentityOrText) {
  const std::vector<std::string> by_identity = {"Kopieren", "Eigenschaften"};
  const std::vector<std::string> by_text = {"Send to(&N)", ""};
  // The verb wins over the label's own identity.
  EXPECT_TRUE(is_same_menu_item(by_identity, by_text, " COPY ", "Something else"));
  EXPECT_TRUE(is_same_menu_item(by_identity, by_text, "properties", "x"));
  // An unknown verb falls back to the label.
  EXPECT_TRUE(is_same_menu_item(by_identity, by_text, "runas", "复制(&C)"));
  EXPECT_FALSE(is_same_menu_item(by_identity, by_text, std::nullopt, "Cut"));
  // Without an identity match the texts compare after normalising.
  EXPECT_TRUE(is_same_menu_item(by_identity, by_text, std::nullopt, "Send to…"));
  EXPECT_FALSE(is_same_menu_item(by_identity, by_text, std::nullopt, "send to"));
  // An empty label never matches an empty entry.
  EXPECT_FALSE(is_same_menu_item(by_identity, by_text, std::nullopt, "  "));
}

}  // namespace
}  // namespace quorin::ui
