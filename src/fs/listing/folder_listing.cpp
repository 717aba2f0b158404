#include "fs/listing/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/named_thread.h"
#include "base/pool_assist.h"
#include "base/utf8.h"
#include "base/worker_pool.h"
#include "fs/listing/folder_stream.h"
#include "fs/listing/icon_key_set.h"
#include "fs/listing/item_name_key.h"
#include "fs/listing/stat_block_feed.h"
#include "fs/locations/path_utils.h"
#include "fs/rows/entry_order.h"
#include "fs/rows/sort_key_store.h"
#include "platform/process/large_pages.h"

namespace quorin::fs {
namespace {

std::optional<std::string> read_link_text(int folder_fd, const char* name) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(folder_fd, name, buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(n));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);  // possibly cut: read again with more room
  }
}

// What a listing reads of an item: kind, size and modification time.
constexpr unsigned kStatxFields = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME;

// The metadata of an item, or nullopt when it cannot be read.
std::optional<struct statx> stat_item(int folder_fd, const char* name, bool follow) {
  struct statx st {};
  const int flags = AT_STATX_SYNC_AS_STAT | (follow ? 0 : AT_SYMLINK_NOFOLLOW);
  if (::statx(folder_fd, name, flags, kStatxFields, &st) != 0) return std::nullopt;
  return st;
}

// Below this many items the stat calls run on the calling thread alone;
// above it the stats pool helps, in blocks of kStatBlock items.
constexpr std::size_t kParallelListingFrom = 2000;
constexpr std::size_t kStatBlock = 256;
constexpr std::size_t kStatHelpers = 7;
// While the folder is still being read, fewer threads read metadata: the
// names come no faster than three keep up with, and more only slow the
// reading down by competing with it for the folder and the processors.
constexpr std::size_t kStreamHelpers = 3;
// Folders whose size on disk is at least this much get their name lists
// sized from it; the smallest record a folder keeps per item.
constexpr off_t kReserveFrom = off_t{1} << 20;
constexpr std::size_t kMinBytesPerItem = 16;
constexpr std::size_t kMaxReservedNameBytes = std::size_t{1} << 30;
// How far ahead the entries' filling asks for what it reads.
constexpr std::size_t kFarAhead = 16;
constexpr std::size_t kNearAhead = 8;

}  // namespace

