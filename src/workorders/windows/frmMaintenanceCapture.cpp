/*
 * Asks who is to pay for one recorded damage and books the amount to that payer. setMaintenanceId
 * loads the window if needed, then fills it from the damage, its rate and its booking and locks
 * what is already settled. Recording checks the entries and, in one transaction, writes the payer
 * code to the damage row and lets Charge add a cost to a booking, add a row for the owner, or do
 * nothing. The item code and booking number must be set first, because the payer list and the
 * damage query read them. Errors raised while loading or recording are shown in a message and not
 * passed on.
 */
#include "workorders/windows/frmMaintenanceCapture.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

// Clears this window's modal hook whenever the globals are reset, so that a hook set before the
// reset is not used after it.
const globals::ResetRegistrar reset([] { modalHook<frmMaintenanceCapture>() = nullptr; });

// The payer codes of Damages.BillStatus.
constexpr std::int16_t BilledToCustomer = 1;
constexpr std::int16_t BilledToOwner = 2;
constexpr std::int16_t BilledToOffice = 3;

// Both the list entry and the text that cmdRecord_Click and Charge compare the payer with, so the
// list and the comparisons must go on sharing this constant.
const QString Owner = u"Owner"_s;
const QString Office = u"Office"_s;

// Empty when there are no captions. The payer list and the payer comparisons all call this, so the
// customer's entry is recognised by whatever word the captions supply.
QString customerWord()
{
    return Captions() ? Captions()->CustomerCaption() : QString();
}

// The current booking's status code: the fourth entry of the status table.
QString currentStatus()
{
    // An entry without a code falls back to L, so the comparisons in ChargedBooking are not made
    // with an empty status.
    const QString code = StatusTable()[3].Code;
    return code.isEmpty() ? u"L"_s : code;
}

// Does not throw again: the caller decides how to go on. Form_Load carries on with the date and
// time, while cmdRecord_Click stops and leaves the window open.
void reportError(const char* routine, const Error& e)
{
    ui::prompts().msgBox(u"frmMaintenanceCapture."_s + QString::fromLatin1(routine) + u"\n"_s +
                             QString::number(e.number()) + u" - "_s + e.description(),
                         ui::vbCritical, Title);
}

