#include "engine/world/OverlapTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/world/Actor.h"
#include "engine/world/PrimitiveComponent.h"

namespace veska {

namespace {
bool SameShape(const CollisionShape& a, const CollisionShape& b) {
    return a.kind == b.kind && a.center == b.center && a.rotation == b.rotation && a.halfExtent == b.halfExtent && a.radius == b.radius &&
           a.halfHeight == b.halfHeight;
}

// A cube about the shape's bounding sphere, a little larger than the reach the exact test allows
// (it accepts centres up to the sum of the radii times 1.00005, plus 0.01): every pair that test
// could call overlapping has touching boxes. False for a shape without finite bounds.
bool BoundsOf(const CollisionShape& s, Aabb& out) {
    const float r = ShapeBoundingRadius(s) * 1.0001f + 0.02f;
    if (!std::isfinite(r) || !std::isfinite(s.center.X) || !std::isfinite(s.center.Y) || !std::isfinite(s.center.Z)) return false;
    out = {s.center - Vector(r, r, r), s.center + Vector(r, r, r)};
    return true;
}

bool CanOverlap(ECollisionChannel typeA, const std::vector<ECollisionResponse>& responsesA, ECollisionChannel typeB,
                const std::vector<ECollisionResponse>& responsesB) {
    auto response = [](const std::vector<ECollisionResponse>& responses, ECollisionChannel c) {
        const size_t i = static_cast<size_t>(c);
        return i < responses.size() ? responses[i] : ECollisionResponse::Ignore;
    };
    return std::min(response(responsesA, typeB), response(responsesB, typeA)) == ECollisionResponse::Overlap;
}
// A slot of the pool: a freed one when there is one, else a new one at the end.
template <class T>
int32_t TakeSlot(std::vector<T>& pool, std::vector<int32_t>& freed) {
    if (freed.empty()) {
        pool.emplace_back();
        return int32_t(pool.size() - 1);
    }
    const int32_t id = freed.back();
    freed.pop_back();
    return id;
}
}  // namespace

int32_t OverlapTracker::ProxyFor(const Entry& e) {
    const ObjectHandle handle(e.component);
    auto [it, added] = byComponent_.try_emplace(handle.Key(), -1);
    if (!added) return it->second;
    const int32_t id = TakeSlot(proxies_, freeProxies_);
    it->second = id;
    Proxy& p = proxies_[size_t(id)];
    p = Proxy();
    p.component = handle;
    p.owner = ObjectHandle(e.owner);
    p.ptr = e.component;
    p.live = true;
    p.dirty = true;
    return id;
}

// Takes the entry's shape and settings; the proxy turns dirty when any of them changed.
void OverlapTracker::Refresh(Proxy& p, const Entry& e) {
    const PrimitiveComponent& c = *e.component;
    if (!SameShape(p.shape, e.shape)) {
        p.shape = e.shape;
        p.dirty = true;
    }
    if (p.objectType != c.ObjectType || p.responses != c.Responses) {
        p.objectType = c.ObjectType;
        p.responses = c.Responses;
        p.dirty = true;
    }
}

int32_t OverlapTracker::AddPair(int32_t a, int32_t b) {
    const int32_t id = TakeSlot(pairs_, freePairs_);
    Pair& pair = pairs_[size_t(id)];
    pair.p[0] = a;
    pair.p[1] = b;
    for (int s = 0; s < 2; ++s) {
        Proxy& proxy = proxies_[size_t(pair.p[s])];
        pair.prev[s] = -1;
        pair.next[s] = proxy.firstPair;
        if (proxy.firstPair >= 0) {
            Pair& head = pairs_[size_t(proxy.firstPair)];
            head.prev[Side(head, pair.p[s])] = id;
        }
        proxy.firstPair = id;
    }
    pair.kept = frame_;
    ++pairCount_;
    return id;
}

void OverlapTracker::RemovePair(int32_t id) {
    Pair& pair = pairs_[size_t(id)];
    for (int s = 0; s < 2; ++s) {
        const int32_t owner = pair.p[s];
        if (pair.prev[s] >= 0) {
            Pair& before = pairs_[size_t(pair.prev[s])];
            before.next[Side(before, owner)] = pair.next[s];
        } else {
            proxies_[size_t(owner)].firstPair = pair.next[s];
        }
        if (pair.next[s] >= 0) {
            Pair& after = pairs_[size_t(pair.next[s])];
            after.prev[Side(after, owner)] = pair.prev[s];
        }
    }
    freePairs_.push_back(id);
    --pairCount_;
}

OverlapTracker::Ordered OverlapTracker::Record(int32_t a, int32_t b, bool previous) const {
    const Proxy* x = &proxies_[size_t(a)];
    const Proxy* y = &proxies_[size_t(b)];
    int32_t ix = previous ? x->prevIndex : x->index;
    int32_t iy = previous ? y->prevIndex : y->index;
    if (iy < ix) {
        std::swap(x, y);
        std::swap(ix, iy);
    }
    return {ix, iy, {x->component, y->component, x->owner, y->owner}};
}

// The exact test, with the shape that comes first in the frame's order first, as a test of every
// pair in order makes it.
bool OverlapTracker::Overlap(const Proxy& x, const Proxy& y) const {
    if (x.owner == y.owner || !CanOverlap(x.objectType, x.responses, y.objectType, y.responses)) return false;
    return x.index < y.index ? ShapesOverlap(x.shape, y.shape) : ShapesOverlap(y.shape, x.shape);
}

// Tests the dirty proxy `d` against every shape its box touches. A pair with a dirty proxy that
// comes earlier in the frame was decided when that one was tested.
void OverlapTracker::Retest(int32_t d, const std::vector<Entry>& entries, std::vector<Ordered>& begun, std::vector<Ordered>& ended) {
    const uint64_t mark = ++markCounter_;
    for (int32_t e = proxies_[size_t(d)].firstPair; e >= 0;) {
        const Pair& pair = pairs_[size_t(e)];
        const int32_t other = pair.p[0] == d ? pair.p[1] : pair.p[0];
        proxies_[size_t(other)].mark = mark;
        proxies_[size_t(other)].markedPair = e;
        e = pair.next[Side(pair, d)];
    }
    auto test = [&](int32_t c) {
        const Proxy& pd = proxies_[size_t(d)];
        const Proxy& pc = proxies_[size_t(c)];
        if (c == d || (pc.dirty && pc.index < pd.index)) return;
        if (!Overlap(pd, pc)) return;
        if (pc.mark == mark) {
            pairs_[size_t(pc.markedPair)].kept = frame_;
        } else {
            AddPair(d, c);
            begun.push_back(Record(d, c, false));
        }
    };
    Aabb box;
    if (proxies_[size_t(d)].tree >= 0 && BoundsOf(proxies_[size_t(d)].shape, box)) {
        tree_.Query(box, test);
        for (int32_t u : unbounded_) test(u);
    } else {
        for (size_t i = 0; i < entries.size(); ++i) test(frameProxies_[i]);
    }
    for (int32_t e = proxies_[size_t(d)].firstPair; e >= 0;) {
        const Pair& pair = pairs_[size_t(e)];
        const int32_t next = pair.next[Side(pair, d)];
        if (pair.kept != frame_) {
            ended.push_back(Record(pair.p[0], pair.p[1], true));
            RemovePair(e);
        }
        e = next;
    }
}

void OverlapTracker::Update(const std::vector<Entry>& entries, std::vector<Change>& endedOut, std::vector<Change>& begunOut) {
    ++frame_;
    endedOut.clear();
    begunOut.clear();
    frameProxies_.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int32_t id = ProxyFor(entries[i]);
        Proxy& p = proxies_[size_t(id)];
        p.prevIndex = p.index;
        p.index = int32_t(i);
        p.seen = frame_;
        Refresh(p, entries[i]);
        frameProxies_.push_back(id);
    }

