/*
 * Serves two modes of one dialog, chosen by whether LCHVMain is still new: issuing a quantity of a
 * picked item, or returning a quantity from a stored row. Form_Load enables the boxes and date
 * limits of the mode, and the change handlers keep balance and stock in step with the typing.
 * Accept checks the boxes, asks for return details when needed and hands everything to
 * AcceptBulkEntry as one entry. The boxes are the working state between these steps, so order
 * counts: askReturnDetails changes txtReturn before readBoxes copies it.
 */
#include "contracts/windows/frmAddLCHV.h"

#include "bookings/clsReservation.h"
#include "contracts/BulkAccept.h"
#include "contracts/BulkIssueLine.h"
#include "contracts/BulkItemChecks.h"
#include "contracts/BulkMovements.h"
#include "contracts/LinkItemCodes.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "contracts/windows/BulkItemPickList.h"
#include "contracts/windows/WindowParts.h"
#include "contracts/windows/frmChangeOver.h"
#include "contracts/windows/frmDateSelection.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

QString numberText(Currency value) { return Variant(value).toString(); }
Currency boxAmount(const TextBox* box) { return BulkBoxAmount(box->text()); }
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Falls back to branch 0 when there is no current user, so the item list and the pick can still be
// asked for.
std::int32_t userBranch() { return CurrentUser() ? CurrentUser()->BranchID() : 0; }

} // namespace

frmAddLCHV::frmAddLCHV(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"LCHV"_s);
    buildWindow();
    SetFirstSize(*this);
}

frmAddLCHV::~frmAddLCHV() = default;

