#pragma once

#include "ClassFigures.h"
#include "ClassList.h"
#include "StoreNames.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <vector>

namespace tallimo::marklo {

class ResultTableModel;

// The class at a glance: one row per pupil of the class list (then one per name on nobody's
// list), one column per practice mode with the last score and the trend of the last five
// rounds, the rounds played in the period (a lesson, or a day), and whether the pupil has not
// played in it or is struggling. Follows the results model, so a result arriving shows at once.
class ClassViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        TrendRole = Qt::UserRole + 1, // the mode's last five percentages, oldest first
        StrugglingRole,
        NotPlayedRole,
        PupilIdRole,
    };

    explicit ClassViewModel(const ResultTableModel* results, QObject* parent = nullptr);

    // Column 0 is the pupil, the modes follow, then the period's rounds and the pupil's state.
    static int columnOfMode(int mode);
    static int modeOfColumn(int column); // 0 for a column that is not a mode's
    int roundsColumn() const;
    int stateColumn() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setClassList(const ClassList& list);
    const ClassList& classList() const { return m_list; }
    void setStrugglingRule(const StrugglingRule& rule);
    const StrugglingRule& strugglingRule() const { return m_rule; }
    // The period whose rounds count: the lesson when lessonId is not 0, else the day (local).
    void setPeriod(qint64 lessonId, const QDate& day);

    // The row's pupil as the list names it, or the first spelling of a name on nobody's list.
    QString rowName(int row) const { return m_rows.at(static_cast<size_t>(row)).name; }
    // The names of the list's pupils with no round in the period, in the list's order.
    QStringList notPlayed() const;
    // "Name (mode, mode)" for every pupil struggling in a mode.
    QStringList struggling() const;

private:
    QVariant plainData(const QModelIndex& index, int role) const;
    struct ModeCell {
        std::vector<double> percents; // oldest first
        bool struggling = false;
    };
    struct Row {
        qint64 pupilId = 0;
        QString name;
        std::map<int, ModeCell> modes;
        int roundsInPeriod = 0;
    };

    void rebuild();
    // Adds the results of these rows of the results model; a new name on nobody's list, which
    // takes a row of its own in alphabetical order, makes the whole table again.
    void addRows(int first, int last);
    // The row a result of the list's classroom belongs to; -1 for a name not seen yet.
    int rowOf(const StoredResult& result);
    const QString& keyOf(const QString& name);
    void addRound(Row& row, const StoredResult& result) const;
    void updateStruggling(Row& row) const;
    bool inPeriod(const StoredResult& result) const;
    QString stateText(const Row& row) const;

    const ResultTableModel* m_results;
    ClassList m_list;
    StrugglingRule m_rule;
    qint64 m_lessonId = 0;
    QDate m_day;
    std::vector<Row> m_rows;
    QHash<qint64, int> m_rowOfPupil;
    QHash<QString, int> m_rowOfUnmatched; // by the normalised name
    // Normalised names, kept: a class sends the same few names over and over.
    QHash<QString, QString> m_keyOfName;
};

} // namespace tallimo::marklo
