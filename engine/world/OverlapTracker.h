#pragma once
// The pairs of shapes that overlap, kept from frame to frame. Each frame the world hands over its
// shapes in order (actors in placement order, their components in order); only a shape that is new,
// moved, or changed its collision settings is tested again, and only against the shapes whose boxes
// it touches in the broad phase. The pairs that ended and began come back in the order a test of
// every pair would give: ended pairs as last frame listed them, begun pairs by this frame's order.
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/world/AabbTree.h"
#include "engine/world/Collision.h"
#include "engine/world/WorldTypes.h"

namespace veska {

class Actor;
class PrimitiveComponent;

// Two actors, the same key whichever comes first (ObjectHandle keys, never reused).
struct ActorPairKey {
    uint64_t lo, hi;
    bool operator==(const ActorPairKey&) const = default;
};
struct ActorPairHash {
    size_t operator()(const ActorPairKey& k) const { return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
};

class OverlapTracker {
public:
    // A shape taking part this frame: it generates overlap events, is query-enabled, is valid, and
    // its actor is live.
    struct Entry {
        PrimitiveComponent* component;
        Actor* owner;
        CollisionShape shape;
    };
    // A pair that began or ended: `a` comes first in the frame's order.
    struct Change {
        ObjectHandle a, b;
        ObjectHandle ownerA, ownerB;
    };

    void Update(const std::vector<Entry>& entries, std::vector<Change>& ended, std::vector<Change>& begun);
    size_t PairCount() const { return pairCount_; }

private:
    struct Proxy {
        ObjectHandle component;
        ObjectHandle owner;
        const PrimitiveComponent* ptr = nullptr;
        CollisionShape shape;
        ECollisionChannel objectType{};
        std::vector<ECollisionResponse> responses;
        int32_t tree = -1;  // -1: not in the tree (free, or a shape without finite bounds)
        int32_t index = -1;  // in this frame's entries
        int32_t prevIndex = -1;  // in the last frame's entries
        uint64_t seen = 0;
        uint64_t mark = 0;
        int32_t markedPair = -1;
        int32_t firstPair = -1;
        bool dirty = false;
        bool live = false;
    };
    // A pair is on two lists, one per proxy: side s links the list of proxy p[s].
    struct Pair {
        int32_t p[2];
        int32_t next[2];
        int32_t prev[2];
        uint64_t kept = 0;
    };
    struct Ordered {
        int32_t first, second;  // frame indices, first < second
        Change change;
        bool operator<(const Ordered& o) const { return first != o.first ? first < o.first : second < o.second; }
    };

    int32_t ProxyFor(const Entry& e);
    void Refresh(Proxy& p, const Entry& e);
    int32_t AddPair(int32_t a, int32_t b);
    void RemovePair(int32_t pair);
    static int32_t Side(const Pair& pair, int32_t proxy) { return pair.p[0] == proxy ? 0 : 1; }
    Ordered Record(int32_t a, int32_t b, bool previous) const;
    bool Overlap(const Proxy& x, const Proxy& y) const;
    void Retest(int32_t d, const std::vector<Entry>& entries, std::vector<Ordered>& begun, std::vector<Ordered>& ended);

    std::vector<Proxy> proxies_;
    std::vector<int32_t> freeProxies_;
    std::unordered_map<uint64_t, int32_t> byComponent_;
    std::vector<Pair> pairs_;
    std::vector<int32_t> freePairs_;
    std::vector<int32_t> unbounded_;  // proxies with non-finite shapes: tested against every shape
    std::vector<int32_t> frameProxies_;  // this frame's proxies, in entry order
    AabbTree tree_;
    size_t pairCount_ = 0;
    uint64_t frame_ = 0;
    uint64_t markCounter_ = 0;
};

}  // namespace veska
