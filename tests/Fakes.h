#pragma once
#include "ConditionStore.h"
#include "Document.h"
#include "Seams.h"
#include <string>
#include <vector>

namespace tesselo::testing {

using FakeList = TLineList;

using FakeMessages = TRecordedMessages;

inline TCondition Cond(int x1, int x2, int rel, int rhs) {
    TCondition c;
    c.X1 = x1;
    c.X2 = x2;
    c.Rel = std::uint8_t(rel);
    c.Rhs = rhs;
    return c;
}

// Conds and Intercepts agree record for record, and the list shows the committed lines
// followed by the pending ones.
inline bool StoreConsistent(const TConditionStore& store, const FakeList& list) {
    auto same = [](double a, double b) { return a == b || (a != a && b != b); }; // NaN
    if (store.Intercepts.size() != store.Conds.size()) return false;
    if (!store.RowNames.empty() && store.RowNames.size() != store.Conds.size()) return false;
    for (std::size_t i = 0; i < store.Conds.size(); ++i) {
        const TIntercept a = InterceptForm(store.Conds[i]), &b = store.Intercepts[i];
        if (!(a.Rel == b.Rel && a.Rhs == b.Rhs && same(a.AtX1, b.AtX1) && same(a.AtX2, b.AtX2)))
            return false;
    }
    std::vector<std::string> expected;
    for (const auto& c : store.Conds)
        expected.push_back(ConditionLine(c, store.Names()));
    for (const auto& c : store.NewConds)
        expected.push_back(ConditionLine(c, store.Names()));
    return expected == list.Lines;
}

// A store with a fake list, checked for its invariants. The store has no message box; nothing
// writes to Messages.
struct StoreFixture {
    FakeList List;
    FakeMessages Messages;
    TConditionStore Store{List};

    bool Consistent() const { return StoreConsistent(Store, List); }
};

// A document whose lines go to a fake list, and its store, checked for its invariants.
struct DocumentFixture {
    FakeList List;
    FakeMessages Messages; // nothing writes to it
    TDocument Doc{List};
    TConditionStore& Store = Doc.Store();

    bool Consistent() const { return StoreConsistent(Store, List); }
};

} // namespace tesselo::testing
