#include "ClassListDialog.h"

#include "ClassBoard.h"
#include "ClassListImport.h"
#include "ClassListStore.h"
#include "DisplayText.h"
#include "FileDialog.h"
#include "StoreNames.h"
#include "TextLabel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tallimo::marklo {

namespace {
constexpr int kPupilIdRole = Qt::UserRole + 1;
constexpr int kAliasRole = Qt::UserRole + 2;
} // namespace

ClassListDialog::ClassListDialog(ClassBoard* board, QWidget* parent)
    : QDialog(parent), m_board(board), m_tree(new QTreeWidget), m_status(textLabel())
{
    setObjectName(QStringLiteral("classListDialog"));
    setWindowTitle(tr("Class List: %1").arg(visibleText(board->classroom(), 60)));
    m_tree->setObjectName(QStringLiteral("classListTree"));
    m_tree->setHeaderLabels({tr("Pupil and other spellings")});
    m_tree->header()->setStretchLastSection(true);
    m_status->setObjectName(QStringLiteral("classListStatus"));
    m_status->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& text, const QString& name, auto slot) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    };
    addButton(tr("Add &Pupil..."), QStringLiteral("addPupilButton"), &ClassListDialog::addPupil);
    addButton(tr("Add &Spelling..."), QStringLiteral("addAliasButton"), &ClassListDialog::addAlias);
    addButton(tr("&Remove"), QStringLiteral("removeButton"), &ClassListDialog::removeSelected);
    addButton(tr("&Import..."), QStringLiteral("importButton"), &ClassListDialog::askAndImport);
    buttons->addStretch(1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("classListClose"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* help = textLabel(tr("A received name belongs to a pupil when it matches the pupil's "
                              "name or another spelling, whatever its case and spaces. The "
                              "results themselves are never changed."));
    help->setObjectName(QStringLiteral("classListHelp"));
    help->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    layout->addWidget(close);
    resize(480, 520);
    connect(m_board, &ClassBoard::classListChanged, this, &ClassListDialog::reload);
    reload();
}

void ClassListDialog::reload()
{
    m_tree->clear();
    for (const ClassPupil& pupil : m_board->classList().pupils()) {
        auto* item = new QTreeWidgetItem(m_tree, {visibleText(pupil.name, 80)});
        item->setData(0, kPupilIdRole, pupil.id);
        for (const QString& alias : pupil.aliases) {
            auto* child = new QTreeWidgetItem(item, {visibleText(alias, 80)});
            child->setData(0, kPupilIdRole, pupil.id);
            child->setData(0, kAliasRole, alias);
        }
    }
    m_tree->expandAll();
}

void ClassListDialog::edit(const QString& what,
                           std::function<QString(ClassListStore&, const QString&)> change,
                           std::function<void()> done)
{
    m_status->setText(tr("Waiting for the database: %1...").arg(what));
    m_board->editClassList(
        what, std::move(change),
        [status = QPointer(m_status), done = std::move(done)](const QString& error) {
            if (!status)
                return;
            status->setText(visibleText(error, 300));
            if (error.isEmpty() && done)
                done();
        });
}

qint64 ClassListDialog::selectedPupil() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->data(0, kPupilIdRole).toLongLong() : 0;
}

void ClassListDialog::addPupil()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Add a Pupil"), tr("Name:"), QLineEdit::Normal, {}, &ok);
    if (ok && !name.trimmed().isEmpty())
        edit(tr("adding a pupil"), [name](ClassListStore& lists, const QString& classroom) {
            return lists.addPupil(classroom, name) ? QString() : lists.lastError();
        });
}

void ClassListDialog::addAlias()
{
    const qint64 pupil = selectedPupil();
    if (pupil == 0) {
        m_status->setText(tr("Choose the pupil first."));
        return;
    }
    bool ok = false;
    const QString alias = QInputDialog::getText(this, tr("Add a Spelling"),
                                                tr("Another spelling of this pupil's name:"),
                                                QLineEdit::Normal, {}, &ok);
    if (ok && !alias.trimmed().isEmpty())
        edit(tr("adding a spelling"), [pupil, alias](ClassListStore& lists, const QString&) {
            return lists.addAlias(pupil, alias) ? QString() : lists.lastError();
        });
}

void ClassListDialog::removeSelected()
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return;
    const qint64 pupil = item->data(0, kPupilIdRole).toLongLong();
    const QVariant alias = item->data(0, kAliasRole);
    edit(tr("removing from the class list"), [pupil, alias](ClassListStore& lists, const QString&) {
        const bool removed =
            alias.isValid() ? lists.removeAlias(pupil, alias.toString()) : lists.removePupil(pupil);
        return removed ? QString() : lists.lastError();
    });
}

void ClassListDialog::askAndImport()
{
    const QString path = askForPath(this, PathPurpose::Open, tr("Import a Class List"), {},
                                    tr("Lists of names (*.csv *.txt);;Every file (*)"));
    if (!path.isEmpty())
        importFile(path);
}

bool ClassListDialog::importFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_status->setText(tr("Could not read %1: %2").arg(path, file.errorString()));
        return false;
    }
    const QStringList names = pupilNamesFromFile(file.read(1 << 20));
    auto added = std::make_shared<int>(0);
    edit(
        tr("importing %1").arg(path),
        [names, added](ClassListStore& lists, const QString& classroom) {
            const std::optional<int> count = lists.addPupils(classroom, names);
            *added = count.value_or(0);
            return count ? QString() : lists.lastError();
        },
        [this, added, names, path] {
            m_status->setText(
                tr("Added %1 of the %2 names in %3; the others were on the list already.")
                    .arg(*added)
                    .arg(names.size())
                    .arg(path));
        });
    return true;
}

std::optional<qint64> askPupilForName(QWidget* parent, const QString& name, const ClassList& list)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("addNameDialog"));
    dialog.setWindowTitle(QDialog::tr("Add to the Class List"));
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("pupilChoice"));
    choice->addItem(QDialog::tr("A new pupil: %1").arg(visibleText(name.simplified(), 60)),
                    qint64(0));
    for (const ClassPupil& pupil : list.pupils())
        choice->addItem(QDialog::tr("Another spelling of %1").arg(visibleText(pupil.name, 60)),
                        pupil.id);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("addNameButtons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* text = textLabel(
        QDialog::tr("\"%1\" is on nobody's class list. It is:").arg(visibleText(name, 60)));
    text->setObjectName(QStringLiteral("addNameText"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(choice);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return choice->currentData().toLongLong();
}

} // namespace tallimo::marklo
