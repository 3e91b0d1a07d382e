#include "SensitivityPart.h"
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tesselo {

TSensitivityPart::TSensitivityPart(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    Heading = new QLabel(this);
    Heading->setWordWrap(true);
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    Table = new QTableWidget(0, 6, this);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
    Target = new QLabel(this);
    Target->setWordWrap(true);
    Target->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Heading);
    layout->addWidget(Table, 1);
    layout->addWidget(Target);
    RetranslateUi();
}

void TSensitivityPart::RetranslateUi() {
    Table->setHorizontalHeaderLabels(
        {"", tr("condition"), tr("slack"), tr("binding"), tr("shadow price"), tr("rhs range")});
    SetTable(table_);
}

void TSensitivityPart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TSensitivityPart::SetTable(const TSensitivityTable& t) {
    table_ = t;
    shown_ = !t.Reason.empty() || !t.Vertex.empty();
    Table->setRowCount(int(t.Rows.size()));
    for (int i = 0; i < int(t.Rows.size()); ++i) {
        const TSensitivityRow& r = t.Rows[std::size_t(i)];
        const std::string cells[] = {r.Number,  r.Condition,   r.Slack,
                                     r.Binding, r.ShadowPrice, r.RhsRange};
        for (int c = 0; c < 6; ++c)
            Table->setItem(i, c, new QTableWidgetItem(QString::fromStdString(cells[c])));
    }
    if (!t.Reason.empty()) {
        Heading->setText(tr("Sensitivity: %1").arg(QString::fromStdString(t.Reason)));
        Target->clear();
    } else if (shown_) {
        auto q = [](const std::string& s) { return QString::fromStdString(s); };
        Heading->setText(
            (t.Degenerate
                 ? tr("Sensitivity at the vertex %1 (degenerate: a shadow price may differ up and "
                      "down)")
                 : tr("Sensitivity at the vertex %1"))
                .arg(q(t.Vertex)));
        Target->setText(
            tr("c1 range (c2 fixed): %1\nc2 range (c1 fixed): %2\nc1 : c2 keeping the "
               "vertex optimal: %3\nreduced cost of x1: %4; of x2: %5")
                .arg(q(t.C1Range), q(t.C2Range), q(t.Ratio), q(t.ReducedX1), q(t.ReducedX2)));
    } else {
        Heading->setText(tr("Sensitivity"));
        Target->clear();
    }
}

std::string TSensitivityPart::Text() const {
    if (!shown_) return {};
    std::string text;
    for (const std::string& line : SensitivityLines(table_))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace tesselo