// The parent owns the label, since Qt deletes child widgets together with their parent; nothing
// here has to free it. The same holds for the two helpers below.
QLabel* caption(QWidget* parent, const char* name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

TextBox* box(QWidget* parent, const char* name)
{
    auto* b = new TextBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPushButton* picker(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(u"Search"_s);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // could then press one of them.
    b->setAutoDefault(false);
    return b;
}

Variant rowValue(const db::RecordsetPtr& rs, const QString& column)
{
    return rs->value(column);
}

} // namespace

frmMaintenanceCapture::frmMaintenanceCapture(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMaintenanceCapture"_s);
    setModal(true);

    lblBookingNumberH = caption(this, "lblBookingNumberH", u"Reservation Number"_s);
    lblBookingNumber = caption(this, "lblBookingNumber");
    lblCustomerH = caption(this, "lblCustomerH");
    lblCustomer = caption(this, "lblCustomer");
    lblItemCodeH = caption(this, "lblItemCodeH");
    lblItemCode = caption(this, "lblItemCode");
    lblitemDescH = caption(this, "lblitemDescH");
    lblItemDesc = caption(this, "lblItemDesc");

    lblMaintenanceItem = caption(this, "lblMaintenanceItem");
    txtMaintenanceItem = box(this, "txtMaintenanceItem");
    // The same limit that LoadDamage applies when it cuts the descriptions to 50 characters.
    txtMaintenanceItem->setMaxLength(50);
    cmdMaintenanceItem = picker(this, "cmdMaintenanceItem");
    lblMaintenanceType = caption(this, "lblMaintenanceType");
    txtMaintenanceType = box(this, "txtMaintenanceType");
    txtMaintenanceType->setMaxLength(50);
    cmdMaintenanceType = picker(this, "cmdMaintenanceType");
    lblCost = caption(this, "lblCost", u"Applicable Rate :"_s);
    txtRate = box(this, "txtRate");
    cmdRate = picker(this, "cmdRate");
    Label2 = caption(this, "Label2", u"Amount :"_s);
    txtAmount = box(this, "txtAmount");
    // LoadDamage does not fill the amount. It stays at this figure until the user types another,
    // even when a rate is shown above it.
    txtAmount->setText(u"0.00"_s);
    txtAmount->setAlignment(Qt::AlignRight);
    lblDate = caption(this, "lblDate", u"Date Recorded :"_s);
    dtpRecordedDate = new QDateEdit(this);
    dtpRecordedDate->setObjectName(u"dtpRecordedDate"_s);
    dtpRecordedDate->setDisplayFormat(regional().shortDateFormat);
    dtpRecordedTime = new QTimeEdit(this);
    dtpRecordedTime->setObjectName(u"dtpRecordedTime"_s);
    dtpRecordedTime->setDisplayFormat(u"HH:mm"_s);
    lblDesc = caption(this, "lblDesc", u"Detailed Description :"_s);
    txtDetailedDesc = new QPlainTextEdit(this);
    txtDetailedDesc->setObjectName(u"txtDetailedDesc"_s);
    // Tab moves on to the next control instead of being typed into the description.
    txtDetailedDesc->setTabChangesFocus(true);
    txtDetailedDesc->setMinimumHeight(80);

    Frame1 = new QGroupBox(u"Method of Payment"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    // Both radio buttons are children of Frame1, which makes them exclude each other and no other
    // button of the window.
    optWorks = new QRadioButton(u"Works Order Method"_s, Frame1);
    optWorks->setObjectName(u"optWorks"_s);
    optDirect = new QRadioButton(u"Direct Method"_s, Frame1);
    optDirect->setObjectName(u"optDirect"_s);
    auto* methods = new QHBoxLayout(Frame1);
    methods->addWidget(optWorks);
    methods->addWidget(optDirect);
    methods->addStretch();

    lblBillStatus = caption(this, "lblBillStatus", u"To Be Billed:"_s);
    cboBillPeople = new QComboBox(this);
    cboBillPeople->setObjectName(u"cboBillPeople"_s);
    cboBillPeople->setEditable(true);
    // Without NoInsert, Enter would add typed text to the list, and the look-up in cmdRecord_Click
    // could no longer tell a real payer from something typed.
    cboBillPeople->setInsertPolicy(QComboBox::NoInsert);
    cboBillPeople->setMinimumContentsLength(16);
    lblBillStatus->setBuddy(cboBillPeople);
    chkInvoice = new QCheckBox(u"Invoice Customer For Damage"_s, this);
    chkInvoice->setObjectName(u"chkInvoice"_s);

    cmdRecord = new QPushButton(this);
    cmdRecord->setObjectName(u"cmdRecord"_s);
    cmdRecord->setAutoDefault(false);
    cmdCancel = new QPushButton(u"&Cancel"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    cmdCancel->setAutoDefault(false);
    for (QPushButton* b : {cmdRecord, cmdCancel})
        b->setMinimumSize(110, 30);

    auto* grid = new QGridLayout(this);
    int row = 0;
    // Both helpers capture row by reference and move it on, so the order of the calls below is the
    // order of the rows from top to bottom. Rows laid out without a helper must advance row
    // themselves.
    auto pair = [&](QLabel* head, QLabel* value) {
        grid->addWidget(head, row, 0);
        grid->addWidget(value, row, 1, 1, 3);
        ++row;
    };
    pair(lblBookingNumberH, lblBookingNumber);
    pair(lblCustomerH, lblCustomer);
    pair(lblItemCodeH, lblItemCode);
    pair(lblitemDescH, lblItemDesc);
    auto picked = [&](QLabel* label, QLineEdit* text, QPushButton* button) {
        grid->addWidget(label, row, 0);
        grid->addWidget(text, row, 1, 1, 2);
        grid->addWidget(button, row, 3);
        label->setBuddy(text);
        ++row;
    };
    picked(lblMaintenanceItem, txtMaintenanceItem, cmdMaintenanceItem);
    picked(lblMaintenanceType, txtMaintenanceType, cmdMaintenanceType);
    picked(lblCost, txtRate, cmdRate);
    grid->addWidget(Label2, row, 0);
    grid->addWidget(txtAmount, row, 1);
    Label2->setBuddy(txtAmount);
    ++row;
    grid->addWidget(lblDate, row, 0);
    grid->addWidget(dtpRecordedDate, row, 1);
    grid->addWidget(dtpRecordedTime, row, 2);
    lblDate->setBuddy(dtpRecordedDate);
    ++row;
    grid->addWidget(lblDesc, row, 0, Qt::AlignTop);
    grid->addWidget(txtDetailedDesc, row, 1, 1, 3);
    lblDesc->setBuddy(txtDetailedDesc);
    // Only the description row has a stretch factor, so extra height goes to the text and not
    // between the single-line fields.
    grid->setRowStretch(row, 1);
    ++row;
    grid->addWidget(Frame1, row, 0, 1, 4);
    ++row;
    grid->addWidget(lblBillStatus, row, 0);
    grid->addWidget(cboBillPeople, row, 1, 1, 2);
    ++row;
    grid->addWidget(chkInvoice, row, 0, 1, 4);
    ++row;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRecord);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, row, 0, 1, 4);
    grid->setColumnStretch(2, 1);

    connect(cmdRecord, &QPushButton::clicked, this, &frmMaintenanceCapture::cmdRecord_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMaintenanceCapture::cmdCancel_Click);
    // editingFinished comes on Enter as well as on loss of focus. In the second case the focus
    // widget is already the control being entered, which is how the two buttons are recognised.
    connect(txtAmount, &QLineEdit::editingFinished, this, [this] {
        // Record validates the amount itself and Cancel needs none: one message at most.
        const QWidget* next = QApplication::focusWidget();
        if (next != cmdRecord && next != cmdCancel)
            txtAmount_Validate();
    });
    SetFirstSize(*this, 7800, 0);
}

frmMaintenanceCapture::~frmMaintenanceCapture() = default;

// Runs when setMaintenanceId finds the window not loaded. Record and Cancel both clear m_loaded,
// so the damage after them starts with fresh captions, an empty payer choice and m_billed back at
// false. A failure in the captions is reported and the rest is still set up.
void frmMaintenanceCapture::Form_Load()
{
    m_loaded = true;
    setWindowIcon(MainWindowIcon());
    for (QPushButton* b : {cmdMaintenanceItem, cmdMaintenanceType, cmdRate})
        b->setIcon(Picture(u"Search"_s));
    try {
        ApplyCaptions();
    } catch (const Error& e) {
        reportError("Form_Load", e);
    }
    // One reading of the clock serves both boxes, so date and time cannot fall on different sides
    // of midnight. LoadDamage replaces them where the damage has its own.
    const DateTime now = clock::now();
    dtpRecordedDate->setDate(now.date());
    dtpRecordedTime->setTime(now.time());
    m_billed = false;
}

// Without a captions object the variable words are empty and just the fixed parts remain, such as
// " Code :". The payer list is filled last because its query can throw, and by then the texts and
// visibility are already set.
void frmMaintenanceCapture::ApplyCaptions()
{
    const clsCaptions* words = Captions().get();
    const QString maintenance = words ? words->MaintenanceCaption() : QString();
    setWindowTitle(maintenance + u" Billing"_s);
    lblCustomerH->setText(customerWord() + u" :"_s);
    const QString item = words ? words->ItemCaption() : QString();
    lblItemCodeH->setText(item + u" Code :"_s);
    lblitemDescH->setText(item + u" Description :"_s);
    lblMaintenanceItem->setText((words ? words->MaintenanceItemCaption() : QString()) + u" :"_s);
    lblMaintenanceType->setText((words ? words->MaintenanceTypeCaption() : QString()) + u" :"_s);
    cmdRecord->setText(u"&Record "_s + maintenance);
    // The window is only opened for property management: description and payer shown, the
    // invoice choice of the other business types hidden.
    lblDesc->setVisible(true);
    txtDetailedDesc->setVisible(true);
    chkInvoice->setChecked(false);
    chkInvoice->setVisible(false);
    lblBillStatus->setVisible(true);
    cboBillPeople->setVisible(true);
    FillBillToList();
}

// Rebuilds the list as the customer's word, then Owner if the item is flagged SubHireItem, then
// Office: three entries for a sub-hired item, otherwise two. An item that is not found counts as
// not sub-hired. The query uses the item code given by the caller, since the booking is read only
// later.
void frmMaintenanceCapture::FillBillToList()
{
    cboBillPeople->clear();
    cboBillPeople->addItem(customerWord());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SubHireItem FROM Item WHERE Code = ?"_s,
                                                     {Variant(m_itemCode)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool subhire = !rs->eof() && NzTyped(rs->value(u"SubHireItem"_s), u"Boolean"_s).toBool();
    rs->close();
    if (subhire)
        cboBillPeople->addItem(Owner);
    cboBillPeople->addItem(Office);
    // Qt selects the first entry added to an empty combo box. Clearing both index and text leaves
    // no payer chosen, and cmdRecord_Click refuses an empty one, so the user has to pick.
    cboBillPeople->setCurrentIndex(-1);
    cboBillPeople->setEditText(QString());
}

// The id is stored first because LoadDamage queries with it. Form_Load has to come before
// LoadDamage: it sets date and time to now and would otherwise overwrite the recorded ones.
void frmMaintenanceCapture::setMaintenanceId(std::int32_t damageId)
{
    m_damageId = damageId;
    if (!m_loaded)
        Form_Load();
    try {
        LoadDamage();
    } catch (const Error& e) {
        reportError("LoadDamage", e);
    }
}

// Looks up the damage by its id and the booking number together, so an id that belongs to another
// booking finds no row and fills nothing. The part and type codes are shown as their descriptions.
// The booking details are read in either case.
void frmMaintenanceCapture::LoadDamage()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Damages WHERE DamageID = ? AND ReservationNum = ?"_s,
                             {Variant(m_damageId), Variant(m_bookingNum)}, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly);
    if (!rs->eof()) {
        m_partCode = NzTyped(rowValue(rs, u"PartDamaged"_s), u"Long"_s).toInt32();
        m_kindCode = NzTyped(rowValue(rs, u"TypeOfDamage"_s), u"Long"_s).toInt32();
        const Variant date = rowValue(rs, u"Date"_s);
        // A damage without a date keeps the one that Form_Load put in the box.
        if (!date.isNull())
            dtpRecordedDate->setDate(date.toDate().date());
        const Variant time = NzTyped(rowValue(rs, u"RecordedTime"_s), u"Date"_s);
        if (!time.isNull())
            dtpRecordedTime->setTime(time.toDate().time());
        // The plain text edit has no length limit of its own, so the text is cut to 255 characters
        // here.
        txtDetailedDesc->setPlainText(NzTyped(rowValue(rs, u"Description"_s), u"String"_s).toString().left(255));
        txtMaintenanceType->setText(GetDamageTypeDescription(m_kindCode).left(50));
        txtMaintenanceItem->setText(GetPartDescription(m_partCode).left(50));
        // Kept as the bare code, because Charge posts it to the booking; the rate box holds only a
        // readable text made from it.
        m_chargeCode = NzTyped(rowValue(rs, u"Rate"_s), u"String"_s).toString();
        rs->close();
        const db::RecordsetPtr charge = OpenCompanyRecordset(
            u"SELECT Code, Description, Rate, AllowTax FROM Rates WHERE Code = ?"_s, {Variant(m_chargeCode)},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!charge->eof()) {
            // A rate with code CLN, description Cleaning and rate 150 is shown as "CLN Cleaning
            // 150.00", followed by "  No Tax" when AllowTax is false. If the code is not in Rates,
            // the box is left as it was.
            QString text = NzTyped(charge->value(u"Code"_s), u"String"_s).toString() + u" "_s +
                           NzTyped(charge->value(u"Description"_s), u"String"_s).toString() + u" "_s +
                           vbFormat(Variant(NzTyped(charge->value(u"Rate"_s), u"Currency"_s).toCurrency()),
                                    u"##0.00"_s);
            if (!NzTyped(charge->value(u"AllowTax"_s), u"Boolean"_s).toBool())
                text += u"  No Tax"_s;
            txtRate->setText(text);
        }
        charge->close();
        LockDamageFields();
    } else {
        rs->close();
    }
    ShowBookingDetails();
}

