/*
 * Builds charts of practice results with Qt Charts: a bar chart of how one mode's rounds fall into
 * score tenths, and a line chart of each mode's percentages round by round. Both get whole-number
 * ticks from countTickInterval. ClassOverviewWindow keeps its own copy of the results, offers the
 * modes in a combo box and replaces the chart whenever the mode or the results change. The PDF
 * report draws the same distribution charts.
 */
#include "ClassOverviewChart.h"

#include "ResultFromRecord.h"
#include "StoreNames.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace tallimo::marklo {

// Tries 1, 2, 5, 10, 20, 50 and so on, and returns the first step whose ten ticks reach `highest`.
// For 37, 1×10 and 2×10 fall short and 5×10 = 50 does, so the result is 5. Any value up to 10,
// including zero or a negative one, gives 1.
int countTickInterval(int highest)
{
    constexpr int kMostTicks = 10;
    for (int scale = 1;; scale *= 10) {
        for (int step : {1, 2, 5}) {
            if (step * scale * kMostTicks >= highest)
                return step * scale;
        }
    }
}

QChart* makeDistributionChart(const std::vector<StoredResult>& results, int mode)
{
    // Only this mode's rounds are passed on, so the figures below describe that mode alone.
    std::vector<StoredResult> ofMode;
    for (const StoredResult& result : results) {
        if (result.mode == mode)
            ofMode.push_back(result);
    }
    const std::map<int, ModeFigures> figures = figuresPerMode(ofMode);
    // A mode with no rounds gets default figures, so the chart shows empty bars and the "no
    // rounds" title instead of failing in at().
    const ModeFigures modeFigures = figures.count(mode) ? figures.at(mode) : ModeFigures{};

    auto* set = new QBarSet(QObject::tr("Rounds"));
    QStringList categories;
    // Starts at 1 so the axis never has a zero range, even when every bar is empty.
    int highest = 1;
    // Eleven bars: tenths 0 to 9 cover "0–9" up to "90–99", and index 10 holds only a full 100.
    for (int tenth = 0; tenth <= 10; ++tenth) {
        *set << modeFigures.distribution[tenth];
        highest = std::max(highest, modeFigures.distribution[tenth]);
        categories << (tenth == 10
                           ? QStringLiteral("100")
                           : QStringLiteral("%1\u2013%2").arg(tenth * 10).arg(tenth * 10 + 9));
    }
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(modeFigures.rounds == 0 ? QObject::tr("%1: no rounds").arg(modeName(mode))
                                            : QObject::tr("%1: rounds %2, average %3%")
                                                  .arg(modeName(mode))
                                                  .arg(modeFigures.rounds)
                                                  .arg(modeFigures.averagePercent, 0, 'f', 0));
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(QObject::tr("Score (%)"));
    // Whole rounds on whole gridlines: a bar of 10 ends on the line labelled 10.
    auto* y = new QValueAxis;
    const int interval = countTickInterval(highest);
    // Rounds the top up to a whole tick: a highest bar of 37 with interval 5 gives (37 + 4) / 5 ×
    // 5 = 40.
    y->setRange(0, (highest + interval - 1) / interval * interval);
    y->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0, so they fall on multiples of the interval rather than wherever the
    // range starts.
    y->setTickAnchor(0);
    y->setTickInterval(interval);
    y->setMinorTickCount(0);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QObject::tr("Rounds"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    chart->legend()->hide();
    return chart;
}

QChart* makeTrendChart(const std::map<int, ModeFigures>& figures)
{
    auto* chart = new QChart;
    int longest = 1;
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The map runs through the modes in ascending order, so the lines and legend entries follow
    // the mode numbers.
    for (const auto& [mode, modeFigures] : figures) {
        auto* line = new QLineSeries;
        line->setName(modeName(mode));
        // Round i is plotted at x = i + 1, so the first round sits on 1.
        for (size_t i = 0; i < modeFigures.trend.size(); ++i)
            line->append(double(i + 1), modeFigures.trend[i]);
        line->setPointsVisible(true);
        longest = std::max(longest, static_cast<int>(modeFigures.trend.size()));
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    // Rounds 1..n on whole ticks, with half a round spare at either end so that the first and
    // last points (a single round among them) are drawn whole.
    // A long trend is labelled at every 5th or 10th round rather than from round 1 on.
    const int roundInterval = countTickInterval(longest);
    x->setRange(0.5, longest + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    // With interval 1, ticks are anchored at 1 and fall on every round. Otherwise they are
    // anchored at 0, so 23 rounds (interval 5) are labelled 5, 10, 15 and 20 inside the range
    // 0.5–23.5.
    x->setTickAnchor(roundInterval == 1 ? 1 : 0);
    x->setTickInterval(roundInterval);
    x->setMinorTickCount(0);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(QObject::tr("Round"));
    // Five units beyond 0 and 100 keep points at the extremes from being cut by the plot's edge;
    // ticks fall at 0, 50 and 100.
    y->setRange(-5, 105);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(50);
    y->setLabelFormat(QStringLiteral("%d%%"));
    chart->setTitle(QObject::tr("Trend per mode (score in %)"));
    // Five mode names side by side do not fit a pupil's page and would be cut short; one under
    // the other beside the plot they are read whole.
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

ClassOverviewWindow::ClassOverviewWindow(std::vector<StoredResult> results, QWidget* parent)
    : QWidget(parent, Qt::Window), m_results(std::move(results)), m_mode(new QComboBox),
      m_view(new QChartView)
{
    setObjectName(QStringLiteral("classOverview"));
    setWindowTitle(tr("Class Overview"));
    m_mode->setObjectName(QStringLiteral("overviewMode"));
    m_view->setObjectName(QStringLiteral("overviewChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    for (int mode : kPracticeModesAsShown)
        m_mode->addItem(modeName(mode), mode);
    // Connected after the items are added, so filling the box triggers no redraw; each later
    // choice redraws that mode.
    connect(m_mode, &QComboBox::currentIndexChanged, this,
            [this] { showMode(m_mode->currentData().toInt()); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_mode);
    layout->addWidget(m_view, 1);
    resize(720, 460);
    // Start with the mode played most.
    const auto figures = figuresPerMode(m_results);
    // Mode 1 is the fallback. A mode replaces the current pick only with strictly more rounds, so
    // ties keep the earlier pick and mode 0 is never chosen.
    int busiest = 1;
    for (const auto& [mode, modeFigures] : figures) {
        if (mode != 0 &&
            modeFigures.rounds > (figures.count(busiest) ? figures.at(busiest).rounds : 0))
            busiest = mode;
    }
    m_mode->setCurrentIndex(m_mode->findData(busiest));
    // Called directly as well: when the busiest mode is already the current item, setCurrentIndex
    // emits no signal and no chart would be drawn.
    showMode(busiest);
}

void ClassOverviewWindow::setResults(std::vector<StoredResult> results)
{
    m_results = std::move(results);
    // Redraws whichever mode the box shows, using the new results.
    showMode(m_mode->currentData().toInt());
}

void ClassOverviewWindow::showMode(int mode)
{
    // setChart releases the view's hold on its previous chart without deleting it, so the old
    // chart is deleted here once the new one is in place.
    QChart* old = m_view->chart();
    m_view->setChart(makeDistributionChart(m_results, mode));
    delete old;
}

} // namespace tallimo::marklo
