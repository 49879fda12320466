/*
 * Lets the user build up the cost lines kept back from a deposit and shows what is left to refund.
 * OpenDepositForfeit drives it: the owner's kind and number go in first, then setDepositTotal
 * loads the invoice number and the lines, and only then is the dialog shown. From there each
 * Changed of the grid leads to fgAddCosts_Changed, which works out both amounts again from the
 * shared line collection. The buttons only save, set the cancel flag and hide, so the answers can
 * still be read from the dialog afterwards.
 */
#include "contracts/windows/frmDepositForfeitAddCosts.h"

#include "bookings/AddCostCollections.h"
#include "bookings/windows/ctlAddCosts.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Globals.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Clears this dialog's modal hook when the globals are reset, so a hook set earlier does not stay
// in force.
const globals::ResetRegistrar reset([] { modalHook<frmDepositForfeitAddCosts>() = nullptr; });

// Two decimals are always shown, so a zero amount reads 0.00 and matches the labels' starting
// text.
QString amount(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

QLabel* valueLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

// Builds the controls only. No deposit is known yet, so the amounts read 0.00 and the invoice
// number is blank until setDepositTotal runs.
frmDepositForfeitAddCosts::frmDepositForfeitAddCosts(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDepositForfeitAddCosts"_s);
    setModal(true);
    setWindowTitle(u"Deposit Forfeit Additional Costs"_s);

    auto* layout = new QVBoxLayout(this);
    auto* costsFrame = new QGroupBox(u"Forfeit Additional Costs"_s, this);
    auto* costsLayout = new QVBoxLayout(costsFrame);
    fgAddCosts = new ctlAddCosts(costsFrame);
    fgAddCosts->setObjectName(u"fgAddCosts"_s);
    costsLayout->addWidget(fgAddCosts);
    // The stretch of 1 gives the cost grid the spare height when the dialog grows; the row below
    // keeps its own.
    layout->addWidget(costsFrame, 1);

    auto* bottom = new QHBoxLayout;
    auto* amounts = new QGroupBox(u"Refund Amount Calculation"_s, this);
    auto* grid = new QGridLayout(amounts);
    lblDepositTotal = valueLabel(amounts, u"lblDepositTotal"_s, u"0.00"_s);
    lblForfeitureAmount = valueLabel(amounts, u"lblForfeitureAmount"_s, u"0.00"_s);
    lblRefundAmount = valueLabel(amounts, u"lblRefundAmount"_s, u"0.00"_s);
    // The caption's doubled ampersand shows as one.
    grid->addWidget(new QLabel(u"Deposit Total (Paid & Interest)"_s, amounts), 0, 0);
    grid->addWidget(lblDepositTotal, 0, 1);
    grid->addWidget(new QLabel(u"Forfeiture Amount"_s, amounts), 1, 0);
    grid->addWidget(lblForfeitureAmount, 1, 1);
    auto* rule = new QFrame(amounts);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, 2, 0, 1, 2);
    grid->addWidget(new QLabel(u"Refund Amount"_s, amounts), 3, 0);
    grid->addWidget(lblRefundAmount, 3, 1);
    bottom->addWidget(amounts);

    auto* side = new QVBoxLayout;
    auto* invoice = new QHBoxLayout;
    invoice->addWidget(new QLabel(u"Invoice Num :"_s, this));
    lblInvoiceNum = new QLabel(this);
    lblInvoiceNum->setObjectName(u"lblInvoiceNum"_s);
    invoice->addWidget(lblInvoiceNum, 1);
    side->addLayout(invoice);
    side->addStretch();
    auto* buttons = new QHBoxLayout;
    btnSave = button(this, u"btnSave"_s, u"Save"_s);
    btnUpdate = button(this, u"btnUpdate"_s, u"Update"_s);
    btnCancel = button(this, u"btnCancel"_s, u"Cancel"_s);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnCancel);
    side->addLayout(buttons);
    bottom->addLayout(side, 1);
    layout->addLayout(bottom);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { fgAddCosts_Changed(); });
    SetFirstSize(*this, 9600, 6600);
}

frmDepositForfeitAddCosts::~frmDepositForfeitAddCosts() = default;

