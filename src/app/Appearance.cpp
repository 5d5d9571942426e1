/*
 * Font helpers for window controls: a fixed layout font, the platform family from mGlobals on a
 * control, and growing wrapped labels.
 */
#include "app/Appearance.h"

#include "app/mGlobals.h"

#include <QLabel>
#include <QWidget>

namespace tallimo {

QFont layoutFont(int pixelSize)
{
    QFont font(QStringLiteral("Geneva"));
    font.setPixelSize(pixelSize);
    return font;
}

void applyPlatformFont(QWidget* control)
{
    QFont font = control->font();
    font.setFamily(mGlobals::sTheFont);
    control->setFont(font);
}

void applyPlatformFont(QWidget* control, int offsetFromBase)
{
    QFont font = control->font();
    font.setFamily(mGlobals::sTheFont);
    // For example, a base of 12 with an offset of 2 gives 14 pixels.
    font.setPixelSize(mGlobals::iTheFontSize + offsetFromBase);
    control->setFont(font);
}

void growToFitWrappedText(QLabel* label)
{
    // The height that the wrapped text needs at the label's current width; only a larger value
    // resizes the label.
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
        label->resize(label->width(), needed);
}

} // namespace tallimo
