/*
 * Defines rules about the running world and registers them by name during static initialization.
 * Each Check walks the actors of one class, compares them with the values remembered from earlier
 * calls, and returns a message at the first breach or an empty string. A value is stored only
 * after its tests pass, so a breach is measured again from the last good value on the next call.
 * An actor seen for the first time has no earlier value to be compared with.
 */
#include "game/module/GameInvariants.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Format.h"
#include "engine/object/Class.h"
#include "engine/object/Property.h"
#include "engine/world/World.h"
#include "game/economy/CreditSystem.h"
#include "game/exchange/CheatTerminal.h"
#include "game/terminals/Terminal.h"

namespace veska::game {
namespace {

// The downcast relies on the world returning only actors of T or of classes derived from it.
template <class T>
std::vector<T*> ActorsOf(World& world) {
    std::vector<T*> found;
    for (Actor* actor : world.GetAllActorsOfClass(T::StaticClass())) found.push_back(static_cast<T*>(actor));
    return found;
}

// Purchases test the balance first, so nothing the player does takes credit below zero: the
// balance may start negative (a level may place it so) but never crosses zero downwards.
class CreditNeverNegative final : public WorldInvariant {
public:
    std::string Check(World& world) override {
        last_.ForgetDestroyed();
        for (CreditSystem* credit : ActorsOf<CreditSystem>(world)) {
            const int32_t now = credit->AvailableCredit;
            // From 50 to -10 or from 0 to -1 is reported; from -20 to -30 passes, because the
            // balance was already negative.
            if (const int32_t* before = last_.Find(credit); before && *before >= 0 && now < 0)
                return Printf("%s: AvailableCredit went from %d to %d", credit->GetPathName().c_str(), *before, now);
            last_.Set(credit, now);
        }
        return {};
    }

private:
    ObjectMemory<int32_t> last_;
};

// While the balance stands still, each ticked frame brings the displayed credit strictly closer to
// it (a step is at least one credit), so it settles on the balance; once it got there, or while
// the goal flag holds it, it does not move.
class DisplayedCreditSettles final : public WorldInvariant {
public:
    std::string Check(World& world) override {
        last_.ForgetDestroyed();
        for (CreditSystem* credit : ActorsOf<CreditSystem>(world)) {
            const Seen now{credit->AvailableCredit, credit->DisplayedCredit};
            const Seen* before = last_.Find(credit);
            // A paused world or a changed balance skips the comparison, but the new pair is still
            // stored, so the next check starts from it.
            if (before && !world.IsPaused() && before->balance == now.balance) {
                // Widened to 64 bits because the difference of two 32-bit values can overflow:
                // 2000000000 against -2000000000 is 4000000000 apart.
                const int64_t gapBefore = std::llabs(int64_t(before->displayed) - before->balance);
                const int64_t gap = std::llabs(int64_t(now.displayed) - now.balance);
                const bool held = credit->ReachedCreditGoal || gapBefore == 0;
                // With the balance at 100, 90 to 95 passes (gap 10 to 5) and 90 to 90 is reported.
                // 95 to 103 passes although it overshoots, since the gap shrinks from 5 to 3.
                if (held ? now.displayed != before->displayed : gap >= gapBefore)
                    return Printf("%s: DisplayedCredit went from %d to %d with the balance at %d%s", credit->GetPathName().c_str(),
                                  before->displayed, now.displayed, now.balance, credit->ReachedCreditGoal ? " and the goal reached" : "");
            }
            last_.Set(credit, now);
        }
        return {};
    }

private:
    struct Seen {
        int32_t balance;
        int32_t displayed;
    };
    ObjectMemory<Seen> last_;
};

// One level per upgrade path, each at least 1 (a path not yet bought), and a level never falls.
class UpgradeLevelsWithinPaths final : public WorldInvariant {
public:
    std::string Check(World& world) override {
        last_.ForgetDestroyed();
        for (Terminal* terminal : ActorsOf<Terminal>(world)) {
            const std::vector<int32_t>& levels = terminal->UpgradeLevels;
            const std::string name = terminal->GetPathName();
            // Returns before anything is stored, so a remembered vector has three entries and the
            // lookup in it by path below stays in range.
            if (levels.size() != 3) return Printf("%s: UpgradeLevels holds %zu entries, not one per path", name.c_str(), levels.size());
            const std::vector<int32_t>* before = last_.Find(terminal);
            for (size_t path = 0; path < levels.size(); ++path) {
                if (levels[path] < 1) return Printf("%s: UpgradeLevels[%zu] is %d", name.c_str(), path, levels[path]);
                // From {1, 2, 1} to {1, 1, 1} is reported for path 1, falling from 2 to 1.
                if (before && levels[path] < (*before)[path])
                    return Printf("%s: UpgradeLevels[%zu] fell from %d to %d", name.c_str(), path, (*before)[path], levels[path]);
            }
            last_.Set(terminal, levels);
        }
        return {};
    }

private:
    ObjectMemory<std::vector<int32_t>> last_;
};

// Checks an index member against an array member, both found by name through reflection, and also
// requires that the index never goes down. The names are kept as bare pointers, so the strings
// must outlive the rule; literals do.
class IndexWithinArray final : public WorldInvariant {
public:
    IndexWithinArray(Class* cls, const char* index, const char* array) : class_(cls), index_(index), array_(array) {}

