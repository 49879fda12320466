#include "controls/ctlTSButton.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

namespace {

struct Pressed {
    ctlTSButton button;
    int clicks = 0;
    Pressed()
    {
        QObject::connect(&button, &ctlTSButton::Click, [this] {
            // The button is already released when its Click arrives.
            EXPECT_FALSE(button.chkTSButton->isChecked());
            ++clicks;
        });
        button.resize(80, 60);
        button.show();
        QApplication::processEvents();
    }
    void press() { QTest::mouseClick(button.chkTSButton, Qt::LeftButton); }
};

} // namespace

TEST(TouchButton, StoredPropertiesAndTheirDefaults)
{
    ctlTSButton made;   // made in code: the defaults, and never the inner design caption
    EXPECT_EQ(made.Caption(), QString());
    EXPECT_EQ(made.chkTSButton->text(), QString());
    EXPECT_EQ(made.BackColor(), static_cast<std::int32_t>(0x8000000Fu));
    EXPECT_EQ(made.ForeColor(), static_cast<std::int32_t>(0x80000012u));
    EXPECT_EQ(made.Fontsize(), 8);
    EXPECT_TRUE(made.Picture().isNull());

    ctlTSButton stored;
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    stored.setPicture(picture);
    // Names match without regard to case; a missing Picture removes the one there was.
    stored.ReadProperties({{QStringLiteral("fontsize"), 8.25f}, {QStringLiteral("CAPTION"), QStringLiteral("Pay")},
                           {QStringLiteral("FontBold"), true}});
    EXPECT_EQ(stored.Fontsize(), 8);
    EXPECT_EQ(stored.Caption(), QStringLiteral("Pay"));
    EXPECT_TRUE(stored.FontBold());
    EXPECT_TRUE(stored.Picture().isNull());
    EXPECT_TRUE(stored.chkTSButton->icon().isNull());

    stored.setFontsize(20.5f);   // halves to even
    EXPECT_EQ(stored.Fontsize(), 20);
    stored.setFontsize(21.5f);
    EXPECT_EQ(stored.Fontsize(), 22);
    const QVariantMap written = stored.WriteProperties();
    EXPECT_EQ(written.size(), 7);
    EXPECT_FALSE(written.contains(QStringLiteral("Enabled")));
    EXPECT_FLOAT_EQ(written.value(QStringLiteral("FontSize")).toFloat(), 21.5f);
}

TEST(TouchButton, SymbolCaptionShowsItsGlyph)
{
    ctlTSButton b;
    b.setFontName(QStringLiteral("Marlett"));
    b.setCaption(QStringLiteral("4"));
    EXPECT_EQ(b.Caption(), QStringLiteral("4"));
    EXPECT_EQ(b.chkTSButton->text(), QStringLiteral("\u25B6"));
}

TEST(TouchButton, EachPressOneClickAndReleased)
{
    Pressed p;
    p.press();
    p.press();
    EXPECT_EQ(p.clicks, 2);
    EXPECT_FALSE(p.button.chkTSButton->isChecked());

    p.button.setEnabled(false);
    p.press();
    EXPECT_EQ(p.clicks, 2);

    p.button.resize(200, 90);   // the inner button always fills the control
    EXPECT_EQ(p.button.chkTSButton->geometry(), QRect(0, 0, 200, 90));
}
