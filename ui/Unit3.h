#pragma once
// The report window: the result of the graphical method, as text that can be copied.
#include <QWidget>
#include <string>

class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace tesselo {

class TForm3 : public QWidget {
  public:
    TForm3();

    QPlainTextEdit* Memo;
    QFrame* Panel1;
    QPushButton* Button1; // "Copy to clipboard"
    QPushButton* Button2; // "Close"

    void ClearReport();
    void AppendReport(const std::string& line);
    std::string Text() const;

    void Button1Click();
    void Button2Click();

  private:
    void CreateControls();
};

extern TForm3* Form3;

} // namespace tesselo
