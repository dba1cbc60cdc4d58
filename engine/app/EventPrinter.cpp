/*
 * Folds consecutive script and debug events with the same category and text: the first is written
 * at once, the rest are only counted until a different event or a flush writes the count.
 */
#include "engine/app/EventPrinter.h"

namespace veska {

void EventPrinter::WriteRepeats() {
    if (const int n = repeats_.TakeRepeats()) write_(events::Format(last_) + " ... repeated " + std::to_string(n) + " times");
}

void EventPrinter::Flush() {
    WriteRepeats();
    repeats_.Clear();
}

void EventPrinter::Print(const events::Event& event) {
    const bool folds = event.category == "script" || event.category == "debug";
    const std::string key = event.category + ": " + event.text;
    if (folds && repeats_.Repeat(key)) {
        last_.time = event.time;
        return;
    }
    // The pending count must go out before last_ is replaced, because its line is formatted from
    // last_.
    WriteRepeats();
    last_ = event;
    if (folds) repeats_.Start(key);
    else repeats_.Clear();
    write_(events::Format(event));
}

}  // namespace veska
