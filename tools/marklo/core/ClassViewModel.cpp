/*
 * Builds a per-pupil table from the results model. rebuild() makes every row afresh from the class
 * list and every stored result of the list's classroom. addRows() adds newly appended results to
 * the rows they belong to, and falls back to rebuild() for a name it has no row for. Each row
 * holds the percentages of each mode in arrival order, a struggling flag per mode from the rule,
 * and its count of rounds in the chosen period. Rows are found by a normalised name key cached in
 * m_keyOfName. m_rowOfPupil and m_rowOfUnmatched map to row numbers and are replaced together with
 * m_rows.
 */
#include "ClassViewModel.h"

#include "DisplayText.h"
#include "ModeStatistics.h"
#include "ResultFromRecord.h"
#include "ResultTableModel.h"
#include "StoreNames.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <numeric>

namespace tallimo::marklo {

ClassViewModel::ClassViewModel(const ResultTableModel* results, QObject* parent)
    : QAbstractTableModel(parent), m_results(results), m_day(QDate::currentDate())
{
    // With 10 rows after the insert, rows 8..9 give last + 1 == 10, so they are the newest and are
    // added in place. Rows 3..4 give 5 < 10, so the whole table is rebuilt.
    connect(m_results, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // Older rows put before the others change every pupil's order of rounds.
                if (last + 1 < m_results->rowCount())
                    rebuild();
                else
                    addRows(first, last);
            });
    // A removal or reset can take results out of any row, so only a full rebuild keeps the counts
    // and percentages right.
    connect(m_results, &QAbstractItemModel::rowsRemoved, this, &ClassViewModel::rebuild);
    connect(m_results, &QAbstractItemModel::modelReset, this, &ClassViewModel::rebuild);
    // m_day starts as today, so until setPeriod is called the period is the current local day.
    rebuild();
}

// The column is one past the mode's position in kPracticeModesAsShown, because column 0 is the
// pupil. A mode at position 2 gets column 3, and a mode not in the list gets -1.
int ClassViewModel::columnOfMode(int mode)
{
    const auto& modes = kPracticeModesAsShown;
    const auto at = std::find(modes.begin(), modes.end(), mode);
    return at == modes.end() ? -1 : 1 + static_cast<int>(at - modes.begin());
}

// Returns 0 for column 0, the rounds and state columns and anything out of range; callers read 0
// as "not a mode column".
int ClassViewModel::modeOfColumn(int column)
{
    const auto& modes = kPracticeModesAsShown;
    return column >= 1 && column <= static_cast<int>(modes.size()) ? modes[column - 1] : 0;
}

// With five modes shown, column 0 is the pupil, columns 1..5 are the modes, the rounds column is 6
// and the state column is 7.
int ClassViewModel::roundsColumn() const
{
    return 1 + static_cast<int>(kPracticeModesAsShown.size());
}

int ClassViewModel::stateColumn() const
{
    return roundsColumn() + 1;
}

int ClassViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ClassViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : stateColumn() + 1;
}

