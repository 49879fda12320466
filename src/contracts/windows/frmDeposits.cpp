/*
 * Lets the user choose which booking deposits to list and for what period, then opens the list.
 * OpenBookingDepositsList creates the window, sets the starting choice through Form_Activate and
 * shows it modally. The controls hold the whole state: Request turns them into a
 * DepositListRequest when Accept is pressed. The two date handlers keep the start from falling
 * after the end.
 */
#include "contracts/windows/frmDeposits.h"

#include "contracts/windows/DepositReports.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Clears this window's modal hook when the globals are reset.
const globals::ResetRegistrar reset([] { modalHook<frmDeposits>() = nullptr; });

// The parent matters beyond layout: Qt makes radio buttons with the same parent exclude one
// another. The five kinds in frameType and the two date choices in frameDate therefore form two
// independent groups.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    return r;
}
} // namespace

frmDeposits::frmDeposits(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDeposits"_s);
    setModal(true);
    setWindowTitle(u"List Deposits"_s);
    setWindowIcon(MainWindowIcon());
    auto* layout = new QVBoxLayout(this);
    frameType = new QGroupBox(u"Deposit Type"_s, this);
    frameType->setObjectName(u"frameType"_s);
    auto* types = new QVBoxLayout(frameType);
    radRaised = option(frameType, u"radRaised"_s, u"Raised Deposits"_s);
    radPaid = option(frameType, u"radPaid"_s, u"Paid Deposits"_s);
    radApplied = option(frameType, u"radApplied"_s, u"Applied Deposits"_s);
    radUnapplied = option(frameType, u"radUnapplied"_s, u"Unapplied Deposits"_s);
    radUnpaid = option(frameType, u"radUnpaid"_s, u"Outstanding Deposits"_s);
    for (QRadioButton* r : {radRaised, radPaid, radApplied, radUnapplied, radUnpaid})
        types->addWidget(r);
    layout->addWidget(frameType);

    frameDate = new QGroupBox(u"Deposit Dates"_s, this);
    frameDate->setObjectName(u"frameDate"_s);
    auto* dates = new QGridLayout(frameDate);
    radAll = option(frameDate, u"radAll"_s, u"All"_s);
    radBetween = option(frameDate, u"radBetween"_s, u"Between"_s);
    dtDateStart = new QDateEdit(frameDate);
    dtDateStart->setObjectName(u"dtDateStart"_s);
    dtDateEnd = new QDateEdit(frameDate);
    dtDateEnd->setObjectName(u"dtDateEnd"_s);
    for (QDateEdit* d : {dtDateStart, dtDateEnd}) {
        d->setCalendarPopup(true);
        // Both pickers start on today. The change handlers are connected further down, so setting
        // the dates here does not run them.
        d->setDate(clock::today());
    }
    dates->addWidget(radAll, 0, 0);
    dates->addWidget(radBetween, 1, 0);
    dates->addWidget(dtDateStart, 1, 1);
    dates->addWidget(dtDateEnd, 1, 2);
    layout->addWidget(frameDate);

    auto* buttons = new QHBoxLayout;
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // The clicked signal comes from a user's click and not from setChecked, so code that checks
    // one of these buttons has to call the handler itself, as Form_Activate does.
    connect(radAll, &QRadioButton::clicked, this, [this] { radAll_Click(); });
    connect(radBetween, &QRadioButton::clicked, this, [this] { radBetween_Click(); });
    connect(dtDateStart, &QDateEdit::dateChanged, this, [this] { dtDateStart_Change(); });
    connect(dtDateEnd, &QDateEdit::dateChanged, this, [this] { dtDateEnd_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this, 4800, 4600);
}

// Puts the choice back to raised deposits over all dates. It is not connected to any signal here;
// OpenBookingDepositsList calls it before showing the window.
void frmDeposits::Form_Activate()
{
    radRaised->setChecked(true);
    radAll->setChecked(true);
    radAll_Click();
}

void frmDeposits::radAll_Click()
{
    dtDateStart->setVisible(false);
    dtDateEnd->setVisible(false);
}

// Shows the pickers by the button's state, so a direct call while Between is not checked hides
// them.
void frmDeposits::radBetween_Click()
{
    dtDateStart->setVisible(radBetween->isChecked());
    dtDateEnd->setVisible(radBetween->isChecked());
}

// A start after the end pushes the end to the day after the start: with an end of 5 May, choosing
// 10 May as the start moves the end to 11 May. Equal dates are left alone, so a period of one day
// is possible.
void frmDeposits::dtDateStart_Change()
{
    if (dtDateStart->date() > dtDateEnd->date()) {
        // Keeps this correction from setting off dtDateEnd_Change in turn.
        const QSignalBlocker block(dtDateEnd);
        dtDateEnd->setDate(dtDateStart->date().addDays(1));
    }
}

// The mirror of the start's rule: with a start of 10 May, choosing 5 May as the end moves the
// start back to 4 May.
void frmDeposits::dtDateEnd_Change()
{
    if (dtDateStart->date() > dtDateEnd->date()) {
        const QSignalBlocker block(dtDateStart);
        dtDateStart->setDate(dtDateEnd->date().addDays(-1));
    }
}

DepositListRequest frmDeposits::Request() const
{
    DepositListRequest request;
    // Raised has no branch of its own: when none of the other four is checked, the request keeps
    // the kind it was created with.
    if (radPaid->isChecked())
        request.kind = DepositListKind::Paid;
    else if (radApplied->isChecked())
        request.kind = DepositListKind::Applied;
    else if (radUnapplied->isChecked())
        request.kind = DepositListKind::Unapplied;
    else if (radUnpaid->isChecked())
        request.kind = DepositListKind::Outstanding;
    // The dates are copied even when All is chosen and the pickers are hidden, so whoever reads
    // the request has to look at between before using them.
    request.between = radBetween->isChecked();
    request.start = dtDateStart->date();
    request.end = dtDateEnd->date();
    return request;
}

void frmDeposits::btnAccept_Click()
{
    // The choice is read and the list shown before the window hides.
    const DepositListRequest request = Request();
    // The customers' names are read only where the list shows them.
    ShowBookingDepositsList(request, DepositListFromDepositsTable() ? PackageCustomerNames() : CustomerNameFinder());
    hide();
}

void frmDeposits::btnCancel_Click() { hide(); }

void frmDeposits::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

// Escape arrives here through QDialog and hides the window like Cancel.
void frmDeposits::reject() { hide(); }

// A new window is made for each call, so no choice carries over from the last showing.
void OpenBookingDepositsList()
{
    frmDeposits window;
    window.Form_Activate();
    showModal(window);
}

} // namespace qb
