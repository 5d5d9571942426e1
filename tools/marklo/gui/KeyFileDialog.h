#pragma once

#include <QDialog>

class QLabel;

namespace tallimo::marklo {

// The key file: makes a new one or opens an existing one, shows its program id and group,
// saves a copy wherever the teacher wants it, and says where it goes on a pupil's computer.
class KeyFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyFileDialog(const QString& currentPath, QWidget* parent = nullptr);

    QString keyFilePath() const { return m_path; }

    // Steps the buttons take, also for tests: false with a message in the dialog on failure.
    bool makeNewKeyFile(const QString& path);
    bool useKeyFile(const QString& path);
    bool saveCopy(const QString& path);

private:
    void showKey();

    QString m_path;
    QLabel* m_keyLabel;
    QLabel* m_messageLabel;
};

} // namespace tallimo::marklo
