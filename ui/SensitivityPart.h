#pragma once
// The report window's sensitivity part: one row per condition (number, condition, slack,
// binding, shadow price, right-hand-side range) and, below, the target's ranges.
#include "SensitivityReport.h"
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QWidget>
#include <string>

class QLabel;
class QTableView;

namespace tesselo {

// The conditions' rows as a table model: a cell's text is taken when the view shows it, so that
// 100,000 conditions are handed over at once. It holds the whole table, moved in, not copied.
class TSensitivityRowsModel : public QAbstractTableModel {
  public:
    TSensitivityTable SetTable(TSensitivityTable table); // returns the table replaced
    const TSensitivityTable& Table() const { return table_; }
    void SetHeadings(const QStringList& headings);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    TSensitivityTable table_;
    QStringList headings_;
};

class TSensitivityPart : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TSensitivityPart)

  public:
    explicit TSensitivityPart(QWidget* parent);

    QLabel* Heading;             // "Sensitivity at the vertex (2, 6)", or why there is none
    QTableView* Table = nullptr; // the conditions' rows
    QLabel* Target;              // the ranges of c1, c2 and c1 : c2, the reduced costs

    // Shows the table; an empty table (no report yet) empties the part.
    TSensitivityTable SetTable(TSensitivityTable table); // returns the table replaced
    // The part as the report's text lines, for the clipboard and the saved report; empty
    // when there is nothing to show.
    std::string Text() const;
    // A cell of the conditions' rows as shown.
    QString Cell(int row, int column) const;

  protected:
    // A language chosen: the headings anew (the rows come anew with the next report).
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();
    // The heading and the target's ranges for the table shown.
    void PutTexts();
    // Each column as wide as its widest text, found among the longest texts of the column
    // (a view sizing its columns to their contents measures a thousand rows each turn).
    void FitColumns();
    TSensitivityRowsModel rows_;
    bool shown_ = false;
};

} // namespace tesselo
