#include "PupilPage.h"

#include "ClassOverviewChart.h"
#include "DisplayText.h"
#include "ModeStatistics.h"
#include "ResultFromRecord.h"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallimo::marklo {

namespace {
QString percent(double value)
{
    return QStringLiteral("%1%").arg(value, 0, 'f', 0);
}
} // namespace

PupilPage::PupilPage(const QString& pupilName, const std::vector<StoredResult>& rounds,
                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_figures(new QTableWidget), m_rounds(new QTableWidget)
{
    setObjectName(QStringLiteral("pupilPage"));
    setWindowTitle(tr("Pupil: %1").arg(visibleText(pupilName, 60)));
    auto* title = new QLabel(visibleText(pupilName, 200));
    title->setObjectName(QStringLiteral("pupilName"));
    QFont big = title->font();
    big.setPixelSize(18);
    big.setBold(true);
    title->setFont(big);

    const std::map<int, ModeFigures> figures = figuresPerMode(rounds);
    m_figures->setObjectName(QStringLiteral("modeFigures"));
    m_figures->setColumnCount(5);
    m_figures->setHorizontalHeaderLabels(
        {tr("Mode"), tr("Rounds"), tr("Last"), tr("Best"), tr("Average")});
    m_figures->setRowCount(static_cast<int>(figures.size()));
    int row = 0;
    for (const auto& [mode, modeFigures] : figures) {
        const QStringList cells = {
            modeName(mode), QString::number(modeFigures.rounds), percent(modeFigures.lastPercent),
            percent(modeFigures.bestPercent), percent(modeFigures.averagePercent)};
        for (int column = 0; column < cells.size(); ++column)
            m_figures->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    m_figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_figures->verticalHeader()->hide();
    m_figures->horizontalHeader()->setStretchLastSection(true);
    m_figures->setColumnWidth(0, 160);
    m_figures->setMaximumHeight(40 + 30 * std::max<int>(1, static_cast<int>(figures.size())));

    auto* trend = new QChartView(makeTrendChart(figures));
    trend->setObjectName(QStringLiteral("trendChart"));
    trend->setRenderHint(QPainter::Antialiasing);
    trend->setMinimumHeight(220);

    m_rounds->setObjectName(QStringLiteral("pupilRounds"));
    m_rounds->setColumnCount(4);
    m_rounds->setHorizontalHeaderLabels({tr("Received"), tr("Mode"), tr("Score"), tr("Classroom")});
    m_rounds->setRowCount(static_cast<int>(rounds.size()));
    for (int i = 0; i < static_cast<int>(rounds.size()); ++i) {
        const StoredResult& round = rounds[rounds.size() - 1 - i]; // newest first
        const QStringList cells = {
            round.receivedUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            modeName(round.mode),
            round.hasScore() ? tr("%1 / %2").arg(round.score).arg(round.total)
                             : visibleText(round.scoreLine, 60),
            visibleText(round.classroom, 40)};
        for (int column = 0; column < cells.size(); ++column)
            m_rounds->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
    m_rounds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rounds->verticalHeader()->hide();
    m_rounds->horizontalHeader()->setStretchLastSection(true);
    m_rounds->setColumnWidth(0, 150);
    m_rounds->setColumnWidth(1, 150);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_figures);
    layout->addWidget(trend, 1);
    layout->addWidget(m_rounds, 1);
    resize(620, 640);
}

} // namespace tallimo::marklo
