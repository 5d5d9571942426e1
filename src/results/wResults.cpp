#include "results/wResults.h"

#include "app/App.h"
#include "app/Appearance.h"
#include "app/Canvas.h"
#include "app/SingleInstance.h"
#include "app/SoundWait.h"
#include "app/mGlobals.h"
#include "chooser/wChooseLevel.h"
#include "protocol/ScoreRecord.h"
#include "results/ResultsText.h"
#include "results/ScoreReportSender.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallimo {
namespace {
const QString kChime = QStringLiteral("sChime.wav");
const QString kContinue = QStringLiteral("sContinue.wav");

wResults::ReportSender& reportSender()
{
    static wResults::ReportSender sender = &sendScoreReport;
    return sender;
}
} // namespace

void wResults::setReportSender(ReportSender sender)
{
    reportSender() = sender ? std::move(sender) : ReportSender(&sendScoreReport);
}

wResults::wResults()
    : TallimoWindow(QStringLiteral("wResults"), {449, 249}, Frame::NoCloseBox,
                    Placement::CentredOnScreen),
      m_morePractice(new QPushButton(QStringLiteral("More Practice"), content())),
      m_quit(new QPushButton(QStringLiteral("Quit"), content())), m_results(new QLabel(content())),
      m_nameLabel(nullptr), m_name(nullptr)
{
    setWindowTitle(QStringLiteral("Results"));

    m_morePractice->setObjectName(QStringLiteral("PushButton1"));
    m_morePractice->setGeometry(307, 177, 125, 20);
    m_morePractice->setFont(layoutFont(12));
    connect(m_morePractice, &QPushButton::clicked, this, &wResults::PushButton1_Action);

    m_quit->setObjectName(QStringLiteral("PushButton2"));
    m_quit->setGeometry(307, 212, 125, 20);
    m_quit->setFont(layoutFont(12));
    connect(m_quit, &QPushButton::clicked, this, &wResults::PushButton2_Action);

    m_results->setObjectName(QStringLiteral("StaticText1"));
    m_results->setGeometry(37, 108, 400, 51);
    m_results->setFont(layoutFont(18));
    m_results->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_results->setWordWrap(true);

    auto* title = new Canvas(QStringLiteral("Canvas1"), {32, 4, 280, 85}, content());
    title->setBackdrop(bundlePicture(QStringLiteral("TallimoTitlePict")));
    title->setAccessibleName(tr("Vumo Tallimo"));
    auto* border = new Canvas(QStringLiteral("Canvas2"), {-47, -25, 72, 306}, content());
    border->setBackdrop(bundlePicture(QStringLiteral("ChooseLevelBorder")));
    border->setAccessibleName(tr("Border"));
    border->lower();
    auto* pieChart = new Canvas(QStringLiteral("Canvas3"), {337, 14, 86, 67}, content());
    pieChart->setBackdrop(bundlePicture(QStringLiteral("chooselevelpiechart.pict")));
    pieChart->setAccessibleName(tr("Pie chart"));

    m_nameLabel = new QLabel(QStringLiteral("Your Name"), content());
    m_nameLabel->setObjectName(QStringLiteral("stName"));
    m_nameLabel->setGeometry(37, 175, 231, 20);
    m_nameLabel->setFont(layoutFont(18));
    m_nameLabel->hide();

    m_name = new QLineEdit(content());
    m_name->setObjectName(QStringLiteral("efName"));
    m_name->setGeometry(37, 204, 248, 31);
    m_name->setFont(layoutFont(18));
    m_name->setFrame(true);
    m_name->setMaxLength(32767); // as long as a line edit takes
    m_name->hide();
    m_nameLabel->setBuddy(m_name); // screen readers name the field after its label
}

void wResults::Event_Open()
{
    playSound(kChime);
    mAppearanceUpdate();
    m_results->setText(
        resultsText(mGlobals::iPracticeMode, mGlobals::iScore, mGlobals::iTotalQuestions));
    growToFitWrappedText(m_results);
}

void wResults::mAppearanceUpdate()
{
    const QString now = timeAndDateText(QDateTime::currentDateTime());
    applyPlatformFont(m_results, +6);
    applyPlatformFont(m_morePractice, 0);
    applyPlatformFont(m_quit, 0);
    applyPlatformFont(m_nameLabel, +6);
    applyPlatformFont(m_name, +6);

    if (mGlobals::bMarkloActive) {
        m_morePractice->move(307, 177);
        m_nameLabel->setText(QStringLiteral("Your Name"));
        m_name->show();
        m_nameLabel->show();
        m_name->setFocus();
    } else {
        m_morePractice->move(160, 212);
        m_nameLabel->setText(now);
        m_name->hide();
        m_nameLabel->show();
    }
    m_quit->setText(QStringLiteral("Quit"));
}

void wResults::PushButton1_Action()
{
    if (m_leaving)
        return;
    m_leaving = true;
    playSound(kContinue);
    if (!waitForSounds(this, {kContinue, kChime}))
        return;
    showChooser();
    close();
}

void wResults::PushButton2_Action()
{
    if (App* app = App::instance())
        app->quitProgram();
}

void wResults::Event_Close()
{
    const QString timeAndDate = timeAndDateText(QDateTime::currentDateTime());
    const QString record = buildScoreRecord(m_name->text(), m_results->text(), timeAndDate);
    const QString scrambled = mGlobals::mEncodeWordReverse(record);
    if (mGlobals::bMarkloActive)
        reportSender()(mGlobals::sMarkloProgID, scrambled);
}

void showResultsWindow()
{
    SingleInstance<wResults>::show();
}

} // namespace tallimo
