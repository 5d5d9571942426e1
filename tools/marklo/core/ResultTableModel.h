#pragma once

#include "ClassList.h"
#include "StoreNames.h"
#include "StoredResult.h"

#include <QAbstractTableModel>
#include <QHash>
#include <vector>

namespace tallimo::marklo {

// The results Marklo has stored, one row each, oldest first (by id). Rows added while Marklo runs
// are marked fresh for a few seconds so the table can highlight them.
class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Pupil, Mode, Score, Time, Received, Classroom, ColumnCount };
    enum Role { SortRole = Qt::UserRole + 1, FreshRole, ResultIdRole, UnmatchedRole };

    explicit ResultTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Appends the results not in the model yet; fresh ones are highlighted for a while.
    void addResults(const std::vector<StoredResult>& results, bool fresh);
    // Puts results older than every row in the model before them, in id order: the pages a large
    // database gives after its newest rows.
    void addOlderResults(std::vector<StoredResult> results);
    // Takes the result with this id out of the table; false when it is not there.
    bool removeResult(qint64 id);
    void clear();
    const StoredResult& resultAt(int row) const { return m_results[row]; }
    const std::vector<StoredResult>& results() const { return m_results; }
    qint64 highestId() const { return m_highestId; }
    void setHighlightMs(int ms) { m_highlightMs = ms; }
    // The pupil's name of a result of the list's classroom that matches nobody on the list is
    // flagged (UnmatchedRole, and shown in italics); an empty list flags nothing.
    void setClassList(const ClassList& list);
    bool isUnmatched(const StoredResult& result) const;

private:
    QVariant plainData(const QModelIndex& index, int role) const;
    void endHighlight(qint64 id);

    std::vector<StoredResult> m_results;
    QHash<qint64, int> m_rowOfId;
    QHash<qint64, bool> m_fresh;
    ClassList m_classList;
    qint64 m_highestId = 0;
    int m_highlightMs = 4000;
};

} // namespace tallimo::marklo
