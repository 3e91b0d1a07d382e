#pragma once
// The program's windows and state, created once in order and living for the whole run.
#include "ConditionListModel.h"
#include "ConditionStore.h"
#include "ConditionWindow.h"
#include "Document.h"
#include "MainWindow.h"
#include "Prompts.h"
#include "ReportWindow.h"
#include <optional>
#include <string>

namespace tesselo {

class TTesselo {
  public:
    // startFile, when given, is loaded in place of def.tsc.
    explicit TTesselo(TPrompts& prompts,
                      const std::optional<std::string>& startFile = std::nullopt);
    TTesselo(const TTesselo&) = delete;
    TTesselo& operator=(const TTesselo&) = delete;

    TConditionListModel List;
    TDocument Doc;          // the conditions, target, names and the history of changes
    TConditionStore& Store; // the document's conditions
    TMainWindow MainWindow; // loads "def.tsc" while it is created, before the other two exist
    TConditionWindow ConditionWindow;
    TReportWindow ReportWindow;
};

} // namespace tesselo
