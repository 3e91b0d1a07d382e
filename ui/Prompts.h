#pragma once
// What the windows ask of a person: modal boxes and file dialogs. The Qt versions are used by
// the program; tests answer them with fakes.
#include "Seams.h"
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace tesselo {

class TPrompts : public TMessageBox {
  public:
    // The application's error box, for failures of files.
    virtual void ShowError(std::string_view text) = 0;
    virtual std::optional<std::string> AskOpenFile(QWidget* parent) = 0;
    // The save dialog asks before it replaces an existing file.
    virtual std::optional<std::string> AskSaveFile(QWidget* parent) = 0;
    // Asks whether an existing file may be replaced.
    virtual bool AskReplace(std::string_view path) = 0;
};

// "Tesselo conditions (*.TSC)|*.tsc": one entry, its description and its pattern.
extern const char* const ConditionFileFilter;

class TQtPrompts : public TPrompts {
  public:
    void ShowMessage(std::string_view text) override;
    void ShowError(std::string_view text) override;
    std::optional<std::string> AskOpenFile(QWidget* parent) override;
    std::optional<std::string> AskSaveFile(QWidget* parent) override;
    bool AskReplace(std::string_view path) override;
};

} // namespace tesselo