    std::string Check(World& world) override {
        last_.ForgetDestroyed();
        const Property* indexProperty = class_->FindPropertyByName(Name(index_));
        const Property* arrayProperty = class_->FindPropertyByName(Name(array_));
        // Without both properties there is nothing to compare and the check passes, so renaming a
        // registered member switches the rule off.
        if (!indexProperty || !arrayProperty) return {};
        for (Actor* actor : world.GetAllActorsOfClass(class_)) {
            const int32_t* index = indexProperty->ValuePtrAs<int32_t>(actor);
            const std::vector<int32_t>* array = arrayProperty->ValuePtrAs<std::vector<int32_t>>(actor);
            if (!index || !array) return {};
            const std::string name = actor->GetPathName();
            // An index equal to the size is allowed: with 4 entries 0 to 4 pass and 5 is reported.
            // The negative test comes first, so the cast sees no negative number.
            if (*index < 0 || size_t(*index) > array->size())
                return Printf("%s: %s is %d with %zu entries in %s", name.c_str(), index_, *index, array->size(), array_);
            if (const int32_t* before = last_.Find(actor); before && *index < *before)
                return Printf("%s: %s went back from %d to %d", name.c_str(), index_, *before, *index);
            last_.Set(actor, *index);
        }
        return {};
    }

private:
    Class* class_;
    const char* index_;
    const char* array_;
    ObjectMemory<int32_t> last_;
};

// Gives each rule that needs no constructor arguments a plain function to register as its factory.
template <class Rule>
std::unique_ptr<WorldInvariant> Make() {
    return std::make_unique<Rule>();
}

// The && chain registers in order and stops at the first registration that returns false, leaving
// out those after it.
[[maybe_unused]] const bool registered = RegisterWorldInvariant("credit never negative", &Make<CreditNeverNegative>) &&
                                         RegisterWorldInvariant("displayed credit settles", &Make<DisplayedCreditSettles>) &&
                                         RegisterWorldInvariant("upgrade levels within their paths", &Make<UpgradeLevelsWithinPaths>) &&
                                         RegisterWorldInvariant("exchange rate index", [] {
                                             // This rule takes arguments, hence the lambda, which
                                             // also puts off the StaticClass call until the rule
                                             // is made.
                                             return MakeIndexWithinArrayRule(CheatTerminal::StaticClass(), "RateIndex", "ExchangeRates");
                                         });

}  // namespace

std::unique_ptr<WorldInvariant> MakeIndexWithinArrayRule(Class* cls, const char* indexMember, const char* arrayMember) {
    return std::make_unique<IndexWithinArray>(cls, indexMember, arrayMember);
}

}  // namespace veska::game