// A row gets at most one of the first two parts, because "not played" is checked only for listed
// pupils. The struggling modes follow in row.modes order, which is by mode number, not by column.
QString ClassViewModel::stateText(const Row& row) const
{
    QStringList parts;
    if (row.pupilId == 0)
        parts << tr("not on the class list");
    else if (row.roundsInPeriod == 0)
        parts << tr("not played");
    QStringList struggling;
    for (const auto& [mode, cell] : row.modes) {
        if (cell.struggling)
            struggling << modeName(mode);
    }
    if (!struggling.isEmpty())
        parts << tr("struggling: %1").arg(struggling.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

QVariant ClassViewModel::data(const QModelIndex& index, int role) const
{
    // The texts come from the network: a tool tip shows them as written, never as markup.
    const QVariant value = plainData(index, role);
    // Only tool tips are turned into escaped markup; every other role is returned exactly as
    // plainData gives it.
    if (role == Qt::ToolTipRole && value.isValid())
        return toolTipText(value.toString());
    return value;
}

QVariant ClassViewModel::plainData(const QModelIndex& index, int role) const
{
    // An invalid index or a row past the end gives an empty value instead of reading outside
    // m_rows.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    const int mode = modeOfColumn(index.column());
    const auto cell = row.modes.find(mode);
    // mode is 0 outside mode columns, so hasCell is true only in a mode column where the pupil has
    // at least one scored round. struggling covers every mode of the row.
    const bool hasCell = mode != 0 && cell != row.modes.end();
    const bool struggling = std::any_of(row.modes.begin(), row.modes.end(),
                                        [](const auto& entry) { return entry.second.struggling; });
    switch (role) {
    case PupilIdRole:
        return row.pupilId;
    case NotPlayedRole:
        return row.pupilId != 0 && row.roundsInPeriod == 0;
    case StrugglingRole:
        // In a mode column this role answers for that mode alone; in any other column it says
        // whether any mode is struggling.
        return mode != 0 ? hasCell && cell->second.struggling : struggling;
    case TrendRole: {
        if (!hasCell)
            return {};
        QVariantList lastFive;
        const std::vector<double>& percents = cell->second.percents;
        // Starts kTrendRounds from the end, or at 0 when there are fewer. With 8 percents and a
        // limit of 5 this takes indices 3..7, oldest first.
        for (size_t i = percents.size() - std::min<size_t>(percents.size(), kTrendRounds);
             i < percents.size(); ++i)
            lastFive << percents[i];
        return lastFive;
    }
    case Qt::DisplayRole:
        if (index.column() == 0)
            return visibleText(row.name, 60);
        if (mode != 0) {
            if (!hasCell)
                return {};
            const std::vector<double>& percents = cell->second.percents;
            // percents is not empty here, because a cell is created only by pushing a percentage
            // in addRound. The last value is shown rounded, so 66.7 gives "67%", followed by the
            // arrow when there is one.
            const QString arrow = trendArrow(trendOf(percents));
            const QString last = QStringLiteral("%1%").arg(percents.back(), 0, 'f', 0);
            return arrow.isEmpty() ? last : last + QLatin1Char(' ') + arrow;
        }
        if (index.column() == roundsColumn())
            return row.roundsInPeriod;
        // The only column left here is the state column.
        return stateText(row);
    case Qt::ToolTipRole:
        if (index.column() == 0)
            return visibleText(row.name, 2000);
        // The average covers every round of the mode, not only the trend window. Percents of 50,
        // 70 and 90 give "rounds 3, average 70%".
        if (hasCell)
            return tr("%1: rounds %2, average %3%")
                .arg(modeName(mode))
                .arg(cell->second.percents.size())
                .arg(std::accumulate(cell->second.percents.begin(), cell->second.percents.end(),
                                     0.0) /
                         static_cast<double>(cell->second.percents.size()),
                     0, 'f', 0);
        return {};
    case Qt::BackgroundRole:
        if (hasCell && cell->second.struggling)
            return QBrush(QColor(255, 205, 205));
        // The state column takes the same background as a struggling mode cell when any of the
        // row's modes is struggling.
        if (index.column() == stateColumn() && struggling)
            return QBrush(QColor(255, 205, 205));
        return {};
    case Qt::ForegroundRole:
        // A listed pupil who has not played is greyed in every column; names on nobody's list
        // never are.
        if (row.pupilId != 0 && row.roundsInPeriod == 0)
            return QBrush(QColor(110, 110, 110));
        return {};
    case Qt::FontRole:
        // Names on nobody's list are shown in italic in every column.
        if (row.pupilId == 0) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Everything except the name and the state text is centred.
        if (index.column() != 0 && index.column() != stateColumn())
            return int(Qt::AlignCenter);
        return {};
    }
    return {};
}

namespace {

// A mode's name broken at the space nearest its middle, so that five modes fit side by side.
QString inTwoLines(QString name)
{
    // Picks the space nearer the middle, and the earlier one on a tie. "Times tables quick" has 18
    // characters, so the middle is 9, the space before is at 5 and the space after is at 12. The
    // space at 12 is nearer, giving "Times tables\nquick". A name with no space is returned
    // unchanged.
    const qsizetype middle = name.size() / 2;
    const qsizetype before = name.lastIndexOf(QLatin1Char(' '), middle);
    const qsizetype after = name.indexOf(QLatin1Char(' '), middle);
    qsizetype at = before;
    if (at < 0 || (after >= 0 && after - middle < middle - before))
        at = after;
    if (at >= 0)
        name[at] = QLatin1Char('\n');
    return name;
}

} // namespace

QVariant ClassViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return tr("Pupil");
    // modeOfColumn gives 0 for columns that are not modes, so only mode sections take this branch.
    if (const int mode = modeOfColumn(section))
        return inTwoLines(modeName(mode));
    // This text depends on m_lessonId, which is why setPeriod announces a change to this section.
    if (section == roundsColumn())
        return m_lessonId != 0 ? tr("Rounds in the lesson") : tr("Rounds that day");
    return tr("State");
}

// A change of list, rule or period can move rows or change every count, so each one rebuilds.
void ClassViewModel::setClassList(const ClassList& list)
{
    m_list = list;
    rebuild();
}

void ClassViewModel::setStrugglingRule(const StrugglingRule& rule)
{
    m_rule = rule;
    rebuild();
}

void ClassViewModel::setPeriod(qint64 lessonId, const QDate& day)
{
    m_lessonId = lessonId;
    m_day = day;
    rebuild();
    // rebuild has already refreshed the cells; only the rounds header text depends on the period,
    // so only that section is announced.
    emit headerDataChanged(Qt::Horizontal, roundsColumn(), roundsColumn());
}

// A lesson period counts that lesson's results whatever their date. A day period compares the
// receive time converted to local time, which can fall on a different date than its UTC date.
bool ClassViewModel::inPeriod(const StoredResult& result) const
{
    if (m_lessonId != 0)
        return result.lessonId == m_lessonId;
    return result.receivedUtc.toLocalTime().date() == m_day;
}

// A listed pupil's row is looked up by id and an unmatched name's row by its key; -1 means the
// name has no row yet.
int ClassViewModel::rowOf(const StoredResult& result)
{
    const QString& key = keyOf(result.pupilName);
    if (const qint64 pupilId = m_list.matchNormalised(key))
        return m_rowOfPupil.value(pupilId, -1);
    return m_rowOfUnmatched.value(key, -1);
}

// Every result in the period counts as a round, scored or not. Only results with a score and a
// nonzero mode add a percentage, and the first one creates the mode's cell.
void ClassViewModel::addRound(Row& row, const StoredResult& result) const
{
    if (inPeriod(result))
        ++row.roundsInPeriod;
    if (result.hasScore() && result.mode != 0)
        row.modes[result.mode].percents.push_back(percentOf(result));
}

// Every mode of the row is judged again, because the rule looks at the whole series.
void ClassViewModel::updateStruggling(Row& row) const
{
    for (auto& [mode, cell] : row.modes)
        cell.struggling = m_rule.isStruggling(cell.percents);
}

// Tracks the lowest and highest touched rows so that one dataChanged covers them. Results landing
// in rows 2 and 7 report rows 2..7 across all columns.
void ClassViewModel::addRows(int first, int last)
{
    int firstChanged = rowCount();
    int lastChanged = -1;
    for (int source = first; source <= last; ++source) {
        const StoredResult& result = m_results->resultAt(source);
        if (result.classroom != m_list.classroom())
            continue;
        const int row = rowOf(result);
        // A new name needs a row in sorted position, which cannot be inserted here. rebuild
        // re-reads every result from the model, including any of this batch already added above,
        // so returning at once avoids counting them twice.
        if (row < 0) {
            rebuild();
            return;
        }
        addRound(m_rows[static_cast<size_t>(row)], result);
        updateStruggling(m_rows[static_cast<size_t>(row)]);
        firstChanged = std::min(firstChanged, row);
        lastChanged = std::max(lastChanged, row);
    }
    if (lastChanged >= 0)
        emit dataChanged(index(firstChanged, 0), index(lastChanged, columnCount() - 1));
}

// Each raw spelling is normalised once and then served from m_keyOfName; nothing here removes
// entries.
const QString& ClassViewModel::keyOf(const QString& name)
{
    auto key = m_keyOfName.constFind(name);
    if (key == m_keyOfName.constEnd())
        key = m_keyOfName.insert(name, normalisedName(name));
    return *key;
}

void ClassViewModel::rebuild()
{
    std::vector<Row> rows;
    QHash<qint64, int> rowOfPupil;
    // Listed pupils get their rows first, in list order, before any result is read, so pupils with
    // no results still appear.
    for (const ClassPupil& pupil : m_list.pupils()) {
        rowOfPupil.insert(pupil.id, static_cast<int>(rows.size()));
        rows.push_back({pupil.id, pupil.name, {}, 0});
    }
    // The names on nobody's list follow in alphabetical order, once every one is known.
    std::vector<Row> unmatched;
    QHash<QString, size_t> unmatchedOfKey;
    // Results are walked in the results model's order, so each percents vector follows that order.
    for (const StoredResult& result : m_results->results()) {
        if (result.classroom != m_list.classroom())
            continue;
        const QString& key = keyOf(result.pupilName);
        if (const qint64 pupilId = m_list.matchNormalised(key)) {
            addRound(rows[static_cast<size_t>(rowOfPupil.value(pupilId))], result);
            continue;
        }
        // The first spelling seen for a key names the row, and later spellings that normalise to
        // the same key join it.
        auto entry = unmatchedOfKey.find(key);
        if (entry == unmatchedOfKey.end()) {
            entry = unmatchedOfKey.insert(key, unmatched.size());
            unmatched.push_back({0, result.pupilName, {}, 0});
        }
        addRound(unmatched[*entry], result);
    }
    std::sort(unmatched.begin(), unmatched.end(), [](const Row& a, const Row& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    QHash<QString, int> rowOfUnmatched;
    for (Row& row : unmatched) {
        // Keys are entered only after sorting, because the sort changes each unmatched row's
        // number.
        rowOfUnmatched.insert(keyOf(row.name), static_cast<int>(rows.size()));
        rows.push_back(std::move(row));
    }
    for (Row& row : rows)
        updateStruggling(row);

    // When pupils and names are the same and in the same order, for example when only a score
    // changed, a model reset is avoided and one dataChanged over every cell is sent instead.
    const bool sameRows =
        rows.size() == m_rows.size() &&
        std::equal(rows.begin(), rows.end(), m_rows.begin(), [](const Row& a, const Row& b) {
            return a.pupilId == b.pupilId && a.name == b.name;
        });
    // The rows and both maps are replaced between beginResetModel and endResetModel, so views
    // never see rows and maps that do not match.
    if (!sameRows)
        beginResetModel();
    m_rows = std::move(rows);
    m_rowOfPupil = std::move(rowOfPupil);
    m_rowOfUnmatched = std::move(rowOfUnmatched);
    if (!sameRows)
        endResetModel();
    else if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// The result is in list order because listed pupils take the first rows.
QStringList ClassViewModel::notPlayed() const
{
    QStringList names;
    for (const Row& row : m_rows) {
        if (row.pupilId != 0 && row.roundsInPeriod == 0)
            names << row.name;
    }
    return names;
}

// Modes are named in column order here, unlike stateText, and names on nobody's list are included
// too.
QStringList ClassViewModel::struggling() const
{
    QStringList entries;
    for (const Row& row : m_rows) {
        QStringList modes;
        for (const int mode : kPracticeModesAsShown) {
            const auto cell = row.modes.find(mode);
            if (cell != row.modes.end() && cell->second.struggling)
                modes << modeName(mode);
        }
        if (!modes.isEmpty())
            entries << QStringLiteral("%1 (%2)").arg(row.name, modes.join(QStringLiteral(", ")));
    }
    return entries;
}

} // namespace tallimo::marklo
