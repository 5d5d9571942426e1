#include "help/wAbout.h"

#include "app/Appearance.h"
#include "app/Canvas.h"
#include "app/FixedLayout.h"
#include "app/TextFit.h"
#include "app/mGlobals.h"
#include "help/LinkLabel.h"
#include "help/ProductAddresses.h"
#include "platform/ProductInfo.h"
#include "platform/ResourceNames.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace tallimo {
namespace {
const QColor kLinkColour(0xED, 0x18, 0x1E);

QLabel* staticText(const QString& name, QRect geometry, const QString& text, QWidget* parent)
{
    QLabel* label = placeText(name, text, geometry, 12, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

LinkLabel* linkText(const QString& name, QRect geometry, const QColor& colour, bool underlined,
                    QWidget* parent)
{
    auto* link = new LinkLabel(name, geometry, colour, underlined, parent);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return link;
}
} // namespace

wAbout::wAbout()
    : TallimoWindow(QStringLiteral("wAbout"), {571, 356}, Frame::CloseBox,
                    Placement::CentredOnScreen)
{
    setWindowTitle(tr("About"));

    placePicture(QStringLiteral("Canvas1"), {132, 7, 392, 62},
                 QString::fromLatin1(ResourceNames::kMakerNamePicture), content());
    m_version = staticText(QStringLiteral("StaticText2"), {432, 125, 101, 24}, {}, content());
    m_notice = staticText(QStringLiteral("StaticText5"), {97, 182, 376, 20}, {}, content());
    m_questions = staticText(QStringLiteral("StaticText3"), {97, 207, 426, 20},
                             tr("Please send questions or comments to"), content());
    m_findInfo = staticText(QStringLiteral("StaticText6"), {97, 247, 415, 20},
                            tr("Find info and any available updates on the web at"), content());

    m_mailLink =
        linkText(QStringLiteral("StaticText7"), {97, 223, 392, 20}, kLinkColour, true, content());
    m_mailLink->setText(ProductAddresses::supportEmail());
    connect(m_mailLink, &LinkLabel::activated, this, &wAbout::StaticText7_Action);

    m_webLink =
        linkText(QStringLiteral("StaticText8"), {97, 263, 426, 21}, kLinkColour, true, content());
    m_webLink->setText(ProductAddresses::productPage());
    connect(m_webLink, &LinkLabel::activated, this, &wAbout::StaticText8_Action);

    m_markloInfo =
        linkText(QStringLiteral("stMarkloInfo"), {97, 296, 426, 40}, Qt::black, false, content());
    m_markloInfo->setWordWrap(true); // the collector's address may be long
    connect(m_markloInfo, &LinkLabel::activated, this, &wAbout::stMarkloInfo_Action);

    placePicture(QStringLiteral("Canvas3"), {0, 7, 137, 133},
                 QString::fromLatin1(ResourceNames::kMakerLogoPicture), content());
    placePicture(QStringLiteral("Canvas4"), {141, 72, 277, 91},
                 QString::fromLatin1(ResourceNames::kTitlePicture), content());
}

void wAbout::Event_Open()
{
    mAppearanceUpdate();
    m_version->setText(tr("Version %1").arg(QString::fromUtf8(ProductInfo::kVersion)));
    m_notice->setText(tr("Copyright © 2026 Vumo. Free software under the GNU GPL."));
    if (mGlobals::bMarkloActive) {
        m_markloInfo->setText(tr("Vumo Marklo compatibility is active."));
    } else {
        // In a Qt text a line ends with '\n' on every platform.
        m_markloInfo->setText(tr("Collect score results automatically with Vumo Marklo.") +
                              QLatin1Char('\n') + ProductAddresses::collectorPage());
    }
    growToFitWrappedText(m_markloInfo);
    fitTexts(content());
}

void wAbout::mAppearanceUpdate()
{
    const std::initializer_list<QLabel*> texts{m_version,  m_questions, m_notice,    m_findInfo,
                                               m_mailLink, m_webLink,   m_markloInfo};
    for (QLabel* text : texts)
        applyPlatformFont(text);
}

void wAbout::StaticText7_Action()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + ProductAddresses::supportEmail()));
}

void wAbout::StaticText8_Action()
{
    QDesktopServices::openUrl(QUrl(ProductAddresses::productPage()));
}

void wAbout::stMarkloInfo_Action()
{
    QDesktopServices::openUrl(QUrl(ProductAddresses::collectorPage()));
}

} // namespace tallimo
