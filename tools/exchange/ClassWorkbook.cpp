/*
 * Writes a class's grades to an .xlsx workbook through libxlsxwriter. writeClassWorkbook creates
 * the book under a .partial name and adds sheets through addSheet, which gives each a unique legal
 * name. Sheet fills each one row by row and tracks the current cell. The summary, one sheet per
 * mode in grades.modes and the class list are added in that order. Only when closing succeeds and
 * every sheet was created is the partial file moved over the target path.
 */
#include "ClassWorkbook.h"

#include "DisplayText.h"
#include "ExchangeText.h"
#include "protocol/PracticeModes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace tallimo::exchange {

namespace {

using marklo::PupilRounds;
using store::StoredResult;

// One sheet being written, row by row.
class Sheet {
public:
    // Owns neither the worksheet nor the formats; they belong to the workbook and live until
    // workbook_close.
    Sheet(lxw_worksheet* sheet, lxw_format* header, lxw_format* date)
        : m_sheet(sheet), m_header(header), m_date(date)
    {}
    bool isValid() const { return m_sheet != nullptr; }

    // Writes the titles into row 0 in the bold header format and widens the first column to 28 and
    // the others to 14. Freezing at row 1 keeps the header row in view.
    void header(const QStringList& titles)
    {
        if (!m_sheet)
            return;
        for (int c = 0; c < titles.size(); ++c) {
            worksheet_write_string(m_sheet, 0, static_cast<lxw_col_t>(c),
                                   titles[c].toUtf8().constData(), m_header);
            worksheet_set_column(m_sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 c == 0 ? 28 : 14, nullptr);
        }
        worksheet_freeze_panes(m_sheet, 1, 0);
    }
    void newRow()
    {
        // The row advances before any cell is written, so the first data row is 1, under the
        // header.
        ++m_row;
        m_column = 0;
    }
    // An empty text writes nothing but still takes its column, so later cells stay under their
    // titles. Every writer advances the same way when the sheet is null.
    void text(const QString& text)
    {
        if (m_sheet && !text.isEmpty())
            worksheet_write_string(m_sheet, m_row, m_column, text.toUtf8().constData(), nullptr);
        ++m_column;
    }
    void number(double value)
    {
        if (m_sheet)
            worksheet_write_number(m_sheet, m_row, m_column, value, nullptr);
        ++m_column;
    }
    void flag(bool value)
    {
        if (m_sheet)
            worksheet_write_boolean(m_sheet, m_row, m_column, value ? 1 : 0, nullptr);
        ++m_column;
    }
    void blank() { ++m_column; }
    void date(const QDateTime& local)
    {
        const QDate d = local.date();
        const QTime t = local.time();
        // Milliseconds go into the fractional seconds: 12:30:05.250 gives second 5.25.
        lxw_datetime when = {d.year(), d.month(),  d.day(),
                             t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
        if (m_sheet)
            worksheet_write_datetime(m_sheet, m_row, m_column, &when, m_date);
        ++m_column;
    }

private:
    lxw_worksheet* m_sheet;
    lxw_format* m_header;
    lxw_format* m_date;
    // Row 0 holds the header.
    lxw_row_t m_row = 0;
    lxw_col_t m_column = 0;
};

// A name from the network or the teacher, with control characters written out.
QString cell(const QString& text)
{
    // Every pupil name, id, email, alias and time text passes through here before it reaches a
    // cell, with 32000 passed as the limit.
    return marklo::visibleText(text, 32000);
}

} // namespace

QString sheetName(const QString& title)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // Forbidden characters become spaces and runs of spaces collapse, so "Maths: 7/B" becomes
    // "Maths 7 B". Leading and trailing apostrophes are then dropped, and the result is cut to 31
    // characters and trimmed again, which can leave it empty.
    QString name = QString(title).replace(forbidden, QStringLiteral(" ")).simplified();
    name.remove(QRegularExpression(QStringLiteral("^'+|'+$")));
    return name.left(31).trimmed();
}

