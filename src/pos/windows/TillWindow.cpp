/*
 * Provides the common frame of the till windows: cashier line, printer choice, bottom buttons with
 * their F2 and F3 keys, and activation after each show. Free functions beside it serve other
 * dialogs too, covering the shift check, error messages and the handling of a receipt save. A
 * missing shift is handled alike in the shift check and after a save: a warning, then the dialog
 * is rejected and false returned, so the caller must stop there. The builder methods create the
 * widgets that the key handler and the printer loading use, so they have to run first.
 */
#include "pos/windows/TillWindow.h"

#include "pos/TillPosting.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "core/clsUser.h"
#include "core/modGeneral/Workstation.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using controls::make;
using controls::namedLabel;

TextBox* TillAmountBox(TextBox*& member, const QString& name, QWidget* parent, bool locked)
{
    AmountBox(member, name, parent);
    member->setLocked(locked);
    member->setFixedWidth(110);
    return member;
}

void ShowNoShiftWarning()
{
    // With no current user the message is still shown, with an empty name between the quotes.
    ui::prompts().msgBox(u"'"_s + (CurrentUser() ? CurrentUser()->UserName() : QString()) +
                             u"' , no shift has been opened yet.\r\n\r\n"
                             u"Please consult your supervisor for further information."_s,
                         ui::vbExclamation, u"Quellbay"_s);
}

TextBox* AmountBox(TextBox*& member, const QString& name, QWidget* parent)
{
    make(member, name, parent);
    member->setAlignment(Qt::AlignRight);
    member->setText(u"0.00"_s);
    return member;
}

bool ShiftOpenOrClose(QDialog& window)
{
    // Money taken outside a shift would be in no cash-up.
    if (!CurrentShiftNumber().isEmpty())
        return true;
    ShowNoShiftWarning();
    window.reject();
    return false;
}

// Queues the activation once for the lifetime of the flag, which the caller owns. The flag is
// cleared before queueing, so a second show cannot queue it again, and the queued call runs only
// when control is back in the event loop.
void ActivateOnFirstShow(QDialog& window, bool& firstShow, const std::function<void()>& activate)
{
    if (!firstShow)
        return;
    firstShow = false;
    QMetaObject::invokeMethod(&window, activate, Qt::QueuedConnection);
}

void ReportTillError(const std::exception& e)
{
    // The program's own Error carries a description; for other exceptions the what() text is read
    // as UTF-8.
    const auto* error = dynamic_cast<const Error*>(&e);
    ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical, u"Quellbay"_s);
}

// Runs the save and turns its result into one answer: true only if it neither threw, nor found the
// shift missing, nor was refused. The outcome is a reference read after save() returns, so save
// has to fill that same object.
bool CounterReceiptSaved(QDialog& window, QPushButton& accept, const std::function<void()>& save,
                         const CounterReceiptOutcome& outcome)
{
    try {
        save();
    } catch (const std::exception& e) {
        // Nothing of the receipt was stored: the entries stay for another try.
        ReportTillError(e);
        accept.setEnabled(true);
        return false;
    }
    // Tested before the refusal, so a missing shift gives one message and closes the window even
    // if a refusal text is set too.
    if (outcome.NoShift) {
        ShowNoShiftWarning();
        window.reject();
        return false;
    }
    if (!outcome.Refusal.isEmpty()) {
        ui::prompts().msgBox(outcome.Refusal, ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    return true;
}

TillWindow::TillWindow(QWidget* parent) : QDialog(parent) { setModal(true); }

QPushButton* TillWindow::button(QPushButton*& member, const QString& name, const QString& caption, QWidget* parent)
{
    make(member, name, parent, caption);
    // Dialog buttons are auto-default unless told otherwise, and Enter in an amount box could then
    // press one of them.
    member->setAutoDefault(false);
    return member;
}

QHBoxLayout* TillWindow::cashierLine()
{
    auto* top = new QHBoxLayout;
    QLabel* caption = nullptr;
    top->addWidget(namedLabel(caption, u"lblUser"_s, u"User :"_s, this));
    top->addWidget(namedLabel(lblUserName, u"lblUserName"_s, {}, this));
    top->addSpacing(20);
    top->addWidget(namedLabel(caption, u"lblShift"_s, u"Shift #:"_s, this));
    top->addWidget(namedLabel(lblShiftNum, u"lblShiftNum"_s, {}, this));
    top->addStretch(1);
    return top;
}

QGroupBox* TillWindow::printFrame()
{
    make(framePrint, u"framePrint"_s, this);
    auto* print = new QHBoxLayout(framePrint);
    QLabel* caption = nullptr;
    print->addWidget(namedLabel(caption, u"lblPrint"_s, u"Print to :"_s, framePrint));
    print->addWidget(make(cboPrinter, u"cboPrinter"_s, framePrint), 1);
    return framePrint;
}

QHBoxLayout* TillWindow::bottomButtons()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button(btnAccept, u"btnAccept"_s, u"<F2> - Accept"_s, this));
    buttons->addWidget(button(btnReset, u"btnReset"_s, u"<F3> - Reset"_s, this));
    buttons->addWidget(button(btnClose, u"btnClose"_s, u"Close"_s, this));
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnReset, &QPushButton::clicked, this, [this] { btnReset_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
    return buttons;
}

void TillWindow::LoadPrinterChoices()
{
    const PrinterChoices choices = POSPrinterChoices(WorkstationPrinters());
    // Emptied first, so that loading again does not list the printers twice. The selected index
    // refers to the entries just added.
    cboPrinter->clear();
    cboPrinter->addItems(choices.Entries);
    cboPrinter->setCurrentIndex(choices.Selected);
}

void TillWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Unlike ActivateOnFirstShow, this queues an activation for every show event. It runs from the
    // event loop, after the show event itself has been dealt with.
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void TillWindow::keyPressEvent(QKeyEvent* event)
{
    // F2 follows the button's enabled state, as a click would, and is consumed even when Accept is
    // disabled.
    if (event->key() == Qt::Key_F2) {
        if (btnAccept->isEnabled())
            btnAccept_Click();
        return;
    }
    if (event->key() == Qt::Key_F3) {
        btnReset_Click();
        return;
    }
    // Other keys keep their usual dialog meaning, such as Escape closing the window.
    QDialog::keyPressEvent(event);
}

} // namespace qb
