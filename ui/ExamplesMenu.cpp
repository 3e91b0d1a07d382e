#include "ExamplesMenu.h"
#include "Examples.h"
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
        QAction* a = menu->addAction(QString::fromStdString(e.Name));
        a->setToolTip(QString::fromStdString(e.Description));
        QObject::connect(a, &QAction::triggered, button, [open, path = e.Path] { open(path); });
    }
    button->setMenu(menu);
    button->setEnabled(!menu->isEmpty());
    return button;
}

} // namespace tesselo
