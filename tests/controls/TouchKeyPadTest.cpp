#include "controls/ctlTSButton.h"
#include "controls/ctlTSKeyPad.h"
#include "platform/ui/widgets/VbColour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace qb;

namespace {

constexpr QRgb LightGreen = qRgb(142, 219, 142);
constexpr QRgb Grey = qRgb(160, 160, 164);

// A payment window: its boxes make themselves the keypad's target when they get the focus.
struct Payment {
    QWidget window;
    ctlTSKeyPad* pad = nullptr;
    QLineEdit* amount = nullptr;
    QLineEdit* change = nullptr;
    QLineEdit* card = nullptr;

    Payment()
    {
        auto* layout = new QVBoxLayout(&window);
        const auto box = [&](const char* name, const char* text) {
            auto* b = new QLineEdit(QString::fromLatin1(text), &window);
            b->setObjectName(QString::fromLatin1(name));
            layout->addWidget(b);
            return b;
        };
        amount = box("txtAmount", "12.5");
        change = box("txtChange", "abc");
        card = box("txtCreditCardNumber", "4111");
        pad = new ctlTSKeyPad(&window);
        layout->addWidget(pad);
        window.show();
        QApplication::processEvents();
    }
    void press(ctlTSButton* key) { QTest::mouseClick(key->chkTSButton, Qt::LeftButton); }
};

QRgb base(const QLineEdit* box) { return box->palette().color(QPalette::Base).rgb(); }

} // namespace

TEST(TouchKeyPad, TheBoxLeftIsTidiedAndGreyed)
{
    Payment p;
    p.pad->setActiveTextBox(p.amount);
    EXPECT_EQ(base(p.amount), LightGreen);
    EXPECT_EQ(p.amount->selectedText(), QStringLiteral("12.5"));
    p.pad->setActiveTextBox(p.change);
    EXPECT_EQ(p.amount->text(), QStringLiteral("12.50"));
    EXPECT_EQ(base(p.amount), Grey);
    p.pad->setActiveTextBox(p.card);
    EXPECT_EQ(p.change->text(), QStringLiteral("abc"));
    p.pad->setActiveTextBox(nullptr);
    EXPECT_EQ(p.card->text(), QStringLiteral("4111"));
    EXPECT_EQ(base(p.card), Grey);
}

TEST(TouchKeyPad, KeysTypeAtTheCaret)
{
    Payment p;
    p.pad->setActiveTextBox(p.amount);
    p.press(p.pad->btn7);   // replaces the selected text
    EXPECT_EQ(p.amount->text(), QStringLiteral("7"));
    p.press(p.pad->btnBackspace);
    EXPECT_EQ(p.amount->text(), QString());

    // The focus given back before each key makes the window set the same target again: nothing
    // is reselected, so 1 then 2 gives 12.
    QObject::connect(qApp, &QApplication::focusChanged, &p.window, [&p](QWidget*, QWidget* now) {
        if (auto* box = qobject_cast<QLineEdit*>(now))
            p.pad->setActiveTextBox(box);
    });
    p.press(p.pad->btn1);
    p.pad->setActiveTextBox(p.amount);
    p.press(p.pad->btn2);
    p.press(p.pad->btnDecimal);
    p.press(p.pad->btn5);
    EXPECT_EQ(p.amount->text(), QStringLiteral("12.5"));
    p.amount->setCursorPosition(2);
    p.press(p.pad->btn0);
    EXPECT_EQ(p.amount->text(), QStringLiteral("120.5"));

    p.pad->setActiveTextBox(nullptr);
    EXPECT_EQ(p.amount->text(), QStringLiteral("120.50"));
    p.press(p.pad->btn9);   // no target: nothing changes
    EXPECT_EQ(p.amount->text(), QStringLiteral("120.50"));
    EXPECT_EQ(p.change->text(), QStringLiteral("abc"));
}

TEST(TouchKeyPad, KeysInTheirPlaces)
{
    ctlTSKeyPad pad;
    EXPECT_EQ(pad.btn7->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(pad.btn3->geometry().topLeft(), QPoint(2 * 90, 2 * 90));
    EXPECT_EQ(pad.btn0->geometry(), QRect(180, 270, 90, 90));
    EXPECT_EQ(pad.btnBackspace->chkTSButton->text(), QStringLiteral("\u25C0"));
    EXPECT_EQ(pad.btnDecimal->Caption(), QStringLiteral("."));
    EXPECT_EQ(pad.btn5->FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(pad.btn5->FontBold());
}
