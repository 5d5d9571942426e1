#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace tallimo::marklo {

// The classroom name stored with each result, and where the results are kept. A password is
// never asked for: PostgreSQL's own ~/.pgpass or service file holds it.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(const QString& classroom, const QString& database, QWidget* parent = nullptr);

    QString classroom() const;
    QString database() const;
    // How many months results are kept; 0 keeps them all.
    int retentionMonths() const;
    void setRetentionMonths(int months);

private:
    QLineEdit* m_classroom;
    QLineEdit* m_database;
    QSpinBox* m_retention;
};

} // namespace tallimo::marklo
