#include "help/wHelp.h"

#include "app/Appearance.h"
#include "app/FixedLayout.h"
#include "app/TextFit.h"
#include "help/LinkLabel.h"
#include "help/ProductAddresses.h"
#include "pages/HelpPages.h"
#include "platform/ResourceNames.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

namespace tallimo {
namespace {
const QString kOpeningPage = QString::fromLatin1(ResourceNames::kOpeningHelpPage);

struct Topic {
    const char* name;
    int top;
    const char* title;
    const char* page;
};

// The opening page has no link of its own.
constexpr Topic kTopics[] = {
    {"StaticText2", 32, QT_TRANSLATE_NOOP("tallimo::wHelp", "General Information"),
     ResourceNames::kGeneralHelpPage},
    {"StaticText3", 62, QT_TRANSLATE_NOOP("tallimo::wHelp", "System Requirements"),
     ResourceNames::kRequirementsHelpPage},
    {"StaticText4", 92, QT_TRANSLATE_NOOP("tallimo::wHelp", "What's new in this version?"),
     ResourceNames::kNewsHelpPage},
    {"StaticText5", 122, QT_TRANSLATE_NOOP("tallimo::wHelp", "Frequently Asked Questions"),
     ResourceNames::kQuestionsHelpPage},
    {"StaticText7", 182, QT_TRANSLATE_NOOP("tallimo::wHelp", "Support"),
     ResourceNames::kSupportHelpPage},
    {"StaticText8", 212, QT_TRANSLATE_NOOP("tallimo::wHelp", "Use and Distribution"),
     ResourceNames::kDistributionHelpPage},
    {"StaticText9", 242, QT_TRANSLATE_NOOP("tallimo::wHelp", "Other Titles"),
     ResourceNames::kOtherTitlesHelpPage},
};

const QColor kWebLinkColour(0xFF, 0x00, 0x00);
const QColor kTopicColour(0x00, 0x00, 0xFF);
} // namespace

wHelp::wHelp()
    : TallimoWindow(QStringLiteral("wHelp"), {700, 500}, Frame::CloseBox,
                    Placement::PlatformDefault)
{
    setWindowTitle(tr("Help"));
    placePage();
    placeWebLink();
    placeTopics();
}

void wHelp::placePage()
{
    m_page = placeTextEdit(QStringLiteral("EditField1"), {201, 8, 493, 461}, 12, content());
    m_page->setReadOnly(true);
    m_page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = m_page->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_page->setPalette(palette);
}

void wHelp::placeWebLink()
{
    m_webLink = new LinkLabel(QStringLiteral("StaticText1"), {201, 473, 493, 20}, kWebLinkColour,
                              true, content());
    m_webLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_webLink->setText(ProductAddresses::productPage());
    connect(m_webLink, &LinkLabel::activated, this, &wHelp::StaticText1_Action);
}

void wHelp::placeTopics()
{
    for (const Topic& topic : kTopics) {
        auto* link = new LinkLabel(QString::fromLatin1(topic.name), {20, topic.top, 175, 20},
                                   kTopicColour, true, content());
        link->setText(tr(topic.title));
        link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QString page = QString::fromLatin1(topic.page);
        connect(link, &LinkLabel::activated, this, [this, page] { showPage(page); });
        m_topics.append(link);
    }
}

void wHelp::Event_Open()
{
    mAppearanceUpdate();
    m_page->setPlainText(HelpPages::page(kOpeningPage));
    fitTexts(content());
}

void wHelp::mAppearanceUpdate()
{
    applyPlatformFont(m_page, 2);
    applyPlatformFont(m_webLink, 2);
    for (LinkLabel* topic : std::as_const(m_topics))
        applyPlatformFont(topic, 0);
    m_webLink->setText(ProductAddresses::productPage());
}

void wHelp::StaticText1_Action()
{
    QDesktopServices::openUrl(QUrl(ProductAddresses::productPage()));
}

void wHelp::showPage(const QString& fileName)
{
    m_page->setPlainText(HelpPages::page(fileName));
    m_page->viewport()->update();
}

} // namespace tallimo
