#include "KeyFileDialog.h"

#include "DisplayText.h"
#include "FileDialog.h"
#include "TextLabel.h"
#include "address/GroupAddress.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/NewKeyFile.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallimo::marklo {

KeyFileDialog::KeyFileDialog(const QString& currentPath, QWidget* parent)
    : QDialog(parent), m_path(currentPath), m_keyLabel(textLabel()), m_messageLabel(textLabel())
{
    setObjectName(QStringLiteral("keyFileDialog"));
    setWindowTitle(tr("Key File"));
    m_keyLabel->setObjectName(QStringLiteral("keyLabel"));
    m_keyLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_keyLabel->setWordWrap(true);
    m_messageLabel->setObjectName(QStringLiteral("keyFileMessage"));
    m_messageLabel->setWordWrap(true);

    auto* where = textLabel(
        tr("Copy the key file, named exactly MarkloKeyFile, onto every pupil's computer: into "
           "the folder that holds Vumo Tallimo (next to \"Vumo Tallimo.app\"), or, where Vumo "
           "Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo "
           "Tallimo then sends each result to this Marklo; nothing else needs setting up."));
    where->setObjectName(QStringLiteral("keyFileWhere"));
    where->setWordWrap(true);

    auto* newButton = new QPushButton(tr("&New Key File..."));
    newButton->setObjectName(QStringLiteral("newKeyFileButton"));
    auto* openButton = new QPushButton(tr("&Open Key File..."));
    openButton->setObjectName(QStringLiteral("openKeyFileButton"));
    auto* copyButton = new QPushButton(tr("Save a &Copy..."));
    copyButton->setObjectName(QStringLiteral("copyKeyFileButton"));
    connect(newButton, &QPushButton::clicked, this, [this] {
        const QString path = askForPath(this, PathPurpose::Save, tr("New key file"),
                                        QStringLiteral("MarkloKeyFile"));
        if (!path.isEmpty())
            makeNewKeyFile(path);
    });
    connect(openButton, &QPushButton::clicked, this, [this] {
        const QString path = askForPath(this, PathPurpose::Open, tr("Open a key file"));
        if (!path.isEmpty())
            useKeyFile(path);
    });
    connect(copyButton, &QPushButton::clicked, this, [this] {
        if (m_path.isEmpty()) {
            saveCopy({}); // says why there is nothing to copy
            return;
        }
        const QString path = askForPath(this, PathPurpose::Save, tr("Save a copy of the key file"),
                                        QStringLiteral("MarkloKeyFile"));
        if (!path.isEmpty())
            saveCopy(path);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(openButton);
    buttons->addWidget(copyButton);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box->setObjectName(QStringLiteral("keyFileButtons"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_keyLabel);
    layout->addLayout(buttons);
    layout->addWidget(where);
    layout->addWidget(m_messageLabel);
    layout->addWidget(box);
    resize(520, 260);
    showKey();
}

void KeyFileDialog::showKey()
{
    const MarkloKey key = readMarkloKeyFile(m_path);
    if (m_path.isEmpty() || key.programId.isEmpty()) {
        m_keyLabel->setText(tr("No key file yet. Make a new one, or open the one your school "
                               "already uses."));
        return;
    }
    m_keyLabel->setText(
        tr("Key file: %1\nProgram id: %2\nGroup: %3, UDP port 5563")
            .arg(m_path, visibleText(key.programId, 80), groupAddress(key.programId).toString()));
}

bool KeyFileDialog::makeNewKeyFile(const QString& path)
{
    QString error;
    if (!writeNewKeyFile(path, newProgramId(), &error)) {
        m_messageLabel->setText(error);
        return false;
    }
    m_path = path;
    m_messageLabel->setText(tr("Made a new key file."));
    showKey();
    return true;
}

bool KeyFileDialog::useKeyFile(const QString& path)
{
    const MarkloKey key = readMarkloKeyFile(path);
    if (!key.refusal.isEmpty()) {
        m_messageLabel->setText(damagedKeyFileMessage(path, key) + QLatin1Char('.'));
        return false;
    }
    if (key.programId.isEmpty()) {
        m_messageLabel->setText(
            tr("%1 is not a key file: it has no program id on its line 2.").arg(path));
        return false;
    }
    m_path = path;
    m_messageLabel->clear();
    showKey();
    return true;
}

bool KeyFileDialog::saveCopy(const QString& path)
{
    if (m_path.isEmpty()) {
        m_messageLabel->setText(tr("There is no key file to copy yet: make a new one or open "
                                   "the one your school uses first."));
        return false;
    }
    if (QFile::exists(path) && !QFile::remove(path)) {
        m_messageLabel->setText(tr("Cannot replace %1.").arg(path));
        return false;
    }
    if (!QFile::copy(m_path, path)) {
        m_messageLabel->setText(tr("Cannot save a copy to %1.").arg(path));
        return false;
    }
    m_messageLabel->setText(tr("Saved a copy to %1.").arg(path));
    return true;
}

} // namespace tallimo::marklo
