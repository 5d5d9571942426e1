/*
 * Lays out and paints the class report on any paged device, in units of 1/96 inch.
 * paintClassReport runs paintPages twice. The first pass has no painter and walks the same layout
 * only to count pages; the second paints, now knowing N for "Page n of N". ReportPages holds the
 * running y position and page number, breaks pages and draws each page's header and footer. The
 * paint functions then add the title page, the charts, the summary table and, if asked, the list
 * of rounds, in that order. writeClassReportPdf wraps all this in an A4 PDF written through
 * QSaveFile.
 */
#include "ClassReportPdf.h"

#include "ClassOverviewChart.h"
#include "DisplayText.h"
#include "LocalDates.h"
#include "ModeStatistics.h"
#include "ResultFromRecord.h"
#include "StoreNames.h"

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <set>

namespace tallimo::marklo {

namespace {

// lupdate files the texts of a free tr() under the enclosing namespace, so they are looked up
// there.
QString tr(const char* text)
{
    return QCoreApplication::translate("tallimo::marklo", text);
}

// The report is laid out in units of 1/96 inch whatever the device's resolution.
constexpr double kUnitsPerInch = 96;
// Margin, header band, footer band and standard text line, all in those units; 40 units is about
// 0.42 inch.
constexpr double kMargin = 40;
constexpr double kHeaderHeight = 30;
constexpr double kFooterHeight = 26;
constexpr double kLine = 19;

QFont fontOf(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The pixel size is in report units; the painter's scale turns it into device pixels, so text
    // keeps its size at any resolution.
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    return font;
}

QString percentText(double value)
{
    // Whole percentages only: 66.7 prints as "67".
    return QString::number(value, 'f', 0);
}

// A pupil's line of the summary: the rounds, then average / last / best for every mode.
struct SummaryLine {
    QString name;
    // False for a name matched to no pupil on a non-empty class list; the summary marks such a
    // name with "*".
    bool onList = true;
    int rounds = 0;
    std::map<int, ModeFigures> figures;
    // The modes in which the rule finds this pupil struggling.
    std::set<int> struggling;
};

std::vector<SummaryLine> summaryLines(const ClassReportContent& content)
{
    std::vector<SummaryLine> lines;
    for (const PupilRounds& pupil : roundsPerPupil(content.results, content.classList)) {
        // Without a class list no name is marked as missing from it.
        SummaryLine line{pupil.name,
                         pupil.pupilId != 0 || content.classList.isEmpty(),
                         static_cast<int>(pupil.rounds.size()),
                         figuresPerMode(pupil.rounds),
                         {}};
        // A mode is marked when the rule judges its percentages, oldest first, to show struggling.
        for (const auto& [mode, figures] : line.figures) {
            if (content.rule.isStruggling(figures.trend))
                line.struggling.insert(mode);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Lays the report out page by page. A first pass without a painter only counts the pages, so
// that the second can number them "n of N".
class ReportPages {
    // Its own texts are filed under the class's name.
    Q_DECLARE_TR_FUNCTIONS(tallimo::marklo::ReportPages)

public:
    ReportPages(QPagedPaintDevice& device, QPainter* painter, const ClassReportContent& content,
                int pageCount)
        : m_device(device), m_painter(painter), m_content(content), m_pageCount(pageCount)
    {
        // Page size in units. A4 with no margins is about 8.27 × 11.69 inch, which gives 794 ×
        // 1123 units and a content width of 714.
        const QRectF paper = device.pageLayout().paintRect(QPageLayout::Inch);
        m_width = paper.width() * kUnitsPerInch;
        m_height = paper.height() * kUnitsPerInch;
        if (m_painter) {
            // Maps units onto device pixels: a 300 dpi PDF gives 300 / 96 = 3.125 device pixels
            // per unit.
            const double scale = device.logicalDpiX() / kUnitsPerInch;
            m_painter->scale(scale, device.logicalDpiY() / kUnitsPerInch);
        }
        // The first page's header is laid out here, so callers start below it.
        startPage();
    }

    int pageNumber() const { return m_page; }
    double contentWidth() const { return m_width - 2 * kMargin; }

    // Moves to a new page unless this much height is left on this one.
    void needHeight(double height)
    {
        // The usable bottom is the page height less the bottom margin and the footer band.
        if (m_y + height > m_height - kMargin - kFooterHeight)
            newPage();
    }

    void newPage()
    {
        // Only the painting pass asks the device for a new page. The counting pass just counts,
        // and since layout never depends on the painter, both passes break pages at the same
        // places.
        if (m_painter)
            m_device.newPage();
        ++m_page;
        startPage();
    }

    void skip(double height) { m_y += height; }

    // Draws without moving the y position; callers advance with line() or skip(). A negative width
    // runs to the right edge of the content.
    void text(const QString& text, const QFont& font, double height, double x = 0,
              double width = -1, Qt::Alignment align = Qt::AlignLeft,
              const QColor& colour = Qt::black)
    {
        if (m_painter) {
            m_painter->setFont(font);
            m_painter->setPen(colour);
            // Heights above 1.5 lines (28.5 units) wrap, as the two-line table heads do; anything
            // lower is drawn on a single line.
            m_painter->drawText(
                QRectF(kMargin + x, m_y, width < 0 ? contentWidth() - x : width, height),
                align | Qt::AlignVCenter |
                    (height > 1.5 * kLine ? Qt::TextWordWrap : Qt::TextSingleLine),
                text);
        }
    }

    void line(const QString& text, const QFont& font, double height)
    {
        this->text(text, font, height);
        m_y += height;
    }

    void rule()
    {
        if (m_painter) {
            m_painter->setPen(QPen(QColor(150, 150, 150), 0.8));
            m_painter->drawLine(QPointF(kMargin, m_y), QPointF(kMargin + contentWidth(), m_y));
            m_painter->setPen(Qt::black);
        }
    }

    void chart(QChart* chart)
    {
        // Keeps the proportions of the layout size: 714 × 330 / 760 ≈ 310 units tall, plus a
        // 12-unit gap below.
        const double height = contentWidth() * kReportChartSize.height() / kReportChartSize.width();
        needHeight(height + 12);
        if (m_painter) {
            std::unique_ptr<QGraphicsScene> scene = layOutReportChart(chart);
            scene->render(m_painter, QRectF(kMargin, m_y, contentWidth(), height),
                          QRectF(QPointF(0, 0), kReportChartSize));
        } else {
            // In the counting pass no scene takes the chart, so it is deleted here. In the
            // painting pass the returned scene owns the chart and frees it at the end of the
            // block.
            delete chart;
        }
        m_y += height + 12;
    }

    // Whether this row of a table fits the page; when it does not, a new page repeats the head.
    template <typename Head> void row(double height, const Head& head)
    {
        // The same test as needHeight, but a page break also repeats the table head before the row
        // is drawn.
        if (m_y + height > m_height - kMargin - kFooterHeight) {
            newPage();
            head();
        }
    }

private:
    void startPage()
    {
        m_y = kMargin;
        const QFont small = fontOf(10);
        // Two halves of one band: the classroom on the left and the period on the right, then a
        // rule 4 units lower.
        text(tr("Class report: %1").arg(visibleText(m_content.classroom, 60)), small,
             kHeaderHeight / 2);
        text(visibleText(m_content.period, 80), small, kHeaderHeight / 2, 0, -1, Qt::AlignRight);
        m_y += kHeaderHeight / 2 + 4;
        rule();
        m_y += kHeaderHeight / 2 - 4;
        if (m_painter) {
            // "Page n of N" uses the count from the counting pass; that pass has a count of 0 but
            // never draws the footer.
            const double footer = m_height - kMargin - kFooterHeight / 2;
            m_painter->setFont(small);
            m_painter->drawText(QRectF(kMargin, footer, contentWidth(), kFooterHeight / 2),
                                Qt::AlignCenter, tr("Page %1 of %2").arg(m_page).arg(m_pageCount));
        }
    }

    QPagedPaintDevice& m_device;
    QPainter* m_painter;
    const ClassReportContent& m_content;
    int m_pageCount;
    // Page numbers start at 1, so once the layout is done this is the number of pages.
    int m_page = 1;
    double m_width = 0;
    double m_height = 0;
    double m_y = 0;
};

void paintTitlePage(ReportPages& pages, const ClassReportContent& content,
                    const std::vector<SummaryLine>& lines)
{
    pages.skip(40);
    pages.line(tr("Class report"), fontOf(30, true), 44);
    pages.line(tr("Classroom: %1").arg(visibleText(content.classroom, 80)), fontOf(17), 28);
    pages.line(tr("Period: %1").arg(visibleText(content.period, 80)), fontOf(17), 28);
    pages.line(tr("Printed %1").arg(shownDateTime(content.printedAt)), fontOf(12), 24);
    pages.skip(24);

    // Only on-list names count as pupils. Struggling names are gathered from every line, whether
    // on the list or not.
    int onList = 0;
    int played = 0;
    int unmatched = 0;
    QStringList notPlayed;
    QStringList struggling;
    for (const SummaryLine& line : lines) {
        if (line.onList) {
            ++onList;
            if (line.rounds > 0)
                ++played;
            else
                notPlayed << visibleText(line.name, 40);
        } else {
            ++unmatched;
        }
        if (!line.struggling.empty())
            struggling << visibleText(line.name, 40);
    }
    const QFont body = fontOf(13);
    pages.line(tr("Rounds: %1").arg(content.results.size()), body, 24);
    if (content.classList.isEmpty())
        pages.line(tr("Pupils: %1 (no class list)").arg(onList), body, 24);
    else
        pages.line(tr("Pupils on the class list: %1, of whom %2 played").arg(onList).arg(played),
                   body, 24);
    if (unmatched > 0)
        pages.line(tr("Names on nobody's class list: %1").arg(unmatched), body, 24);
    // Long lists of names run on over as many lines as they need.
    const auto namesOver = [&](const QString& label, const QStringList& names) {
        QString text = label + QLatin1Char(' ') +
                       (names.isEmpty() ? tr("none") : names.join(QStringLiteral(", ")));
        const QFontMetricsF metrics(body);
        while (!text.isEmpty()) {
            // Greedy wrap: start with the whole remaining text and, while it is too wide, cut back
            // to the last space before the cut. "Struggling: Ann, Bob" fits whole and takes one
            // line.
            int fits = static_cast<int>(text.size());
            while (fits > 1 && metrics.horizontalAdvance(text.left(fits)) > pages.contentWidth())
                fits = static_cast<int>(text.lastIndexOf(QLatin1Char(' '), fits - 1));
            // When there is no space to cut at, the rest goes on one line whole, so the loop
            // always moves on.
            if (fits <= 0)
                fits = static_cast<int>(text.size());
            pages.needHeight(24);
            pages.line(text.left(fits), body, 24);
            // trimmed drops the space the cut stopped on before the next line starts.
            text = text.mid(fits).trimmed();
        }
    };
    namesOver(tr("Not played:"), notPlayed);
    namesOver(tr("Struggling:"), struggling);
    pages.line(tr("Struggling means %1.").arg(content.rule.describe()), fontOf(11), 22);
}

void paintCharts(ReportPages& pages, const ClassReportContent& content)
{
    const std::map<int, ModeFigures> figures = figuresPerMode(content.results);
    bool first = true;
    for (const int mode : kPracticeModesAsShown) {
        if (!figures.count(mode))
            continue;
        // The charts start on a fresh page after the title page; later charts break only when
        // needHeight finds no room. Modes without rounds get no chart, and with no rounds at all
        // no page is added.
        if (first)
            pages.newPage();
        first = false;
        pages.chart(makeDistributionChart(content.results, mode));
    }
}

void paintSummary(ReportPages& pages, const ClassReportContent& content,
                  const std::vector<SummaryLine>& lines)
{
    const auto& modes = kPracticeModesAsShown;
    const double nameWidth = 150;
    const double roundsWidth = 46;
    // The name and rounds columns are fixed, and the modes share the rest equally: with 714 units
    // and n modes, each mode gets (714 − 196) / n.
    const double modeWidth =
        (pages.contentWidth() - nameWidth - roundsWidth) / static_cast<double>(modes.size());
    const QFont head = fontOf(10, true);
    const QFont cell = fontOf(11);
    const auto paintHead = [&] {
        pages.text(tr("Pupil"), head, 2 * kLine);
        pages.text(tr("Rounds"), head, 2 * kLine, nameWidth, roundsWidth, Qt::AlignRight);
        for (size_t i = 0; i < modes.size(); ++i)
            pages.text(modeName(modes[i]), head, 2 * kLine,
                       nameWidth + roundsWidth + static_cast<double>(i) * modeWidth, modeWidth,
                       Qt::AlignHCenter);
        pages.skip(2 * kLine);
        pages.rule();
        pages.skip(3);
    };

    pages.newPage();
    pages.line(tr("Pupils"), fontOf(18, true), 30);
    pages.line(tr("For each mode: average / last / best score in %; \"!\" marks struggling: %1.")
                   .arg(content.rule.describe()),
               fontOf(10), kLine);
    // Said before the table, so that the key never takes a page of its own.
    if (std::any_of(lines.begin(), lines.end(), [](const SummaryLine& l) { return !l.onList; }))
        pages.line(tr("\"*\" marks a name that is not on the class list."), fontOf(10), kLine);
    pages.skip(6);
    paintHead();
    for (const SummaryLine& line : lines) {
        // Checked before each row, so a row never runs into the footer and a table continued on a
        // new page starts with its head.
        pages.row(kLine, paintHead);
        const QString name =
            visibleText(line.name, 24) + (line.onList ? QString() : QStringLiteral(" *"));
        pages.text(name, cell, kLine, 0, nameWidth - 6);
        pages.text(QString::number(line.rounds), cell, kLine, nameWidth, roundsWidth,
                   Qt::AlignRight);
        for (size_t i = 0; i < modes.size(); ++i) {
            const auto figures = line.figures.find(modes[i]);
            // A dash stands for a mode the pupil never played. Such a cell is never marked,
            // because line.struggling holds only modes that have figures.
            QString text = QStringLiteral("\u2013");
            const bool struggling = line.struggling.count(modes[i]) > 0;
            if (figures != line.figures.end()) {
                text = QStringLiteral("%1 / %2 / %3")
                           .arg(percentText(figures->second.averagePercent),
                                percentText(figures->second.lastPercent),
                                percentText(figures->second.bestPercent));
                if (struggling)
                    text += QStringLiteral(" !");
            }
            pages.text(text, struggling ? fontOf(11, true) : cell, kLine,
                       nameWidth + roundsWidth + static_cast<double>(i) * modeWidth, modeWidth,
                       Qt::AlignHCenter, struggling ? QColor(176, 0, 0) : QColor(Qt::black));
        }
        pages.skip(kLine);
    }
}

void paintRounds(ReportPages& pages, const ClassReportContent& content)
{
    // Left edges of the four columns; each cell is drawn 180 units wide.
    const double columns[] = {0, 200, 380, 460};
    const QFont head = fontOf(11, true);
    const QFont cell = fontOf(11);
    const auto paintHead = [&] {
        const QStringList titles = {tr("Pupil"), tr("Mode"), tr("Score"), tr("Received")};
        for (int c = 0; c < titles.size(); ++c)
            pages.text(titles[c], head, kLine, columns[c], 180);
        pages.skip(kLine);
        pages.rule();
        pages.skip(3);
    };
    pages.newPage();
    pages.line(tr("Rounds"), fontOf(18, true), 30);
    paintHead();
    // Rounds are listed grouped by pupil, in the order roundsPerPupil gives them.
    for (const PupilRounds& pupil : roundsPerPupil(content.results, content.classList)) {
        for (const StoredResult& round : pupil.rounds) {
            pages.row(kLine, paintHead);
            // A round without a score shows its scoreLine through visibleText, with a limit of 10.
            const QStringList cells = {visibleText(round.pupilName, 26), modeName(round.mode),
                                       round.hasScore()
                                           ? tr("%1 / %2").arg(round.score).arg(round.total)
                                           : visibleText(round.scoreLine, 10),
                                       shownDateTime(round.receivedUtc.toLocalTime())};
            for (int c = 0; c < cells.size(); ++c)
                pages.text(cells[c], cell, kLine, columns[c], 180);
            pages.skip(kLine);
        }
    }
}

int paintPages(QPagedPaintDevice& device, QPainter* painter, const ClassReportContent& content,
               int pageCount)
{
    const std::vector<SummaryLine> lines = summaryLines(content);
    ReportPages pages(device, painter, content, pageCount);
    paintTitlePage(pages, content, lines);
    paintCharts(pages, content);
    paintSummary(pages, content, lines);
    if (content.includeRounds)
        paintRounds(pages, content);
    // The last page number is the page count that the painting pass needs.
    return pages.pageNumber();
}

} // namespace

std::unique_ptr<QGraphicsScene> layOutReportChart(QChart* chart)
{
    auto scene = std::make_unique<QGraphicsScene>();
    scene->addItem(chart); // the scene owns the chart
    // Fixed geometry at kReportChartSize, so the chart is laid out at the size the scene renders
    // from, whatever size it is drawn at.
    chart->setGeometry(QRectF(QPointF(0, 0), kReportChartSize));
    chart->setAnimationOptions(QChart::NoAnimation);
    // Laid out now, not when the event loop next runs.
    if (chart->layout())
        chart->layout()->activate();
    // The scene rect matches the chart, so render() maps exactly that area onto the target
    // rectangle.
    scene->setSceneRect(QRectF(QPointF(0, 0), kReportChartSize));
    return scene;
}

void paintClassReport(QPagedPaintDevice& device, const ClassReportContent& content)
{
    // Counting pass: no painter and a page count of 0.
    const int pageCount = paintPages(device, nullptr, content, 0);
    // Opening the painter begins the first page; the second pass calls newPage for each further
    // page.
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPages(device, &painter, content, pageCount);
}

bool writeClassReportPdf(const QString& path, const ClassReportContent& content, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // Affects only sharpness: ReportPages scales by the device's DPI, so the layout in units
        // stays the same.
        pdf.setResolution(300);
        pdf.setTitle(tr("Class report: %1, %2").arg(content.classroom, content.period));
        pdf.setCreator(QStringLiteral("Marklo"));
        paintClassReport(pdf, content);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any earlier file untouched.
    if (!file.commit()) {
        *error = tr("Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace tallimo::marklo