// Fixes the payment method to the works order and disables it with the recorded details. The payer
// and the amount stay open, as they are what the user decides here.
void frmMaintenanceCapture::LockDamageFields()
{
    optWorks->setChecked(true);
    // The list type is spelled out because the pointers are of different widget classes, and
    // braces alone would not give the loop one common type.
    for (QWidget* w : std::initializer_list<QWidget*>{txtMaintenanceItem, cmdMaintenanceItem, txtMaintenanceType,
                                                      cmdMaintenanceType, txtRate, cmdRate, dtpRecordedDate,
                                                      dtpRecordedTime, optWorks, optDirect})
        w->setEnabled(false);
    lblBillStatus->setEnabled(true);
    cboBillPeople->setEnabled(true);
}

// The inner join gives no row when the booking or its item is missing; the labels and m_itemCode
// then keep what they had. Otherwise m_itemCode becomes the booking's item, and ChargedBooking
// later searches by it.
void frmMaintenanceCapture::ShowBookingDetails()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.ItemCode, Bookings.ClientDescription, Item.Description, Item.Registration "
        "FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE Bookings.BookingNumber = ?"_s,
        {Variant(m_bookingNum)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        const QString item = NzTyped(rs->field(0).value(), u"String"_s).toString();
        lblBookingNumber->setText(QString::number(m_bookingNum));
        lblCustomer->setText(NzTyped(rs->field(1).value(), u"String"_s).toString());
        lblItemCode->setText(item);
        QString description = NzTyped(rs->field(2).value(), u"String"_s).toString();
        const QString registration = NzTyped(rs->field(3).value(), u"String"_s).toString();
        // An item Van with registration ABC 1 is shown as "Van - ABC 1"; without a registration no
        // dash is added.
        if (!registration.isEmpty())
            description += u" - "_s + registration;
        lblItemDesc->setText(description);
        m_itemCode = item;
    }
    rs->close();
}

