/*
 * A dynamic binary tree of boxes in which leaves hold the users' fattened boxes and inner nodes
 * hold the union of their two children. Nodes live in one array and are linked by index, with -1
 * for none, and freed entries are reused through a free list. Insertion and removal change the
 * links near one leaf, then Refit climbs to the root, restoring heights and boxes and rotating
 * where a side has grown too tall. The index Insert returns names the leaf until Remove.
 */
#include "engine/world/AabbTree.h"

#include <algorithm>
#include <cstdlib>

namespace veska {

namespace {
Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.lo.X, b.lo.X), std::min(a.lo.Y, b.lo.Y), std::min(a.lo.Z, b.lo.Z)},
            {std::max(a.hi.X, b.hi.X), std::max(a.hi.Y, b.hi.Y), std::max(a.hi.Z, b.hi.Z)}};
}
// Half the surface area: the cost a box adds to every query that reaches it.
float Cost(const Aabb& a) {
    const Vector d = a.hi - a.lo;
    return d.X * d.Y + d.Y * d.Z + d.Z * d.X;
}
// The fat box: room to move by a tenth of the shape's size (and a little more) before the tree changes.
Aabb Fatten(const Aabb& tight) {
    const Vector d = tight.hi - tight.lo;
    // The margin is added on both sides. A 100 x 40 x 40 shape gets 2 + 5 = 7, so its fat box is
    // 114 x 54 x 54.
    const float m = 2.f + 0.05f * std::max({d.X, d.Y, d.Z});
    return {tight.lo - Vector(m, m, m), tight.hi + Vector(m, m, m)};
}
}  // namespace

int32_t AabbTree::Allocate() {
    if (free_.empty()) {
        nodes_.emplace_back();
        return int32_t(nodes_.size() - 1);
    }
    const int32_t n = free_.back();
    free_.pop_back();
    // A reused entry still holds its old links and height, so it is reset before it is handed out.
    nodes_[size_t(n)] = Node();
    return n;
}

void AabbTree::Free(int32_t node) {
    nodes_[size_t(node)].height = -1;
    free_.push_back(node);
}

int32_t AabbTree::Insert(const Aabb& tight, int32_t user) {
    const int32_t leaf = Allocate();
    nodes_[size_t(leaf)].box = Fatten(tight);
    nodes_[size_t(leaf)].user = user;
    InsertLeaf(leaf);
    return leaf;
}

void AabbTree::Remove(int32_t proxy) {
    // The leaf must be unlinked first, while its parent index still stands; once freed, the entry
    // can be handed out again.
    RemoveLeaf(proxy);
    Free(proxy);
}

void AabbTree::Move(int32_t proxy, const Aabb& tight) {
    // A shape still inside its fat box costs no tree change. Otherwise the leaf is taken out and
    // put back under the same index, so the caller's proxy stays valid.
    if (nodes_[size_t(proxy)].box.Contains(tight)) return;
    RemoveLeaf(proxy);
    nodes_[size_t(proxy)].box = Fatten(tight);
    InsertLeaf(proxy);
}

void AabbTree::InsertLeaf(int32_t leaf) {
    if (root_ < 0) {
        root_ = leaf;
        nodes_[size_t(leaf)].parent = -1;
        return;
    }
    // Walk down to the sibling whose union with the leaf adds the least area (Box2D's heuristic).
    const Aabb box = nodes_[size_t(leaf)].box;
    int32_t index = root_;
    while (!nodes_[size_t(index)].IsLeaf()) {
        const Node& n = nodes_[size_t(index)];
        const float area = Cost(n.box);
        const float combined = Cost(Union(n.box, box));
        const float here = 2.f * combined;
        // Going further down enlarges this node's box in any case, so that growth is charged to
        // both children.
        const float inherited = 2.f * (combined - area);
        auto descend = [&](int32_t child) {
            const Node& c = nodes_[size_t(child)];
            const float grown = Cost(Union(box, c.box));
            // Beside a leaf a whole new parent box is needed, so its full area counts; an inner
            // child is charged just for how much it grows.
            return c.IsLeaf() ? grown + inherited : grown - Cost(c.box) + inherited;
        };
        const float cost1 = descend(n.child1);
        const float cost2 = descend(n.child2);
        if (here < cost1 && here < cost2) break;
        index = cost1 < cost2 ? n.child1 : n.child2;
    }
    const int32_t sibling = index;
    const int32_t oldParent = nodes_[size_t(sibling)].parent;
    // Allocate can grow the array and move the nodes, so references into it are taken only after
    // this call.
    const int32_t parent = Allocate();
    Node& p = nodes_[size_t(parent)];
    p.parent = oldParent;
    p.box = Union(box, nodes_[size_t(sibling)].box);
    p.height = nodes_[size_t(sibling)].height + 1;
    p.child1 = sibling;
    p.child2 = leaf;
    nodes_[size_t(sibling)].parent = parent;
    nodes_[size_t(leaf)].parent = parent;
    if (oldParent < 0) {
        root_ = parent;
    } else if (nodes_[size_t(oldParent)].child1 == sibling) {
        nodes_[size_t(oldParent)].child1 = parent;
    } else {
        nodes_[size_t(oldParent)].child2 = parent;
    }
    // The new parent already has its box and height, but its ancestors do not yet cover the new
    // leaf.
    Refit(parent);
}

