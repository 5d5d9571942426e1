// Lays every stored illustration out on a few sheets for review, each with its id and the
// problems that show it:
//   tallimo_make_contact_sheets <path of ProgramResources> <folder for the sheets>

#include "banks/Banks.h"
#include "illustrations/Drawing.h"
#include "illustrations/IllustrationCatalogue.h"
#include "illustrations/IllustrationRenderer.h"
#include "pictures/PictureStore.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <cstdio>

using namespace tallimo;
using namespace tallimo::illustrations;

namespace {

// A cell is one illustration's width plus a margin and its height plus the caption area, so a
// sheet is 3 × 359 + 16 = 1093 by 3 × 437 + 16 = 1327 pixels.
constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr int kMargin = 16;
constexpr int kCaptionHeight = 165;
constexpr int kCellWidth = 343 + kMargin;
constexpr int kCellHeight = 272 + kCaptionHeight;

// The array is indexed by bank mode, 1 to 5. Index 0 is blank because modes start at 1.
const char* const kModeNames[] = {"",       "Recognition", "Addition", "Subtraction",
                                  "Reduce", "Estimate"};

// A few words for the question, enough to check the picture against the marked answer.
QString gist(const std::string& question)
{
    const QString q = QString::fromStdString(question);
    // This returns the text between the first `before` and the next `after`, or an empty string
    // when either is absent. For "…pie chart is red?" it gives "red".
    const auto between = [&](const QString& before, const QString& after) -> QString {
        const int start = q.indexOf(before);
        const int end = q.indexOf(after, start + before.size());
        return start < 0 || end < 0 ? QString()
                                    : q.mid(start + before.size(), end - start - before.size());
    };
    // The patterns are tried in order, and the first non-empty match wins with its prefix.
    for (const auto& [before, after, prefix] :
         {std::tuple{"does each ", " piece", "each piece: "}, std::tuple{"pie chart is ", "?", ""},
          std::tuple{"the pie is ", "?", ""}, std::tuple{"illustration is ", "?", ""}}) {
        const QString found = between(QLatin1String(before), QLatin1String(after));
        if (!found.isEmpty())
            return QLatin1String(prefix) + found;
    }
    // Failing those, fixed phrases map to short labels. Otherwise the question's first 28
    // characters are used.
    for (const auto& [phrase, words] :
         {std::pair{"Select the best answer", "result"}, std::pair{"Reduce the fraction", "reduce"},
          std::pair{"blue box", "blue box / yellow box"}, std::pair{"been removed", "removed"},
          std::pair{"circle remains", "circle remains"},
          std::pair{"charge remaining", "charge left"}, std::pair{"already used", "power used"},
          std::pair{"is missing", "missing"}, std::pair{"sphere remains", "sphere remains"}}) {
        if (q.contains(QLatin1String(phrase)))
            return QLatin1String(words);
    }
    return q.left(28);
}

QMap<std::int32_t, QStringList> problemsByIllustration()
{
    QMap<std::int32_t, QStringList> problems;
    for (int mode = 1; mode <= 5; ++mode) {
        const Bank& bank = bankFor(mode);
        for (const ProblemRecord& problem : bank.problems) {
            const Arrangement& first = problem.arrangements[0];
            // `correctPosition` counts from 1, hence the −1. Only the first arrangement's marked
            // answer is shown.
            const std::string_view marked = first.answers[first.correctPosition - 1];
            // Each caption reads as mode, problem number, gist, an optional " (reduced)", an arrow
            // and the marked answer.
            problems[problem.illustrationId].append(
                QStringLiteral("%1 %2: %3%4 \u2192 %5")
                    .arg(QLatin1String(kModeNames[mode]))
                    .arg(problem.number)
                    .arg(gist(std::string(problem.question)))
                    .arg(problem.hasSuffix ? QStringLiteral(" (reduced)") : QString())
                    .arg(QString::fromUtf8(marked.data(), marked.size())));
        }
    }
    return problems;
}

void drawCell(QPainter& painter, QPoint origin, std::int32_t id, const QImage& picture,
              const QStringList& captions)
{
    const QRect frame(origin, kIllustrationSize);
    // A null image, whether not found in the store or failing to decode, shows as a red MISSING
    // panel so the gap stands out on the sheet.
    if (picture.isNull()) {
        painter.fillRect(frame, QColor(0xff, 0xdd, 0xdd));
        painter.setPen(Qt::red);
        painter.setFont(drawing::font(28, true));
        painter.drawText(frame, Qt::AlignCenter, QStringLiteral("MISSING"));
    } else {
        painter.drawImage(frame, picture);
    }
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one keeps the 1-pixel frame inside the picture's area.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    // The id sits 22 below the frame, and captions follow every 16 pixels, so 165 pixels of
    // caption area fit the id and eight captions.
    int y = frame.bottom() + 22;
    painter.setPen(Qt::black);
    painter.setFont(drawing::font(17, true));
    painter.drawText(QPoint(origin.x(), y), QStringLiteral("#%1").arg(id));
    painter.setFont(drawing::font(12));
    for (const QString& caption : captions) {
        y += 16;
        painter.drawText(QPoint(origin.x(), y), caption);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform must be set before QGuiApplication exists. This lets the tool run
    // without a display while still having the application that drawing needs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // A usage error exits with 2, while a folder or write failure exits with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <ProgramResources path> <output folder>\n", argv[0]);
        return 2;
    }
    const QString store = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(output.path()))
        return 1;

