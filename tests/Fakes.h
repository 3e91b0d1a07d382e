#pragma once
#include "ConditionStore.h"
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

// A store with a fake list and message box, checked for its invariants.
struct StoreFixture {
    FakeList List;
    FakeMessages Messages;
    TConditionStore Store{List, Messages};

    // Conds and Intercepts agree record for record, and the list shows the committed lines
    // followed by the pending ones.
    bool Consistent() const {
        if (Store.Intercepts.size() != Store.Conds.size()) return false;
        for (std::size_t i = 0; i < Store.Conds.size(); ++i) {
            const TIntercept a = InterceptForm(Store.Conds[i]), &b = Store.Intercepts[i];
            if (!(a.Rel == b.Rel && a.Rhs == b.Rhs && SameReal(a.AtX1, b.AtX1) &&
                  SameReal(a.AtX2, b.AtX2)))
                return false;
        }
        std::vector<std::string> expected;
        for (const auto& c : Store.Conds)
            expected.push_back(ConditionLine(c));
        for (const auto& c : Store.NewConds)
            expected.push_back(ConditionLine(c));
        return expected == List.Lines;
    }
    static bool SameReal(double a, double b) { return a == b || (a != a && b != b); }
};

} // namespace tesselo::testing
