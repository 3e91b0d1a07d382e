#include "ConditionListModel.h"
#include "Decorations.h"
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <iterator>

namespace tesselo {

int TConditionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant TConditionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size())) return {};
    // Pending rows would otherwise look committed, and Next >>> draws without them.
    const bool pending = CommittedCount && index.row() >= CommittedCount();
    switch (role) {
    case Qt::DisplayRole: {
        QString line = QString::fromStdString(lines_[std::size_t(index.row())]);
        // A committed condition carries its number on the picture and in the legend, "(3)";
        // a pending one gets it when it is committed.
        // A row of an LP or MPS file shows its name as the file writes it, "wood: chairs <= 4",
        // so that the list and the file can be read side by side.
        if (!pending && RowName)
            if (const std::string name = RowName(index.row()); !name.empty())
                line = QString::fromStdString(name) + ":   " + line;
        if (!pending)
            line = QString::fromStdString(ConditionNumberText(std::size_t(index.row()))) + "   " +
                   line;
        if (pending)
            line += "   (" + QCoreApplication::translate("TConditionListModel", "pending") + ")";
        return line;
    }
    case Qt::FontRole:
        if (!pending) return {};
        {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
    case Qt::DecorationRole: {
        // The colour of the condition's line on the picture, where its number stands.
        if (pending) return {};
        const TColor c = ConditionColor(std::size_t(index.row()));
        return QColor(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF));
    }
    case Qt::ForegroundRole:
        return pending ? QVariant(QColor(30, 90, 170)) : QVariant();
    case Qt::ToolTipRole:
        return pending ? QVariant(QCoreApplication::translate(
                             "TConditionListModel", "Not yet committed: Ok in the Add Condition "
                                                    "window commits it, Cancel drops it."))
                       : QVariant();
    default:
        return {};
    }
}

void TConditionListModel::PendingChanged() {
    if (updating_ > 0 || lines_.empty()) return;
    emit dataChanged(index(0), index(int(lines_.size()) - 1));
}

void TConditionListModel::AppendLine(const std::string& line) {
    if (updating_ > 0) {
        lines_.push_back(line);
        return;
    }
    const int row = int(lines_.size());
    beginInsertRows(QModelIndex(), row, row);
    lines_.push_back(line);
    endInsertRows();
}

void TConditionListModel::DeleteLine(int index) {
    if (index < 0 || index >= int(lines_.size())) return;
    if (updating_ > 0) {
        lines_.erase(lines_.begin() + index);
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    lines_.erase(lines_.begin() + index);
    endRemoveRows();
}

void TConditionListModel::InsertLine(int index, const std::string& line) {
    if (index < 0 || index > int(lines_.size())) return;
    if (updating_ > 0) {
        lines_.insert(lines_.begin() + index, line);
        return;
    }
    beginInsertRows(QModelIndex(), index, index);
    lines_.insert(lines_.begin() + index, line);
    endInsertRows();
}

// The row stays where it is, and so does its selection.
void TConditionListModel::ReplaceLine(int index, const std::string& line) {
    if (index < 0 || index >= int(lines_.size())) return;
    lines_[std::size_t(index)] = line;
    if (updating_ == 0) emit dataChanged(this->index(index), this->index(index));
}

void TConditionListModel::ClearLines() {
    if (updating_ > 0) {
        lines_.clear();
        return;
    }
    beginResetModel();
    lines_.clear();
    lines_.shrink_to_fit();
    endResetModel();
}

void TConditionListModel::InsertLines(std::vector<std::string>&& lines) {
    BeginUpdate();
    if (lines_.empty())
        lines_ = std::move(lines);
    else
        lines_.insert(lines_.begin(), std::make_move_iterator(lines.begin()),
                      std::make_move_iterator(lines.end()));
    EndUpdate();
}

std::vector<std::string> TConditionListModel::TakeLines(int count) {
    BeginUpdate();
    std::vector<std::string> taken = TakeFirstLines(lines_, count);
    EndUpdate();
    return taken;
}

// Many changes in a row (a load, a rebuild) reset the view once instead of row by row.
void TConditionListModel::BeginUpdate() {
    if (updating_++ == 0) beginResetModel();
}

void TConditionListModel::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0) endResetModel();
}

} // namespace tesselo
