/*
 * Thin accessors over a default-constructed QSettings, whose storage follows QCoreApplication's
 * organisation and application names. Each getter returns the stored value or a default, and each
 * setter writes at once to the same key as its getter.
 */
#include "MarkloSettings.h"

namespace tallimo::marklo {

namespace {
const QString kClassroom = QStringLiteral("classroom");
const QString kDatabase = QStringLiteral("database");
const QString kKeyFile = QStringLiteral("keyFile");
// The two fields of the struggling rule sit together under a classView group.
const QString kStrugglingBelow = QStringLiteral("classView/strugglingBelowPercent");
const QString kStrugglingRounds = QStringLiteral("classView/strugglingLastRounds");
const QString kRetentionMonths = QStringLiteral("retentionMonths");
} // namespace

QString MarkloSettings::classroom() const
{
    // A key that is not set reads as an empty string.
    return m_settings.value(kClassroom).toString();
}

void MarkloSettings::setClassroom(const QString& classroom)
{
    m_settings.setValue(kClassroom, classroom);
}

QString MarkloSettings::database() const
{
    return m_settings.value(kDatabase).toString();
}

void MarkloSettings::setDatabase(const QString& database)
{
    m_settings.setValue(kDatabase, database);
}

QString MarkloSettings::keyFile() const
{
    return m_settings.value(kKeyFile).toString();
}

void MarkloSettings::setKeyFile(const QString& path)
{
    m_settings.setValue(kKeyFile, path);
}

StrugglingRule MarkloSettings::strugglingRule() const
{
    StrugglingRule rule;
    // The defaults are StrugglingRule's own starting values, so a rule never saved reads back as
    // the default rule.
    rule.belowPercent = m_settings.value(kStrugglingBelow, rule.belowPercent).toDouble();
    rule.lastRounds = m_settings.value(kStrugglingRounds, rule.lastRounds).toInt();
    return rule;
}

void MarkloSettings::setStrugglingRule(const StrugglingRule& rule)
{
    m_settings.setValue(kStrugglingBelow, rule.belowPercent);
    m_settings.setValue(kStrugglingRounds, rule.lastRounds);
}

int MarkloSettings::retentionMonths() const
{
    // A negative stored value reads as 0, which keeps every result; the setter clamps in the same
    // way.
    return qMax(0, m_settings.value(kRetentionMonths, 0).toInt());
}

void MarkloSettings::setRetentionMonths(int months)
{
    m_settings.setValue(kRetentionMonths, qMax(0, months));
}

} // namespace tallimo::marklo