void frmAddLCHV::buildWindow()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Sets the member and returns it as well, so a box can be created inside the add call that
    // places it.
    const auto box = [this](TextBox*& b, const char* name) {
        b = Named(new TextBox(this), name);
        return b;
    };
    // Advances the shared row counter, so the order of the add calls is the order on screen. The
    // optional second widget goes into the third column.
    const auto add = [&](const QString& caption, QWidget* field, QWidget* beside = nullptr) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(field, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    add(u"LCHV Code:"_s, box(txtMainID, "txtMainID"));
    lblClientDescription = Named(new QLabel(this), "lblClientDescription");
    add(u"Customer Code:"_s, box(txtClientCode, "txtClientCode"), lblClientDescription);
    add(u"Contract #:"_s, box(txtContract, "txtContract"));
    add(u"Contract Volume #:"_s, box(txtGroupNum, "txtGroupNum"));
    auto* itemRow = new QWidget(this);
    auto* itemLayout = new QHBoxLayout(itemRow);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    itemLayout->addWidget(box(txtItemCode, "txtItemCode"));
    btnAddLCHVItem = Named(new QPushButton(itemRow), "btnAddLCHVItem");
    itemLayout->addWidget(btnAddLCHVItem);
    lblItemDescription = Named(new QLabel(this), "lblItemDescription");
    add(u"Item Code:"_s, itemRow, lblItemDescription);
    lblInStockH = Named(new QLabel(u"In Stock:"_s, this), "lblInStockH");
    lblInStock = Named(new QLabel(this), "lblInStock");
    auto* stock = new QWidget(this);
    auto* stockLayout = new QHBoxLayout(stock);
    stockLayout->setContentsMargins(0, 0, 0, 0);
    stockLayout->addWidget(lblInStockH);
    stockLayout->addWidget(lblInStock);
    add(u"Issued:"_s, box(txtIssued, "txtIssued"), stock);
    add(u"Returned:"_s, box(txtReturned, "txtReturned"));
    add(u"Balance:"_s, box(txtBalance, "txtBalance"));
    add(u"In Process:"_s, box(txtInProcess, "txtInProcess"));
    add(u"Return:"_s, box(txtReturn, "txtReturn"));
    dpTransactionDate = Named(new QDateEdit(this), "dpTransactionDate");
    dpTransactionDate->setCalendarPopup(true);
    add(u"Transaction Date :"_s, dpTransactionDate);
    dpSelectionTime = Named(new QTimeEdit(this), "dpSelectionTime");
    add(u"Transaction Time :"_s, dpSelectionTime);
    chkSubhireItem = Named(new QCheckBox(u"Subhire Item"_s, this), "chkSubhireItem");
    grid->addWidget(chkSubhireItem, row++, 1);
    auto* buttons = new QHBoxLayout;
    btnAccept = Named(new QPushButton(u"Accept"_s, this), "btnAccept");
    btnCancel = Named(new QPushButton(u"Cancel"_s, this), "btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, row, 0, 1, 3);

    // The lookup uses the ClientCode property, not the text in the box; the text change only
    // triggers it.
    connect(txtClientCode, &QLineEdit::textChanged, this,
            [this] { lblClientDescription->setText(GetCustomerDescription(ClientCode)); });
    connect(txtItemCode, &QLineEdit::textChanged, this,
            [this](const QString& code) { lblItemDescription->setText(GetItemDescriptionByCode(code)); });
    // textChanged also fires on setText from code, so the handlers below run when other methods
    // fill the boxes, not only when the user types.
    connect(txtIssued, &QLineEdit::textChanged, this, &frmAddLCHV::txtIssued_Change);
    connect(txtReturn, &QLineEdit::textChanged, this, &frmAddLCHV::txtReturn_Change);
    txtIssued->onValidate = [this](bool& cancel) { txtIssued_Validate(cancel); };
    txtReturn->onValidate = [this](bool& cancel) { txtReturn_Validate(cancel); };
    txtIssued->onGotFocus = [this] { SelectAllText(*txtIssued); };
    txtReturn->onGotFocus = [this] { SelectAllText(*txtReturn); };
    connect(dpTransactionDate, &QDateEdit::dateChanged, this, &frmAddLCHV::dpTransactionDate_Change);
    connect(btnAddLCHVItem, &QPushButton::clicked, this, &frmAddLCHV::btnAddLCHVItem_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmAddLCHV::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddLCHV::btnCancel_Click);
}

// Asks the row each time instead of keeping a flag, so the handlers follow the row's current
// state.
bool frmAddLCHV::issuing() const { return LCHVMain->IsNew(); }

// LCHVMain and GroupToLCHV must be set before this runs, since both are dereferenced here. On a
// return it also starts an edit on the row, which btnCancel_Click ends.
void frmAddLCHV::Form_Load()
{
    m_replaceQty = 0;
    setWindowIcon(MainWindowIcon());
    btnAddLCHVItem->setIcon(Picture(u"Search"_s));
    // Setting ranges and dates below would otherwise fire dpTransactionDate_Change, which moves
    // the focus and, on a return, reworks the figures.
    const QSignalBlocker dateQuiet(dpTransactionDate);
    lblInStock->setText(u"0"_s);
    for (TextBox* b : {txtBalance, txtReturned, txtIssued, txtInProcess})
        b->setText(u"0"_s);
    const clsGroupReservation& contract = *GroupToLCHV;
    const bool issue = issuing();
    setWindowTitle(issue ? u"Add LCHV Item"_s : u"Return LCHV Item"_s);
    txtIssued->setEnabled(issue);
    txtReturned->setEnabled(false);
    txtInProcess->setEnabled(false);
    txtReturn->setEnabled(!issue);
    lblInStock->setVisible(issue);
    lblInStockH->setVisible(issue);
    txtItemCode->setEnabled(issue);
    btnAddLCHVItem->setEnabled(issue);
    dpTransactionDate->setEnabled(true);
    dpSelectionTime->setTime(clock::now().time());
    if (issue) {
        // The picker runs from the contract's start to its end and opens on the start; failedCheck
        // narrows this further when the entry is accepted.
        dpTransactionDate->setDateRange(contract.dateStart().date(), contract.dateEnd().date());
        dpTransactionDate->setDate(contract.dateStart().date());
        dpSelectionTime->setEnabled(!Parameters()->UseReturnTime());
    } else {
        // A fixed-term contract opens on its end date, another on today. The maximum is set first,
        // so a today later than the contract's end is pulled back to that end.
        const QDate opening = contract.FixedTerm() ? contract.dateEnd().date() : clock::now().date();
        dpTransactionDate->setMaximumDate(contract.dateEnd().date());
        dpTransactionDate->setDate(opening);
        // Works from the date just put into the picker, so this has to come after setDate.
        const DateTime earliest = GetLastIssueDate(*LCHVMain, DateTime::fromDate(dpTransactionDate->date()));
        dpTransactionDate->setMinimumDate(earliest.date());
        dpSelectionTime->setEnabled(true);
        // btnCancel_Click calls CancelEdit in this mode, so the edit must be open before the user
        // can cancel.
        LCHVMain->BeginEdit();
    }
    ShowLCHVMain();
}

void frmAddLCHV::ShowLCHVMain()
{
    txtMainID->setText(QString::number(LCHVMain->MainID()));
    txtClientCode->setText(ClientCode);
    txtContract->setText(QString::number(Contract));
    txtGroupNum->setText(QString::number(GroupNum));
    txtItemCode->setText(LCHVMain->ItemCode());
    lblClientDescription->setText(GetCustomerDescription(ClientCode));
    // On an issue this fires txtIssued_Change, which rewrites the balance and the stock label. The
    // row's own returned and balance figures are written after it so that they stand.
    txtIssued->setText(numberText(LCHVMain->Issued()));
    txtReturned->setText(numberText(LCHVMain->Returned()));
    txtBalance->setText(numberText(LCHVMain->Balance()));
    // On a return, zero makes txtReturn_Change leave early, so the figures written above are kept.
    txtReturn->setText(u"0"_s);
}

// Each setText on txtIssued in here fires this handler again. The nested call works out the
// balance and stock for the corrected text, which is why the outer call returns straight after it.
void frmAddLCHV::txtIssued_Change()
{
    if (!issuing())
        return;
    if (!numeric(txtIssued->text())) {
        txtIssued->setText(u"0"_s);
        txtIssued->selectAll();
        return;
    }
    const Currency issued = boxAmount(txtIssued);
    // With supplier pricing an issue is held to one unit: typing 5 puts 1 in the box, and the
    // nested call calculates with 1.
    if (Parameters()->UseSupplierPricing() && issued > Currency::fromInt(1)) {
        txtIssued->setText(u"1"_s);
        return;
    }
    // With 10 available, nothing returned and 4 typed, the balance shows 4 and the stock label 6.
    // Typing 12 takes the label to -2, the case txtIssued_Validate asks about.
    txtBalance->setText(numberText(issued - boxAmount(txtReturned)));
    lblInStock->setText(numberText(StockAvailable - issued));
}

// Yes does more than let the user leave the box: it runs the whole accept from inside the
// validation. StockAvailable is 0 until an item is picked, so before that any positive quantity
// brings up the question.
void frmAddLCHV::txtIssued_Validate(bool& cancel)
{
    if (boxAmount(txtIssued) <= StockAvailable)
        return;
    if (ui::prompts().msgBox(u"Quantity more than Stock on hand.\n\nDo you wish to continue?"_s,
                             ui::vbInformation | ui::vbYesNo) == ui::vbYes) {
        cancel = false;
        btnAccept_Click();
    } else {
        cancel = true;
    }
}

// Calculates from the row's stored figures, not from the boxes, so retyping does not add up. For a
// row with balance 8 and returned 2, typing 3 shows balance 5 and returned 5; changing it to 4
// shows 4 and 6.
void frmAddLCHV::txtReturn_Change()
{
    if (issuing())
        return;
    const QString text = txtReturn->text();
    if (!numeric(text)) {
        txtReturn->setText(u"0"_s);
        txtInProcess->setText(u"0"_s);
        txtBalance->setText(numberText(boxAmount(txtIssued) - boxAmount(txtReturned)));
        txtReturn->selectAll();
        return;
    }
    const Currency quantity = boxAmount(txtReturn);
    // Zero, which is also what the reset above writes, changes no figure and does not mark a
    // return as entered.
    if (quantity == Currency())
        return;
    txtBalance->setText(numberText(LCHVMain->Balance() - quantity));
    ReturnEntered = true;
    txtReturned->setText(numberText(LCHVMain->Returned() + quantity));
    txtInProcess->setText(u"0"_s);
}

// Compares with the row's balance and not with txtBalance, which txtReturn_Change has already
// reduced. With a balance of 8, typing 8 leaves 0 in the box and still passes.
void frmAddLCHV::txtReturn_Validate(bool& cancel)
{
    if (boxAmount(txtReturn) <= LCHVMain->Balance())
        return;
    ui::prompts().msgBox(u"Quantity more than Items rented out."_s, ui::vbInformation, Title);
    txtReturn->setFocus();
    cancel = true;
}

// After a date change the focus goes to the quantity box of the current mode; on a return the
// figures are first reworked from txtReturn.
void frmAddLCHV::dpTransactionDate_Change()
{
    if (issuing()) {
        txtIssued->setFocus();
    } else {
        txtReturn_Change();
        txtReturn->setFocus();
    }
}

// PickBulkItem checks the chosen item against the contract, and the boxes are filled only when it
// reports the pick as accepted. Closing the list without a choice changes nothing.
void frmAddLCHV::btnAddLCHVItem_Click()
{
    frmSelectItemListView list(this);
    list.BarcodeIndex(6);
    FillBulkItemList(list, *GroupToLCHV, userBranch());
    list.setMultiSelect(false);
    list.Display();
    if (!list.SelectedItem())
        return;
    // Without a collection this stays empty, so PickBulkItem gets no codes to compare the chosen
    // item with.
    QStringList onContract;
    if (LCHVColl)
        for (const auto& r : *LCHVColl)
            onContract << r->ItemCode();
    bool focusIssued = false;
    // The list counts its items from 1, hence the inclusive upper bound.
    for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i) {
        ListItem* chosen = list.ListItems()->ListItems(i);
        if (!chosen->Selected())
            continue;
        const BulkItemPick pick = PickBulkItem(chosen->Text(), onContract, *GroupToLCHV, ClientCode, userBranch());
        // A kit master locks the issued quantity, and an ordinary item that passed its checks
        // unlocks it again. Any other pick leaves the lock as it was.
        if (pick.passedChecks || pick.kitMaster)
            txtIssued->setLocked(pick.kitMaster);
        if (pick.accepted) {
            chkSubhireItem->setChecked(pick.subhireItem);
            // This can fire txtIssued_Change while StockAvailable still belongs to the previous
            // pick, so the stock label is written again below from the new figure.
            txtIssued->setText(pick.issued);
            txtItemCode->setText(pick.itemCode);
            // Has to follow the item code, whose change handler looks up and shows a description
            // of its own.
            lblItemDescription->setText(pick.description);
            StockAvailable = pick.available;
            lblInStock->setText(numberText(pick.available));
        }
        // A kit master's box is locked, so the focus is sent there only for an ordinary item that
        // passed.
        focusIssued = pick.passedChecks && !pick.kitMaster;
    }
    if (focusIssued) {
        txtIssued->setFocus();
        txtIssued->selectAll();
    }
}

