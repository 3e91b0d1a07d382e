#include "SensitivityPart.h"
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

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
    Table = new QTableView(this);
    Table->setModel(&rows_);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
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
    rows_.SetHeadings(
        {"", tr("condition"), tr("slack"), tr("binding"), tr("shadow price"), tr("rhs range")});
    PutTexts();
    FitColumns();
}

void TSensitivityPart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    // A larger or smaller text: the heading keeps its bold, the rows and columns fit anew.
    if (event->type() == QEvent::FontChange && Table) {
        QFont bold = font();
        bold.setBold(true);
        Heading->setFont(bold);
        Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
        FitColumns();
    }
}

TSensitivityTable TSensitivityPart::SetTable(TSensitivityTable table) {
    TSensitivityTable replaced = rows_.SetTable(std::move(table));
    PutTexts();
    FitColumns();
    return replaced;
}

void TSensitivityPart::FitColumns() {
    // Measured in the font the table is shown in: a platform's theme gives item views their
    // font when they are polished, which a table filled before it is first shown has not been.
    Table->ensurePolished();
    constexpr std::size_t Longest = 8; // cells measured a column
    constexpr int Columns = 6;
    // The rows with the longest texts of each column by their length in bytes: a proportional
    // font may draw a shorter one wider, so a few are measured. One pass over the rows for all
    // the columns: a million rows are read once.
    struct TCell {
        std::size_t Length, Row;
    };
    std::array<std::vector<TCell>, Columns> longest;
    const std::vector<TSensitivityRow>& rows = rows_.Table().Rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TSensitivityRow& r = rows[row];
        const std::size_t lengths[Columns] = {r.Number.size(),      r.Condition.size(),
                                              r.Slack.size(),       r.Binding.size(),
                                              r.ShadowPrice.size(), r.RhsRange.size()};
        for (int column = 0; column < Columns; ++column) {
            std::vector<TCell>& kept = longest[column];
            const std::size_t length = lengths[column];
            if (kept.size() == Longest && length <= kept.back().Length) continue;
            auto at = std::find_if(kept.begin(), kept.end(),
                                   [&](const TCell& c) { return c.Length < length; });
            kept.insert(at, {length, row});
            if (kept.size() > Longest) kept.pop_back();
        }
    }
    for (int column = 0; column < Columns; ++column) {
        // Each measured as the view sizes a cell to its contents: its delegate's size for the
        // cell (the swatch, the font and the margins included), and the grid.
        int width = Table->horizontalHeader()->sectionSizeHint(column);
        for (const TCell& cell : longest[column])
            width = std::max(width,
                             Table->sizeHintForIndex(rows_.index(int(cell.Row), column)).width() +
                                 (Table->showGrid() ? 1 : 0));
        Table->horizontalHeader()->resizeSection(column, width);
    }
}

void TSensitivityPart::PutTexts() {
    const TSensitivityTable& t = rows_.Table();
    shown_ = !t.Reason.empty() || !t.Vertex.empty();
    if (!t.Reason.empty()) {
        // The reason says "no sensitivity: ..." itself: it stands alone, from a capital, rather
        // than after a heading that says the word again.
        QString reason = QString::fromStdString(t.Reason);
        if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
        Heading->setText(reason);
        Target->clear();
    } else if (shown_) {
        auto q = [](const std::string& s) { return QString::fromStdString(s); };
        Heading->setText(
            (t.Degenerate
                 ? tr("Sensitivity at the vertex %1 (degenerate: a shadow price may differ up and "
                      "down)")
                 : tr("Sensitivity at the vertex %1"))
                .arg(q(t.Vertex)) +
            (t.EdgeEnd ? tr(" - one end of the optimal edge: the other end's sensitivity differs")
                       : QString()));
        if (t.Names.Plain())
            Target->setText(
                tr("c1 range (c2 fixed): %1\nc2 range (c1 fixed): %2\nc1 : c2 keeping the "
                   "vertex optimal: %3\nreduced cost of x1: %4; of x2: %5")
                    .arg(q(t.C1Range), q(t.C2Range), q(t.Ratio), q(t.ReducedX1), q(t.ReducedX2)));
        else
            Target->setText(
                tr("c1 range (c2 fixed): %1\nc2 range (c1 fixed): %2\nc1 : c2 keeping the "
                   "vertex optimal: %3\nreduced cost of %4: %5; of %6: %7")
                    .arg(q(t.C1Range), q(t.C2Range), q(t.Ratio), q(t.Names.Name1), q(t.ReducedX1),
                         q(t.Names.Name2), q(t.ReducedX2)));
    } else {
        Heading->setText(tr("Sensitivity"));
        Target->clear();
    }
}

TSensitivityTable TSensitivityRowsModel::SetTable(TSensitivityTable table) {
    beginResetModel();
    std::swap(table_, table);
    endResetModel();
    return table;
}

void TSensitivityRowsModel::SetHeadings(const QStringList& headings) {
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, int(headings.size()) - 1);
}

int TSensitivityRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(table_.Rows.size());
}

int TSensitivityRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 6;
}

QVariant TSensitivityRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const TSensitivityRow& r = table_.Rows[std::size_t(index.row())];
    const std::string* cells[] = {&r.Number,  &r.Condition,   &r.Slack,
                                  &r.Binding, &r.ShadowPrice, &r.RhsRange};
    return QString::fromStdString(*cells[index.column()]);
}

QVariant TSensitivityRowsModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= int(headings_.size()))
        return {};
    return headings_[section];
}

QString TSensitivityPart::Cell(int row, int column) const {
    return rows_.data(rows_.index(row, column), Qt::DisplayRole).toString();
}

std::string TSensitivityPart::Text() const {
    if (!shown_) return {};
    std::string text;
    for (const std::string& line : SensitivityLines(rows_.Table()))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace tesselo
