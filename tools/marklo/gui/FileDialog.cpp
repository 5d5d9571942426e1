#include "FileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace tallimo::marklo {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QCoreApplication::translate("marklo", "Folder");
    if (info.suffix().isEmpty())
        return QCoreApplication::translate("marklo", "File");
    return QCoreApplication::translate("marklo", "%1 File").arg(info.suffix().toUpper());
}

QString askForPath(QWidget* parent, PathPurpose purpose, const QString& caption,
                   const QString& fileName, const QString& filter)
{
    NameOnlyIconProvider icons;
    QFileDialog dialog(parent, caption, fileName, filter);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    // A platform's own dialog would look into the files in its own way.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    if (purpose == PathPurpose::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace tallimo::marklo
