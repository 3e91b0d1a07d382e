#include "Tesselo.h"

namespace tesselo {

TTesselo::TTesselo(TPrompts& prompts, const std::optional<std::string>& startFile)
    : Doc(List), Store(Doc.Store()), MainWindow(Doc, List, prompts, startFile),
      ConditionWindow(Doc, prompts), ReportWindow(prompts) {
    MainWindow.Attach(&ConditionWindow, &ReportWindow);
    // The Add Condition window counts the pending conditions whatever changed them (Delete all
    // and Load drop them).
    const auto count = [this] { ConditionWindow.UpdatePending(); };
    // Rows below the committed ones are shown as pending; Ok commits them without a row of
    // the list changing, and the window says so each time it counts them.
    List.CommittedCount = [this] { return Store.CondCount(); };
    List.RowName = [this](int i) { return Store.RowName(i); };
    ConditionWindow.OnPendingChanged = [this] { List.PendingChanged(); };
    QObject::connect(&List, &QAbstractItemModel::modelReset, &ConditionWindow, count);
    QObject::connect(&List, &QAbstractItemModel::rowsInserted, &ConditionWindow, count);
    QObject::connect(&List, &QAbstractItemModel::rowsRemoved, &ConditionWindow, count);
}

} // namespace tesselo
