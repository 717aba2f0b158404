#include <gtest/gtest.h>

#include "ui/kit/paint/relayout_requests.h"

namespace quorin::ui {
namespace {

TEST(RelayoutRequests, NoRequestIsLostAndTextFactorsCompose) {
  RelayoutRequests pending;
  EXPECT_EQ(take_relayout_requests(pending), std::nullopt);

  // A font-size change, then a listing restart and a view rebuild in the
  // same loop iteration: all three reach the other windows.
  request_relayout_elsewhere(pending, RelayoutKind::Texts, 1.25F);
  request_relayout_elsewhere(pending, RelayoutKind::Listings, 1.0F);
  request_relayout_elsewhere(pending, RelayoutKind::Views, 1.0F);
  request_relayout_elsewhere(pending, RelayoutKind::Texts, 1.2F);
  const std::optional<RelayoutRequests> taken = take_relayout_requests(pending);
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->has(RelayoutKind::Texts));
  EXPECT_TRUE(taken->has(RelayoutKind::Listings));
  EXPECT_TRUE(taken->has(RelayoutKind::Views));
  EXPECT_FALSE(taken->has(RelayoutKind::Panels));
  EXPECT_FALSE(taken->has(RelayoutKind::QuickBar));
  EXPECT_FLOAT_EQ(taken->text_factor, 1.5F);
  EXPECT_EQ(take_relayout_requests(pending), std::nullopt);

  // Without a text request the factor stays 1.
  request_relayout_elsewhere(pending, RelayoutKind::QuickBar, 3.0F);
  EXPECT_FLOAT_EQ(take_relayout_requests(pending)->text_factor, 1.0F);
}

}  // namespace
}  // namespace quorin::ui
