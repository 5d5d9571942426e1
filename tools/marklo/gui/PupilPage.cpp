/*
 * Shows one pupil in a window of their own: a table of figures per practice mode, a trend chart
 * and the list of the pupil's rounds. The constructor builds the three widgets and then hands the
 * rounds to setRounds. setRounds can be called again to replace everything shown. It computes the
 * figures once with figuresPerMode, and the same map fills the figures table and builds the chart.
 */
#include "PupilPage.h"

#include "ClassOverviewChart.h"
#include "DisplayText.h"
#include "LocalDates.h"
#include "ModeStatistics.h"
#include "ResultFromRecord.h"
#include "StoreNames.h"
#include "TextLabel.h"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallimo::marklo {

namespace {
QString percent(double value)
{
    // The percentage is rounded to a whole number, e.g. 66.7 becomes "67%".
    return QStringLiteral("%1%").arg(value, 0, 'f', 0);
}

void fillRow(QTableWidget* table, int row, const QStringList& cells)
{
    // The table takes ownership of each item. The caller must already have set enough rows for the
    // row index.
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}
} // namespace

PupilPage::PupilPage(const QString& pupilName, const std::vector<StoredResult>& rounds,
                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_pupilName(pupilName), m_figures(makeFiguresTable()),
      m_trend(new QChartView), m_rounds(makeRoundsTable())
{
    setObjectName(QStringLiteral("pupilPage"));
    setWindowTitle(tr("Pupil: %1").arg(shownPupilName(pupilName, 60)));
    auto* title = textLabel(shownPupilName(pupilName, 200));
    title->setObjectName(QStringLiteral("pupilName"));
    QFont big = title->font();
    big.setPixelSize(18);
    big.setBold(true);
    title->setFont(big);

    m_trend->setObjectName(QStringLiteral("trendChart"));
    m_trend->setRenderHint(QPainter::Antialiasing);
    m_trend->setMinimumHeight(220);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_figures);
    layout->addWidget(m_trend, 1);
    layout->addWidget(m_rounds, 1);
    resize(620, 640);
    setRounds(rounds);
}

QTableWidget* PupilPage::makeFiguresTable()
{
    auto* table = new QTableWidget;
    table->setObjectName(QStringLiteral("modeFigures"));
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels(
        {tr("Mode"), tr("Rounds"), tr("Last"), tr("Best"), tr("Average")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 160);
    return table;
}

QTableWidget* PupilPage::makeRoundsTable()
{
    auto* table = new QTableWidget;
    table->setObjectName(QStringLiteral("pupilRounds"));
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr("Received"), tr("Mode"), tr("Score"), tr("Classroom")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 150);
    return table;
}

void PupilPage::setRounds(const std::vector<StoredResult>& rounds)
{
    // std::map keeps the modes in ascending order, so the figures rows follow mode order.
    const std::map<int, ModeFigures> figures = figuresPerMode(rounds);
    m_figures->setRowCount(static_cast<int>(figures.size()));
    int row = 0;
    for (const auto& [mode, modeFigures] : figures)
        fillRow(m_figures, row++,
                {modeName(mode), QString::number(modeFigures.rounds),
                 percent(modeFigures.lastPercent), percent(modeFigures.bestPercent),
                 percent(modeFigures.averagePercent)});
    // The table is limited to 40 px plus 30 px per mode, counting at least one row. For example,
    // three modes give 130 px, and no modes give 70 px.
    m_figures->setMaximumHeight(40 + 30 * std::max<int>(1, static_cast<int>(figures.size())));

    // The view releases the chart it held without deleting it, so the old chart is taken first and
    // deleted once it has been replaced.
    QChart* old = m_trend->chart();
    m_trend->setChart(makeTrendChart(figures));
    delete old;

    m_rounds->setRowCount(static_cast<int>(rounds.size()));
    for (int i = 0; i < static_cast<int>(rounds.size()); ++i) {
        // The rows are read from the end. With three rounds, row 0 shows rounds[2], the last of
        // the oldest-first list.
        const StoredResult& round = rounds[rounds.size() - 1 - i]; // newest first
        fillRow(m_rounds, i,
                {shownDateTime(round.receivedUtc.toLocalTime()), modeName(round.mode),
                 round.hasScore() ? tr("%1 / %2").arg(round.score).arg(round.total)
                                  : visibleText(round.scoreLine, 60),
                 visibleText(round.classroom, 40)});
    }
}

} // namespace tallimo::marklo
