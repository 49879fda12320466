/*
 * Takes a payment towards a hire contract's deposit at the till and posts it. The contract comes
 * either from the search list or from the public fields its opener sets; both ways end in
 * m_selectedNumber, from which ShowDeposit reads the figures and the history. The tender is
 * reached through a set of virtual methods, so a derived window can put its own controls in the
 * tender column. Form_Load has to run before the window is used, and Accept posts first, then
 * prints, then clears the boxes, because the slip is read from them.
 */
#include "pos/windows/frmPOSDeposits.h"
#include "pos/TypedAmount.h"

#include "contracts/clsGroupReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/windows/frmAuth.h"
#include "platform/ui/Prompts.h"
#include "pos/DepositPayment.h"
#include "pos/TillSlips.h"
#include "pos/windows/TillTenderPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGridLayout>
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

// Creates the box through the reference, so the member is set before anything reads it, and locks
// it because its text only comes from code. The return value lets the caller place the box in a
// layout in the same expression.
TextBox* shownBox(TextBox*& member, const QString& name, QWidget* parent)
{
    make(member, name, parent);
    member->setLocked(true);
    return member;
}

} // namespace

frmPOSDeposits::frmPOSDeposits(QWidget* parent) : frmPOSDeposits(parent, true) {}

// The tender choice comes as an argument because virtual calls made while the base part is being
// built do not reach a derived class's overrides.
frmPOSDeposits::frmPOSDeposits(QWidget* parent, bool withTillTender) : TillWindow(parent)
{
    setObjectName(u"frmPOSDeposits"_s);
    setWindowTitle(u"Deposits"_s);
    buildControls(withTillTender);
}

frmPOSDeposits::~frmPOSDeposits() = default;

// Without the till tender, tender stays null and tenderColumn stays empty. The base versions of
// the tender methods and btnAccept_Click all dereference tender, so a window built that way must
// override them before they can run.
void frmPOSDeposits::buildControls(bool withTillTender)
{
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(cashierLine());
    QLabel* dummy = nullptr;

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(make(radBooking, u"radBooking"_s, this, u"Sales Item Number"_s));
    kinds->addWidget(make(radGroup, u"radGroup"_s, this, u"Contract Volume Number"_s));
    kinds->addWidget(make(radContract, u"radContract"_s, this, u"Contract Number"_s));
    kinds->addStretch(1);
    outer->addLayout(kinds);

    // Builds one search frame. The number n ends every object name in it, and the style sheet
    // selects the frame by that name: n = 2 gives frameSearch2 and the selector
    // QGroupBox#frameSearch2. Renaming the frame alone would lose its colour.
    const auto searchFrame = [this](QGroupBox*& frame, int n, QLabel*& number, TextBox*& box, QPushButton*& browse,
                                    QLabel*& customer, TextBox*& customerBox, const QString& caption) {
        const QString k = QString::number(n);
        make(frame, u"frameSearch"_s + k, this);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(namedLabel(number, u"lblSearchNumber"_s + k, caption, frame), 0, 0);
        grid->addWidget(shownBox(box, u"txtSearchNumber"_s + k, frame), 0, 1);
        box->setFixedWidth(120);
        button(browse, u"btnSearchBrowse"_s + k, {}, frame);
        browse->setIcon(Picture(u"Search"_s));
        grid->addWidget(browse, 0, 2);
        grid->addWidget(namedLabel(customer, u"lblCustomerDescription"_s + k, u"Customer Description :"_s, frame), 0, 3);
        grid->addWidget(shownBox(customerBox, u"txtCustomerDescription"_s + k, frame), 0, 4);
        grid->setColumnStretch(4, 1);
        // A frame tells the chosen kind by its colour.
        frame->setStyleSheet(u"QGroupBox#frameSearch%1 { background-color: #9FB1CC; }"_s.arg(n));
    };
    // Only a local, since this caption stays as built; the second frame's label is a member
    // because radGroup_Click rewrites its text.
    QLabel* number1 = nullptr;
    searchFrame(frameSearch1, 1, number1, txtSearchNumber1, btnSearchBrowse1, lblCustomerDescription1,
                txtCustomerDescription1, u"Contract Volume Number :"_s);
    searchFrame(frameSearch2, 2, lblSearchNumber2, txtSearchNumber2, btnSearchBrowse2, lblCustomerDescription2,
                txtCustomerDescription2, u"Sales Item Number :"_s);
    outer->addWidget(frameSearch1);
    outer->addWidget(frameSearch2);

    auto* middle = new QHBoxLayout;
    auto* figures = new QGridLayout;
    figures->addWidget(namedLabel(dummy, u"lblRaised"_s, u"Amount Raised :"_s, this), 0, 0);
    figures->addWidget(shownBox(txtRaised, u"txtRaised"_s, this), 0, 1);
    figures->addWidget(namedLabel(dummy, u"lblPaid"_s, u"Amount Paid :"_s, this), 1, 0);
    figures->addWidget(shownBox(txtPaid, u"txtPaid"_s, this), 1, 1);
    for (TextBox* b : {txtRaised, txtPaid}) {
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(110);
        b->setText(u"0.00"_s);
    }
    figures->addWidget(namedLabel(dummy, u"lblDepositHistory"_s, u"Deposit History :"_s, this), 2, 0, 1, 2);
    make(lvDepositView, u"lvDepositView"_s, this);
    lvDepositView->setMinimumWidth(420);
    figures->addWidget(lvDepositView, 3, 0, 1, 2);
    middle->addLayout(figures, 1);

    auto* right = new QVBoxLayout;
    tenderColumn = new QVBoxLayout;
    right->addLayout(tenderColumn, 1);
    right->addWidget(printFrame());
    middle->addLayout(right, 1);
    outer->addLayout(middle, 1);

    outer->addLayout(bottomButtons());

    if (withTillTender) {
        tender = new TillTenderPanel(TenderPanelOptions::Deposit(),
                                     {u"lblPayment"_s, u"cboCreditCardType"_s, u"cboBankType"_s, u"lblPaymentDue"_s,
                                      u"PAYMENT DUE"_s},
                                     this);
        tenderColumn->addWidget(tender, 1);
        tender->btnAccept = btnAccept;
        // Goes through the virtual btnAccept_Click, so an override in a derived window is the one
        // that runs.
        tender->accept = [this] { btnAccept_Click(); };
    }
    connect(radGroup, &QRadioButton::clicked, this, [this] { radGroup_Click(); });
    connect(btnSearchBrowse1, &QPushButton::clicked, this, [this] { btnSearchBrowse1_Click(); });
    resize(1000, 620);
}

