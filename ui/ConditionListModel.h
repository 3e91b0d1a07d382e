#pragma once
#include "ConditionStore.h"
#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

namespace tesselo {

// The lines of the condition list, shown by a list view: one row each, however many. The rows
// below the committed ones are pending (added in the Add Condition window, not yet committed):
// they are shown in italics, in another colour, with the word "pending".
class TConditionListModel : public QAbstractListModel, public TConditionList {
  public:
    // How many rows from the top are committed; without it every row is.
    std::function<int()> CommittedCount;
    // The name of committed row i's row in the LP or MPS file loaded ("" for none).
    std::function<std::string(int)> RowName;
    // Pending rows became committed or went, without a row of the list changing (Ok): the
    // view shows them anew.
    void PendingChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void AppendLine(const std::string& line) override;
    void DeleteLine(int index) override;
    void InsertLine(int index, const std::string& line) override;
    void ReplaceLine(int index, const std::string& line) override;
    void ClearLines() override;
    void InsertLines(std::vector<std::string>&& lines) override;
    std::vector<std::string> TakeLines(int count) override;
    void BeginUpdate() override;
    void EndUpdate() override;

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
    int updating_ = 0;
};

} // namespace tesselo
