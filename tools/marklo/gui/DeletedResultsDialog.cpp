#include "DeletedResultsDialog.h"

#include "DisplayText.h"
#include "LocalDates.h"
#include "protocol/PracticeModes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallimo::marklo {

namespace {
constexpr int kIdRole = Qt::UserRole + 1;
}

DeletedResultsDialog::DeletedResultsDialog(const std::vector<DeletedResult>& deleted,
                                           Restore restore, QWidget* parent)
    : QDialog(parent), m_restore(std::move(restore)), m_table(buildTable(deleted))
{
    setObjectName(QStringLiteral("deletedResultsDialog"));
    setWindowTitle(tr("Removed Results"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->setObjectName(QStringLiteral("deletedResultsButtons"));
    QPushButton* restoreButton = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    restoreButton->setEnabled(false);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this, restoreButton] { restoreButton->setEnabled(m_table->currentRow() >= 0); });
    connect(restoreButton, &QPushButton::clicked, this,
            [this] { restoreRow(m_table->currentRow()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(720, 360);
}

QTableWidget* DeletedResultsDialog::buildTable(const std::vector<DeletedResult>& deleted)
{
    auto* table = new QTableWidget(static_cast<int>(deleted.size()), 6);
    table->setObjectName(QStringLiteral("deletedResultsTable"));
    table->setHorizontalHeaderLabels(
        {tr("Pupil"), tr("Mode"), tr("Score"), tr("Classroom"), tr("Removed by"), tr("Removed")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        const DeletedResult& entry = deleted[row];
        const StoredResult& result = entry.result;
        const QString score = result.hasScore() ? tr("%1 / %2").arg(result.score).arg(result.total)
                                                : visibleText(result.scoreLine, 60);
        const QStringList cells = {shownPupilName(result.pupilName, 60),
                                   modeName(result.mode),
                                   score,
                                   visibleText(result.classroom, 60),
                                   visibleText(entry.deletedBy, 40),
                                   shownDateTime(entry.deletedUtc.toLocalTime(), true)};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        table->item(row, 0)->setData(kIdRole, result.id);
    }
    return table;
}

void DeletedResultsDialog::restoreRow(int row)
{
    if (row < 0 || row >= m_table->rowCount())
        return;
    const qint64 id = m_table->item(row, 0)->data(kIdRole).toLongLong();
    m_restore(id, [table = QPointer(m_table), id](bool restored) {
        for (int at = 0; restored && table && at < table->rowCount(); ++at) {
            if (table->item(at, 0)->data(kIdRole).toLongLong() == id)
                table->removeRow(at);
        }
    });
}

} // namespace tallimo::marklo