void frmPOSDeposits::SetCaptions()
{
    const QString caption = (Captions() ? Captions()->CustomerCaption() : u"Customer"_s) + u" Description :"_s;
    lblCustomerDescription1->setText(caption);
    lblCustomerDescription2->setText(caption);
}

void frmPOSDeposits::SetupHistoryColumns()
{
    lvDepositView->AddColumnHeader(u"Date"_s, 2500);
    lvDepositView->AddColumnHeader(u"Type"_s, 1000);
    lvDepositView->AddColumnHeader(u"Amount"_s, 2500, ListView::ColumnRight);
}

// Prepares the window once its public fields are set. The order matters: the tender lists and
// history columns come first, radGroup_Click then resets every box, and only after that are a
// contract's own values filled in.
void frmPOSDeposits::Form_Load()
{
    SetCaptions();
    LoadPrinterChoices();
    m_selectedNumber = 0;
    m_savedDocumentNumber.clear();
    LoadTenderLists();
    SetupHistoryColumns();

    const clsUser* user = CurrentUser().get();
    // CurrentShiftNumber() gives a reference shared outside this window, so this assignment
    // changes the shift other code sees. Without a user it becomes empty, which switches off the
    // search controls below and makes Form_Activate close the window.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNum->setText(CurrentShiftNumber());
    if (CurrentShiftNumber().isEmpty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{radBooking, radGroup, radContract, frameSearch1, frameSearch2})
            w->setEnabled(false);
    }

    // Only the hire-contract kind is worked with.
    radBooking->setEnabled(false);
    radBooking->hide();
    // Checking a radio button from code does not emit clicked, so the handler is called by hand on
    // the next line.
    radGroup->setChecked(true);
    radGroup_Click();
    radContract->hide();
    radContract->setEnabled(false);

    // Opened from a contract, the search is switched off and the contract is fixed. This block
    // must stay after radGroup_Click, whose reset would empty the boxes again.
    if (DepositFromContract) {
        const QString customer = CustomerCode + u" - "_s + GetCustomerDescription(CustomerCode);
        txtCustomerDescription1->setText(customer);
        txtCustomerDescription2->setText(customer);
        btnSearchBrowse1->setEnabled(false);
        txtSearchNumber1->setText(QString::number(GroupNumber));
        txtSearchNumber2->setText(QString::number(BookingNum));
        // Has to be set before ShowDeposit, which takes no argument and reads the booking from
        // this member.
        m_selectedNumber = BookingNum;
        ShowDeposit();
        EnableDepositFields(true);
    }
}

