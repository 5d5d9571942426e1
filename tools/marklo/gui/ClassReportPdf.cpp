#include "ClassReportPdf.h"

#include "ClassOverviewChart.h"
#include "DisplayText.h"
#include "ModeStatistics.h"
#include "ResultFromRecord.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

namespace tallimo::marklo {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("marklo", text);
}

void drawChart(QPainter& painter, QChart* chart, const QRectF& where)
{
    QChartView view(chart); // takes the chart
    view.resize(where.size().toSize() / 2);
    view.setRenderHint(QPainter::Antialiasing);
    view.render(&painter, where);
}

} // namespace

bool writeClassReportPdf(const QString& path, const QString& title,
                         const std::vector<StoredResult>& results, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(144);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Marklo"));
        QPainter painter(&pdf);
        const QRect page = painter.viewport();
        const int margin = 60;
        const int width = page.width() - 2 * margin;
        int y = margin;
        QFont heading = painter.font();
        heading.setPixelSize(28);
        heading.setBold(true);
        QFont body = painter.font();
        body.setPixelSize(15);
        painter.setFont(heading);
        painter.drawText(QRect(margin, y, width, 40), Qt::AlignLeft, title);
        y += 44;
        painter.setFont(body);
        painter.drawText(
            QRect(margin, y, width, 24), Qt::AlignLeft,
            tr("Results: %1. Printed %2.")
                .arg(results.size())
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        y += 36;

        const std::map<int, ModeFigures> figures = figuresPerMode(results);
        const int chartHeight = 330;
        for (const auto& entry : figures) {
            if (y + chartHeight > page.height() - margin) {
                pdf.newPage();
                y = margin;
            }
            drawChart(painter, makeDistributionChart(results, entry.first),
                      QRectF(margin, y, width, chartHeight));
            y += chartHeight + 12;
        }

        const int columns[] = {0, 260, 470, 560, 740};
        const QStringList header = {tr("Pupil"), tr("Mode"), tr("Score"), tr("Received"),
                                    tr("Classroom")};
        const int lineHeight = 24;
        auto drawHeader = [&] {
            QFont bold = body;
            bold.setBold(true);
            painter.setFont(bold);
            for (int c = 0; c < header.size(); ++c)
                painter.drawText(QRect(margin + columns[c], y, 250, lineHeight), Qt::AlignLeft,
                                 header[c]);
            painter.setFont(body);
            y += lineHeight;
        };
        if (y + 3 * lineHeight > page.height() - margin) {
            pdf.newPage();
            y = margin;
        }
        drawHeader();
        for (const StoredResult& result : results) {
            if (y + lineHeight > page.height() - margin) {
                pdf.newPage();
                y = margin;
                drawHeader();
            }
            const QStringList cells = {
                visibleText(result.pupilName, 28), modeName(result.mode),
                result.hasScore() ? tr("%1 / %2").arg(result.score).arg(result.total)
                                  : visibleText(result.scoreLine, 10),
                result.receivedUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                visibleText(result.classroom, 20)};
            for (int c = 0; c < cells.size(); ++c)
                painter.drawText(QRect(margin + columns[c], y, 250, lineHeight),
                                 Qt::AlignLeft | Qt::TextSingleLine, cells[c]);
            y += lineHeight;
        }
    }
    if (!file.commit()) {
        *error = tr("Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace tallimo::marklo
