#pragma once
// The report window: the result of the graphical method, as text that can be copied.
#include "Prompts.h"
#include "Report.h"
#include "SensitivityPart.h"
#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QFrame;
class QTableWidget;

namespace tesselo {

class TReportWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TReportWindow)

  public:
    explicit TReportWindow(TPrompts& prompts);

    QPlainTextEdit* Memo;
    QTableWidget* Table;           // the vertices as exact fractions and decimals
    TSensitivityPart* Sensitivity; // below the table: ranges and shadow prices
    QFrame* ButtonPanel;
    QPushButton* CopyButton;  // "Copy to clipboard"
    QPushButton* CloseButton; // "Close"
    QPushButton* SaveButton;  // "Save report..."

    void ClearReport();
    void AppendReport(const std::string& line);
    // The vertices, their decimals written with the separator the report uses.
    void SetTable(const std::vector<TReportRow>& rows, char separator);
    void SetSensitivity(const TSensitivityTable& table) { Sensitivity->SetTable(table); }
    // The memo's text; the clipboard gets it followed by the table's tab-separated lines and
    // the sensitivity part's lines.
    std::string Text() const;
    std::string ClipboardText() const;

    void CopyClicked();
    void CloseClicked();
    // Writes what "Copy to clipboard" copies to a text file of the person's choice.
    void SaveClicked();

  protected:
    // A language chosen: the window's own texts anew (the report itself comes from the drawing).
    void changeEvent(QEvent* event) override;

  private:
    TPrompts& prompts_;
    void CreateControls();
    void RetranslateUi();
    std::vector<TReportRow> rows_;
    char separator_ = '.';
};

} // namespace tesselo
