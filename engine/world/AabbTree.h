#pragma once
// A dynamic tree of axis-aligned boxes, the broad phase of overlaps (as Box2D keeps one): each
// proxy stores a box a little larger than its shape ("fat"), so a shape that moves a little stays
// inside it and the tree does not change; a query visits only the branches whose boxes it touches.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace veska {

struct Aabb {
    Vector lo, hi;
    bool Overlaps(const Aabb& o) const {
        return lo.X <= o.hi.X && o.lo.X <= hi.X && lo.Y <= o.hi.Y && o.lo.Y <= hi.Y && lo.Z <= o.hi.Z && o.lo.Z <= hi.Z;
    }
    bool Contains(const Aabb& o) const {
        return lo.X <= o.lo.X && lo.Y <= o.lo.Y && lo.Z <= o.lo.Z && o.hi.X <= hi.X && o.hi.Y <= hi.Y && o.hi.Z <= hi.Z;
    }
};

class AabbTree {
public:
    // A proxy for `tight`, carrying `user`; returns its id.
    int32_t Insert(const Aabb& tight, int32_t user);
    void Remove(int32_t proxy);
    // Moves the proxy to `tight`; the tree changes only when `tight` leaves the proxy's fat box.
    void Move(int32_t proxy, const Aabb& tight);
    // Calls fn(user) for every proxy whose fat box touches `box`.
    template <class Fn>
    void Query(const Aabb& box, Fn&& fn) const {
        if (root_ < 0) return;
        stack_.clear();
        stack_.push_back(root_);
        while (!stack_.empty()) {
            const Node& n = nodes_[std::size_t(stack_.back())];
            stack_.pop_back();
            if (!n.box.Overlaps(box)) continue;
            if (n.IsLeaf()) {
                fn(n.user);
            } else {
                stack_.push_back(n.child1);
                stack_.push_back(n.child2);
            }
        }
    }
    // The height of the tree (a leaf alone is 0); tests read it to see that it stays balanced.
    int32_t Height() const { return root_ < 0 ? 0 : nodes_[std::size_t(root_)].height; }

private:
    struct Node {
        Aabb box;
        int32_t parent = -1;
        int32_t child1 = -1;
        int32_t child2 = -1;
        int32_t user = -1;
        int32_t height = 0;  // -1: free
        bool IsLeaf() const { return child1 < 0; }
    };
    int32_t Allocate();
    void Free(int32_t node);
    void InsertLeaf(int32_t leaf);
    void RemoveLeaf(int32_t leaf);
    int32_t Balance(int32_t a);
    void Refit(int32_t from);

    std::vector<Node> nodes_;
    std::vector<int32_t> free_;
    int32_t root_ = -1;
    mutable std::vector<int32_t> stack_;
};

}  // namespace veska
