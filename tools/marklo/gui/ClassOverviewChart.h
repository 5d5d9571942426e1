#pragma once

#include "ModeStatistics.h"

#include <QWidget>

class QChart;
class QChartView;
class QComboBox;

namespace tallimo::marklo {

// The distance between whole-number ticks on an axis that counts up to `highest`: 1, 2 or 5
// times a power of ten, for ten ticks at most.
int countTickInterval(int highest);

// The distribution of one practice mode's scores (rounds per tenth of the total) with the
// average in its title.
QChart* makeDistributionChart(const std::vector<StoredResult>& results, int mode);

// One line per practice mode: every round's percentage, oldest first.
QChart* makeTrendChart(const std::map<int, ModeFigures>& figures);

// The class overview: a practice mode's distribution over the results shown in the table.
class ClassOverviewWindow : public QWidget {
    Q_OBJECT
public:
    ClassOverviewWindow(std::vector<StoredResult> results, QWidget* parent = nullptr);

    QChartView* chartView() const { return m_view; }
    // Shows these results instead, as new ones arrive or the filters change.
    void setResults(std::vector<StoredResult> results);
    void showMode(int mode);

private:
    std::vector<StoredResult> m_results;
    QComboBox* m_mode;
    QChartView* m_view;
};

} // namespace tallimo::marklo
