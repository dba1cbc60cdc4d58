#pragma once
// A copy of a list to walk while the walk may change the list (an actor spawned or destroyed by a
// tick, a component added), kept in storage that is used again by the next walk: the world walks
// its actors and their components this way several times a frame, and a fresh vector each time
// was an allocation per actor per walk. Walks may nest; each has its own copy.
#include <utility>
#include <vector>

namespace veska {

template <class T>
class ScratchCopy {
public:
    explicit ScratchCopy(const std::vector<T>& source) : items_(Acquire()) { items_.assign(source.begin(), source.end()); }
    ~ScratchCopy() {
        items_.clear();
        if (!t_poolGone) t_pool.spare.push_back(std::move(items_));
    }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;

    typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T>::const_iterator end() const { return items_.end(); }

private:
    struct Pool {
        std::vector<std::vector<T>> spare;
        ~Pool() { t_poolGone = true; }
    };
    // The flag outlives the pool (it has nothing to destroy), so a walk during the thread's
    // teardown still works, with storage of its own.
    static inline thread_local bool t_poolGone = false;
    static inline thread_local Pool t_pool;

    static std::vector<T> Acquire() {
        if (t_poolGone || t_pool.spare.empty()) return {};
        std::vector<T> items = std::move(t_pool.spare.back());
        t_pool.spare.pop_back();
        return items;
    }

    std::vector<T> items_;
};

}  // namespace veska