bool writeClassWorkbook(const QString& path, const ClassGrades& grades,
                        const marklo::StrugglingRule& rule, QString* error)
{
    // Written beside the file and put in its place once whole.
    const QString partial = path + QStringLiteral(".partial");
    // encodeName gives the path in the file system's encoding for the C library.
    lxw_workbook* book = workbook_new(QFile::encodeName(partial).constData());
    if (!book) {
        *error = ExchangeText::tr("Could not write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Formats belong to the workbook and are shared by every sheet.
    lxw_format* header = workbook_add_format(book);
    format_set_bold(header);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd hh:mm:ss");
    // Two titles alike once shortened (or alike in a language) get a number.
    QStringList used;
    bool sheetsMade = true;
    // Names compare without regard to case. On a clash or an empty name, the shortened title is
    // cut to 26 characters and " 2", " 3" and so on are tried until one is free, so the name stays
    // within 31. A sheet that libxlsxwriter does not create clears sheetsMade, and its Sheet then
    // writes nothing.
    const auto addSheet = [&](const QString& title) {
        QString name = sheetName(title);
        for (int n = 2; name.isEmpty() || used.contains(name, Qt::CaseInsensitive); ++n)
            name = sheetName(title).left(26) + QStringLiteral(" %1").arg(n);
        used << name;
        Sheet sheet(workbook_add_worksheet(book, name.toUtf8().constData()), header, date);
        sheetsMade = sheetsMade && sheet.isValid();
        return sheet;
    };

    Sheet summary = addSheet(ExchangeText::tr("Class"));
    QStringList titles = {ExchangeText::tr("Pupil"), ExchangeText::tr("School id"),
                          ExchangeText::tr("Rounds")};
    // Four titles per mode, in the order the rows fill them below; with two modes the header has 3
    // + 8 = 11 titles.
    for (const int mode : grades.modes) {
        const QString name = modeName(mode);
        titles << ExchangeText::tr("%1: average %").arg(name)
               << ExchangeText::tr("%1: last %").arg(name)
               << ExchangeText::tr("%1: best %").arg(name)
               << ExchangeText::tr("%1: struggling").arg(name);
    }
    summary.header(titles);
    for (const PupilRounds& pupil : grades.pupils) {
        summary.newRow();
        const store::ClassPupil* entry = grades.classList.pupil(pupil.pupilId);
        summary.text(cell(pupil.name));
        summary.text(entry ? cell(entry->schoolId) : QString());
        summary.number(static_cast<double>(pupil.rounds.size()));
        const std::map<int, marklo::ModeFigures> figures = marklo::figuresPerMode(pupil.rounds);
        for (const int mode : grades.modes) {
            const auto found = figures.find(mode);
            // A pupil without rounds of the mode gets four empty cells, which keeps later modes
            // under their titles.
            if (found == figures.end() || found->second.rounds == 0) {
                for (int i = 0; i < 4; ++i)
                    summary.blank();
                continue;
            }
            summary.number(found->second.averagePercent);
            summary.number(found->second.lastPercent);
            summary.number(found->second.bestPercent);
            summary.flag(rule.isStruggling(found->second.trend));
        }
    }

    for (const int mode : grades.modes) {
        Sheet rounds = addSheet(modeName(mode));
        rounds.header({ExchangeText::tr("Pupil"), ExchangeText::tr("School id"),
                       ExchangeText::tr("Received"), ExchangeText::tr("Pupil's time"),
                       ExchangeText::tr("Score"), ExchangeText::tr("Total"),
                       ExchangeText::tr("Percent")});
        for (const PupilRounds& pupil : grades.pupils) {
            const store::ClassPupil* entry = grades.classList.pupil(pupil.pupilId);
            // Rounds are written pupil by pupil, each pupil's in the order of pupil.rounds.
            for (const StoredResult& round : roundsOfMode(pupil.rounds, mode)) {
                rounds.newRow();
                rounds.text(cell(pupil.name));
                rounds.text(entry ? cell(entry->schoolId) : QString());
                rounds.date(round.receivedUtc.toLocalTime());
                rounds.text(cell(round.timeText));
                rounds.number(round.score);
                rounds.number(round.total);
                rounds.number(marklo::percentOf(round));
            }
        }
    }

    Sheet list = addSheet(ExchangeText::tr("Class list"));
    list.header({ExchangeText::tr("Pupil"), ExchangeText::tr("School id"),
                 ExchangeText::tr("Email"), ExchangeText::tr("Other spellings")});
    for (const store::ClassPupil& pupil : grades.classList.pupils()) {
        list.newRow();
        list.text(cell(pupil.name));
        list.text(cell(pupil.schoolId));
        list.text(cell(pupil.email));
        list.text(cell(pupil.aliases.join(QStringLiteral(", "))));
    }

    // workbook_close writes the file and frees the book, so the formats and worksheets are not
    // used after it.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR || !sheetsMade) {
        QFile::remove(partial);
        *error = ExchangeText::tr("Could not write %1: %2")
                     .arg(QDir::toNativeSeparators(path), QString::fromUtf8(lxw_strerror(closed)));
        return false;
    }
    // QFile::rename does not replace an existing file, so the old one is removed first.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        *error = ExchangeText::tr("Could not write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace tallimo::exchange