// Needs setIsContract and the matching number beforehand, because both the query and the choice of
// collection depend on them. The total is stored first: the recalculation set off by the grid
// further down subtracts from it.
void frmDepositForfeitAddCosts::setDepositTotal(Currency value)
{
    m_depositTotal = value;
    setWindowIcon(MainWindowIcon());
    // The owner's number is looked up in ContractDeposits by contract or in Deposits by
    // reservation. Only the first row is used.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        m_isContract ? u"SELECT InvNum FROM ContractDeposits WHERE ContractId = "_s + SqlNumber(m_contractId)
                     : u"SELECT InvNum FROM Deposits WHERE ResNum = "_s + SqlNumber(m_reservationNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // An owner with no deposit row gives an empty invoice number, not an error.
    lblInvoiceNum->setText(rs->eof() ? QString() : NzTyped(rs->value(u"InvNum"_s), u"STRING"_s).toString().trimmed());
    rs->close();
    if (m_isContract) {
        // The two collections load through differently named methods, so each is loaded under its
        // own type and then kept as the common base, which is all that the totals and the save
        // need.
        auto costs = std::make_shared<collContractDepForfAC>();
        costs->LoadFromContractID(m_contractId);
        m_costs = costs;
    } else {
        auto costs = std::make_shared<collResDepForfeitAC>();
        costs->LoadFromReservationID(m_reservationNumber);
        m_costs = costs;
    }
    // Giving the grid its lines refreshes it, and its Changed runs the recalculation.
    fgAddCosts->setAddCosts(m_costs);
    lblDepositTotal->setText(amount(m_depositTotal));
}

// Works out the forfeiture and the refund from the lines. With a deposit total of 500.00 and lines
// of 120.00 the labels read "- 120.00" and 380.00.
void frmDepositForfeitAddCosts::fgAddCosts_Changed()
{
    // The grid can report a change before setDepositTotal has supplied the lines; there is nothing
    // to total then.
    if (!m_costs)
        return;
    m_forfeitAmount = m_costs->TotalInc();
    m_refundAmount = m_depositTotal - m_forfeitAmount;
    // The minus sign is only text on the label; m_forfeitAmount itself keeps the sign the total
    // has.
    lblForfeitureAmount->setText(u"- "_s + amount(m_forfeitAmount));
    lblRefundAmount->setText(amount(m_refundAmount));
    // Forfeiting the whole deposit is allowed: 500.00 of 500.00 leaves a refund of 0.00. With
    // lines of 600.00 the refund label shows the negative difference, the message appears and
    // Update is disabled until a later change brings the total back within the deposit.
    if (m_forfeitAmount <= m_depositTotal) {
        btnUpdate->setEnabled(true);
    } else {
        ui::prompts().msgBox(u"The forfeiture amount cannot be greater than the deposit total."_s, ui::vbExclamation,
                             u"Error Occurred"_s);
        btnUpdate->setEnabled(false);
    }
}

// With Save and Update hidden, the one button left is Cancel under the caption Close, so a
// read-only showing answers CancelPressed as true.
void frmDepositForfeitAddCosts::MakeReadOnly()
{
    btnUpdate->setVisible(false);
    btnSave->setVisible(false);
    btnCancel->setText(u"Close"_s);
    fgAddCosts->setEnabled(false);
}

// Changes whether Update is visible but not whether it is enabled, so the result of the check in
// fgAddCosts_Changed survives this call.
void frmDepositForfeitAddCosts::MakeReadWrite()
{
    btnUpdate->setVisible(true);
    btnSave->setVisible(true);
    btnCancel->setText(u"Cancel"_s);
    fgAddCosts->setEnabled(true);
}

// The lines are saved under the same number they were loaded by, chosen by m_isContract. Before
// setDepositTotal has run there are no lines and nothing is saved.
void frmDepositForfeitAddCosts::saveLines()
{
    if (m_costs)
        m_costs->Save(m_isContract ? m_contractId : m_reservationNumber);
}

// The only path that clears the cancel flag, which tells the caller to go on with the amounts.
void frmDepositForfeitAddCosts::btnUpdate_Click()
{
    saveLines();
    m_cancelPressed = false;
    hide();
}

// Keeps the lines but still answers as cancelled, so the costs can be stored now without the
// caller going on to the refund.
void frmDepositForfeitAddCosts::btnSave_Click()
{
    saveLines();
    m_cancelPressed = true;
    hide();
}

void frmDepositForfeitAddCosts::btnCancel_Click()
{
    m_cancelPressed = true;
    hide();
}

// The event is ignored so that Qt does not close the dialog itself; the cancel path sets the flag
// and hides it.
void frmDepositForfeitAddCosts::closeEvent(QCloseEvent* event)
{
    event->ignore();
    btnCancel_Click();
}

// QDialog calls this for the Escape key, which therefore answers like the Cancel button.
void frmDepositForfeitAddCosts::reject() { btnCancel_Click(); }

// The order of the calls matters: kind and number, then the total, which loads everything by them,
// then the mode. Since the total is set before showing, saved lines that exceed the deposit bring
// up their message before the dialog appears.
DepositForfeit OpenDepositForfeit(bool isContract, std::int32_t ownerNumber, Currency depositTotal, bool readOnly)
{
    frmDepositForfeitAddCosts dialog;
    dialog.setIsContract(isContract);
    if (isContract)
        dialog.setContractID(ownerNumber);
    else
        dialog.setReservationNumber(ownerNumber);
    dialog.setDepositTotal(depositTotal);
    if (readOnly)
        dialog.MakeReadOnly();
    else
        dialog.MakeReadWrite();
    // The dialog only hides itself when answered and lives on until this function returns, so its
    // flag and amounts can be read after the modal call. The amounts are filled in for a cancelled
    // dialog too; callers have to look at CancelPressed first.
    showModal(dialog);
    DepositForfeit answer;
    answer.CancelPressed = dialog.CancelPressed();
    answer.ForfeitAmount = dialog.ForfeitAmount();
    answer.RefundAmount = dialog.RefundAmount();
    return answer;
}

} // namespace qb
