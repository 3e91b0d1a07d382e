#include "ExamplesMenu.h"
#include "Examples.h"
#include "ProblemFile.h"
#include "Target.h"
#include <QCoreApplication>
#include <QMenu>

namespace tesselo {

QToolButton* MakeExamplesButton(QWidget* parent, std::function<void(const std::string&)> open) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    menu->setToolTipsVisible(true);
    const std::string folder = ExamplesFolder(QCoreApplication::applicationDirPath().toStdString());
    for (const TExample& e : ListExamples(folder)) {
        // "product-mix (max 3x1 + 5x2): Product mix: ...": the name the tool's --example takes,
        // the target, and the file's one-line description, all in view without hovering.
        std::string text = e.Name;
        try {
            const TTarget t = ReadProblemFile(e.Path).Problem.Target;
            text += std::string(" (") + (t.Minimize ? "min " : "max ") + TargetText(t) + ")";
        } catch (const TProblemError&) {
            // An example that cannot be read says so when it is chosen, as any file does.
        }
        if (!e.Description.empty()) text += ": " + e.Description;
        QAction* a = menu->addAction(QString::fromStdString(text));
        a->setData(QString::fromStdString(e.Name));
        a->setToolTip(QString::fromStdString(e.Description));
        QObject::connect(a, &QAction::triggered, button, [open, path = e.Path] { open(path); });
    }
    button->setMenu(menu);
    button->setEnabled(!menu->isEmpty());
    return button;
}

} // namespace tesselo
