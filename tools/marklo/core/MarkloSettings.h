#pragma once

#include "ClassFigures.h"

#include <QSettings>
#include <QString>

namespace tallimo::marklo {

// What Marklo remembers between starts, each under one key.
class MarkloSettings {
public:
    QString classroom() const;
    void setClassroom(const QString& classroom);
    // An SQLite path or a postgresql:// URL; empty for the file in this user's data folder.
    QString database() const;
    void setDatabase(const QString& database);
    QString keyFile() const;
    void setKeyFile(const QString& path);
    // When the class view marks a pupil as struggling.
    StrugglingRule strugglingRule() const;
    void setStrugglingRule(const StrugglingRule& rule);
    // How many months results are kept; 0 (the default) keeps them all.
    int retentionMonths() const;
    void setRetentionMonths(int months);

private:
    QSettings m_settings;
};

} // namespace tallimo::marklo