// Returns the first box that fails, with its message, or nullopt when the entry may go on. It is
// not a pure check: it may ask about a total loss and then leaves the lost quantity in
// m_replaceQty for askReturnDetails.
std::optional<frmAddLCHV::ValidationFailure> frmAddLCHV::failedCheck()
{
    const bool issue = issuing();
    if (issue && boxAmount(txtIssued) == Currency())
        return ValidationFailure{txtIssued, u"Non-Zero Issued field required."_s};
    if (!issue && boxAmount(txtReturn) == Currency()) {
        if (ui::prompts().msgBox(u"Would you like to record a total loss?"_s, ui::vbQuestion | ui::vbYesNo, Title) !=
            ui::vbYes)
            return ValidationFailure{txtReturn, u"Non-Zero Return field required."_s};
        // The whole remaining balance becomes the quantity to replace, in whole units: a balance
        // box of 5 gives 5, and 5.5 would also give 5.
        m_replaceQty = static_cast<std::int16_t>(boxAmount(txtBalance).toDouble());
    }
    if (txtItemCode->text().isEmpty())
        return ValidationFailure{txtItemCode, u"Item Code is a required field."_s};
    const DateTime transDate = DateTime::fromDate(dpTransactionDate->date());
    if (issue) {
        // An issue may not be dated after the contract's start. The picker's lower limit is that
        // same date, so the start date itself is what passes.
        if (transDate.date() > GroupToLCHV->dateStart().date())
            return ValidationFailure{dpTransactionDate, u"Transaction date greater than Start Date."_s};
    } else if (const auto earliest = RefusedReturnDate(transDate, IncrementDate, Parameters()->BackDateReturn(),
                                                       GroupToLCHV->dateStart())) {
        // RefusedReturnDate gives a value only when the chosen date is refused, and that value is
        // the date named in the message.
        return ValidationFailure{dpTransactionDate,
                                 u"Transaction date can not be before "_s + DateToText(*earliest, false) + u"."_s};
    }
    return std::nullopt;
}