namespace {

// What the metadata reads found out about an item; the entry is made from
// this and the item's name later, in its final place.
struct ItemFacts {
  std::int64_t mtime_seconds;
  std::uint32_t mtime_nanoseconds;
  std::uint64_t size;
  bool have_metadata;
  bool is_folder;
  bool followed;  // a link whose target's metadata these are
  bool hidden;    // left out by the hide rules: nothing else is read
};

// A link is followed for its metadata; a dangling link keeps its own; an
// item without metadata gets its folder flag from the folder read.
ItemFacts read_item_facts(int folder_fd, const char* name_c, unsigned char type) {
  std::optional<struct statx> st;
  bool followed = false;
  bool is_link = type == DT_LNK;
  if (type == DT_UNKNOWN) {
    st = stat_item(folder_fd, name_c, false);
    is_link = st && S_ISLNK(st->stx_mode);
  }
  if (is_link) {
    if (auto target = stat_item(folder_fd, name_c, true)) {
      st = target;
      followed = true;
    }
  }
  if (!st) st = stat_item(folder_fd, name_c, false);
  if (!st) {
    return ItemFacts{.mtime_seconds = 0, .mtime_nanoseconds = 0, .size = 0, .have_metadata = false,
                     .is_folder = type == DT_DIR, .followed = false, .hidden = false};
  }
  return ItemFacts{.mtime_seconds = st->stx_mtime.tv_sec, .mtime_nanoseconds = st->stx_mtime.tv_nsec,
                   .size = st->stx_size, .have_metadata = true, .is_folder = S_ISDIR(st->stx_mode),
                   .followed = followed, .hidden = false};
}

// Fills a default entry from the item's facts; `shown_name` is the name as
// UTF-8, `name_c` the file system's bytes NUL-terminated.
void fill_entry(DirEntry& entry, const DirItem& item, const char* name_c, std::string_view shown_name,
                const ItemFacts& facts, const ListingServices& services) {
  entry.name.assign(shown_name);
  entry.path = join_path(item.folder, item.file_name);
  entry.is_folder = facts.is_folder;
  if (facts.have_metadata) {
    entry.size = facts.size;
    entry.modified = FileTime{.seconds = facts.mtime_seconds, .nanoseconds = facts.mtime_nanoseconds};
  }
  if (facts.followed && !entry.is_folder) {
    if (auto target = read_link_text(item.folder_fd, name_c)) {
      entry.link_target = target->starts_with('/') ? std::move(*target) : join_path(item.folder, *target);
    }
  }
  entry.kind_text = services.kind_text(entry.link_target ? *entry.link_target : entry.path, entry.is_folder);
  entry.count_state = entry.is_folder ? kCountPending : kNothingToCount;
}

// An item read from the folder: its name lives NUL-terminated in the
// listing's one name buffer, so reading a folder allocates nothing per item.
// A name that is not valid UTF-8 is followed by its shown form. Whether the
// hide rules leave it out is found with its metadata, off the thread that
// reads the folder.
struct ReadItem {
  std::size_t name_at;
  std::uint32_t name_size;
  std::uint32_t shown_size;
  std::uint16_t shown_from;  // from name_at: 0 when the name shows as it is
  unsigned char type;
};

// A large folder's size on disk is about what its names take plus a few
// bytes per item: room is set aside from that, so the lists do not grow by
// copying, and large pages are asked for. Room only: pages never written
// cost nothing, and a list that needs more still grows.
void reserve_for_folder(int folder_fd, std::vector<ReadItem>& read_items, std::string& names) {
  struct stat st {};
  if (::fstat(folder_fd, &st) != 0 || st.st_size < kReserveFrom) return;
  const auto bytes = std::min(static_cast<std::size_t>(st.st_size), kMaxReservedNameBytes);
  names.reserve(bytes);
  platform::advise_large_pages(names.data(), bytes);
  read_items.reserve(bytes / kMinBytesPerItem);
  platform::advise_large_pages(read_items.data(), read_items.capacity() * sizeof(ReadItem));
}

}  // namespace

std::expected<std::vector<DirEntry>, IoError> list_folder_path(std::string_view folder, const HiddenRules& rules,
                                                               ListingExtra* extra,
                                                               const ListingServices& services,
                                                               ListingNames* names) {
  return list_folder_path_split(folder, rules, extra, services, kParallelListingFrom, names);
}

namespace {

// The items read from a folder, their names in one buffer (see ReadItem).
struct ReadNames {
  std::vector<ReadItem> items;
  std::string names;

