/*
 * Builds a four-by-three block of touch keys and types their characters into a target text box.
 * The window names the target through setActiveTextBox, which tidies the box being left and marks
 * the new one; a press then reaches btnKey_Click, which sends the target a key press and release.
 * The target is held by a QPointer, so it reads as null once the box is destroyed, and with no
 * target a key does nothing.
 */
#include "controls/ctlTSKeyPad.h"

#include "controls/ControlHelpers.h"
#include "controls/Twips.h"
#include "controls/ctlTSButton.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/widgets/VbColour.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int KeySize = 1350;
// These values hold blue in the high byte and red in the low one, the reverse of the usual RRGGBB.
constexpr std::int32_t PanelBlue = 0x984E00;    // RGB (0, 78, 152)
constexpr std::int32_t Grey = 0xA4A0A0;         // RGB (160, 160, 164)
constexpr std::int32_t LightGreen = 0x8EDB8E;   // RGB (142, 219, 142)
constexpr std::int32_t Black = 0;

void colourBox(QLineEdit& box, std::int32_t back)
{
    QPalette p = box.palette();
    p.setColor(QPalette::Base, vbColourToQColor(back));
    p.setColor(QPalette::Text, vbColourToQColor(Black));
    box.setPalette(p);
}

} // namespace

ctlTSKeyPad::ctlTSKeyPad(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ctlTSKeyPad"_s);
    QPalette p = palette();
    p.setColor(QPalette::Window, vbColourToQColor(PanelBlue));
    setPalette(p);
    setAutoFillBackground(true);

    // Sets the button member through the reference, then captures the pointer itself by value for
    // the click. An empty caption selects the backspace key, drawn as Marlett's left arrow. Row
    // and column count from 0: btn6 at row 1, column 2 sits 2700 twips across and 1350 down.
    const auto key = [this](ctlTSButton*& b, const char* name, const QString& caption, int row, int col) {
        b = new ctlTSButton(this);
        b->setObjectName(QString::fromLatin1(name));
        if (caption.isEmpty()) {
            b->setFontName(u"Marlett"_s);
            b->setFontsize(20.25f);
            b->setCaption(u"3"_s);
        } else {
            b->setFontName(u"Arial"_s);
            b->setFontsize(18);
            b->setCaption(caption);
        }
        b->setFontBold(true);
        b->setBackColor(Grey);
        b->setForeColor(Black);
        b->setGeometry(px(col * KeySize), px(row * KeySize), px(KeySize), px(KeySize));
        connect(b, &ctlTSButton::Click, this, [this, b] { btnKey_Click(b); });
    };
    key(btn7, "btn7", u"7"_s, 0, 0);
    key(btn8, "btn8", u"8"_s, 0, 1);
    key(btn9, "btn9", u"9"_s, 0, 2);
    key(btn4, "btn4", u"4"_s, 1, 0);
    key(btn5, "btn5", u"5"_s, 1, 1);
    key(btn6, "btn6", u"6"_s, 1, 2);
    key(btn1, "btn1", u"1"_s, 2, 0);
    key(btn2, "btn2", u"2"_s, 2, 1);
    key(btn3, "btn3", u"3"_s, 2, 2);
    key(btnBackspace, "btnBackspace", QString(), 3, 0);
    key(btnDecimal, "btnDecimal", u"."_s, 3, 1);
    key(btn0, "btn0", u"0"_s, 3, 2);
    resize(px(3 * KeySize), px(4 * KeySize));
}

void ctlTSKeyPad::btnKey_Click(ctlTSButton* key)
{
    if (!m_target)
        return;
    // Pressing a key may have moved the focus away from the box, so it is given back before
    // typing.
    m_target->setFocus(Qt::OtherFocusReason);
    // The key goes in as a keystroke, through the box's own key handling and its window's filters.
    const bool back = key == btnBackspace;
    // Digit key codes are consecutive, so caption "7" gives Qt::Key_0 + 7, which is Qt::Key_7. The
    // caption must therefore stay a single digit for these keys.
    const int code = back ? Qt::Key_Backspace : (key == btnDecimal ? Qt::Key_Period : Qt::Key_0 + key->Caption().toInt());
    const QString text = back ? QString(QChar(8)) : key->Caption();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(m_target, &press);
    // Handling the press can run code that destroys the box, so the pointer is tested again before
    // the release is sent.
    if (!m_target)
        return;
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(m_target, &release);
}

QLineEdit* ctlTSKeyPad::ActiveTextBox() const { return m_target.data(); }

void ctlTSKeyPad::setActiveTextBox(QLineEdit* box)
{
    // Returning early keeps the text and selection as they are, so a box being typed into is not
    // reformatted halfway.
    if (box == m_target)
        return;
    if (m_target) {
        // On leaving, an amount such as "5" becomes "5.00". Card and cheque numbers are also
        // numeric text but are not amounts, so those two boxes are excluded by object name.
        const QString name = m_target->objectName();
        const QString text = m_target->text();
        // Text that is no amount ("1,50") stays as typed for the box to refuse, not read as 150.00.
        if (name != u"txtCreditCardNumber"_s && name != u"txtChequeNumber"_s && Variant(text).isNumeric() &&
            Currency::parse(text))
            m_target->setText(vbFormat(Variant(text), u"0.00"_s));
        colourBox(*m_target, Grey);
    }
    m_target = box;
    // A null box is allowed: the old box has been tidied and no new one is marked.
    if (m_target) {
        colourBox(*m_target, LightGreen);
        SelectAllText(*m_target);
    }
}

} // namespace qb