void frmAddLCHV::ShowValidationFailure(const ValidationFailure& failure)
{
    ui::prompts().msgBox(failure.message, ui::vbExclamation, Title);
    failure.control->setFocus();
}

// The date dialog is filled, shown and read back inside its own block, so it is destroyed before a
// change-over dialog opens. The return date, time and change-over flag are declared outside the
// block because they are still needed after it.
bool frmAddLCHV::askReturnDetails(BulkAcceptEntry& entry)
{
    auto booking = std::make_shared<clsReservation>();
    booking->LoadFromId(LCHVMain->BookingNum());
    const DateTime day = DateTime::fromDate(dpTransactionDate->date());
    DateTime returnDate;
    DateTime returnTime;
    bool changeover = false;
    {
        frmDateSelection dates(this);
        dates.ContractToDateSelect = GroupToLCHV;
        dates.ReplaceQTY = m_replaceQty;
        // Handed over once and cleared, so another attempt does not carry a loss that was answered
        // for this one.
        m_replaceQty = 0;
        // Both limits are the transaction date, so the day is settled in this window, while the
        // time is read back from the dialog below.
        dates.MinDateNew = day;
        dates.MaxDateNew = day;
        dates.ShowTime = true;
        dates.SelectionTime = DateTime::fromTime(dpSelectionTime->time());
        dates.ShowLateReturn = true;
        dates.SelectionDate = day;
        dates.LCHVReturnQTY = boxAmount(txtReturn);
        dates.LCHVBalanceQTY = boxAmount(txtBalance);
        dates.ResToDateSelect = booking;
        dates.Open(u"Select Return Date"_s);
        showModal(dates);
        if (dates.CancelTrans) {
            ui::prompts().msgBox(u"Operation cancelled ."_s, ui::vbExclamation, Title);
            // btnAccept_Click disabled the button and returns without enabling it when this method
            // gives false, so it has to be done here.
            btnAccept->setEnabled(true);
            return false;
        }
        returnDate = dates.SelectionDate;
        returnTime = dates.SelectionTime;
        dpSelectionTime->setTime(returnTime.time());
        BulkReturnChoices& c = entry.choices;
        c.lateReturn = dates.LateReturn;
        c.lateReturnAction = dates.LateReturnAction;
        c.lateReturnRemark = dates.LateReturnRemark;
        c.chargeOnReturnDate = dates.ChargeOnReturnDate;
        c.hireDayAdjustment = dates.HireDayAdjustment;
        c.hireDayTimeAdjustment = dates.HireDayTimeAdjustment;
        c.hireDayAdjustmentTotal = dates.HireDayAdjustmentTotal;
        c.replaceQty = dates.ReplaceQTY;
        c.replaceFee = dates.ReplaceFee;
        c.repairFee = dates.RepairFee;
        changeover = dates.Changeover;
        entry.returnFixed = dates.LCHVReturnFixed;
        // Lost units count as returned: 3 typed and 2 to replace make 5. The change handler then
        // reworks the balance and returned boxes from 5, before readBoxes copies them.
        txtReturn->setText(numberText(boxAmount(txtReturn) + Currency::fromInt(c.replaceQty)));
    }
    if (changeover) {
        // The replacements come back unsaved: the accept writes them with the return.
        ChangeOverResult co = ShowChangeOver(GroupToLCHV, returnDate, returnTime, LCHVMain->BookingNum(), true);
        if (co.cancelled) {
            // Only Cancel is left: the change-over dialog has already decided the line's end.
            ui::prompts().msgBox(u"Operation cancelled ."_s, ui::vbExclamation, Title);
            return false;
        }
        entry.replacements = std::move(co.pending);
    }
    return true;
}

