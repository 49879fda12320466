// The chart's keys, seen ahead of its controls: document shortcuts of the selected bar, function
// keys, and the arrow, page and number-pad keys that move the view a day or a row at a time.
// tmrPause throttles the moving keys.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "platform/ui/widgets/MenuArray.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

namespace vbkey {
// Visual Basic key codes, the numbering Form_KeyDown switches on. VbKeyCode turns Qt's keys into
// them.
constexpr int PageUp = 33, PageDown = 34, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int D = 68, I = 73, Q = 81, R = 82;
constexpr int Pad2 = 98, Pad4 = 100, Pad5 = 101, Pad6 = 102, Pad8 = 104;
constexpr int F5 = 116, F6 = 117, F7 = 118, F8 = 119;
} // namespace vbkey

constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

// Moves a scroll bar by step when the new value stays within its range; its change handler moves
// the chart.
void step(QScrollBar* bar, int by)
{
    const int value = bar->value() + by;
    // A step beyond the range is dropped, not shortened: at 95 of 100, a page of 10 would reach
    // 105, so the bar stays at 95.
    if (value >= bar->minimum() && value <= bar->maximum())
        bar->setValue(value);
}

// Gives 0 for a key without a translation. No case of Form_KeyDown matches 0, so such a key does
// nothing there.
int VbKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    // The keypad flag tells a number-pad digit from the same digit in the top row: pad 4 gives 96
    // + 4 = 100, while the top-row 4 falls through to 0.
    if (event.modifiers() & Qt::KeypadModifier && key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    // Qt's letter keys already carry the capital letter's code, 82 for R, so they pass unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    // F1 is 112 and the rest follow on, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_PageUp: return vbkey::PageUp;
    case Qt::Key_PageDown: return vbkey::PageDown;
    case Qt::Key_Left: return vbkey::Left;
    case Qt::Key_Up: return vbkey::Up;
    case Qt::Key_Right: return vbkey::Right;
    case Qt::Key_Down: return vbkey::Down;
    default: return 0;
    }
}

// Adds up the keys held: Ctrl alone gives 2 and Ctrl with Shift gives 3, which the document
// shortcuts do not accept.
int VbShiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) | (modifiers & Qt::ControlModifier ? CtrlMask : 0) |
           (modifiers & Qt::AltModifier ? AltMask : 0);
}

} // namespace

void frmGridItem::Form_KeyDown(int keyCode, int shift)
{
    const bool ctrlOnly = shift == CtrlMask;
    // Read before the switch, since the timer is started again at the end. Only the keys that move
    // the view heed it; the others act during the pause too.
    const bool paused = tmrPause->isActive();
    switch (keyCode) {
    case vbkey::R:
    case vbkey::Q:
        if (ctrlOnly)
            mnuButtonContextDocumentsRentalAgreement_Click();
        break;
    case vbkey::D:
        if (ctrlOnly)
            mnuButtonContextDocumentsDeliveryNote_Click();
        break;
    case vbkey::I:
        if (ctrlOnly)
            mnuButtonContextDocumentsInvoice_Click();
        break;
    case vbkey::F5:
        if (m_selectedBar != 0)
            Menu(u"mnuButtonContext"_s).choose(1);
        else
            ReloadGrid();
        break;
    case vbkey::F6:
        btnNewReservation_Click();
        break;
    case vbkey::F7:
        if (!radCurrentSubhire->isHidden()) {
            // The else matters: the first click checks the other button, and a separate second
            // test would switch straight back.
            if (radCurrentReservation->isChecked())
                radCurrentSubhire->click();
            else if (radCurrentSubhire->isChecked())
                radCurrentReservation->click();
        }
        break;
    case vbkey::F8:
        break;
    case vbkey::Left:
    case vbkey::Pad4:
        if (!paused)
            step(hScroll1, -1);
        break;
    case vbkey::Right:
    case vbkey::Pad6:
        if (!paused)
            step(hScroll1, 1);
        break;
    case vbkey::Up:
    case vbkey::Pad8:
        if (!paused)
            step(vScroll1, -1);
        break;
    case vbkey::Down:
    case vbkey::Pad2:
        if (!paused)
            step(vScroll1, 1);
        break;
    case vbkey::Pad5:
        imgAniOpenClose_Click();
        break;
    case vbkey::PageUp:
        if (!paused)
            step(vScroll1, -vScroll1->pageStep());
        break;
    case vbkey::PageDown:
        if (!paused)
            step(vScroll1, vScroll1->pageStep());
        break;
    // Leaves without starting the timer, so typing other keys does not hold up the moving keys.
    default:
        return;
    }
    tmrPause->start();
}

// Takes control characters, numbered by the letter's place in the alphabet: 6 is Ctrl+F and 10 is
// Ctrl+J.
void frmGridItem::Form_KeyPress(int keyAscii)
{
    if (keyAscii == 6)
        btnFindBooking_Click();
    else if (keyAscii == 10)
        ShowItemSearch();
}

// Stopping at the first tick makes the timer run once for each start.
void frmGridItem::tmrPause_Timer() { tmrPause->stop(); }

// Reaches the controls that exist at this moment, so it has to run after they are created; a
// control added later would not be watched.
void frmGridItem::installKeyPreview()
{
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void frmGridItem::previewKey(QObject* watched, QKeyEvent& event)
{
    // A key the focused control leaves passes on to its parents: it is seen once, where it arrived.
    QWidget* focus = QApplication::focusWidget();
    // The form itself counts as the receiver only when nothing has the focus or the focus lies
    // outside the form.
    if (watched != focus && !(watched == this && (!focus || !isAncestorOf(focus))))
        return;
    Form_KeyDown(VbKeyCode(event), VbShiftState(event.modifiers()));
    int ascii = event.text().isEmpty() ? 0 : event.text().at(0).unicode();
    // Some Ctrl combinations bring no text, so the control character is worked out from the
    // letter: F gives 70 - 65 + 1 = 6.
    if (ascii == 0 && event.modifiers() & Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        ascii = event.key() - Qt::Key_A + 1;
    Form_KeyPress(ascii);
}

} // namespace qb
