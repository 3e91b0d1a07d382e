#pragma once
// The report: the result of the graphical method, as text that can be copied; a pane of the
// main window, beside the picture.
#include "OffThread.h"
#include "Prompts.h"
#include "Report.h"
#include "SensitivityPart.h"
#include "TeacherPart.h"
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QFrame;
class QSplitter;
class QTabWidget;
class QTableView;

namespace tesselo {

// The vertices as a table model: each cell's text is written when the view shows it, so that a
// region of 100,000 vertices is handed over at once.
class TReportRowsModel : public QAbstractTableModel {
  public:
    // The rows are shared with the drawing that wrote them: nothing is copied. names head the
    // columns of x1 and x2.
    // Returns the rows replaced.
    std::shared_ptr<const std::vector<TReportRow>>
    SetRows(std::shared_ptr<const std::vector<TReportRow>> rows, char separator,
            const TVariableNames& names = PlainNames());
    const std::vector<TReportRow>& Rows() const;
    char Separator() const { return separator_; }
    const TVariableNames& Names() const { return names_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::shared_ptr<const std::vector<TReportRow>> rows_;
    char separator_ = '.';
    TVariableNames names_;
};

class TReportWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TReportWindow)

  public:
    explicit TReportWindow(TPrompts& prompts);
    // As wide as the pane must be, whatever its text's size: a dock the person has not resized
    // takes its content's size hint, and the tabs' names grown with Larger text or Presentation
    // widened it over half the window at 1280x800, leaving the picture a third.
    QSize sizeHint() const override;

    QSplitter* Split; // the report's text above, its parts below
    QPlainTextEdit* Memo;
    QTabWidget* Parts;             // one tab a part:
    QTableView* Table = nullptr;   // the vertices as exact fractions and decimals
    TSensitivityPart* Sensitivity; // ranges and shadow prices
    TTeacherPart* Teacher;         // the worked solution and the answer check
    QFrame* ButtonPanel;
    QPushButton* CopyButton;  // "Copy to clipboard"
    QPushButton* CloseButton; // "Close"
    QPushButton* SaveButton;  // "Save report..."

    void ClearReport();
    void AppendReport(const std::string& line);
    // Many lines, kept as they are until they go into the memo.
    void AppendLines(std::shared_ptr<const std::vector<std::string>> lines);
    // The vertices, their decimals written with the separator the report uses.
    void SetTable(const std::vector<TReportRow>& rows, char separator,
                  const TVariableNames& names = PlainNames());
    void SetTable(std::shared_ptr<const std::vector<TReportRow>> rows, char separator,
                  const TVariableNames& names = PlainNames());
    void SetSensitivity(TSensitivityTable table);
    // A vertex picked on the picture: the vertices' table shown, its row selected and in view.
    void SelectVertex(int row);
    // Lines of the report are still waiting to go into the memo.
    bool Feeding() const { return fed_ < waiting_.size(); }
    // The memo's text; the clipboard gets it followed by the table's tab-separated lines and
    // the sensitivity part's lines.
    std::string Text() const;
    // The table's cell text as shown, and its number of rows.
    QString Cell(int row, int column) const;
    int RowCount() const { return rowsModel_.rowCount(); }
    std::string ClipboardText() const;

    void CopyClicked();
    // Close: the pane goes (OnClose), F6 brings it back.
    void CloseClicked();
    // The pane's controls in the order Tab reaches them; the window it is docked in chains
    // them on from its own last control.
    std::vector<QWidget*> TabChain() const;
    std::function<void()> OnClose;
    // After Copy and Save report...: the keyboard goes back to the picture's window.
    std::function<void()> OnDone;
    // Writes what "Copy to clipboard" copies to a text file of the person's choice.
    void SaveClicked();

  protected:
    // A language chosen: the window's own texts anew (the report itself comes from the drawing).
    void changeEvent(QEvent* event) override;

  private:
    TPrompts& prompts_;
    void ChainTabs();
    void CreateControls();
    void RetranslateUi();
    void FitRows(); // the table's rows as tall as its text
    // The report just written, scrolled to its whole-number answer when it has one.
    void ShowAnswer();
    TReportRowsModel rowsModel_;
    // Lines written since the memo was last filled, as written (the first fed_ of them are in
    // the memo): a report of many vertices goes into the memo a piece at a time, as the event
    // loop turns, instead of a layout pass a line.
    mutable std::vector<const std::string*> waiting_;
    mutable std::size_t fed_ = 0;
    // What waiting_ points into: lines written one by one, and lines handed over together.
    mutable std::deque<std::string> lines_;
    mutable std::vector<std::shared_ptr<const std::vector<std::string>>> shared_;
    void PostFeed();
    void Forget() const; // every line fed: nothing kept
    bool feedPosted_ = false;
    void FlushLines() const; // all at once, for whoever reads the text
    void FeedLines();
};

} // namespace tesselo