// Called on leaving the box and again by cmdRecord_Click, which stops on false before it opens a
// transaction.
bool frmMaintenanceCapture::txtAmount_Validate()
{
    if (ValidateAmountBox(*txtAmount))
        return true;
    txtAmount->setFocus(Qt::OtherFocusReason);
    return false;
}

// Takes the damage's own booking while it still has the current status. Otherwise the item's
// current booking with the highest number is used, and with none the damage's own again. For a
// damage on ended booking 120, current bookings 131 and 140 give 140; with no current booking the
// result is 120.
std::int32_t frmMaintenanceCapture::ChargedBooking() const
{
    clsReservation booking;
    booking.LoadFromId(m_bookingNum);
    if (booking.Status() == currentStatus())
        return m_bookingNum;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNumber FROM Bookings WHERE ItemCode = ? AND Status = ? ORDER BY BookingNumber DESC"_s,
        {Variant(m_itemCode), Variant(currentStatus())}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t current = rs->eof() ? m_bookingNum : rs->field(0).value().toInt32();
    rs->close();
    return current;
}

// Runs inside the transaction of cmdRecord_Click. An error is not caught here, so it reaches the
// caller before the commit. A payer that is neither the customer nor the owner falls through both
// branches and nothing is charged.
void frmMaintenanceCapture::Charge(const QString& payer, std::int32_t damageRow)
{
    const std::int32_t bookingNum = ChargedBooking();
    // Relies on cmdRecord_Click having checked the text with txtAmount_Validate first.
    const Currency amount = Variant(txtAmount->text()).toCurrency();
    if (payer == customerWord()) {
        clsReservation booking;
        booking.LoadFromId(bookingNum);
        // The line carries the rate code read with the damage, not the text of the rate box. Save
        // has to follow, after the cost has been added.
        booking.AddCosts().AddAddCost(0, m_chargeCode, Currency::fromInt(1), amount, QString());
        booking.Save(-1);
    } else if (payer == Owner) {
        clsReservation booking;
        booking.LoadFromId(bookingNum);
        // Dated today and not with the recorded date in the window. The sub-hire number comes from
        // the booking being charged, which may be a later one than the damage's own.
        ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (SubhireNum, DamageID, Amount, [Date]) VALUES (?, ?, ?, ?)"_s,
                          {Variant(booking.SubhireNum()), Variant(damageRow), Variant(amount),
                           Variant(DateTime::fromDate(clock::today()))});
    }
}