  std::string_view file_name_of(const ReadItem& item) const {
    return std::string_view(names).substr(item.name_at, item.name_size);
  }
  std::string_view shown_name_of(const ReadItem& item) const {
    return std::string_view(names).substr(item.name_at + item.shown_from, item.shown_size);
  }
  // Whether one more item whose names take `name_bytes` would move a list.
  bool full_for(std::size_t name_bytes) const {
    return items.size() == items.capacity() || names.size() + name_bytes > names.capacity();
  }
  void grow_for(std::size_t name_bytes) {
    items.reserve(std::max<std::size_t>(items.capacity() * 2, 64));
    names.reserve(std::max(names.capacity() * 2, names.size() + name_bytes));
  }
  // `shown_name` is empty when the file name shows as it is.
  void add(std::string_view file_name, std::string_view shown_name, unsigned char type) {
    const bool as_is = shown_name.empty();
    items.push_back({.name_at = names.size(),
                     .name_size = static_cast<std::uint32_t>(file_name.size()),
                     .shown_size = static_cast<std::uint32_t>(as_is ? file_name.size() : shown_name.size()),
                     .shown_from = static_cast<std::uint16_t>(as_is ? 0 : file_name.size() + 1),
                     .type = type});
    names.append(file_name);
    names.push_back('\0');
    names.append(shown_name);
  }
};

// Whether the hide rules leave an item out, and if not its metadata and
// its name's sort key, made on whichever thread takes a block: the order
// comes from these compact facts alone. An item left out keeps its slot
// with an empty key and name, so slot i stays item i's. A large folder has
// them made by the stats pool's threads while its names are still being
// read; the lists here grow only while no block is worked on.
struct ItemStats {
  int folder_fd;
  const HiddenRules& rules;
  const ListingServices& services;
  NameKeying keying;
  std::unique_ptr<ItemFacts[]> facts{};
  std::vector<std::vector<std::string>> lowered{};  // by block
  std::vector<SortKeyStore> block_keys{};
  std::atomic<bool> hidden_seen{false};
  // What the blocks read, which never touches the lists themselves while
  // the reading loop may grow them.
  const char* names_at = nullptr;
  const ReadItem* items_at = nullptr;

  // Room for the facts and keys of `items` items; the first `kept` facts
  // are kept.
  void make_room(std::size_t items, std::size_t kept) {
    auto more = std::make_unique_for_overwrite<ItemFacts[]>(items);
    if (facts) std::copy_n(facts.get(), kept, more.get());
    facts = std::move(more);
    const std::size_t blocks = (items + kStatBlock - 1) / kStatBlock;
    if (keying == NameKeying::lowered_natural) lowered.resize(blocks);
    if (keying != NameKeying::none) block_keys.resize(blocks);
  }
  void read_from(const ReadNames& read) {
    names_at = read.names.data();
    items_at = read.items.data();
  }

  void stat_block(std::size_t begin, std::size_t end) {
    const std::size_t block = begin / kStatBlock;
    // A keying that keeps no lowered names, or no keys, never writes to
    // these stand-ins.
    std::vector<std::string> no_names;
    SortKeyStore no_keys;
    std::vector<std::string>& block_lowered = keying == NameKeying::lowered_natural ? lowered[block] : no_names;
    SortKeyStore& keys = keying == NameKeying::none ? no_keys : block_keys[block];
    if (keying == NameKeying::lowered_natural) block_lowered.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
      const ReadItem& item = items_at[i];
      const std::string_view shown(names_at + item.name_at + item.shown_from, item.shown_size);
      const bool left_out = is_hidden(rules, shown);
      if (left_out) {
        facts[i] = ItemFacts{.mtime_seconds = 0, .mtime_nanoseconds = 0, .size = 0, .have_metadata = false,
                             .is_folder = false, .followed = false, .hidden = true};
        hidden_seen.store(true, std::memory_order_relaxed);
      } else {
        facts[i] = read_item_facts(folder_fd, names_at + item.name_at, item.type);
      }
      add_item_name_key(keying, services, shown, left_out, block_lowered, keys);
    }
  }
};

// Reads the folder's items into `read`, handing them to `feed` as they
// come; the lists grow only while the feed is paused.
std::expected<void, IoError> read_folder_items(DIR* dir, ReadNames& read, ItemStats& stats, StatBlockFeed& feed) {
  // A name is converted only when it is not valid UTF-8 already.
  std::string converted;
  for (;;) {
    const auto next = next_folder_item(dir);
    if (!next) return std::unexpected(next.error());
    const dirent* d = *next;
    if (d == nullptr) return {};
    const std::string_view file_name(d->d_name);
    const bool utf8 = base::is_valid_utf8(file_name);
    if (!utf8) converted = base::utf8_lossy(file_name);
    const std::string_view shown = utf8 ? std::string_view() : std::string_view(converted);
    const std::size_t name_bytes = file_name.size() + 1 + shown.size();
    if (read.full_for(name_bytes)) {
      feed.pause();
      read.grow_for(name_bytes);
      stats.make_room(read.items.capacity(), read.items.size());
      stats.read_from(read);
    }
    read.add(file_name, shown, d->d_type);
    feed.arrived(read.items.size());
  }
}

