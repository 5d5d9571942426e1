#include "ClassView.h"

#include "ClassViewModel.h"
#include "DisplayText.h"
#include "TextLabel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace tallimo::marklo {

namespace {

// A mode's cell: the last score and its arrow, and a sparkline of the last five rounds.
class SparklineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QVariantList percents = index.data(ClassViewModel::TrendRole).toList();
        // The cell's background (a struggling mark) behind the line as well as the text.
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>())
            painter->fillRect(option.rect, background.value<QBrush>());
        QStyleOptionViewItem textOption = option;
        const int lineWidth = percents.size() >= 2 ? qMin(70, option.rect.width() / 2) : 0;
        textOption.rect.setRight(option.rect.right() - lineWidth);
        QStyledItemDelegate::paint(painter, textOption, index);
        if (lineWidth == 0)
            return;
        const QRectF area =
            QRectF(option.rect).adjusted(option.rect.width() - lineWidth, 6, -6, -6);
        QPainterPath path;
        for (int i = 0; i < percents.size(); ++i) {
            const QPointF point(area.left() + area.width() * i / (percents.size() - 1),
                                area.bottom() - area.height() * percents[i].toDouble() / 100);
            i == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(40, 90, 170), 1.5));
        painter->drawPath(path);
        painter->setBrush(QColor(40, 90, 170));
        painter->drawEllipse(path.currentPosition(), 2.2, 2.2);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += 80;
        return size;
    }
};

} // namespace

ClassView::ClassView(ClassViewModel* model, QWidget* parent)
    : QWidget(parent), m_model(model), m_table(new QTableView), m_period(textLabel()),
      m_rule(textLabel()), m_notPlayed(textLabel()), m_struggling(textLabel())
{
    setObjectName(QStringLiteral("classView"));
    m_table->setObjectName(QStringLiteral("classViewTable"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    for (int column = 1; column < m_model->roundsColumn(); ++column)
        m_table->setItemDelegateForColumn(column, new SparklineDelegate(m_table));
    for (QLabel* label : {m_notPlayed, m_struggling}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_notPlayed->setObjectName(QStringLiteral("notPlayedLine"));
    m_struggling->setObjectName(QStringLiteral("strugglingLine"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(m_table, 1);
    layout->addWidget(m_notPlayed);
    layout->addWidget(m_struggling);

    connect(m_model, &QAbstractItemModel::dataChanged, this, &ClassView::updateSummary);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ClassView::updateSummary);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ClassView::fitColumns);
    fitColumns();
    updateSummary();
}

QWidget* ClassView::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("classViewHeader"));
    m_period->setObjectName(QStringLiteral("classViewPeriod"));
    m_rule->setObjectName(QStringLiteral("strugglingRuleLine"));
    auto* ruleButton = new QPushButton(tr("Rule..."));
    ruleButton->setObjectName(QStringLiteral("strugglingRuleButton"));
    connect(ruleButton, &QPushButton::clicked, this, &ClassView::editRule);
    auto* listButton = new QPushButton(tr("Class List..."));
    listButton->setObjectName(QStringLiteral("classListButton"));
    connect(listButton, &QPushButton::clicked, this, &ClassView::classListRequested);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_period);
    row->addStretch(1);
    row->addWidget(m_rule);
    row->addWidget(ruleButton);
    row->addWidget(listButton);
    return header;
}

void ClassView::fitColumns()
{
    // The names and counts as wide as they need; the modes alike, each wide enough for its
    // whole name; the state takes what is left.
    m_table->resizeColumnToContents(0);
    for (int column = 1; column < m_model->roundsColumn(); ++column)
        m_table->setColumnWidth(
            column, std::max(118, m_table->horizontalHeader()->sectionSizeHint(column)));
    m_table->resizeColumnToContents(m_model->roundsColumn());
}

void ClassView::setPeriodText(const QString& text)
{
    m_period->setText(text);
}

void ClassView::updateSummary()
{
    m_rule->setText(tr("Struggling: %1.").arg(m_model->strugglingRule().describe()));
    const auto shown = [](const QStringList& names) {
        QStringList visible;
        for (const QString& name : names)
            visible << visibleText(name, 60);
        return visible.isEmpty() ? tr("nobody") : visible.join(QStringLiteral(", "));
    };
    if (m_model->classList().isEmpty())
        m_notPlayed->setText(
            tr("No class list for this classroom yet: Class List... adds or imports one."));
    else
        m_notPlayed->setText(tr("Not played: %1").arg(shown(m_model->notPlayed())));
    m_struggling->setText(tr("Struggling: %1").arg(shown(m_model->struggling())));
}

void ClassView::editRule()
{
    if (const std::optional<StrugglingRule> rule =
            askStrugglingRule(this, m_model->strugglingRule()))
        emit strugglingRuleChanged(*rule);
}

std::optional<StrugglingRule> askStrugglingRule(QWidget* parent, const StrugglingRule& rule)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("strugglingRuleDialog"));
    dialog.setWindowTitle(QDialog::tr("Who Is Struggling"));
    auto* below = new QDoubleSpinBox;
    below->setObjectName(QStringLiteral("strugglingBelow"));
    below->setRange(1, 100);
    below->setDecimals(0);
    below->setSuffix(QStringLiteral(" %"));
    below->setValue(rule.belowPercent);
    auto* rounds = new QSpinBox;
    rounds->setObjectName(QStringLiteral("strugglingRounds"));
    rounds->setRange(1, 20);
    rounds->setValue(rule.lastRounds);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("strugglingRuleButtons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QDialog::tr("A pupil is struggling in a mode when the average is below"), below);
    form->addRow(QDialog::tr("over the mode's last rounds, this many"), rounds);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return StrugglingRule{below->value(), rounds->value()};
}

} // namespace tallimo::marklo
