/*
 * Settles the account of one hire contract at the till. The contract comes either from the browse
 * list or from the public fields the opener sets before Form_Load(); both routes write the
 * contract number into txtSearchNumber, and that text change unlocks the payment fields.
 * showAccount() then lists the account rows and passes the amount due to the tender panel, which
 * holds everything typed about the payment. btnAccept_Click() gathers panel and search boxes into
 * one input, posts it, and prints the slip from the same widgets before they are cleared.
 * Form_Load() has to run before Form_Activate(), which closes the window when no shift number was
 * found.
 */
#include "pos/windows/frmPOSDepartures.h"
#include "pos/TypedAmount.h"

#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/ui/Prompts.h"
#include "pos/DepartureAccount.h"
#include "pos/DeparturePayment.h"
#include "pos/TillSlips.h"
#include "pos/windows/TillTenderPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

const QString Title = u"Quellbay"_s;

// Falls back to a fixed word when no captions are available, so the labels built from it are never
// left without a noun.
QString customerCaption() { return Captions() ? Captions()->CustomerCaption() : u"Customer"_s; }

} // namespace

// Only builds the widgets. Lists, shift and account are filled in Form_Load(), which gives the
// opener time to set PaymentFromContract and its companion fields in between.
frmPOSDepartures::frmPOSDepartures(QWidget* parent) : TillWindow(parent)
{
    setObjectName(u"frmPOSDepartures"_s);
    setWindowTitle(u"Contract Payments"_s);
    buildControls();
}

frmPOSDepartures::~frmPOSDepartures() = default;

