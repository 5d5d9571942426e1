#pragma once

#include "ClassFigures.h"
#include "ClassList.h"
#include "StoreNames.h"
#include "StoredResult.h"

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QChart;
class QGraphicsScene;
class QPagedPaintDevice;

namespace tallimo::marklo {

// What a class report covers: the classroom and its list, the period's name (a lesson, a day or
// a range of days) and its results, oldest first.
struct ClassReportContent {
    QString classroom;
    QString period;
    std::vector<StoredResult> results;
    ClassList classList;
    StrugglingRule rule;
    bool includeRounds = false;
    QDateTime printedAt = QDateTime::currentDateTime();
};

// The class report, laid out for whatever page the device has (a PDF file or a printer): a
// title page with the class, the period and the counts; a full-width chart of each mode's
// scores; one summary line per pupil; then, if asked, every round. Every page has a header and
// "Page n of N".
void paintClassReport(QPagedPaintDevice& device, const ClassReportContent& content);

// The report as an A4 PDF file, written whole or not at all.
bool writeClassReportPdf(const QString& path, const ClassReportContent& content, QString* error);

// The size a chart is laid out at before it is scaled to the page's width: at this size every
// title and label fits whole.
inline constexpr QSizeF kReportChartSize(760, 330);
// The chart in a scene of its own, laid out at that size, as the report draws it.
std::unique_ptr<QGraphicsScene> layOutReportChart(QChart* chart);

} // namespace tallimo::marklo
