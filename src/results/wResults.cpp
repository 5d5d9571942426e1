#include "results/wResults.h"

#include "app/App.h"
#include "app/Appearance.h"
#include "app/FixedLayout.h"
#include "app/Services.h"
#include "app/SingleInstance.h"
#include "app/SoundWait.h"
#include "app/TextFit.h"
#include "app/WindowHandOver.h"
#include "app/mGlobals.h"
#include "platform/ResourceNames.h"
#include "protocol/ScoreRecord.h"
#include "report/ReportSender.h"
#include "report/ResultsText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallimo {
namespace {
const QString kChime = QString::fromLatin1(ResourceNames::kChimeSound);
const QString kContinue = QString::fromLatin1(ResourceNames::kContinueSound);
} // namespace

wResults::wResults()
    : TallimoWindow(QStringLiteral("wResults"), {449, 249}, Frame::NoCloseBox,
                    Placement::CentredOnScreen)
{
    setWindowTitle(tr("Results"));
    placeButtonsAndResults();
    placeDecoration(
        {.title = {32, 4, 280, 85}, .border = {-47, -25, 72, 306}, .pieChart = {337, 14, 86, 67}},
        content());
    placeNameField();
}

void wResults::placeButtonsAndResults()
{
    m_morePractice = placeButton(QStringLiteral("PushButton1"), tr("More Practice"),
                                 {307, 177, 125, 20}, 12, content());
    m_quit =
        placeButton(QStringLiteral("PushButton2"), tr("Quit"), {307, 212, 125, 20}, 12, content());
    m_results =
        placeText(QStringLiteral("StaticText1"), QString(), {37, 108, 400, 51}, 18, content());
    m_results->setWordWrap(true);
    connect(m_morePractice, &QPushButton::clicked, this, &wResults::PushButton1_Action);
    connect(m_quit, &QPushButton::clicked, this, &wResults::PushButton2_Action);
}

// The pupil's name, when Marklo collects; otherwise the label shows the time and date.
void wResults::placeNameField()
{
    m_nameLabel =
        placeText(QStringLiteral("stName"), tr("Your Name"), {37, 175, 231, 20}, 18, content());
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // a label's own, beside a field
    m_nameLabel->hide();

    m_name = placeLineEdit(QStringLiteral("efName"), {37, 204, 248, 31}, 18, content());
    m_name->setFrame(true);
    m_name->setMaxLength(32767); // as long as a line edit takes
    m_name->hide();
    m_nameLabel->setBuddy(m_name); // screen readers name the field after its label
}

void wResults::Event_Open()
{
    playSound(kChime);
    mAppearanceUpdate();
    m_recordedResults =
        resultsText(mGlobals::iPracticeMode, mGlobals::iScore, mGlobals::iTotalQuestions);
    m_results->setText(
        shownResultsText(mGlobals::iPracticeMode, mGlobals::iScore, mGlobals::iTotalQuestions));
    growToFitWrappedText(m_results);
    fitTexts(content());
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
        m_nameLabel->setText(tr("Your Name"));
        m_name->show();
        m_nameLabel->show();
        m_name->setFocus();
    } else {
        m_morePractice->move(160, 212);
        m_nameLabel->setText(now);
        m_name->hide();
        m_nameLabel->show();
    }
    m_quit->setText(tr("Quit"));
}

void wResults::PushButton1_Action()
{
    if (m_leaving)
        return;
    m_leaving = true;
    playSound(kContinue);
    if (!waitForSounds(this, {kContinue, kChime}))
        return;
    WindowHandOver::showChooser();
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
    const QString record = buildScoreRecord(m_name->text(), m_recordedResults, timeAndDate);
    const QString scrambled = mGlobals::mEncodeWordReverse(record);
    if (mGlobals::bMarkloActive)
        services().reportSender->send(mGlobals::sMarkloProgID, scrambled);
}

void openResultsWindow()
{
    SingleInstance<wResults>::show();
}

} // namespace tallimo
