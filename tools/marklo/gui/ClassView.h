#pragma once

#include "ClassFigures.h"

#include <QWidget>
#include <optional>

class QLabel;
class QTableView;

namespace tallimo::marklo {

class ClassViewModel;

// The class at a glance: the class view's table, with a sparkline of each mode's last five
// rounds, the pupils who have not played in the period and those who are struggling, and the
// rule that says who is.
class ClassView : public QWidget {
    Q_OBJECT
public:
    explicit ClassView(ClassViewModel* model, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    void setPeriodText(const QString& text);

signals:
    void classListRequested();
    void strugglingRuleChanged(const tallimo::marklo::StrugglingRule& rule);

private:
    QWidget* buildHeader();
    void updateSummary();
    void fitColumns();
    void editRule();

    ClassViewModel* m_model;
    QTableView* m_table;
    QLabel* m_period;
    QLabel* m_rule;
    QLabel* m_notPlayed;
    QLabel* m_struggling;
};

// Asks for a struggling rule, starting from this one; nothing when cancelled.
std::optional<StrugglingRule> askStrugglingRule(QWidget* parent, const StrugglingRule& rule);

} // namespace tallimo::marklo
