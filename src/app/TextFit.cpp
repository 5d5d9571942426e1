#include "app/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace tallimo {
namespace {
// Where the layout put a control, and where fitting put it last.
constexpr char kLayoutPlace[] = "tallimoLayoutPlace";
constexpr char kFittedPlace[] = "tallimoFittedPlace";
constexpr char kWrapsInLayout[] = "tallimoWrapsInLayout"; // whether the layout wraps a label

QRect rememberLayoutPlace(QWidget* control)
{
    const QVariant fitted = control->property(kFittedPlace);
    if (fitted.isValid() && fitted.toRect() == control->geometry())
        return control->property(kLayoutPlace).toRect();
    control->setProperty(kLayoutPlace, control->geometry());
    return control->geometry();
}

void placeFitted(QWidget* control, QRect place)
{
    control->setGeometry(place);
    control->setProperty(kFittedPlace, place);
}

// The width a button of the layout's size leaves for its caption.
int captionRoom(const QAbstractButton* button, QSize size)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(), size);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                         &option, button)
        .width();
}

int captionWidth(const QAbstractButton* button)
{
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    return button->fontMetrics().horizontalAdvance(caption);
}

// A line fits whose ink ends inside the box, though its advance reach beyond; glyph boxes are
// rounded outwards, so ink one pixel beyond is within that rounding.
bool inkFits(const QLabel* label, int width)
{
    const QString text = label->text();
    return !text.contains(QLatin1Char('\n')) && label->textFormat() != Qt::RichText &&
           label->fontMetrics().tightBoundingRect(text).right() <= width;
}

// The room a control may take around its layout place: up to its window's edges and to the
// nearest other control on each side. A control the layout place already overlaps (a picture
// behind the text, a control shown instead of this one) sets no bound.
struct Room {
    int left;
    int right;  // exclusive
    int bottom; // exclusive
};

Room roomAround(const QWidget* control, QRect home)
{
    const QWidget* parent = control->parentWidget();
    Room room{0, parent->width(), parent->height()};
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == control || other->isWindow())
            continue;
        const QRect place = layoutPlace(other);
        if (place.intersects(home))
            continue;
        const bool beside = place.top() <= home.bottom() && place.bottom() >= home.top();
        const bool below = place.left() <= home.right() && place.right() >= home.left();
        if (beside && place.left() > home.right())
            room.right = std::min(room.right, place.left());
        if (beside && place.right() < home.left())
            room.left = std::max(room.left, place.right() + 1);
        if (below && place.top() > home.bottom())
            room.bottom = std::min(room.bottom, place.top());
    }
    return room;
}
} // namespace

QRect layoutPlace(const QWidget* control)
{
    const QVariant place = control->property(kLayoutPlace);
    const bool fitted = control->property(kFittedPlace).toRect() == control->geometry();
    return place.isValid() && fitted ? place.toRect() : control->geometry();
}

void fitText(QLabel* label)
{
    const QRect home = rememberLayoutPlace(label);
    if (!label->property(kWrapsInLayout).isValid())
        label->setProperty(kWrapsInLayout, label->wordWrap());
    const bool wrapsInLayout = label->property(kWrapsInLayout).toBool();
    label->setWordWrap(wrapsInLayout);
    placeFitted(label, home);
    if (label->text().isEmpty() || !label->parentWidget())
        return;
    const Room room = roomAround(label, home);
    if (!wrapsInLayout) {
        const int needed = label->sizeHint().width();
        if (needed <= home.width() || inkFits(label, home.width()))
            return;
        // Wider on its line where there is room beside it, else onto more lines.
        if (home.x() + needed <= room.right) {
            placeFitted(label, {home.topLeft(), QSize(needed, home.height())});
            return;
        }
        label->setWordWrap(true);
    }
    QRect fitted = home;
    fitted.setHeight(std::max(home.height(), label->heightForWidth(home.width())));
    if (wrapsInLayout || fitted.bottom() < room.bottom)
        placeFitted(label, fitted);
    else
        label->setWordWrap(false); // no room below: cut where the layout cuts it
}

void fitText(QAbstractButton* button)
{
    const QRect home = rememberLayoutPlace(button);
    placeFitted(button, home);
    const int missing = captionWidth(button) - captionRoom(button, home.size());
    if (missing <= 0 || !button->parentWidget())
        return;
    const Room room = roomAround(button, home);
    // The text sits against its frame; a little air on each side, as the style gives a button.
    const int wider = missing + button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    QRect fitted = home;
    if (qobject_cast<QRadioButton*>(button)) {
        fitted.setRight(std::min(home.right() + wider, room.right - 1));
    } else {
        fitted.adjust(-wider / 2, 0, wider - wider / 2, 0);
        if (fitted.right() >= room.right)
            fitted.moveRight(room.right - 1);
        if (fitted.left() < room.left)
            fitted.moveLeft(room.left);
        fitted.setRight(std::min(fitted.right(), room.right - 1));
    }
    placeFitted(button, fitted);
}

void fitTexts(QWidget* area)
{
    for (QLabel* label : area->findChildren<QLabel*>())
        if (label->pixmap().isNull())
            fitText(label);
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>())
        fitText(button);
}

} // namespace tallimo
