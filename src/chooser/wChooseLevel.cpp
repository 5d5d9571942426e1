#include "chooser/wChooseLevel.h"

#include "app/Appearance.h"
#include "app/ArrowKeyChoice.h"
#include "app/FixedLayout.h"
#include "app/Platform.h"
#include "app/SingleInstance.h"
#include "app/SoundWait.h"
#include "app/TextFit.h"
#include "app/WindowHandOver.h"
#include "app/mGlobals.h"
#include "chooser/wAlertPractMode.h"
#include "platform/ProductInfo.h"
#include "platform/ResourceNames.h"
#include "protocol/PracticeModes.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tallimo {
namespace {
// Each mode's radio button, in mode order; on the screen they stand in the order 1, 5, 4, 2, 3.
constexpr QRect kModeButtonBoxes[] = {
    {65, 100, 250, 20}, {65, 190, 230, 20}, {65, 222, 230, 20},
    {65, 159, 230, 20}, {65, 129, 275, 20},
};
static_assert(std::size(kModeButtonBoxes) == kPracticeModes.size());
} // namespace

wChooseLevel::wChooseLevel()
    : TallimoWindow(QStringLiteral("wChooseLevel"), {440, 264}, Frame::NoCloseBox,
                    Placement::CentredOnScreen),
      m_modeGroup(new QButtonGroup(this))
{
    keepTitleTextEmpty(this);
    setAccessibleName(tr("Vumo Tallimo: choose a practice mode")); // the window has no title
    placeDecoration(
        {.title = {58, 0, 281, 83}, .border = {-33, -37, 78, 394}, .pieChart = {334, 11, 86, 69}},
        content());
    placeVersion();
    placeModeButtons();
    placeBegin();
    setKeyboardOrder();
}

void wChooseLevel::placeVersion()
{
    m_version = placeText(QStringLiteral("StaticText3"), tr("Version -.-"), {218, 77, 90, 20}, 10,
                          "#6876E7", content());
    m_version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void wChooseLevel::placeModeButtons()
{
    // Created in mode order, which is the focus order.
    for (PracticeMode mode : kPracticeModes) {
        QRadioButton* button =
            placeRadioButton(QStringLiteral("RadioButton%1").arg(mode), modeName(mode),
                             kModeButtonBoxes[mode - 1], 14, content());
        m_modeGroup->addButton(button, mode);
        m_modeButtons[mode - 1] = button;
    }
    // A click counts even on the mode already chosen (say, the one kept from the last round).
    connect(m_modeGroup, &QButtonGroup::idClicked, this, &wChooseLevel::RadioButtonAction);
}

void wChooseLevel::placeBegin()
{
    m_begin =
        placeButton(QStringLiteral("PushButton1"), tr("Begin"), {318, 211, 95, 29}, 14, content());
    connect(m_begin, &QPushButton::clicked, this, &wChooseLevel::PushButton1_Action);
    setDefaultButtons({m_begin});
}

void wChooseLevel::setKeyboardOrder()
{
    QList<QWidget*> focusOrder(m_modeButtons.begin(), m_modeButtons.end());
    focusOrder.append(m_begin);
    setFocusOrder(focusOrder);
    new ArrowKeyChoice(QList<QAbstractButton*>(m_modeButtons.begin(), m_modeButtons.end()), this);
}

void wChooseLevel::Event_Open()
{
    mGlobals::pillustration.reset();
    mGlobals::sIllustrationDescription.clear();
    mAppearanceUpdate();
    m_version->setText(tr("Version %1").arg(QString::fromUtf8(ProductInfo::kVersion)));
    mGlobals::iScore = 0;
    mGlobals::iTotalQuestions = 0;

    // Showing the last round's mode is no new choice: no sound.
    const QSignalBlocker blocker(m_modeGroup);
    m_modeGroup->setExclusive(false);
    for (QRadioButton* button : m_modeButtons)
        button->setChecked(false);
    m_modeGroup->setExclusive(true);
    const bool modeChosen = isPracticeMode(mGlobals::iPracticeMode);
    if (modeChosen)
        m_modeButtons[mGlobals::iPracticeMode - 1]->setChecked(true);
    m_modeButtons[modeChosen ? mGlobals::iPracticeMode - 1 : 0]->setFocus();
    fitTexts(content());
}

void wChooseLevel::mAppearanceUpdate()
{
    applyPlatformFont(m_version, -2);
    for (QRadioButton* button : m_modeButtons)
        applyPlatformFont(button, +2);
    applyPlatformFont(m_begin, +2);
}

void wChooseLevel::RadioButtonAction(int mode)
{
    if (!m_modeButtons[mode - 1]->isChecked())
        return;
    playSound(QString::fromLatin1(ResourceNames::kContinueSound));
    mGlobals::iPracticeMode = mode;
}

void wChooseLevel::PushButton1_Action()
{
    if (m_beginning)
        return;
    m_beginning = true;
    playSound(QString::fromLatin1(ResourceNames::kBeginSound));
    mGlobals::iTotalQuestions = 10;
    if (!waitForSounds(this, {QString::fromLatin1(ResourceNames::kBeginSound)}))
        return;

    const int mode = mGlobals::iPracticeMode;
    if (isPracticeMode(mode)) {
        WindowHandOver::showDrillWindow(mode);
        close();
        return;
    }
    SingleInstance<wAlertPractMode>::show();
    m_beginning = false;
}

void openChooser()
{
    SingleInstance<wChooseLevel>::show();
}

} // namespace tallimo
