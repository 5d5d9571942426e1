#include "ResultTableModel.h"

#include "DisplayText.h"
#include "LocalDates.h"
#include "ResultFromRecord.h"
#include "StoreNames.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTimer>
#include <algorithm>

namespace tallimo::marklo {

ResultTableModel::ResultTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_results.size());
}

int ResultTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const
{
    // The texts come from the network: a tool tip shows them as written, never as markup.
    const QVariant value = plainData(index, role);
    if (role == Qt::ToolTipRole && value.isValid())
        return toolTipText(value.toString());
    return value;
}

QVariant ResultTableModel::plainData(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const StoredResult& result = m_results[index.row()];
    if (role == ResultIdRole)
        return result.id;
    if (role == FreshRole || role == Qt::BackgroundRole) {
        const bool fresh = m_fresh.contains(result.id);
        if (role == FreshRole)
            return fresh;
        return fresh ? QVariant(QBrush(QColor(255, 236, 140))) : QVariant();
    }
    if (role == UnmatchedRole)
        return isUnmatched(result);
    if (index.column() == Pupil && isUnmatched(result)) {
        if (role == Qt::ForegroundRole)
            return QBrush(QColor(176, 64, 0));
        if (role == Qt::FontRole) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        if (role == Qt::ToolTipRole)
            return tr("%1\nNot on the class list of %2")
                .arg(visibleText(result.pupilName, 2000), visibleText(m_classList.classroom(), 60));
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case Pupil:
            return shownPupilName(result.pupilName, role == Qt::ToolTipRole ? 2000 : 60);
        case Mode:
            return modeName(result.mode);
        case Score:
            return result.hasScore() ? tr("%1 / %2").arg(result.score).arg(result.total)
                                     : visibleText(result.scoreLine, 60);
        case Time:
            return visibleText(result.timeText, 40);
        case Received:
            return shownDateTime(result.receivedUtc.toLocalTime(), true);
        case Classroom:
            return visibleText(result.classroom, 60);
        }
    }
    if (role == SortRole) {
        switch (index.column()) {
        case Pupil:
            return result.pupilName.toCaseFolded();
        case Mode:
            return result.mode;
        case Score:
            return result.hasScore() ? double(result.score) / result.total : -1.0;
        case Time:
        case Received:
            return result.receivedUtc;
        case Classroom:
            return result.classroom.toCaseFolded();
        }
    }
    return {};
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Pupil:
        return tr("Pupil");
    case Mode:
        return tr("Mode");
    case Score:
        return tr("Score");
    case Time:
        return tr("Pupil's time");
    case Received:
        return tr("Received");
    case Classroom:
        return tr("Classroom");
    }
    return {};
}

void ResultTableModel::addResults(const std::vector<StoredResult>& results, bool fresh)
{
    std::vector<const StoredResult*> added;
    for (const StoredResult& result : results) {
        if (!m_rowOfId.contains(result.id))
            added.push_back(&result);
    }
    if (added.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    for (const StoredResult* result : added) {
        m_rowOfId.insert(result->id, static_cast<int>(m_results.size()));
        m_results.push_back(*result);
        m_highestId = qMax(m_highestId, result->id);
        if (fresh) {
            m_fresh.insert(result->id, true);
            const qint64 id = result->id;
            QTimer::singleShot(m_highlightMs, this, [this, id] { endHighlight(id); });
        }
    }
    endInsertRows();
}

void ResultTableModel::addOlderResults(std::vector<StoredResult> results)
{
    std::erase_if(results, [this](const StoredResult& r) { return m_rowOfId.contains(r.id); });
    if (results.empty())
        return;
    std::sort(results.begin(), results.end(),
              [](const StoredResult& a, const StoredResult& b) { return a.id < b.id; });
    beginInsertRows({}, 0, static_cast<int>(results.size()) - 1);
    for (const StoredResult& result : results)
        m_highestId = qMax(m_highestId, result.id);
    m_results.insert(m_results.begin(), std::make_move_iterator(results.begin()),
                     std::make_move_iterator(results.end()));
    m_rowOfId.clear();
    for (int row = 0; row < static_cast<int>(m_results.size()); ++row)
        m_rowOfId.insert(m_results[static_cast<size_t>(row)].id, row);
    endInsertRows();
}

bool ResultTableModel::removeResult(qint64 id)
{
    const int row = m_rowOfId.value(id, -1);
    if (row < 0)
        return false;
    beginRemoveRows({}, row, row);
    m_results.erase(m_results.begin() + row);
    m_rowOfId.remove(id);
    m_fresh.remove(id);
    for (int later = row; later < rowCount(); ++later)
        m_rowOfId[m_results[later].id] = later;
    endRemoveRows();
    return true;
}

void ResultTableModel::clear()
{
    beginResetModel();
    m_results.clear();
    m_rowOfId.clear();
    m_fresh.clear();
    m_highestId = 0;
    endResetModel();
}

void ResultTableModel::setClassList(const ClassList& list)
{
    m_classList = list;
    if (rowCount() > 0)
        emit dataChanged(index(0, Pupil), index(rowCount() - 1, Pupil));
}

bool ResultTableModel::isUnmatched(const StoredResult& result) const
{
    return !m_classList.isEmpty() && result.classroom == m_classList.classroom() &&
           m_classList.match(result.pupilName) == 0;
}

void ResultTableModel::endHighlight(qint64 id)
{
    if (!m_fresh.remove(id))
        return;
    const int row = m_rowOfId.value(id, -1);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1),
                         {Qt::BackgroundRole, FreshRole});
}

} // namespace tallimo::marklo
