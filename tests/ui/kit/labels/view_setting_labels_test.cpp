#include "ui/kit/labels/view_setting_labels.h"

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::ui {
namespace {

// The texts are checked in English; the language is process-wide, so each
// test puts the previous one back.
class ViewSettingLabels : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0}); }
  void TearDown() override { i18n::set_language(previous); }
  i18n::Language previous = i18n::current_language();
};

TEST_F(ViewSettingLabels, GroupingAndGalleryLayoutTexts) {
  EXPECT_EQ(group_by_label(fs::GroupBy::None), "None");
  EXPECT_EQ(group_by_label(fs::GroupBy::Modified), "Date modified");
  EXPECT_EQ(group_by_label(fs::GroupBy::Initial), "Name");
  EXPECT_EQ(group_by_label(fs::GroupBy::Extension), "Extension");
  EXPECT_EQ(gallery_layout_label(store::GalleryLayout::Justified), "Justified rows");
  EXPECT_EQ(gallery_layout_label(store::GalleryLayout::Mosaic), "Mosaic");
}

}  // namespace
}  // namespace quorin::ui
