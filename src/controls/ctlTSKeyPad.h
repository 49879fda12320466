#pragma once
// The on-screen numeric keypad of the touch payment window: twelve touch keys that type digits,
// a decimal point and backspace into the text box the window has made the target, exactly as
// typing would. The target is marked light green with its text selected, so that the first key
// replaces it; the box the target leaves is tidied to a two-decimal amount and turns grey.

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace qb {

class ctlTSButton;

class ctlTSKeyPad : public QWidget {
    Q_OBJECT
public:
    explicit ctlTSKeyPad(QWidget* parent = nullptr);

    // The same box again changes nothing at all.
    void setActiveTextBox(QLineEdit* box);
    QLineEdit* ActiveTextBox() const;

    // A key press: the key's character (or backspace) typed into the target.
    void btnKey_Click(ctlTSButton* key);

    ctlTSButton* btn0 = nullptr;
    ctlTSButton* btn1 = nullptr;
    ctlTSButton* btn2 = nullptr;
    ctlTSButton* btn3 = nullptr;
    ctlTSButton* btn4 = nullptr;
    ctlTSButton* btn5 = nullptr;
    ctlTSButton* btn6 = nullptr;
    ctlTSButton* btn7 = nullptr;
    ctlTSButton* btn8 = nullptr;
    ctlTSButton* btn9 = nullptr;
    ctlTSButton* btnDecimal = nullptr;
    ctlTSButton* btnBackspace = nullptr;

private:
    QPointer<QLineEdit> m_target;
};

} // namespace qb
