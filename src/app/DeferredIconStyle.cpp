/*
 * A proxy style that hands out the two toolbar extension icons as icons whose engine asks the base
 * style for the real icon only on first use. Every other standard icon comes straight from
 * QProxyStyle. Each paint, pixmap or size query of the engine goes through icon(), which fetches
 * the icon once and keeps it in m_icon for later calls.
 */
#include "app/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace tallimo {
namespace {

// Asks the style for its icon the first time the icon is drawn, measured or copied.
class DeferredStandardIconEngine : public QIconEngine {
public:
    DeferredStandardIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The scale is passed through so that high-density screens get a pixmap at their device
        // pixel ratio.
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    bool isNull() override { return icon().isNull(); }

    QString key() const override { return QStringLiteral("DeferredStandardIconEngine"); }

    // The copy takes over the icon if it has already been fetched; otherwise it fetches on its own
    // first use.
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredStandardIconEngine(m_style, m_which);
        copy->m_icon = m_icon;
        return copy;
    }

private:
    const QIcon& icon()
    {
        // m_style is a QPointer, so after the style is deleted it reads as null and no fetch is
        // tried.
        if (!m_icon && m_style)
            m_icon = m_style->standardIcon(m_which);
        // Without a style, a null icon is stored, so m_icon stays set and isNull reports true.
        if (!m_icon)
            m_icon = QIcon();
        return *m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    // The engine keeps baseStyle() as it is at this call and asks that style later, not this
    // proxy.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStandardIconEngine(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace tallimo