// Lays out the window from top to bottom and connects the handlers last, so none of the initial
// texts and checks set here run a handler.
void frmPOSDepartures::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(cashierLine());
    // Takes the labels that no later code refers to; each namedLabel() call may reuse it because
    // the widgets belong to their parent.
    QLabel* dummy = nullptr;

    auto* modes = new QHBoxLayout;
    modes->addWidget(make(radGroup, u"radGroup"_s, this, u"Contract Vol Number"_s));
    modes->addWidget(make(radBooking, u"radBooking"_s, this, u"Reservation Number"_s));
    // The modes and the time frames are two separate choices.
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(radGroup);
    modeGroup->addButton(radBooking);
    radGroup->setChecked(true);
    for (QRadioButton* r : {radGroup, radBooking})
        r->setStyleSheet(u"background-color: #8080FF;"_s);
    // Qt makes radio buttons under one parent exclude each other, so without a second group
    // picking a time frame would uncheck the chosen mode.
    auto* frameGroup = new QButtonGroup(this);
    modes->addSpacing(30);
    modes->addWidget(namedLabel(dummy, u"Label1"_s, u"History :"_s, this));
    const char16_t* frames[] = {u"On Rent", u"3 Month", u"All"};
    for (int i = 0; i < 3; ++i) {
        // A reference to the array slot, so make() stores the new button directly in optTimeFrame.
        // The index matters: btnBrowse_Click() hands the position of the checked button, 0 to 2,
        // to the list as its time frame.
        QRadioButton*& option = optTimeFrame[static_cast<std::size_t>(i)];
        make(option, u"optTimeFrame_"_s + QString::number(i), this, QString::fromUtf16(frames[i]));
        modes->addWidget(option);
        frameGroup->addButton(option);
    }
    optTimeFrame[0]->setChecked(true);
    modes->addStretch(1);
    outer->addLayout(modes);

    make(frameSearch, u"frameSearch"_s, this);
    // The selector with the object name keeps the colour on the group box itself; a bare
    // background rule would pass down to the boxes and buttons inside it.
    frameSearch->setStyleSheet(u"QGroupBox#frameSearch { background-color: #9FB1CC; }"_s);
    auto* search = new QGridLayout(frameSearch);
    search->addWidget(namedLabel(dummy, u"lblSearchNumber"_s, u"Contract Vol #:"_s, frameSearch), 0, 0);
    make(txtSearchNumber, u"txtSearchNumber"_s, frameSearch);
    txtSearchNumber->setLocked(true);
    txtSearchNumber->setFixedWidth(120);
    search->addWidget(txtSearchNumber, 0, 1);
    button(btnBrowse, u"btnBrowse"_s, {}, frameSearch);
    btnBrowse->setIcon(Picture(u"Search"_s));
    search->addWidget(btnBrowse, 0, 2);
    search->addWidget(namedLabel(lblSearchDescription, u"lblSearchDescription"_s, u"Customer Description :"_s,
                                 frameSearch),
                      0, 3);
    make(txtSearchDescription, u"txtSearchDescription"_s, frameSearch);
    txtSearchDescription->setLocked(true);
    search->addWidget(txtSearchDescription, 0, 4);
    search->addWidget(namedLabel(lblSearchNumber2, u"lblSearchNumber2"_s, u"Hire Number :"_s, frameSearch), 1, 0);
    make(txtSearchNumber2, u"txtSearchNumber2"_s, frameSearch);
    search->addWidget(txtSearchNumber2, 1, 1);
    search->addWidget(button(btnSearchBrowse2, u"btnSearchBrowse2"_s, {}, frameSearch), 1, 2);
    btnSearchBrowse2->setIcon(Picture(u"Search"_s));
    search->addWidget(namedLabel(lblStatus, u"lblStatus"_s, u"Status Departed :"_s, frameSearch), 1, 3,
                      Qt::AlignRight);
    search->addWidget(make(chkStatus, u"chkStatus"_s, frameSearch), 1, 4);
    search->setColumnStretch(4, 1);
    outer->addWidget(frameSearch);

    auto* middle = new QHBoxLayout;
    auto* account = new QVBoxLayout;
    account->addWidget(namedLabel(dummy, u"lblSelectedItems"_s, u"Selected Item(s) :"_s, this));
    make(lvAccountView, u"lvAccountView"_s, this);
    lvAccountView->setMinimumWidth(520);
    account->addWidget(lvAccountView, 1);
    middle->addLayout(account, 3);

    auto* right = new QVBoxLayout;
    tender = new TillTenderPanel(TenderPanelOptions::Departure(),
                                 {u"lblPayment"_s, u"ComboCreditCardType"_s, u"ComboBankType"_s, u"Label3"_s,
                                  u"PAYMENT DUE"_s},
                                 this);
    right->addWidget(tender, 1);
    right->addWidget(printFrame());
    middle->addLayout(right, 2);
    outer->addLayout(middle, 1);

    QHBoxLayout* buttons = bottomButtons();
    buttons->insertWidget(0, button(btnOpenDrawer, u"btnOpenDrawer"_s, u"<F4> - Open Drawer"_s, this));
    buttons->insertWidget(1, button(btnReprintReceipt, u"btnReprintReceipt"_s, u"<F5> - Reprint Receipt"_s, this));
    outer->addLayout(buttons);

    // The panel works through these hooks instead of knowing this window. btnAccept must therefore
    // exist by now, and searchNumberPresent reads the box at the moment it is called, so it
    // follows later changes.
    tender->btnAccept = btnAccept;
    tender->accept = [this] { btnAccept_Click(); };
    tender->searchNumberPresent = [this] { return !txtSearchNumber->text().isEmpty(); };
    connect(radGroup, &QRadioButton::clicked, this, [this] { radGroup_Click(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    // textChanged also fires when code sets the text, unlike textEdited. Both the browse list and
    // the contract route depend on this to unlock the payment fields.
    connect(txtSearchNumber, &QLineEdit::textChanged, this, [this] { txtSearchNumber_Change(); });
    resize(1100, 640);
}

void frmPOSDepartures::SetWindowCaptions()
{
    radBooking->setText(u" Hire Number"_s);
    lblSearchDescription->setText(customerCaption() + u" Description :"_s);
}

// Columns from index 2 on hold figures and are aligned right, the same split showAccount() uses
// for the cells.
void frmPOSDepartures::SetUpAccountColumns()
{
    const QStringList headers = DepartureAccount::ColumnHeaders(Parameters() && Parameters()->UseGhanaVAT());
    // One width per header, read by the header's index, so ColumnHeaders() must return no more
    // than six entries in either VAT setting.
    const float widths[] = {1200, 2800, 600, 600, 1000, 1300};
    for (qsizetype i = 0; i < headers.size(); ++i)
        lvAccountView->AddColumnHeader(headers[i], widths[i], i >= 2 ? ListView::ColumnRight : ListView::ColumnLeft);
}

// Prepares the window in a fixed order: captions, lists and columns first, then a reset to the
// empty state, and only then the contract handed over by the opener, which the reset would
// otherwise wipe.
void frmPOSDepartures::Form_Load()
{
    SetWindowCaptions();
    const clsUser* user = CurrentUser().get();
    lblUserName->setText(user ? user->UserName() : QString());
    lblStatus->setText(u"Status "_s + StatusTable()[4].Text + u" :"_s);
    // Stays empty without a user or an open shift; Form_Activate() takes that as the sign to
    // close.
    mShiftNumber = user ? user->ShiftNumber() : QString();
    lblShiftNum->setText(mShiftNumber);
    tender->FillLists();
    LoadPrinterChoices();
    SetUpAccountColumns();
    radBooking->setEnabled(false);
    btnReprintReceipt->hide();
    btnOpenDrawer->hide();
    // Leaves btnReset disabled, which is the condition txtSearchNumber_Change() needs before it
    // unlocks the payment fields for the number set below.
    btnReset_Click();
    chkStatus->setChecked(false);
    chkStatus->setEnabled(false);

    // Opened for one given contract: the choice is fixed, so all controls that could pick another
    // contract are disabled, and Reset is hidden because it would empty the account.
    if (PaymentFromContract) {
        txtSearchDescription->setText(CustomerCode + u" - "_s + GetCustomerDescription(CustomerCode));
        for (QWidget* w : std::initializer_list<QWidget*>{optTimeFrame[0], optTimeFrame[1], optTimeFrame[2], btnBrowse,
                                                          btnSearchBrowse2, radBooking, radGroup})
            w->setEnabled(false);
        btnReset->hide();
        chkStatus->hide();
        lblStatus->hide();
        // Setting the number runs txtSearchNumber_Change(), which enables the tender panel. With
        // GroupNumber 1234 the box holds "1234", and btnAccept_Click() later turns it back into
        // the number 1234.
        txtSearchNumber->setText(QString::number(GroupNumber));
        // The reset above has hidden this box, but its text is still needed: btnAccept_Click()
        // reads the booking number from it.
        txtSearchNumber2->setText(QString::number(BookingNum));
        showAccount(GroupNumber);
    }
    tender->ShowCashbookFrame(TenderPanel::ShowsCashbookFrame(
        PastelParameters() && PastelParameters()->UseCBAccPayments(), XeroInterface()));
}

// Returns false after closing the window when there is no shift, so the caller must not go on
// using it as an open window.
bool frmPOSDepartures::Form_Activate()
{
    if (mShiftNumber.isEmpty()) {
        ShowNoShiftWarning();
        reject();
        return false;
    }
    if (PaymentFromContract && isVisible())
        tender->txtPaymentReceived->setFocus();
    return true;
}

void frmPOSDepartures::radGroup_Click()
{
    // The chosen mode keeps its highlight; the other takes the search panel's colour.
    radBooking->setStyleSheet(u"background-color: #9FB1CC;"_s);
    radGroup->setStyleSheet(u"background-color: #8080FF;"_s);
    btnReset_Click();
}

// Picks a contract from a modal list and loads its account. Cancelling, or choosing the contract
// already shown, leaves the account and a half-entered payment untouched.
void frmPOSDepartures::btnBrowse_Click()
{
    // An earlier choice with an invoice may have hidden these two, so they come back before each
    // new choice.
    lblStatus->show();
    chkStatus->show();
    frmSelectAgent list(this);
    list.Form_Load();
    list.TimeFrame = optTimeFrame[0]->isChecked() ? 0 : optTimeFrame[1]->isChecked() ? 1 : 2;
    list.ItemType = u"Departure Group Accounts"_s;
    list.ShowModal();
    if (list.Code.isEmpty())
        return;
    // Passing through an integer drops leading zeros, so "00123" becomes "123" and compares equal
    // to the text this method stored before.
    const QString number = QString::number(list.Code.toInt());
    if (number == txtSearchNumber->text())
        return;
    // Must come before the new number is set, since it empties that box too. Reset stays enabled
    // if it was, in which case the payment fields are still unlocked from the previous contract.
    ClearDepartureFields();
    txtSearchNumber->setText(number);
    LoadSelectedAccount();
    clsGroupReservation contract;
    contract.LoadFromId(number.toInt());
    // A contract that already has an invoice number is shown without its status.
    if (!contract.InvoiceNum().isEmpty()) {
        lblStatus->hide();
        chkStatus->hide();
    }
    txtSearchNumber2->setText(QString::number(contract.BookingContainer()));
    // This combined text of code and description is also what the posting and the slip receive as
    // the customer.
    txtSearchDescription->setText(contract.ClientCode() + u" - "_s + contract.ClientDescription());
    btnSearchBrowse2->hide();
    tender->txtPaymentReceived->setFocus();
}

// Replaces the listed rows and the amount due with those of the given contract. Nothing is kept
// from the previous account, so it can be called again at any time.
void frmPOSDepartures::showAccount(std::int32_t contractNumber)
{
    const DepartureAccount account = DepartureAccount::LoadContractAccount(contractNumber);
    lvAccountView->ClearListItems();
    for (const DepartureAccountRow& r : account.Rows) {
        ListItem* row = lvAccountView->AddListItem(r.Code);
        const QString cells[] = {r.Description, r.Dur, r.Qty, r.Tax, r.Amount};
        // The code is the item itself, so the five other cells are sub-items 1 to 5: cells[0], the
        // description, goes to column 1 and cells[4], the amount, to column 5.
        for (int k = 1; k <= 5; ++k) {
            row->setSubItems(k, cells[k - 1]);
            if (k >= 2)
                row->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    tender->txtPaymentDue->setText(account.AmountDue.toFixed(2));
}

void frmPOSDepartures::LoadSelectedAccount() { showAccount(txtSearchNumber->text().toInt()); }

// Acts on the first number after a reset only: once Reset is enabled, further changes pass
// through, and an empty text never unlocks anything.
void frmPOSDepartures::txtSearchNumber_Change()
{
    if (!txtSearchNumber->text().isEmpty() && !btnReset->isEnabled()) {
        EnablePaymentFields(true);
        btnReset->setEnabled(true);
    }
}

// Empties the contract and the payment but leaves the enabled state of Reset and of the tender
// fields alone. btnBrowse_Click() relies on that when it swaps one contract for another;
// btnReset_Click() adds the locking.
void frmPOSDepartures::ClearDepartureFields()
{
    lvAccountView->ClearListItems();
    txtSearchNumber->clear();
    txtSearchDescription->clear();
    lblSearchNumber2->hide();
    txtSearchNumber2->hide();
    btnSearchBrowse2->hide();
    btnSearchBrowse2->setEnabled(false);
    txtSearchNumber2->clear();
    chkStatus->setChecked(false);
    tender->Clear();
}

void frmPOSDepartures::EnablePaymentFields(bool enabled)
{
    tender->EnableFields(enabled);
    chkStatus->setEnabled(enabled);
}

// Back to the state without a contract. The disabled Reset button doubles as the marker that
// txtSearchNumber_Change() checks, so it has to be switched off here.
void frmPOSDepartures::btnReset_Click()
{
    ClearDepartureFields();
    EnablePaymentFields(false);
    btnAccept->setEnabled(false);
    btnReset->setEnabled(false);
}

// Posts the payment and handles three endings: an exception or a date outside the period gives
// Accept back for another try, a missing shift leaves it disabled, and success goes on to the slip
// and the change message.
void frmPOSDepartures::btnAccept_Click()
{
    // Disabled before anything else so that a second click or key press cannot post the same
    // payment twice.
    btnAccept->setEnabled(false);
    // Called by hand because Accept can be triggered while the cursor is still in the amount box,
    // before its own focus handling has run.
    tender->txtPaymentReceived_LostFocus();
    DeparturePaymentInput in;
    in.CustomerText = txtSearchDescription->text();
    in.ContractNumber = txtSearchNumber->text().toInt();
    in.BookingNumber = txtSearchNumber2->text().toInt();
    tender->FillPaymentInput(in);
    in.PaymentDue = TypedAmount(tender->txtPaymentDue->text());
    in.XeroInterfaceActive = XeroInterface();
    DeparturePaymentResult result;
    try {
        result = DeparturePayment::Post(in);
    } catch (const std::exception& e) {
        // Nothing of the payment was stored: the entries stay for another try.
        ReportTillError(e);
        btnAccept->setEnabled(true);
        return;
    }
    // Taken over before the outcome is examined, so the window holds the shift the posting found,
    // even when it refused.
    mShiftNumber = result.ShiftNumber;
    if (result.Refused == DeparturePaymentResult::Refusal::NoShift) {
        ShowNoShiftWarning();
    } else if (result.Refused == DeparturePaymentResult::Refusal::OutOfPeriod) {
        btnAccept->setEnabled(true);
        ui::prompts().msgBox(DeparturePayment::OutOfPeriodMessage(), ui::vbExclamation,
                             DeparturePayment::OutOfPeriodTitle());
    } else {
        lblShiftNum->setText(mShiftNumber);
        mDocumentNumber = result.DocumentNumber;
        if (CurrentUser())
            CurrentUser()->Kick();
        // Has to come before the reset below, because the slip is put together from the boxes the
        // reset empties.
        printSlip();
        ui::prompts().msgBox(DeparturePayment::ChangeMessage(tender->txtChange->text()), ui::vbInformation, Title);
        // A payment taken at the till clears the window for the next contract and keeps it open;
        // one started from a contract goes on to hide the window, with DocumentNumber() still
        // readable by the opener.
        if (!PaymentFromContract) {
            btnReset_Click();
            return;
        }
    }
    if (PaymentFromContract)
        hide();
}

void frmPOSDepartures::printSlip()
{
    DepartureSlipTexts t;
    t.CustomerText = txtSearchDescription->text();
    t.ContractNumber = txtSearchNumber->text();
    t.Tender = tender->SlipTender();
    t.PaymentDue = tender->txtPaymentDue->text();
    t.PaymentReceived = tender->txtPaymentReceived->text();
    t.Change = tender->txtChange->text();
    t.PaymentDate = tender->dpPaymentDate->date();
    t.ShiftNumber = mShiftNumber;
    t.DocumentNumber = mDocumentNumber;
    // The payment is already stored at this point, so a failing printer is only reported and the
    // change message still follows.
    try {
        PrintDepartureSlip(t, cboPrinter->currentText());
    } catch (const std::exception& e) {
        ReportTillError(e);
    }
}

} // namespace qb
