/*
 * Builds the settings form for the classroom name, the database address and how many months
 * results are kept. Pressing OK closes the dialog only when the database field is empty or parses
 * as a database target. Otherwise the parser's message appears in the error label and the dialog
 * stays open. The getters return trimmed text, so callers read exactly what was checked.
 */
#include "SettingsDialog.h"

#include "DatabaseTarget.h"
#include "StoreNames.h"
#include "TextLabel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tallimo::marklo {

SettingsDialog::SettingsDialog(const QString& classroom, const QString& database, QWidget* parent)
    : QDialog(parent), m_classroom(new QLineEdit(classroom)), m_database(new QLineEdit(database)),
      m_retention(new QSpinBox)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(tr("Settings"));
    m_classroom->setObjectName(QStringLiteral("classroomEdit"));
    m_database->setObjectName(QStringLiteral("databaseEdit"));
    // The placeholder shows the default target's description, which is the store used when the
    // field is left empty.
    m_database->setPlaceholderText(defaultDatabaseTarget().describe());
    auto* hint = textLabel(
        tr("Leave the database empty to keep the results on this computer. For a school's "
           "shared PostgreSQL server, write postgresql://user@server/database; put the "
           "password in ~/.pgpass, never here."));
    hint->setObjectName(QStringLiteral("databaseHint"));
    hint->setWordWrap(true);
    m_retention->setObjectName(QStringLiteral("retentionMonths"));
    // The minimum of 0 is what the special value text replaces, so 0 reads "Keep every result";
    // 240 months is twenty years.
    m_retention->setRange(0, 240);
    m_retention->setSpecialValueText(tr("Keep every result"));
    m_retention->setSuffix(tr(" months"));
    m_retention->setToolTip(tr("Results older than this are removed at start and once a day."));
    auto* error = textLabel();
    error->setObjectName(QStringLiteral("databaseError"));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box->setObjectName(QStringLiteral("settingsButtons"));
    connect(box, &QDialogButtonBox::accepted, this, [this, error] {
        QString message;
        // The check uses database(), the trimmed text callers later read. An empty field skips
        // parsing because it stands for the default store.
        if (!this->database().isEmpty() && !parseDatabaseTarget(this->database(), &message)) {
            error->setText(message);
            // Returning before accept() keeps the dialog open with the parser's message shown.
            return;
        }
        accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Classroom:"), m_classroom);
    form->addRow(tr("Database:"), m_database);
    form->addRow(hint);
    form->addRow(tr("Keep results for:"), m_retention);
    form->addRow(error);
    form->addRow(box);
    resize(520, 200);
}

QString SettingsDialog::classroom() const
{
    // Surrounding spaces are dropped, so " 7B " comes back as "7B".
    return m_classroom->text().trimmed();
}

QString SettingsDialog::database() const
{
    return m_database->text().trimmed();
}

int SettingsDialog::retentionMonths() const
{
    return m_retention->value();
}

void SettingsDialog::setRetentionMonths(int months)
{
    m_retention->setValue(months);
}

} // namespace tallimo::marklo