// Must run after askReturnDetails to pick up the raised return quantity and the time taken from
// the date dialog. Quantities are passed as the text shown, while group and contract numbers come
// from the properties and not from their boxes.
void frmAddLCHV::readBoxes(BulkAcceptEntry& entry) const
{
    entry.itemCode = txtItemCode->text();
    entry.clientCode = txtClientCode->text();
    entry.groupNum = GroupNum;
    entry.contractId = Contract;
    entry.issuedText = txtIssued->text();
    entry.returnedText = txtReturned->text();
    entry.balanceText = txtBalance->text();
    entry.inProcessText = txtInProcess->text();
    entry.returnText = txtReturn->text();
    entry.transDate = DateTime::fromDate(dpTransactionDate->date());
    entry.transTime = DateTime::fromTime(dpSelectionTime->time());
    entry.returnEntered = ReturnEntered;
    entry.subhireItem = chkSubhireItem->isChecked();
}

// The button is off while the accept runs and its dialogs are open. Each failure branch turns it
// on again, so a new early exit has to do the same if the user is to try once more.
void frmAddLCHV::btnAccept_Click()
{
    btnAccept->setEnabled(false);
    // The quantities as typed: the lost quantity the date dialog adds is asked for again after a
    // failed accept.
    TextBox* const quantities[] = {txtReturn, txtReturned, txtBalance, txtInProcess};
    QStringList typed;
    for (const TextBox* b : quantities)
        typed << b->text();
    try {
        // Created only when there is none yet, so later accepts use the same object.
        if (!PastelTax())
            PastelTax() = std::make_unique<clsPastelTax>();
        if (const auto failure = failedCheck()) {
            m_replaceQty = 0; // a total loss answered before a later check failed is asked again
            ShowValidationFailure(*failure);
            btnAccept->setEnabled(true);
            return;
        }
        BulkAcceptEntry entry;
        if (!issuing() && !askReturnDetails(entry))
            return;
        readBoxes(entry);
        AcceptBulkEntry(*LCHVMain, *GroupToLCHV, entry);
    } catch (const NoLinkItemCode& e) {
        // Reports the master code carried by the exception. Unlike the branch below, this one does
        // not put the typed quantities back.
        ReportLCHVItemFailure(e.masterCode);
        btnAccept->setEnabled(true);
        return;
    } catch (const Error& e) {
        // With signals on, restoring txtReturn would run txtReturn_Change, which writes figures of
        // its own and sets ReturnEntered. After 3 typed and 2 lost the box held 5; it goes back to
        // 3.
        const QSignalBlocker quiet(txtReturn);
        for (int i = 0; i < typed.size(); ++i)
            quantities[i]->setText(typed[i]);
        ShowErrorMessage(e);
        btnAccept->setEnabled(true);
        return;
    }
    btnAccept->setEnabled(true);
    // When CallBtnAccept started the accept, the visibility of the window is left as it is.
    if (!m_callAccept)
        hide();
}

// The flag has to be set first, because btnAccept_Click reads it at its end to decide about
// hiding.
void frmAddLCHV::CallBtnAccept()
{
    m_callAccept = true;
    btnAccept_Click();
}

// Only a return opened an edit in Form_Load, so only a return has one to cancel.
void frmAddLCHV::btnCancel_Click()
{
    if (!issuing())
        LCHVMain->CancelEdit();
    hide();
}

// Escape and closing the window both reach QDialog::reject, so this override makes them cancel the
// edit just as the button does.
void frmAddLCHV::reject() { btnCancel_Click(); }

} // namespace qb