void frmPOSDeposits::LoadTenderLists()
{
    tender->FillLists();
    tender->ShowCashbookFrame(TenderPanel::ShowsCashbookFrame(
        PastelParameters() && PastelParameters()->UseCBAccPayments(), XeroInterface()));
}

// A newly shown deposit starts with nothing received, so an amount typed for the previous contract
// cannot carry over.
void frmPOSDeposits::ShowPaymentDue(const QString& due)
{
    tender->txtPaymentDue->setText(due);
    tender->txtPaymentReceived->setText(u"0.00"_s);
}

void frmPOSDeposits::ClearTender() { tender->Clear(); }

void frmPOSDeposits::EnableTender(bool enabled) { tender->EnableFields(enabled); }

void frmPOSDeposits::FocusPaymentReceived() { tender->txtPaymentReceived->setFocus(); }

// Returns false once it has rejected the window for want of a shift. The focus is moved only on
// the first activation, so coming back from another window does not pull the cursor away from what
// is being typed.
bool frmPOSDeposits::Form_Activate()
{
    if (CurrentShiftNumber().isEmpty()) {
        ShowNoShiftWarning();
        reject();
        return false;
    }
    if (DepositFromContract && m_firstActivation) {
        m_firstActivation = false;
        FocusPaymentReceived();
    }
    return true;
}

void frmPOSDeposits::radGroup_Click()
{
    btnReset_Click();
    radGroup->setStyleSheet(u"background-color: #8080FF;"_s);
    lblSearchNumber2->setText(u"Hire Number"_s);
    frameSearch1->show();
    frameSearch2->show();
    btnSearchBrowse2->setEnabled(false);
}

// Lets the user pick a contract in a modal list. An empty code, or the code already shown, returns
// before the reset, so the tender entered so far survives.
void frmPOSDeposits::btnSearchBrowse1_Click()
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"GroupDeposits"_s;
    list.ShowModal();
    if (list.Code.isEmpty() || list.Code == txtSearchNumber1->text())
        return;
    // Must come before the boxes are filled, because the reset clears these same boxes.
    btnReset_Click();
    txtSearchNumber1->setText(list.Code);
    // The list's Description carries the customer code here: it is shown first and then looked up
    // for the customer's name.
    txtCustomerDescription1->setText(list.Description + u" - "_s + GetCustomerDescription(list.Description));
    clsGroupReservation contract;
    contract.LoadFromId(txtSearchNumber1->text().toInt());
    txtSearchNumber2->setText(QString::number(contract.BookingContainer()));
    // The deposit is kept under the contract's booking container, not under the contract number
    // that was picked; ShowDeposit and the posting both use this number.
    m_selectedNumber = contract.BookingContainer();
    txtCustomerDescription2->setText(contract.ClientCode() + u" - "_s + contract.ClientDescription());
    btnSearchBrowse2->hide();
    ShowDeposit();
    EnableDepositFields(true);
    FocusPaymentReceived();
}

