/*
 * Gives SnapshotSplit value behaviour although it holds its children by pointer: copying and
 * comparing go through the child nodes and so recurse over the whole subtree.
 */
#include "store/session/window_snapshot.h"

namespace quorin::store {
namespace {

std::unique_ptr<SnapshotNode> copy_of(const std::unique_ptr<SnapshotNode>& node) {
  return node ? std::make_unique<SnapshotNode>(*node) : nullptr;
}

bool same_node(const std::unique_ptr<SnapshotNode>& a, const std::unique_ptr<SnapshotNode>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

}  // namespace

SnapshotSplit::SnapshotSplit(SnapshotNode first_node, SnapshotNode second_node, float ratio_, SplitDirection dir)
    : first(std::make_unique<SnapshotNode>(std::move(first_node))),
      second(std::make_unique<SnapshotNode>(std::move(second_node))),
      ratio(ratio_),
      direction(dir) {}

SnapshotSplit::SnapshotSplit(const SnapshotSplit& other)
    : first(copy_of(other.first)), second(copy_of(other.second)), ratio(other.ratio), direction(other.direction) {}

SnapshotSplit& SnapshotSplit::operator=(const SnapshotSplit& other) {
  if (this != &other) {
    // Copied before anything is replaced, so a source that sits inside this split's own tree is
    // still whole while it is read.
    SnapshotSplit copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Defined here because SnapshotNode is still incomplete where the header declares the struct.
SnapshotSplit::~SnapshotSplit() = default;

bool SnapshotSplit::operator==(const SnapshotSplit& other) const {
  return ratio == other.ratio && direction == other.direction && same_node(first, other.first) &&
         same_node(second, other.second);
}

}  // namespace quorin::store
