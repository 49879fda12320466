#include "core/windows/PasswordMask.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace qb {

namespace {

class HashPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void ShowHashForPassword(QLineEdit& box)
{
    auto* style = new HashPasswordStyle;
    style->setParent(&box);
    box.setStyle(style);
    box.setEchoMode(QLineEdit::Password);
}

} // namespace qb
