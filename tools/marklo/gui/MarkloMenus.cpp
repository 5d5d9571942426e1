// The class board's menus and what they open: the key file, the settings, lessons, exports,
// removed results and help.
#include "ClassReportPdf.h"
#include "CsvExport.h"
#include "DeletedResultsDialog.h"
#include "DisplayText.h"
#include "FileDialog.h"
#include "FilterBar.h"
#include "HelpDialogs.h"
#include "KeyFileDialog.h"
#include "LocalDates.h"
#include "MarkloSettings.h"
#include "MarkloWindow.h"
#include "OsUserName.h"
#include "ResultFromRecord.h"
#include "SettingsDialog.h"
#include "StoreNames.h"
#include "TextLabel.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QTableView>

namespace tallimo::marklo {

// Fills the menu bar and the table's context menu. Every action appended to m_databaseActions is
// one that updateWaiting disables while the board waits for the database. m_table and m_board must
// already exist, because the context-menu actions are parented to and added on m_table.
// m_endLessonAction must also exist before the board's collectingChanged signal can reach its
// handler.
void MarkloWindow::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->setToolTipsVisible(true);
    file->addAction(tr("&Key File..."), this, &MarkloWindow::showKeyFileDialog);
    file->addAction(tr("&Settings..."), this, &MarkloWindow::showSettingsDialog);
    file->addSeparator();
    // The path dialog returns an empty path when it is cancelled, and then nothing is written.
    file->addAction(tr("Export &CSV..."), this, [this] {
        const QString path = askForPath(this, PathPurpose::Save, tr("Export the results"), {},
                                        tr("CSV files (*.csv)"));
        if (!path.isEmpty())
            exportCsv(path);
    });
    // Class List needs the database, so it joins m_databaseActions and is greyed out while the
    // board is waiting.
    m_databaseActions << file->addAction(tr("Class &List..."), this, &MarkloWindow::showClassList);
    addSchoolActions(file);
    file->addAction(tr("&Print Class Report..."), QKeySequence::Print, this,
                    &MarkloWindow::printClassReport);
    // This action is checkable and has no slot of its own: it holds an on/off choice instead of
    // doing something when triggered.
    m_reportRoundsAction = file->addAction(tr("Class Report with Every R&ound"));
    m_reportRoundsAction->setObjectName(QStringLiteral("reportRoundsAction"));
    m_reportRoundsAction->setCheckable(true);
    file->addAction(tr("Class &Report (PDF)..."), this, [this] {
        const QString path = askForPath(this, PathPurpose::Save, tr("Save the class report"), {},
                                        tr("PDF files (*.pdf)"));
        if (!path.isEmpty())
            exportPdf(path);
    });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* lesson = menuBar()->addMenu(tr("&Lesson"));
    lesson->setObjectName(QStringLiteral("lessonMenu"));
    lesson->setToolTipsVisible(true);
    m_databaseActions << lesson->addAction(tr("&Start a Lesson..."), this,
                                           &MarkloWindow::startLesson);
    // The action starts disabled. collectingChanged and updateWaiting enable it only while the
    // board has a lesson and is not waiting for the database.
    m_endLessonAction = lesson->addAction(tr("&End the Lesson"), m_board, &ClassBoard::endLesson);
    m_endLessonAction->setEnabled(false);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    // Pupil's Page and Class Overview are not in m_databaseActions, so they stay usable while the
    // database is being waited for.
    view->addAction(tr("&Pupil's Page"), this, &MarkloWindow::openSelectedPupil);
    view->addAction(tr("Class &Overview"), this, &MarkloWindow::showClassOverview);
    view->addSeparator();
    view->setToolTipsVisible(true);
    m_databaseActions << view->addAction(tr("&Removed Results..."), this,
                                         &MarkloWindow::showDeletedResults);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(tr("Marklo &Guide"), QKeySequence::HelpContents, this,
                    &MarkloWindow::showGuide);
    help->addAction(tr("&About Marklo"), this, &MarkloWindow::showAbout);

    // The table's context menu, and Delete while the table has the focus.
    m_removeAction = new QAction(tr("&Remove Result..."), m_table);
    m_removeAction->setObjectName(QStringLiteral("removeResultAction"));
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_removeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_removeAction, &QAction::triggered, this, &MarkloWindow::removeSelectedResult);
    m_table->addAction(m_removeAction);
    m_databaseActions << m_removeAction;
    // This action is not added to m_databaseActions, so it stays enabled while the board waits.
    auto* addName = new QAction(tr("&Add Name to the Class List..."), m_table);
    addName->setObjectName(QStringLiteral("addNameToClassListAction"));
    connect(addName, &QAction::triggered, this, &MarkloWindow::addSelectedNameToClassList);
    m_table->addAction(addName);
}

void MarkloWindow::startLesson()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Start a Lesson"), tr("Lesson name:"),
                                               QLineEdit::Normal, {}, &ok);
    // The name is trimmed both for the blank check and for the lesson itself: "  Fractions "
    // starts "Fractions". A cancelled dialog or a name of only spaces starts nothing.
    if (ok && !name.trimmed().isEmpty())
        m_board->startLesson(name.trimmed());
}

