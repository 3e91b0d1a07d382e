#include "ConditionListModel.h"

namespace tesselo {

int TConditionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant TConditionListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(lines_.size())) return {};
    return QString::fromStdString(lines_[std::size_t(index.row())]);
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

// Many changes in a row (a load, a rebuild) reset the view once instead of row by row.
void TConditionListModel::BeginUpdate() {
    if (updating_++ == 0) beginResetModel();
}

void TConditionListModel::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0) endResetModel();
}

} // namespace tesselo
