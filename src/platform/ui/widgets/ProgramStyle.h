#pragma once
// The program's widget style: the platform's own, with a scroll bar whose thumb stands out darker
// than its track, as on the desktops the program's users know. Fusion, the style of a Linux
// desktop without a theme, draws the thumb lighter than the track, so that a list at its top reads
// as scrolled to the bottom.

#include <QProxyStyle>

namespace qb::ui {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style; once is enough, a second call changes nothing.
void installProgramStyle();

} // namespace qb::ui
