#pragma once

#include "StoreNames.h"
#include "StoredResult.h"

#include <QWidget>
#include <vector>

class QChartView;
class QTableWidget;

namespace tallimo::marklo {

// One pupil's page: every round, and per practice mode the last, best and average scores with
// a small trend chart.
class PupilPage : public QWidget {
    Q_OBJECT
public:
    PupilPage(const QString& pupilName, const std::vector<StoredResult>& rounds,
              QWidget* parent = nullptr);

    QString pupilName() const { return m_pupilName; }
    // Shows these rounds (oldest first) instead, as new ones arrive.
    void setRounds(const std::vector<StoredResult>& rounds);

    QTableWidget* figuresTable() const { return m_figures; }
    QTableWidget* roundsTable() const { return m_rounds; }
    QChartView* trendView() const { return m_trend; }

private:
    QTableWidget* makeFiguresTable();
    QTableWidget* makeRoundsTable();

    QString m_pupilName;
    QTableWidget* m_figures;
    QChartView* m_trend;
    QTableWidget* m_rounds;
};

} // namespace tallimo::marklo
