/*
 * Builds the shared appearance of the touch windows: buttons, plain backgrounds and small drawn
 * pictures. LookButton and ApplyLook turn a ButtonLook into a grid button's properties, while
 * TouchButton and BackButton create real child widgets. TouchPicture paints its icons in code from
 * a key, so no image files are needed.
 */
#include "restaurant/windows/TouchLook.h"

#include "controls/ctlTSButton.h"
#include "platform/ui/widgets/VbColour.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace qb {

using namespace Qt::StringLiterals;


ButtonPtr LookButton(const touch::ButtonLook& look)
{
    auto button = std::make_shared<clsButton>();
    ApplyLook(*button, look);
    return button;
}

// Every field of the look is written, so a reused button keeps nothing of its earlier look in
// these properties.
void ApplyLook(clsButton& button, const touch::ButtonLook& look)
{
    button.setCaption(look.caption);
    button.setFontName(look.fontName);
    button.setFontsize(look.fontSize);
    button.setFontBold(look.bold);
    button.setBackColor(look.backColor);
    button.setForeColor(look.foreColor);
    button.setEnabled(look.enabled);
}

void FillBack(QWidget* widget, std::int32_t colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, vbColourToQColor(colour));
    widget->setPalette(p);
    // Without this, Qt doesn't paint a child widget's own background, and the palette colour above
    // would not show.
    widget->setAutoFillBackground(true);
}

ctlTSButton* TouchButton(QWidget* parent, const char* name, const QString& caption, std::int32_t back,
                         std::int32_t fore, bool bold, int width, int height)
{
    // The parent widget owns the button and deletes it; the caller must not.
    auto* button = new ctlTSButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    button->setFontName(QStringLiteral("Arial"));
    button->setFontsize(8.25f);
    button->setFontBold(bold);
    button->setBackColor(back);
    button->setForeColor(fore);
    button->resize(width, height);
    return button;
}

QPushButton* BackButton(QWidget* window)
{
    auto* button = new QPushButton(window);
    button->setObjectName(QStringLiteral("btnMain"));
    // Tapping it leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // The same colour as touch::Grey, written out as text, so a change to one needs the other.
    button->setStyleSheet(QStringLiteral("background-color: rgb(160, 160, 164); border: none;"));
    return button;
}

QPixmap TouchPicture(const QString& key)
{
    QPixmap pixmap(44, 44);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The order header's pictures stand on the dark band: a lit disc behind them too.
    if (key.endsWith(u"Selected"_s) || key.endsWith(u"Base"_s)) {
        // The disc is painted first so that the lines lie on top of it. At alpha 150 of 255 the
        // band still shows through. A key such as "TableSittingsSelected" gets the disc here and
        // the table below.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(pixmap.rect());
    }
    // The disc's pen and brush are replaced here; with the old ones the outlines would vanish and
    // the closed shapes would be filled.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Keys are matched by their beginning, so variants with different endings share one drawing. A
    // key that matches no branch gives an empty picture, or just the disc.
    if (key.startsWith(u"TableSittings"_s)) {
        p.drawLine(8, 16, 36, 16);                       // the table top and its legs
        p.drawLine(12, 16, 12, 34);
        p.drawLine(32, 16, 32, 34);
        p.drawEllipse(QPoint(22, 9), 3, 3);
    } else if (key.startsWith(u"TakeAways"_s)) {
        p.drawRect(11, 16, 22, 20);                      // a carrier bag
        // Qt counts arc angles in sixteenths of a degree, so 180 * 16 = 2880 is a half circle. It
        // starts at three o'clock and runs anticlockwise, which draws the upper half as the
        // handle.
        p.drawArc(15, 7, 14, 16, 0, 180 * 16);
    } else if (key.startsWith(u"Deliveries"_s)) {
        p.drawEllipse(QPoint(12, 31), 5, 5);             // a scooter
        p.drawEllipse(QPoint(33, 31), 5, 5);
        p.drawLine(12, 31, 22, 24);
        p.drawLine(22, 24, 33, 31);
        p.drawLine(27, 27, 29, 12);
    } else if (key.startsWith(u"BarNonSeated"_s) || key.startsWith(u"BarSale"_s)) {
        QPainterPath glass;                              // a cocktail glass
        glass.moveTo(9, 9);
        glass.lineTo(35, 9);
        glass.lineTo(22, 23);
        // Closing the path draws the third side, from (22, 23) back to (9, 9).
        glass.closeSubpath();
        p.drawPath(glass);
        p.drawLine(22, 23, 22, 35);
        p.drawLine(15, 35, 29, 35);
    } else if (key == u"Logout"_s) {
        // This key must match exactly, and its picture is drawn in white instead of black.
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawRect(8, 8, 16, 28);                        // a door and the way out
        p.drawLine(20, 22, 38, 22);
        p.drawLine(32, 16, 38, 22);
        p.drawLine(32, 28, 38, 22);
    }
    return pixmap;
}

} // namespace qb