    const auto problems = problemsByIllustration();
    // The ids are those any problem shows plus every catalogued id. Unused pictures still appear,
    // and ids problems use without a stored picture show as MISSING.
    QList<std::int32_t> ids = problems.keys();
    for (const Illustration& illustration : illustrationCatalogue()) {
        if (!ids.contains(illustration.id))
            ids.append(illustration.id);
    }
    std::sort(ids.begin(), ids.end());

    const int perSheet = kColumns * kRows;
    // Sheets hold 9 cells each, so 20 ids make 3 sheets and the last one has 2 cells.
    for (int sheet = 0; sheet * perSheet < ids.size(); ++sheet) {
        QImage image(kColumns * kCellWidth + kMargin, kRows * kCellHeight + kMargin,
                     QImage::Format_RGB32);
        image.fill(QColor(0xf4, 0xf4, 0xf4));
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        for (int i = 0; i < perSheet && sheet * perSheet + i < ids.size(); ++i) {
            const std::int32_t id = ids[sheet * perSheet + i];
            // Pictures come from the stored bundle rather than a fresh render, so each sheet shows
            // what the program actually ships.
            const PictureLookup lookup = readPicture(store, id);
            QImage picture;
            if (lookup.status == PictureLookup::Status::Found)
                picture.loadFromData(lookup.png, "PNG");
            QStringList captions = problems.value(id);
            if (captions.isEmpty())
                captions.append(QStringLiteral("(no problem shows this picture)"));
            // Cells fill row by row: i % 3 picks the column and i / 3 picks the row.
            drawCell(painter,
                     QPoint(kMargin + (i % kColumns) * kCellWidth,
                            kMargin + (i / kColumns) * kCellHeight),
                     id, picture, captions);
        }
        painter.end();
        // Sheet numbers are padded to two digits, as in illustrations-01.png, so the files sort in
        // order.
        const QString name = output.filePath(
            QStringLiteral("illustrations-%1.png").arg(sheet + 1, 2, 10, QLatin1Char('0')));
        // The first sheet that cannot be written stops the run, and sheets already written stay on
        // disk.
        if (!image.save(name)) {
            std::fprintf(stderr, "Could not write %s\n", qPrintable(name));
            return 1;
        }
        std::printf("%s\n", qPrintable(name));
    }
    return 0;
}