// Checks item, type, rate, description, payer and amount in that order and stops at the first that
// fails. The window closes only after the commit, so a failed save leaves it open with the entries
// still in place.
void frmMaintenanceCapture::cmdRecord_Click()
{
    const clsCaptions* words = Captions().get();
    if (RequiredFieldEmpty(*txtMaintenanceItem, words ? words->MaintenanceItemCaption() : QString()) ||
        RequiredFieldEmpty(*txtMaintenanceType, words ? words->MaintenanceTypeCaption() : QString()) ||
        RequiredFieldEmpty(*txtRate, u"Rate"_s))
        return;
    // Spaces and line breaks alone count as empty.
    if (txtDetailedDesc->toPlainText().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Detailed Description is a required field."_s, ui::vbExclamation | ui::vbOKOnly,
                             u"Text Field Empty"_s);
        txtDetailedDesc->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only an entry of the list names a payer; typed text is as good as none.
    const QString payer = cboBillPeople->currentText();
    // MatchFixedString by itself ignores case. The case-sensitive flag is needed because the payer
    // is compared exactly below: a typed "owner" would otherwise pass as an entry and then be
    // coded as the office.
    if (payer.isEmpty() || cboBillPeople->findText(payer, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
        ui::prompts().msgBox(u"Please select the person to be billed"_s, ui::vbInformation, u"To Be Billed"_s);
        cboBillPeople->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!txtAmount_Validate())
        return;

    // The office is what remains once the payer is known to be in the list and is neither the
    // customer nor the owner.
    std::int16_t status = BilledToOffice;
    if (payer == customerWord())
        status = BilledToCustomer;
    else if (payer == Owner)
        status = BilledToOwner;
    try {
        // The commit is reached only after both the status and the charge have been written, so
        // the two belong to one unit. A new write for the billing must go before it.
        db::TransactionGuard guard(CompanyConnection());
        // Reads the damage again because it may have been deleted since the window was filled. The
        // Number found here is the key for the status update and is handed on to Charge.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT [Number] FROM Damages WHERE DamageID = ? AND ReservationNum = ?"_s,
                                 {Variant(m_damageId), Variant(m_bookingNum)}, db::CursorType::ForwardOnly,
                                 db::LockType::ReadOnly);
        const bool found = !rs->eof();
        const std::int32_t damageRow = found ? rs->field(0).value().toInt32() : 0;
        rs->close();
        if (!found) {
            ui::prompts().msgBox(u"This damage is no longer on file."_s, ui::vbExclamation, Title);
            return;
        }
        ExecuteCompanySql(u"UPDATE Damages SET BillStatus = ? WHERE [Number] = ?"_s,
                          {Variant(status), Variant(damageRow)});
        Charge(payer, damageRow);
        guard.commit();
    } catch (const Error& e) {
        reportError("cmdRecord_Click", e);
        return;
    }
    // The next setMaintenanceId will run Form_Load again, and that resets m_billed. The caller
    // therefore has to read MaintenanceBilled before it loads another damage.
    m_loaded = false;
    m_billed = true;
    accept();
}

// Sets the result before closing, so the caller finds the damage unbilled, and makes the next
// damage load the window afresh.
void frmMaintenanceCapture::cmdCancel_Click()
{
    m_billed = false;
    m_loaded = false;
    reject();
}

} // namespace qb