void AabbTree::RemoveLeaf(int32_t leaf) {
    // A leaf that is the root is the whole tree, with no parent or sibling to mend.
    if (leaf == root_) {
        root_ = -1;
        return;
    }
    const int32_t parent = nodes_[size_t(leaf)].parent;
    const int32_t grandParent = nodes_[size_t(parent)].parent;
    const int32_t sibling = nodes_[size_t(parent)].child1 == leaf ? nodes_[size_t(parent)].child2 : nodes_[size_t(parent)].child1;
    // An inner node has exactly two children, so the sibling takes the parent's place. Here it
    // becomes the root, and as its own subtree is unchanged no refit is needed.
    if (grandParent < 0) {
        root_ = sibling;
        nodes_[size_t(sibling)].parent = -1;
        Free(parent);
        return;
    }
    if (nodes_[size_t(grandParent)].child1 == parent) {
        nodes_[size_t(grandParent)].child1 = sibling;
    } else {
        nodes_[size_t(grandParent)].child2 = sibling;
    }
    nodes_[size_t(sibling)].parent = grandParent;
    Free(parent);
    Refit(grandParent);
}

// Walks up from `from`, balancing and refitting each ancestor.
void AabbTree::Refit(int32_t from) {
    for (int32_t index = from; index >= 0;) {
        // Balance may put another node in this place, so the height, box and parent below are read
        // from the node it returns.
        index = Balance(index);
        Node& n = nodes_[size_t(index)];
        n.height = 1 + std::max(nodes_[size_t(n.child1)].height, nodes_[size_t(n.child2)].height);
        n.box = Union(nodes_[size_t(n.child1)].box, nodes_[size_t(n.child2)].box);
        index = n.parent;
    }
}

// A rotation when one child of `a` is more than one level taller than the other; returns the node
// now in `a`'s place.
int32_t AabbTree::Balance(int32_t a) {
    Node& A = nodes_[size_t(a)];
    if (A.IsLeaf() || A.height < 2) return a;
    const int32_t b = A.child1;
    const int32_t c = A.child2;
    const int32_t balance = nodes_[size_t(c)].height - nodes_[size_t(b)].height;
    if (balance == 0 || std::abs(balance) == 1) return a;
    // The taller child rises; its taller child stays under it, the shorter one goes to `a`.
    const int32_t up = balance > 0 ? c : b;
    const int32_t stay = balance > 0 ? b : c;
    Node& U = nodes_[size_t(up)];
    // Both grandchildren are read before the links change, because child1 of the rising node is
    // overwritten next. They exist because that node is at least two levels taller than its
    // sibling.
    const int32_t f = U.child1;
    const int32_t g = U.child2;
    U.child1 = a;
    // The old parent is handed over before the next line overwrites it; it is needed below to hook
    // the risen node into the tree.
    U.parent = A.parent;
    A.parent = up;
    if (U.parent < 0) {
        root_ = up;
    } else if (nodes_[size_t(U.parent)].child1 == a) {
        nodes_[size_t(U.parent)].child1 = up;
    } else {
        nodes_[size_t(U.parent)].child2 = up;
    }
    const bool fTaller = nodes_[size_t(f)].height > nodes_[size_t(g)].height;
    // With b of height 1 and c of height 3 whose children are 2 and 1 high, c rises and keeps the
    // 2. Node a takes the 1 beside b and becomes 2 high, so the subtree shrinks from 4 to 3.
    const int32_t keep = fTaller ? f : g;
    const int32_t give = fTaller ? g : f;
    U.child2 = keep;
    if (balance > 0) {
        A.child2 = give;
    } else {
        A.child1 = give;
    }
    nodes_[size_t(give)].parent = a;
    // Node a is now the lower one, so its box and height must be computed before those of the
    // risen node, which are built from them.
    A.box = Union(nodes_[size_t(stay)].box, nodes_[size_t(give)].box);
    A.height = 1 + std::max(nodes_[size_t(stay)].height, nodes_[size_t(give)].height);
    U.box = Union(A.box, nodes_[size_t(keep)].box);
    U.height = 1 + std::max(A.height, nodes_[size_t(keep)].height);
    return up;
}

}  // namespace veska
