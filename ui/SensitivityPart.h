#pragma once
// The report window's sensitivity part: one row per condition (number, condition, slack,
// binding, shadow price, right-hand-side range) and, below, the target's ranges.
#include "SensitivityReport.h"
#include <QCoreApplication>
#include <QWidget>
#include <string>

class QLabel;
class QTableWidget;

namespace tesselo {

class TSensitivityPart : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TSensitivityPart)

  public:
    explicit TSensitivityPart(QWidget* parent);

    QLabel* Heading;     // "Sensitivity at the vertex (2, 6)", or why there is none
    QTableWidget* Table; // the conditions' rows
    QLabel* Target;      // the ranges of c1, c2 and c1 : c2, the reduced costs

    // Shows the table; an empty table (no report yet) empties the part.
    void SetTable(const TSensitivityTable& table);
    // The part as the report's text lines, for the clipboard and the saved report; empty
    // when there is nothing to show.
    std::string Text() const;

  protected:
    // A language chosen: the headings anew (the rows come anew with the next report).
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();
    TSensitivityTable table_;
    bool shown_ = false;
};

} // namespace tesselo
