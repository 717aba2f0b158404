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
#include "base/pool_stream.h"
#include "base/utf8.h"
#include "base/worker_pool.h"
#include "fs/listing/folder_stream.h"
#include "fs/listing/icon_key_set.h"
#include "fs/locations/path_utils.h"
#include "fs/rows/entry_order.h"
#include "fs/rows/natural_compare.h"
#include "fs/rows/unicode_lower.h"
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

std::expected<std::vector<DirEntry>, IoError> list_folder_path_split(std::string_view folder,
                                                                     const HiddenRules& rules, ListingExtra* extra,
                                                                     const ListingServices& services,
                                                                     std::size_t parallel_from,
                                                                     ListingNames* names) {
  if (extra) extra->rule_mask = rules.rule_mask;
  auto opened = open_folder_stream(folder);
  if (!opened) return std::unexpected(opened.error());
  const FolderStream dir = std::move(*opened);

  // A name is converted only when it is not valid UTF-8 already.
  std::vector<ReadItem> read_items;
  std::string file_names;
  reserve_for_folder(::dirfd(dir.get()), read_items, file_names);
  const int folder_fd = ::dirfd(dir.get());
  const auto file_name_of = [&](const ReadItem& item) {
    return std::string_view(file_names).substr(item.name_at, item.name_size);
  };
  const auto shown_name_of = [&](const ReadItem& item) {
    return std::string_view(file_names).substr(item.name_at + item.shown_from, item.shown_size);
  };

  // Whether the hide rules leave an item out, and if not its metadata and
  // its name's sort key (of the lower-cased name when the caller wants
  // those), made on whichever thread takes a block: the order comes from
  // these compact facts alone. An item left out keeps its slot with an
  // empty key and name, so slot i stays item i's. A large folder has them
  // made by the stats pool's threads while its names are still being
  // read; the lists below grow only while no block is worked on.
  std::unique_ptr<ItemFacts[]> facts;
  std::vector<std::vector<std::string>> lowered;  // by block
  std::vector<SortKeyStore> block_keys;
  const bool keyed = services.name_key || names != nullptr;
  const auto make_room = [&](std::size_t items) {
    auto more = std::make_unique_for_overwrite<ItemFacts[]>(items);
    if (facts) std::copy_n(facts.get(), read_items.size(), more.get());
    facts = std::move(more);
    const std::size_t blocks = (items + kStatBlock - 1) / kStatBlock;
    if (names != nullptr) lowered.resize(blocks);
    if (keyed) block_keys.resize(blocks);
  };
  make_room(read_items.capacity());
  // Read by the blocks' work, which never touches the lists themselves
  // while the reading loop may grow them.
  const char* names_at = file_names.data();
  const ReadItem* items_at = read_items.data();
  std::atomic<bool> hidden_seen{false};
  const auto stat_block = [&](std::size_t begin, std::size_t end) {
    const std::size_t block = begin / kStatBlock;
    if (names != nullptr) lowered[block].reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
      const ReadItem& item = items_at[i];
      const std::string_view shown(names_at + item.name_at + item.shown_from, item.shown_size);
      if (is_hidden(rules, shown)) {
        facts[i] = ItemFacts{.mtime_seconds = 0, .mtime_nanoseconds = 0, .size = 0, .have_metadata = false,
                             .is_folder = false, .followed = false, .hidden = true};
        hidden_seen.store(true, std::memory_order_relaxed);
        if (names != nullptr) lowered[block].emplace_back();
        if (keyed) block_keys[block].add(std::string_view(), SortKeyStore::copy_key);
        continue;
      }
      facts[i] = read_item_facts(folder_fd, names_at + item.name_at, item.type);
      if (names != nullptr) {
        lowered[block].push_back(unicode_lower(shown));
        block_keys[block].add(lowered[block].back(), append_natural_key);
      } else if (services.name_key) {
        block_keys[block].add(shown, services.name_key);
      }
    }
  };
  std::optional<base::PoolStream> stream;
  std::string converted;
  for (;;) {
    const auto next = next_folder_item(dir.get());
    if (!next) return std::unexpected(next.error());
    const dirent* d = *next;
    if (d == nullptr) break;
    const std::string_view file_name(d->d_name);
    std::string_view name = file_name;
    const bool utf8 = base::is_valid_utf8(file_name);
    if (!utf8) {
      converted = base::utf8_lossy(file_name);
      name = converted;
    }
    const std::size_t name_bytes = file_name.size() + 1 + (utf8 ? 0 : name.size());
    if (read_items.size() == read_items.capacity() || file_names.size() + name_bytes > file_names.capacity()) {
      if (stream) stream->pause();
      read_items.reserve(std::max<std::size_t>(read_items.capacity() * 2, 64));
      file_names.reserve(std::max(file_names.capacity() * 2, file_names.size() + name_bytes));
      make_room(read_items.capacity());
      names_at = file_names.data();
      items_at = read_items.data();
    }
    read_items.push_back({.name_at = file_names.size(),
                       .name_size = static_cast<std::uint32_t>(file_name.size()),
                       .shown_size = static_cast<std::uint32_t>(name.size()),
                       .shown_from = static_cast<std::uint16_t>(utf8 ? 0 : file_name.size() + 1),
                       .type = d->d_type});
    file_names.append(file_name);
    file_names.push_back('\0');
    if (!utf8) file_names.append(name);
    if (read_items.size() % kStatBlock == 0 && read_items.size() >= parallel_from) {
      if (!stream) stream.emplace(base::stats_pool(), kStreamHelpers, kStatHelpers, kStatBlock, stat_block);
      stream->arrived(read_items.size());
    }
  }
  const std::size_t read_count = read_items.size();
  // The room for the entries and their lowered names needs only how many
  // there may be: a large folder has it made on a thread of its own while
  // the metadata is still being read, since making the empty entries is
  // one thread's writing through the whole list. Items the hide rules
  // leave out are dropped from its end afterwards.
  std::vector<DirEntry> entries;
  const auto make_entries_room = [&](std::size_t room) {
    entries.reserve(room);
    platform::advise_large_pages(entries.data(), room * sizeof(DirEntry));
    entries.resize(room);
    if (names != nullptr) names->lowered.resize(room);
  };
  std::thread room_maker;
  // Joined on every way out: the thread fills lists that live here.
  struct JoinOnExit {
    std::thread& thread;
    ~JoinOnExit() {
      if (thread.joinable()) thread.join();
    }
  } join_room{room_maker};
  if (read_count >= parallel_from) {
    if (auto started = base::spawn_named("listing room", [&] { make_entries_room(read_count); })) {
      room_maker = std::move(*started);
    }
  }
  if (stream) {
    stream->finish(read_count);
  } else {
    for (std::size_t begin = 0; begin < read_count; begin += kStatBlock) {
      stat_block(begin, std::min(read_count, begin + kStatBlock));
    }
  }
  // The items left out, in the order they were read, are counted (those
  // the rules removed) and the others alone are ordered and listed.
  std::optional<std::vector<std::uint32_t>> shown_items;
  if (hidden_seen.load(std::memory_order_relaxed)) {
    shown_items.emplace();
    for (std::size_t i = 0; i < read_count; ++i) {
      if (!facts[i].hidden) {
        shown_items->push_back(static_cast<std::uint32_t>(i));
        continue;
      }
      const std::string_view name = shown_name_of(read_items[i]);
      if (extra && is_rule_hidden(rules, name)) {
        ++extra->hidden_count;
        if (extra->hidden_names.size() < ListingExtra::kMaxHiddenNames) extra->hidden_names.emplace_back(name);
      }
    }
  }
  const std::size_t count = shown_items ? shown_items->size() : read_count;
  const auto run = [&](const std::function<void(std::size_t, std::size_t)>& work) {
    base::run_blocks(base::stats_pool(), kStatHelpers, count, kStatBlock, parallel_from, work);
  };
  std::vector<std::uint32_t> ranks;
  std::vector<std::uint32_t> order;
  const auto make_order = [&] {
    order = folders_first_order(
        read_count, [&](std::size_t i) { return facts[i].is_folder; },
        [&](std::size_t i) { return shown_name_of(read_items[i]); }, services, block_keys, kStatBlock,
        parallel_from, names != nullptr ? &ranks : nullptr, shown_items ? &*shown_items : nullptr);
  };
  // Then each entry is made in its final place, again spread over the
  // threads: the list is written once and no entry moves.
  make_order();
  if (room_maker.joinable()) {
    room_maker.join();
    entries.resize(count);
    if (names != nullptr) names->lowered.resize(count);
  } else {
    make_entries_room(count);
  }
  if (names != nullptr) {
    names->keys = keys_in_listing_order(block_keys, order, std::move(ranks));
  }
  // The icon keys a tab draws the entries with are gathered as the entries
  // are made, each block its own few, joined once all are made.
  std::vector<IconKeySet> block_icons;
  VolumeRootsOnce roots;
  if (names != nullptr) block_icons.resize((count + kStatBlock - 1) / kStatBlock);
  run([&](std::size_t begin, std::size_t end) {
    for (std::size_t p = begin; p < end; ++p) {
      // The items are read in name order, all over the lists: what the
      // next ones read is asked for ahead, their facts, places and lowered
      // names first and then, once those are near, their names.
      if (p + kFarAhead < end) {
        __builtin_prefetch(&read_items[order[p + kFarAhead]]);
        __builtin_prefetch(&facts[order[p + kFarAhead]]);
        if (names != nullptr) {
          const std::uint32_t item = order[p + kFarAhead];
          __builtin_prefetch(&lowered[item / kStatBlock][item % kStatBlock]);
        }
      }
      if (p + kNearAhead < end) __builtin_prefetch(file_names.data() + read_items[order[p + kNearAhead]].name_at);
      const ReadItem& item = read_items[order[p]];
      fill_entry(entries[p],
                 DirItem{.folder_fd = folder_fd, .folder = folder, .file_name = file_name_of(item), .type = item.type},
                 file_names.data() + item.name_at, shown_name_of(item), facts[order[p]], services);
      if (names != nullptr) names->lowered[p] = std::move(lowered[order[p] / kStatBlock][order[p] % kStatBlock]);
    }
    if (names != nullptr) {
      add_icon_keys(std::span<const DirEntry>(entries).subspan(begin, end - begin), roots,
                    block_icons[begin / kStatBlock]);
    }
  });
  if (names != nullptr) {
    for (const IconKeySet& keys : block_icons) names->icon_keys.insert(keys.begin(), keys.end());
  }
  return entries;
}

}  // namespace quorin::fs
