#pragma once
#include "ConditionStore.h"
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace tesselo {

// The lines of the condition list, shown by a list view: one row each, however many.
class TConditionListModel : public QAbstractListModel, public TConditionList {
  public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void AppendLine(const std::string& line) override;
    void DeleteLine(int index) override;
    void InsertLine(int index, const std::string& line) override;
    void ReplaceLine(int index, const std::string& line) override;
    void ClearLines() override;
    void BeginUpdate() override;
    void EndUpdate() override;

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
    int updating_ = 0;
};

} // namespace tesselo
