/*
 * Turns each debug line's lifetime into one expiry number when the line is added, so that starting
 * a frame needs only the game time to decide what goes. Lines and expiries sit in two parallel
 * arrays, which both methods must change together. Adding a line also logs it, and its text is
 * formatted again only when the line differs from the last one logged.
 */
#include "engine/world/DebugLines.h"

#include <limits>

#include "engine/core/EventLog.h"
#include "engine/object/MathStructs.h"
#include "engine/object/ValueText.h"

namespace veska {

Enum* StaticEnumOf(EDrawDebugTrace) {
    return FindOrCreateEnum("/Script/Engine", "EDrawDebugTrace", [](Enum& e) {
        e.SetEnums({{"EDrawDebugTrace::None", 0}, {"EDrawDebugTrace::ForOneFrame", 1}, {"EDrawDebugTrace::ForDuration", 2},
                    {"EDrawDebugTrace::Persistent", 3}, {"EDrawDebugTrace::EDrawDebugTrace_MAX", 4}});
    });
}

void DebugLineList::Add(const DebugLine& line, EDrawDebugTrace lifetime, float duration, double now) {
    double expiry = 0.0;
    switch (lifetime) {
        case EDrawDebugTrace::None: return;
        case EDrawDebugTrace::ForOneFrame: expiry = -1.0; break;
        case EDrawDebugTrace::ForDuration: expiry = now + static_cast<double>(duration); break;
        case EDrawDebugTrace::Persistent: expiry = std::numeric_limits<double>::infinity(); break;
    }
    lines_.push_back(line);
    expiry_.push_back(expiry);
    // Thickness is left out because the text doesn't show it.
    const LoggedLine shown{line.start, line.end, line.color};
    if (lastText_.empty() || !SameBits(shown, lastLogged_)) {
        lastText_ = "line " + ValueToText(TypeOf<Vector>(), &line.start) + " -> " + ValueToText(TypeOf<Vector>(), &line.end) + " " +
                    ValueToText(TypeOf<LinearColor>(), &line.color);
        lastLogged_ = shown;
    }
    static const std::string category = "debug";
    events::Record(category, lastText_);
}

void DebugLineList::BeginFrame(double now) {
    size_t kept = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // With now 10 and duration 2 the expiry is 12: kept at 11.9, dropped at 12. Infinity never
        // passes this test.
        if (expiry_[i] < 0.0 || expiry_[i] <= now) continue;
        lines_[kept] = lines_[i];
        expiry_[kept++] = expiry_[i];
    }
    lines_.resize(kept);
    expiry_.resize(kept);
}

}  // namespace veska