    std::vector<Ordered> ended, begun;
    // Shapes gone since the last frame end all their pairs (each keeps its last index, for the order).
    for (Proxy& p : proxies_)
        if (p.live && p.seen != frame_) p.prevIndex = p.index;
    for (size_t id = 0; id < proxies_.size(); ++id) {
        Proxy& p = proxies_[id];
        if (!p.live || p.seen == frame_) continue;
        while (p.firstPair >= 0) {
            const Pair& pair = pairs_[size_t(p.firstPair)];
            ended.push_back(Record(pair.p[0], pair.p[1], true));
            RemovePair(p.firstPair);
        }
        if (p.tree >= 0) tree_.Remove(p.tree);
        std::erase(unbounded_, int32_t(id));
        byComponent_.erase(p.component.Key());
        p.live = false;
        freeProxies_.push_back(int32_t(id));
    }

    // Dirty proxies take their new boxes first, so that each test below sees where everything is.
    for (int32_t id : frameProxies_) {
        Proxy& p = proxies_[size_t(id)];
        if (!p.dirty) continue;
        Aabb box;
        const bool bounded = BoundsOf(p.shape, box);
        if (bounded && p.tree >= 0) {
            tree_.Move(p.tree, box);
        } else if (bounded) {
            std::erase(unbounded_, id);
            p.tree = tree_.Insert(box, id);
        } else {
            if (p.tree >= 0) tree_.Remove(p.tree);
            p.tree = -1;
            if (std::find(unbounded_.begin(), unbounded_.end(), id) == unbounded_.end()) unbounded_.push_back(id);
        }
    }
    for (int32_t id : frameProxies_)
        if (proxies_[size_t(id)].dirty) Retest(id, entries, begun, ended);
    for (int32_t id : frameProxies_) {
        Proxy& p = proxies_[size_t(id)];
        p.dirty = p.tree < 0;  // a shape without bounds is tested every frame
    }

    std::sort(ended.begin(), ended.end());
    std::sort(begun.begin(), begun.end());
    endedOut.reserve(ended.size());
    for (const Ordered& o : ended) endedOut.push_back(o.change);
    begunOut.reserve(begun.size());
    for (const Ordered& o : begun) begunOut.push_back(o.change);
}

}  // namespace veska
