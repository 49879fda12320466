#include "platform/ui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// The lightness of the bar's picture in the middle of one of its parts.
int lightnessOf(QScrollBar& bar, const QImage& picture, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    EXPECT_FALSE(rect.isEmpty()) << part;
    return picture.pixelColor(rect.center()).lightness();
}

} // namespace

// The thumb is the darker part of a scroll bar, so that it shows where the list stands: at the
// top of a list shown from its top, at the end of one scrolled to its end.
TEST(ProgramStyle, AScrollBarsThumbIsDarkerThanItsTrack)
{
    ui::installProgramStyle();
    ASSERT_NE(qobject_cast<ui::ProgramStyle*>(QApplication::style()), nullptr);
    struct Case {
        Qt::Orientation orientation;
        int value;
        QStyle::SubControl track;   // the track's part beside the thumb
        bool enabled;               // the bar of a disabled list as well
    };
    const Case cases[] = {
        {Qt::Vertical, 0, QStyle::SC_ScrollBarAddPage, true},
        {Qt::Vertical, 1000, QStyle::SC_ScrollBarSubPage, true},
        {Qt::Horizontal, 0, QStyle::SC_ScrollBarAddPage, true},
        {Qt::Horizontal, 1000, QStyle::SC_ScrollBarSubPage, true},
        {Qt::Vertical, 0, QStyle::SC_ScrollBarAddPage, false},
        {Qt::Horizontal, 1000, QStyle::SC_ScrollBarSubPage, false},
    };
    for (const Case& c : cases) {
        QScrollBar bar(c.orientation);
        bar.setEnabled(c.enabled);
        bar.setRange(0, 1000);
        bar.setPageStep(250);
        bar.setValue(c.value);
        bar.resize(c.orientation == Qt::Vertical ? QSize(16, 240) : QSize(240, 16));
        const QImage picture = bar.grab().toImage();
        EXPECT_LT(lightnessOf(bar, picture, QStyle::SC_ScrollBarSlider), lightnessOf(bar, picture, c.track) - 20)
            << "orientation " << c.orientation << ", value " << c.value << ", enabled " << c.enabled;
    }
    // A second installation keeps the style.
    QStyle* const style = QApplication::style();
    ui::installProgramStyle();
    EXPECT_EQ(QApplication::style(), style);
}
