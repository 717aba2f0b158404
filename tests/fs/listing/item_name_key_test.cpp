#include "fs/listing/item_name_key.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fs/listing/listing_services.h"
#include "fs/rows/sort_key_store.h"

namespace quorin::fs {
namespace {

// A key that is plainly not the natural key of the lower-cased name: the
// shown name backwards.
void reversed_key(std::string_view name, std::string& out) { out.append(name.rbegin(), name.rend()); }

ListingServices services_with_key(bool with_key) {
  ListingServices services;
  if (with_key) services.name_key = reversed_key;
  return services;
}

TEST(ItemNameKey, TheTabsNamesWinOverTheServicesKeys) {
  struct Case {
    bool service_key;
    bool tab_names;
    NameKeying keying;
  };
  for (const Case& c : {Case{false, false, NameKeying::none}, Case{true, false, NameKeying::service_key},
                        Case{false, true, NameKeying::lowered_natural}, Case{true, true, NameKeying::lowered_natural}}) {
    EXPECT_EQ(name_keying_for(services_with_key(c.service_key), c.tab_names), c.keying)
        << "service key " << c.service_key << " tab names " << c.tab_names;
  }
}

struct BlockItem {
  std::string_view name;
  bool left_out;
};

// One block's items, the second left out by the hide rules.
constexpr BlockItem kBlockItems[] = {{"File10", false}, {".cache", true}, {"file9", false}, {"ÄRGER", false}};

struct KeyedBlock {
  std::vector<std::string> lowered;
  SortKeyStore keys;
};

KeyedBlock key_block(NameKeying keying) {
  const ListingServices services = services_with_key(true);
  KeyedBlock block;
  for (const BlockItem& item : kBlockItems) add_item_name_key(keying, services, item.name, item.left_out, block.lowered, block.keys);
  return block;
}

// Every item keeps its slot, a left-out item with an empty key and name;
// the lowered names' keys order digits by their value.
TEST(ItemNameKey, ItemsKeepTheirSlotsAndLeftOutOnesAreEmpty) {
  const KeyedBlock natural = key_block(NameKeying::lowered_natural);
  EXPECT_EQ(natural.lowered, (std::vector<std::string>{"file10", "", "file9", "ärger"}));
  ASSERT_EQ(natural.keys.size(), 4U);
  EXPECT_TRUE(natural.keys.key(1).empty());
  EXPECT_LT(natural.keys.key(2), natural.keys.key(0));  // file9 before file10

  // The services' key is made of the name as shown, not lowered; no
  // lowered names are kept for it.
  const KeyedBlock service = key_block(NameKeying::service_key);
  EXPECT_TRUE(service.lowered.empty());
  ASSERT_EQ(service.keys.size(), 4U);
  EXPECT_EQ(service.keys.key(0), "01eliF");
  EXPECT_TRUE(service.keys.key(1).empty());

  const KeyedBlock none = key_block(NameKeying::none);
  EXPECT_TRUE(none.lowered.empty());
  EXPECT_EQ(none.keys.size(), 0U);
}

}  // namespace
}  // namespace quorin::fs
