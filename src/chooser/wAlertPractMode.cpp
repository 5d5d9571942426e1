#include "chooser/wAlertPractMode.h"

#include "app/Appearance.h"
#include "app/Canvas.h"
#include "app/FixedLayout.h"
#include "app/Platform.h"
#include "app/SoundWait.h"
#include "app/TextFit.h"
#include "platform/ResourceNames.h"

#include <QLabel>
#include <QPushButton>

namespace tallimo {

wAlertPractMode::wAlertPractMode()
    : TallimoWindow(QStringLiteral("wAlertPractMode"), {425, 90}, Frame::CloseBoxOnly,
                    Placement::CentredOverFrontWindow),
      m_message(placeText(QStringLiteral("StaticText1"), tr("Select a practice mode."),
                          {94, 35, 221, 20}, 18, content())),
      m_ok(placeButton(QStringLiteral("PushButton1"), tr("OK"), {330, 32, 69, 26}, 18, content()))
{
    keepTitleTextEmpty(this);
    setAccessibleName(m_message->text()); // the window has no title
    m_message->setAlignment(Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &wAlertPractMode::PushButton1_Action);
    setDefaultButtons({m_ok});
    placePicture(QStringLiteral("Canvas1"), {20, 13, 68, 68},
                 QString::fromLatin1(ResourceNames::kAlertPicture), content())
        ->setAccessibleName(tr("Alert"));
}

void wAlertPractMode::Event_Open()
{
    mAppearanceUpdate();
    fitTexts(content());
}

void wAlertPractMode::mAppearanceUpdate()
{
    applyPlatformFont(m_message);
    applyPlatformFont(m_ok);
}

void wAlertPractMode::PushButton1_Action()
{
    if (m_closing)
        return;
    m_closing = true;
    playSound(QString::fromLatin1(ResourceNames::kContinueSound));
    if (waitForSounds(this, {QString::fromLatin1(ResourceNames::kContinueSound)}))
        close();
}

} // namespace tallimo
