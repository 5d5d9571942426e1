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

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QTableView>

namespace tallimo::marklo {

void MarkloWindow::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(tr("&Key File..."), this, &MarkloWindow::showKeyFileDialog);
    file->addAction(tr("&Settings..."), this, &MarkloWindow::showSettingsDialog);
    file->addSeparator();
    file->addAction(tr("Export &CSV..."), this, [this] {
        const QString path = askForPath(this, PathPurpose::Save, tr("Export the results"), {},
                                        tr("CSV files (*.csv)"));
        if (!path.isEmpty())
            exportCsv(path);
    });
    file->addAction(tr("Class &List..."), this, &MarkloWindow::showClassList);
    addSchoolActions(file);
    file->addAction(tr("&Print Class Report..."), QKeySequence::Print, this,
                    &MarkloWindow::printClassReport);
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
    lesson->addAction(tr("&Start a Lesson..."), this, &MarkloWindow::startLesson);
    m_endLessonAction = lesson->addAction(tr("&End the Lesson"), this, &MarkloWindow::endLesson);
    m_endLessonAction->setEnabled(false);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(tr("&Pupil's Page"), this, &MarkloWindow::openSelectedPupil);
    view->addAction(tr("Class &Overview"), this, &MarkloWindow::showClassOverview);
    view->addSeparator();
    view->addAction(tr("&Removed Results..."), this, &MarkloWindow::showDeletedResults);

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
    auto* addName = new QAction(tr("&Add Name to the Class List..."), m_table);
    addName->setObjectName(QStringLiteral("addNameToClassListAction"));
    connect(addName, &QAction::triggered, this, &MarkloWindow::addSelectedNameToClassList);
    m_table->addAction(addName);
}

void MarkloWindow::startLesson()
{
    if (!m_store)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Start a Lesson"), tr("Lesson name:"),
                                               QLineEdit::Normal, {}, &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    if (m_lesson)
        endLesson();
    m_lesson = m_store->startLesson(name.trimmed(), m_classroom, QDateTime::currentDateTimeUtc());
    if (!m_lesson)
        m_lastError = m_store->lastError();
    m_endLessonAction->setEnabled(m_lesson.has_value());
    if (m_lesson)
        m_filters->addLesson(*m_lesson);
    updateClassPeriod();
    updateCollectingLabel();
    updateStatus();
}

void MarkloWindow::endLesson()
{
    if (!m_lesson || !m_store)
        return;
    if (!m_store->endLesson(m_lesson->id, QDateTime::currentDateTimeUtc()))
        m_lastError = m_store->lastError();
    m_lesson.reset();
    m_endLessonAction->setEnabled(false);
    updateClassPeriod();
    updateCollectingLabel();
    updateStatus();
}

bool MarkloWindow::removeResult(qint64 id)
{
    if (!m_store)
        return false;
    if (!m_store->deleteResult(id, m_classroom, osUserName(), QDateTime::currentDateTimeUtc())) {
        m_lastError = m_store->lastError();
        updateStatus();
        return false;
    }
    m_model->removeResult(id);
    m_lastError = tr("Removed a result; View, Removed Results can put it back.");
    updateStatus();
    return true;
}

void MarkloWindow::removeSelectedResult()
{
    const StoredResult* selected = selectedResult();
    if (!selected)
        return;
    const StoredResult& result = *selected;
    const auto answer = QMessageBox::question(
        this, tr("Remove Result"),
        tr("Remove the result of %1 (%2, received %3)? It can be put back from View, Removed "
           "Results.")
            .arg(shownPupilName(result.pupilName, 60), modeName(result.mode),
                 shownDateTime(result.receivedUtc.toLocalTime(), true)));
    if (answer == QMessageBox::Yes)
        removeResult(result.id);
}

bool MarkloWindow::restoreResult(qint64 id)
{
    if (!m_store)
        return false;
    const std::optional<StoredResult> restored = m_store->restoreResult(id, m_classroom);
    if (!restored) {
        m_lastError = m_store->lastError();
        updateStatus();
        return false;
    }
    m_model->addResults({*restored}, true);
    m_lastError.clear();
    updateStatus();
    return true;
}

void MarkloWindow::showDeletedResults()
{
    if (!m_store)
        return;
    DeletedResultsDialog dialog(
        m_store->deletedResults(), [this](qint64 id) { return restoreResult(id); }, this);
    dialog.exec();
}

void MarkloWindow::openSelectedPupil()
{
    if (const StoredResult* selected = selectedResult())
        showPupilPage(selected->pupilName);
}

const StoredResult* MarkloWindow::selectedResult() const
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return nullptr;
    return &m_model->resultAt(m_proxy->mapToSource(current).row());
}

void MarkloWindow::exportCsv(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeResultsCsv(file, shownResults()) ||
        !file.commit())
        m_lastError = tr("Could not write %1: %2").arg(path, file.errorString());
    else
        m_lastError = tr("Exported %n result(s) to %1", nullptr, m_proxy->rowCount()).arg(path);
    updateStatus();
}

void MarkloWindow::exportPdf(const QString& path)
{
    QString error;
    if (!writeClassReportPdf(path, classReportContent(), &error))
        m_lastError = error;
    else
        m_lastError = tr("Wrote the class report %1").arg(path);
    updateStatus();
}

void MarkloWindow::showKeyFileDialog()
{
    KeyFileDialog dialog(m_keyFilePath, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A key file made or opened is collected for, even when the dialog is then cancelled.
    const QString chosen = dialog.keyFilePath();
    if (!chosen.isEmpty() && (accepted || chosen != m_keyFilePath))
        collectFor(chosen);
}

void MarkloWindow::showSettingsDialog()
{
    MarkloSettings settings;
    SettingsDialog dialog(m_classroomNamed ? m_classroom : QString(), settings.database(), this);
    dialog.setRetentionMonths(settings.retentionMonths());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.retentionMonths() != settings.retentionMonths()) {
        settings.setRetentionMonths(dialog.retentionMonths());
        startRetention();
    }
    const QString databaseBefore = settings.database();
    settings.setClassroom(dialog.classroom());
    settings.setDatabase(dialog.database());
    setClassroom(dialog.classroom());
    if (dialog.database() == databaseBefore && m_store)
        return;
    QString error;
    const std::optional<DatabaseTarget> target =
        dialog.database().isEmpty() ? defaultDatabaseTarget()
                                    : parseDatabaseTarget(dialog.database(), &error);
    if (!target) {
        m_lastError = error;
        updateStatus();
        return;
    }
    switchDatabase(*target);
}

void MarkloWindow::showGuide()
{
    auto* guide = new MarkloGuide(this);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->show();
}

void MarkloWindow::showAbout()
{
    showAboutMarklo(this);
}

} // namespace tallimo::marklo
