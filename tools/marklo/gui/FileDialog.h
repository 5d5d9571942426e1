#pragma once

#include <QFileIconProvider>
#include <QString>

class QWidget;

namespace tallimo::marklo {

// Icons and type names from a file's name alone. The usual provider reads the first bytes of
// files it cannot tell by name (Marklo's SQLite database among them) and closes them again,
// and closing any descriptor of the database drops every lock this process holds on it.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// A file to save to or to open, asked with Qt's own dialog and the provider above, so that
// browsing the database's folder never opens the database. Empty when the teacher cancels.
enum class PathPurpose { Save, Open };
QString askForPath(QWidget* parent, PathPurpose purpose, const QString& caption,
                   const QString& fileName = {}, const QString& filter = {});

} // namespace tallimo::marklo