// The room for the entries and their lowered names needs only how many
// there may be: a large folder has it made on a thread of its own while
// the metadata is still being read, since making the empty entries is one
// thread's writing through the whole list. Items the hide rules leave out
// are dropped from its end afterwards.
class EntriesRoom {
 public:
  EntriesRoom(std::vector<DirEntry>& entries, ListingNames* names) : entries_(entries), names_(names) {}
  EntriesRoom(const EntriesRoom&) = delete;
  EntriesRoom& operator=(const EntriesRoom&) = delete;
  // Joined on every way out: the thread fills lists that live elsewhere.
  ~EntriesRoom() {
    if (maker_.joinable()) maker_.join();
  }

  void start_making(std::size_t room) {
    if (auto started = base::spawn_named("listing room", [this, room] { make(room); })) {
      maker_ = std::move(*started);
    }
  }
  // Leaves room for exactly `count` entries.
  void fit(std::size_t count) {
    if (!maker_.joinable()) {
      make(count);
      return;
    }
    maker_.join();
    entries_.resize(count);
    if (names_ != nullptr) names_->lowered.resize(count);
  }

 private:
  void make(std::size_t room) {
    entries_.reserve(room);
    platform::advise_large_pages(entries_.data(), room * sizeof(DirEntry));
    entries_.resize(room);
    if (names_ != nullptr) names_->lowered.resize(room);
  }

  std::vector<DirEntry>& entries_;
  ListingNames* names_;
  std::thread maker_;
};

// The slots of the items shown, in the order read; nullopt when none was
// left out. Of the items left out, those the rules removed are counted in
// `extra`.
std::optional<std::vector<std::uint32_t>> shown_item_slots(const ItemStats& stats, const ReadNames& read,
                                                           const HiddenRules& rules, ListingExtra* extra) {
  if (!stats.hidden_seen.load(std::memory_order_relaxed)) return std::nullopt;
  std::vector<std::uint32_t> shown;
  for (std::size_t i = 0; i < read.items.size(); ++i) {
    if (!stats.facts[i].hidden) {
      shown.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    const std::string_view name = read.shown_name_of(read.items[i]);
    if (extra && is_rule_hidden(rules, name)) {
      ++extra->hidden_count;
      if (extra->hidden_names.size() < ListingExtra::kMaxHiddenNames) extra->hidden_names.emplace_back(name);
    }
  }
  return shown;
}

// Makes each entry in its final place, spread over the stats pool's
// threads: the list is written once and no entry moves. The icon keys a
// tab draws the entries with are gathered as the entries are made, each
// block its own few, joined once all are made.
struct EntryFiller {
  const ReadNames& read;
  ItemStats& stats;
  std::span<const std::uint32_t> order;
  int folder_fd;
  std::string_view folder;
  std::vector<DirEntry>& entries;
  ListingNames* names;
  std::vector<IconKeySet> block_icons;
  VolumeRootsOnce roots;

  void fill_all(std::size_t parallel_from) {
    if (names != nullptr) block_icons.resize((entries.size() + kStatBlock - 1) / kStatBlock);
    base::run_blocks(base::stats_pool(), kStatHelpers, entries.size(), kStatBlock, parallel_from,
                     [this](std::size_t begin, std::size_t end) { fill_block(begin, end); });
    if (names != nullptr) {
      for (const IconKeySet& keys : block_icons) names->icon_keys.insert(keys.begin(), keys.end());
    }
  }

  void fill_block(std::size_t begin, std::size_t end) {
    for (std::size_t p = begin; p < end; ++p) {
      ask_ahead(p, end);
      const ReadItem& item = read.items[order[p]];
      fill_entry(entries[p],
                 DirItem{.folder_fd = folder_fd, .folder = folder, .file_name = read.file_name_of(item),
                         .type = item.type},
                 read.names.data() + item.name_at, read.shown_name_of(item), stats.facts[order[p]], stats.services);
      if (names != nullptr) {
        names->lowered[p] = std::move(stats.lowered[order[p] / kStatBlock][order[p] % kStatBlock]);
      }
    }
    if (names != nullptr) {
      add_icon_keys(std::span<const DirEntry>(entries).subspan(begin, end - begin), roots,
                    block_icons[begin / kStatBlock]);
    }
  }

  // The items are read in name order, all over the lists: what the next
  // ones read is asked for ahead, their facts, places and lowered names
  // first and then, once those are near, their names.
  void ask_ahead(std::size_t p, std::size_t end) const {
    if (p + kFarAhead < end) {
      const std::uint32_t item = order[p + kFarAhead];
      __builtin_prefetch(&read.items[item]);
      __builtin_prefetch(&stats.facts[item]);
      if (names != nullptr) __builtin_prefetch(&stats.lowered[item / kStatBlock][item % kStatBlock]);
    }
    if (p + kNearAhead < end) __builtin_prefetch(read.names.data() + read.items[order[p + kNearAhead]].name_at);
  }
};

}  // namespace