// Reads the figures and history for m_selectedNumber afresh and replaces what is shown. The rows
// are cleared first, so calling it again does not double the history.
void frmPOSDeposits::ShowDeposit()
{
    const DepositFigures figures = DepositPayment::ShowBookingDeposit(m_selectedNumber);
    txtRaised->setText(figures.raised);
    txtPaid->setText(figures.paid);
    ShowPaymentDue(figures.due);
    lvDepositView->ClearListItems();
    for (const DepositHistoryLine& line : DepositPayment::FillDepositHistory(m_selectedNumber)) {
        ListItem* row = lvDepositView->AddListItem(line.date);
        // The date is the row's own text, so the type is sub-item 1 and the amount sub-item 2, in
        // the column order of SetupHistoryColumns.
        row->setSubItems(1, line.type);
        row->setSubItems(2, line.amount);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmPOSDeposits::ClearDepositFields()
{
    lvDepositView->ClearListItems();
    txtRaised->setText(u"0.00"_s);
    txtPaid->setText(u"0.00"_s);
    ClearTender();
}

void frmPOSDeposits::EnableDepositFields(bool enabled)
{
    txtRaised->setEnabled(enabled);
    txtPaid->setEnabled(enabled);
    EnableTender(enabled);
    // The reset stays at hand while a contract is shown.
    if (ResetShownWithFields())
        btnReset->setEnabled(enabled);
}

// Empties the search boxes, figures and tender and switches Accept off. The reset button is
// switched off last, after EnableDepositFields, so it ends disabled whatever ResetShownWithFields
// answers.
void frmPOSDeposits::btnReset_Click()
{
    for (TextBox* b : {txtSearchNumber1, txtCustomerDescription1, txtSearchNumber2, txtCustomerDescription2})
        b->clear();
    ClearDepositFields();
    EnableDepositFields(false);
    btnAccept->setEnabled(false);
    btnReset->setEnabled(false);
}

// Checks for a supervisor, posts, and then prints and clears. An error before or during the
// posting is reported and leaves the entries in place; once the posting has succeeded the
// remaining steps run through to the reset.
void frmPOSDeposits::btnAccept_Click()
{
    const bool force = POSParameter() && POSParameter()->ForceSuggestedDeposit();
    const Currency due = TypedAmount(tender->txtPaymentDue->text());
    const Currency received = TypedAmount(tender->txtPaymentReceived->text());
    // Stays true when no supervisor is needed; only a refused sign-in turns it false.
    bool approved = true;
    try {
        if (DepositPayment::SupervisorNeeded(CustomerCode, force, due, received)) {
            ui::prompts().msgBox(DepositPayment::SupervisorNeededMessage(), ui::vbInformation, Title);
            approved = clsUser::AuthoriseSupervisor(&RunSignInDialog);
        }
    } catch (const std::exception& e) {
        ReportTillError(e);
        return;
    }
    const Currency net = DepositPayment::NetPayment(received, TypedAmount(tender->txtChange->text()));
    // A refused approval or a net payment of zero ends the press before anything is posted, with
    // Accept still enabled and the entries unchanged.
    if (!approved || net == Currency())
        return;
    // Switched off before the posting so that a second press cannot post the payment twice. It is
    // switched on again only where the posting threw.
    btnAccept->setEnabled(false);
    tender->txtPaymentReceived_Validate();

    DepositPaymentInput in;
    in.CustomerText = txtCustomerDescription2->text();
    in.ContractNumber = txtSearchNumber1->text().toInt();
    in.BookingNumber = m_selectedNumber;
    tender->FillPaymentInput(in);
    in.FromContract = DepositFromContract;
    in.Status = Status;
    DepositPaymentResult result;
    try {
        result = DepositPayment::Post(in);
    } catch (const std::exception& e) {
        // Nothing of the payment was stored: the entries stay for another try.
        ReportTillError(e);
        btnAccept->setEnabled(true);
        return;
    }
    // Without a shift there is no document to record, so neither the slip nor the reset follows
    // and the entries stay on view.
    if (result.NoShift) {
        ShowNoShiftWarning();
        return;
    }
    m_savedDocumentNumber = result.DocumentNumber;
    // The contract window reads this back after the payment, and it also goes into the next
    // posting as the input status.
    Status = result.Status;
    // The document went under the shift as it is now.
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    lblShiftNum->setText(CurrentShiftNumber());
    if (CurrentUser())
        CurrentUser()->Kick();
    // Printing and the change message read the tender boxes, so both must come before
    // btnReset_Click empties them.
    printSlip();
    if (TypedAmount(tender->txtChange->text()) != Currency())
        ui::prompts().msgBox(DepositPayment::ChangeMessage(tender->txtChange->text()), ui::vbInformation, Title);
    btnReset_Click();
    if (DepositFromContract)
        hide();
}

// Collects the slip from the controls and the saved document number. It catches its own errors
// because the payment is already stored: a failed print must not stop the change message or the
// reset.
void frmPOSDeposits::printSlip()
{
    DepositSlipTexts t;
    t.CustomerText = txtCustomerDescription2->text();
    t.DepositBooking = m_selectedNumber;
    t.Tender = tender->SlipTender();
    t.PaymentDue = tender->txtPaymentDue->text();
    t.PaymentReceived = tender->txtPaymentReceived->text();
    t.Change = tender->txtChange->text();
    t.PaymentDate = tender->dpPaymentDate->date();
    t.ShiftNumber = CurrentShiftNumber();
    t.DocumentNumber = m_savedDocumentNumber;
    try {
        PrintDepositSlip(t, cboPrinter->currentText());
    } catch (const std::exception& e) {
        ReportTillError(e);
    }
}

} // namespace qb
