#include "restaurant/windows/TouchLook.h"

#include "controls/ctlTSButton.h"
#include "platform/ui/widgets/VbColour.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace qb {

ButtonPtr LookButton(const touch::ButtonLook& look)
{
    auto button = std::make_shared<clsButton>();
    ApplyLook(*button, look);
    return button;
}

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
    widget->setAutoFillBackground(true);
}

ctlTSButton* TouchButton(QWidget* parent, const char* name, const QString& caption, std::int32_t back,
                         std::int32_t fore, bool bold, int width, int height)
{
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
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("background-color: rgb(160, 160, 164); border: none;"));
    return button;
}

} // namespace qb
