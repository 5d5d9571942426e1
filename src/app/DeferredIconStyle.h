#pragma once

#include <QProxyStyle>

namespace tallimo {

// The application's style, drawn exactly as the platform's own, except that the menu bar's
// extension arrow is loaded only when it is first drawn. Qt asks for that arrow whenever a menu
// bar is made, and loading it probes every image plugin Qt has (and their libraries) before the
// first window can show; the arrow itself appears only when a window is too narrow for its menus.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace tallimo