std::expected<std::vector<DirEntry>, IoError> list_folder_path_split(std::string_view folder,
                                                                     const HiddenRules& rules, ListingExtra* extra,
                                                                     const ListingServices& services,
                                                                     std::size_t parallel_from,
                                                                     ListingNames* names) {
  if (extra) extra->rule_mask = rules.rule_mask;
  auto opened = open_folder_stream(folder);
  if (!opened) return std::unexpected(opened.error());
  const FolderStream dir = std::move(*opened);
  const int folder_fd = ::dirfd(dir.get());

  ReadNames read;
  reserve_for_folder(folder_fd, read.items, read.names);
  ItemStats stats{.folder_fd = folder_fd, .rules = rules, .services = services,
                  .keying = name_keying_for(services, names != nullptr)};
  stats.make_room(read.items.capacity(), 0);
  stats.read_from(read);
  StatBlockFeed feed(base::stats_pool(),
                     StatBlockShape{.block = kStatBlock, .helpers_while_reading = kStreamHelpers,
                                    .helpers_at_end = kStatHelpers},
                     parallel_from, [&stats](std::size_t begin, std::size_t end) { stats.stat_block(begin, end); });
  if (auto done = read_folder_items(dir.get(), read, stats, feed); !done) return std::unexpected(done.error());
  const std::size_t read_count = read.items.size();

  std::vector<DirEntry> entries;
  EntriesRoom room(entries, names);
  if (read_count >= parallel_from) room.start_making(read_count);
  feed.finish(read_count);
  // The items left out are counted (those the rules removed) and the
  // others alone are ordered and listed.
  const auto shown = shown_item_slots(stats, read, rules, extra);
  std::vector<std::uint32_t> ranks;
  const std::vector<std::uint32_t> order = folders_first_order(
      read_count, [&](std::size_t i) { return stats.facts[i].is_folder; },
      [&](std::size_t i) { return read.shown_name_of(read.items[i]); }, services, stats.block_keys, kStatBlock,
      parallel_from, names != nullptr ? &ranks : nullptr, shown ? &*shown : nullptr);
  room.fit(shown ? shown->size() : read_count);
  if (names != nullptr) names->keys = keys_in_listing_order(stats.block_keys, order, std::move(ranks));
  EntryFiller{.read = read, .stats = stats, .order = order, .folder_fd = folder_fd, .folder = folder,
              .entries = entries, .names = names, .block_icons = {}, .roots = {}}
      .fill_all(parallel_from);
  return entries;
}

}  // namespace quorin::fs