void MarkloWindow::removeSelectedResult()
{
    const StoredResult* selected = selectedResult();
    // With no current row there is nothing to remove, and no question is asked.
    if (!selected)
        return;
    const StoredResult& result = *selected;
    // The pupil name is shortened to 60 characters and the received time is shown in local time.
    // The board removes the result by its id, not by its table row.
    QMessageBox box(
        QMessageBox::Question, tr("Remove Result"),
        tr("Remove the result of %1 (%2, received %3)? It can be put back from View, Removed "
           "Results.")
            .arg(shownPupilName(result.pupilName, 60), modeName(result.mode),
                 shownDateTime(result.receivedUtc.toLocalTime(), true)),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("removeResultBox"));
    showAsPlainText(box);
    if (box.exec() == QMessageBox::Yes)
        m_board->removeResult(result.id);
}

void MarkloWindow::showDeletedResults()
{
    // The deleted results are read with a callback. When it reports an error, no dialog opens.
    m_board->readDeletedResults(
        [this](const std::vector<DeletedResult>& removed, const QString& error) {
            if (!error.isEmpty())
                return;
            auto* dialog = new DeletedResultsDialog(
                removed,
                [this](qint64 id, std::function<void(bool)> done) {
                    m_board->restoreResult(id, std::move(done));
                },
                this);
            // The dialog deletes itself on close. open() returns at once, so this callback does
            // not wait for the teacher.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        });
}

void MarkloWindow::openSelectedPupil()
{
    if (const StoredResult* selected = selectedResult())
        showPupilPage(selected->pupilName);
}

const StoredResult* MarkloWindow::selectedResult() const
{
    // The current index belongs to the proxy, which filters and sorts. It must be mapped to a
    // source row before asking the model, or a sorted table would yield another pupil's result.
    // The returned pointer refers to the model's own entry.
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return nullptr;
    return &m_board->model()->resultAt(m_proxy->mapToSource(current).row());
}

void MarkloWindow::exportCsv(const QString& path)
{
    // QSaveFile replaces the target only on commit. A failed open, write or commit leaves any
    // existing file as it was and reports errorString. The count comes from the proxy's rows, the
    // same rows shownResults exports.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeResultsCsv(file, shownResults()) ||
        !file.commit())
        m_board->showMessage(tr("Could not write %1: %2").arg(path, file.errorString()));
    else
        m_board->showMessage(
            tr("Exported %n result(s) to %1", nullptr, m_proxy->rowCount()).arg(path));
}

void MarkloWindow::exportPdf(const QString& path)
{
    QString error;
    // writeClassReportPdf fills error when it fails, and that text is shown as the board's
    // message.
    if (!writeClassReportPdf(path, classReportContent(), &error))
        m_board->showMessage(error);
    else
        m_board->showMessage(tr("Wrote the class report %1").arg(path));
}

void MarkloWindow::showKeyFileDialog()
{
    KeyFileDialog dialog(m_board->keyFilePath(), this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A key file made or opened is collected for, even when the dialog is then cancelled.
    const QString chosen = dialog.keyFilePath();
    // There are three cases. If a new key file was made and the dialog was then cancelled, the
    // path differs from the board's, so collecting switches to it. If the dialog was accepted with
    // the same path, collecting restarts for it. If it was cancelled with the path unchanged, or
    // the path is empty, nothing happens.
    if (!chosen.isEmpty() && (accepted || chosen != m_board->keyFilePath()))
        collectFor(chosen);
}

void MarkloWindow::showSettingsDialog()
{
    MarkloSettings settings;
    // A classroom that was never named is passed as an empty string, so the dialog does not show
    // the default name as if the teacher had chosen it.
    SettingsDialog dialog(m_board->classroomNamed() ? m_board->classroom() : QString(),
                          settings.database(), this);
    dialog.setRetentionMonths(settings.retentionMonths());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Retention restarts only when the number of months actually changed.
    if (dialog.retentionMonths() != settings.retentionMonths()) {
        settings.setRetentionMonths(dialog.retentionMonths());
        startRetention();
    }
    // The old database setting is read before setDatabase overwrites it.
    const QString databaseBefore = settings.database();
    settings.setClassroom(dialog.classroom());
    settings.setDatabase(dialog.database());
    setClassroom(dialog.classroom());
    // The database is reopened when the setting changed. It is also reopened with the same setting
    // when the board has not loaded, for example after an earlier failure.
    if (dialog.database() == databaseBefore && m_board->isLoaded())
        return;
    QString error;
    const std::optional<DatabaseTarget> target =
        dialog.database().isEmpty() ? defaultDatabaseTarget()
                                    : parseDatabaseTarget(dialog.database(), &error);
    if (!target) {
        m_board->showMessage(error);
        return;
    }
    switchDatabase(*target);
}

void MarkloWindow::showGuide()
{
    // Each call opens a new guide window, which frees itself when closed.
    auto* guide = new MarkloGuide(this);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->show();
}

void MarkloWindow::showAbout()
{
    showAboutMarklo(this);
}

} // namespace tallimo::marklo
