#include "HelpDialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tallimo::marklo {

MarkloGuide::MarkloGuide(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser)
{
    setObjectName(QStringLiteral("markloGuide"));
    setWindowTitle(tr("Marklo Guide"));
    m_browser->setObjectName(QStringLiteral("guideText"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setHtml(
        tr("<h2>Marklo in five steps</h2>"
           "<ol>"
           "<li><b>Key file.</b> File, Key File, New Key File makes a key file. Copy it, named "
           "MarkloKeyFile, next to Vumo Tallimo on every pupil's computer. Marklo then "
           "collects every result those computers send.</li>"
           "<li><b>Classroom.</b> File, Settings names the classroom stored with each "
           "result. Until it is named, Marklo uses the computer's name.</li>"
           "<li><b>Lessons.</b> Lesson, Start a Lesson groups the results that arrive until "
           "Lesson, End the Lesson.</li>"
           "<li><b>Filters.</b> The row above the table keeps only the results of a pupil, a "
           "practice mode, a classroom, a lesson or day, or a range of days. The status line "
           "says how many of all the results are shown.</li>"
           "<li><b>Looking closer.</b> Double-click a result for the pupil's page; View, "
           "Class Overview shows how the shown results spread. Both follow new results as "
           "they arrive. File, Export CSV and Class Report (PDF) write what is shown.</li>"
           "</ol>"
           "<p>A result removed by mistake comes back from View, Removed Results. A shared "
           "PostgreSQL database is set in File, Settings; its password belongs in "
           "~/.pgpass, never in Marklo.</p>"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->setObjectName(QStringLiteral("guideButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);
    resize(560, 460);
}

void showAboutMarklo(QWidget* parent)
{
    QMessageBox::about(
        parent, MarkloGuide::tr("About Marklo"),
        MarkloGuide::tr("<p><b>Marklo %1</b></p><p>The teacher's class board for Vumo Tallimo: "
                        "it collects the pupils' results on the school's network, keeps them "
                        "and shows them per pupil and per class.</p>")
            .arg(QCoreApplication::applicationVersion()));
}

} // namespace tallimo::marklo
