#pragma once
// Folds a line that repeats the one before it (a warning raised every frame) into a count, so a long
// run shows it once and then "<line> ... repeated N times" when something else comes. The log and
// the headless event printer both fold this way.
#include <string>
#include <utility>

namespace veska {

class RepeatFolder {
public:
    // True, and counted, when `key` repeats the key last started.
    bool Repeat(const std::string& key) {
        if (!started_ || key != last_) return false;
        ++repeats_;
        return true;
    }
    void Start(std::string key) {
        last_ = std::move(key);
        started_ = true;
    }
    void Clear() {
        last_.clear();
        started_ = false;
    }
    const std::string& Last() const { return last_; }
    // The repeats counted since the count was last taken.
    int TakeRepeats() { return std::exchange(repeats_, 0); }

private:
    std::string last_;
    bool started_ = false;
    int repeats_ = 0;
};

}  // namespace veska
