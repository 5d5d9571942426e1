#include "chooser/wAlertPractMode.h"

#include "app/Appearance.h"
#include "app/Canvas.h"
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
      m_message(new QLabel(tr("Select a practice mode."), content())),
      m_ok(new QPushButton(tr("OK"), content()))
{
    keepTitleTextEmpty(this);
    setAccessibleName(m_message->text()); // the window has no title
    m_message->setObjectName(QStringLiteral("StaticText1"));
    m_message->setGeometry(94, 35, 221, 20);
    m_message->setFont(layoutFont(18));
    m_message->setAlignment(Qt::AlignCenter);

    m_ok->setObjectName(QStringLiteral("PushButton1"));
    m_ok->setGeometry(330, 32, 69, 26);
    m_ok->setFont(layoutFont(18));
    connect(m_ok, &QPushButton::clicked, this, &wAlertPractMode::PushButton1_Action);
    setDefaultButtons({m_ok});

    auto* picture = new Canvas(QStringLiteral("Canvas1"), {20, 13, 68, 68}, content());
    picture->setBackdrop(bundlePicture(QString::fromLatin1(ResourceNames::kAlertPicture)));
    picture->setAccessibleName(tr("Alert"));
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
