#pragma once

#include "StoredResult.h"

#include <QWidget>
#include <vector>

class QTableWidget;

namespace tallimo::marklo {

// One pupil's page: every round, and per practice mode the last, best and average scores with
// a small trend chart.
class PupilPage : public QWidget {
    Q_OBJECT
public:
    PupilPage(const QString& pupilName, const std::vector<StoredResult>& rounds,
              QWidget* parent = nullptr);

    QTableWidget* figuresTable() const { return m_figures; }
    QTableWidget* roundsTable() const { return m_rounds; }

private:
    QTableWidget* m_figures;
    QTableWidget* m_rounds;
};

} // namespace tallimo::marklo
