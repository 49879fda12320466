/*
 * Shows one supplier work order with its cost lines and lets the user edit, bill, invoice, print
 * or delete it. The caller sets Active, DisplayAllWO, Service and WorkOrderNum before Form_Load,
 * which either fills the two pick lists or goes straight to the single work order. Both routes end
 * in showWorkOrder and LoadRepairLines, which reload m_state and redraw the widgets from it, so
 * m_state holds the current work order and the list mirrors its rows in the same order. Edits go
 * through m_state first and are followed by a redraw. A second panel, laid over the main one,
 * picks damages for new lines or for a come-back work order, and m_comeBack tells which.
 */
#include "workorders/windows/frmMaintenanceUpdate.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderDocuments.h"
#include "workorders/clsUpdateSupplier.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/windows/WorkOrderSupplierTexts.h"
#include "workorders/windows/frmMaintenanceCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
// Applies to both remark boxes, the one per line and the one for a come-back work order.
constexpr int RemarkLength = 255;

// A multi-line box that reports when the focus leaves it and holds at most so many characters.
class LeavingTextEdit : public QPlainTextEdit {
public:
    LeavingTextEdit(QWidget* parent, int maxLength) : QPlainTextEdit(parent)
    {
        // Cutting the text calls setPlainText, which fires textChanged again; that second pass
        // finds the length within the limit and stops. Pasting 300 characters with a limit of 255
        // therefore ends after one cut, with the first 255 kept.
        connect(this, &QPlainTextEdit::textChanged, this, [this, maxLength] {
            if (toPlainText().size() > maxLength) {
                const QString cut = toPlainText().left(maxLength);
                setPlainText(cut);
                // setPlainText puts the cursor at the start, so without this the next key typed
                // would land in front of the text.
                moveCursor(QTextCursor::End);
            }
        });
    }
    // Optional; while it is empty, leaving the box does nothing more than the base class does. It
    // must be set through the derived type, before the pointer is handled as a plain
    // QPlainTextEdit.
    std::function<void()> onLeave;

protected:
    // The base class handles the event first, so the box has finished its own focus work when the
    // callback runs. Qt also sends this event when the whole window loses activation, so the
    // callback can run without the user moving to another field.
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        if (onLeave)
            onLeave();
    }
};

// Builds a message such as "frmMaintenanceUpdate.Form_Load", a line break, then the error number
// and its description. Handlers catch Error and end here, so that the exception does not travel up
// into the Qt event loop.
void reportError(const char* routine, const Error& e)
{
    ui::prompts().msgBox(u"frmMaintenanceUpdate."_s + QString::fromLatin1(routine) + u"\n"_s + QString::number(e.number()) +
                             u" - "_s + e.description(),
                         ui::vbCritical, Title);
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would
    // then press one of them. Enter in txtCost has its own meaning here.
    b->setAutoDefault(false);
    b->setMinimumHeight(28);
    return b;
}

// Returns the pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

bool namesDamage(const RepairRow& row) { return row.namesDamage; }

} // namespace

// Builds all widgets once and wires them up; no data is read until Form_Load. Each widget gets a
// parent, which deletes it, so there is no destructor work for them here.
frmMaintenanceUpdate::frmMaintenanceUpdate(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMaintenanceUpdate"_s);
    // Replaced in Form_Load by a title that depends on the mode.
    setWindowTitle(u"Form1"_s);
    setModal(true);

    fraSelect = named(new QGroupBox(this), "fraSelect");
    cboCode = named(new QComboBox(fraSelect), "cboCode");
    cboCode->setMinimumContentsLength(12);
    lblCode = caption(fraSelect, "lblCode", u"Code"_s, cboCode);
    cboWork = named(new QComboBox(fraSelect), "cboWork");
    cboWork->setMinimumContentsLength(10);
    lblWork = caption(fraSelect, "lblWork", u"Work Order Number"_s, cboWork);
    auto* select = new QHBoxLayout(fraSelect);
    select->addWidget(lblCode);
    select->addWidget(cboCode);
    select->addSpacing(24);
    select->addWidget(lblWork);
    select->addWidget(cboWork);
    select->addStretch();

    fraMain = named(new QGroupBox(this), "fraMain");
    lvwRepairs = named(new ListView(fraMain), "lvwRepairs");
    lvwRepairs->AddColumnHeader(u"Part Damaged"_s, 2699);
    lvwRepairs->AddColumnHeader(u"Type of Damage"_s, 3087);
    lvwRepairs->AddColumnHeader(u"Cost Excl Tax"_s, 2117, ListView::ColumnRight);
    lvwRepairs->AddColumnHeader(u"Tax"_s, 1658, ListView::ColumnRight);
    lvwRepairs->AddColumnHeader(u"Cost Incl Tax"_s, 2170, ListView::ColumnRight);
    // These zero-width columns take positions 5 to 10, after the five visible ones at 0 to 4.
    // LoadRepairLines fills them by number and txtRemark_Validate writes the remark to column 10,
    // so a column added or moved here means changing those numbers too.
    for (const QString& hidden : {u"DamageID"_s, u"BillStatus"_s, u"Reservation"_s, u"BilledPerson"_s, u"DamageNumber"_s,
                                  u"Remarks"_s})
        lvwRepairs->AddColumnHeader(hidden, 0);
    lvwRepairs->setMinimumHeight(150);

    shpSupplier = named(new QGroupBox(fraMain), "shpSupplier");
    lblSupplierName = caption(shpSupplier, "lblSupplierName", u"Supplier"_s);
    lblSuppName = caption(shpSupplier, "lblSuppName", QString());
    lblSuppName->setMinimumWidth(260);
    auto* supplier = new QHBoxLayout(shpSupplier);
    supplier->addWidget(lblSupplierName);
    supplier->addWidget(lblSuppName, 1);

    txtInvoice = named(new TextBox(fraMain), "txtInvoice");
    txtInvoice->setMaxLength(15);
    // Turns a to z into capitals as they are typed: 'b' is 98, and 98 - 97 + 65 gives 66, 'B'.
    // Other characters, accented letters among them, pass unchanged.
    txtInvoice->onKeyPress = [](std::int16_t& key) {
        if (key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };
    lblInvoice = caption(fraMain, "lblInvoice", u"Invoice Number"_s, txtInvoice);
    dpInvDate = named(new QDateEdit(fraMain), "dpInvDate");
    dpInvDate->setCalendarPopup(true);
    dpInvDate->setDisplayFormat(u"d MMMM yyyy"_s);
    lblInvDate = caption(fraMain, "lblInvDate", u"Invoice Date"_s, dpInvDate);
    txtCost = named(new TextBox(fraMain), "txtCost");
    txtCost->setMaxLength(20);
    txtCost->setAlignment(Qt::AlignRight);
    // A refused amount sets cancel, while an accepted one has already been stored and redrawn by
    // the time this returns.
    txtCost->onValidate = [this](bool& cancel) { cancel = !txtCost_Leave(); };
    // Enter commits the amount in the same way as leaving the box, and moves on to the list only
    // when the amount was accepted.
    connect(txtCost, &QLineEdit::returnPressed, this, [this] {
        if (txtCost_Leave())
            lvwRepairs->setFocus();
    });
    lblCost = caption(fraMain, "lblCost", u"Total Costs (Including Tax)"_s, txtCost);
    dtpDateCompleted = named(new QDateEdit(fraMain), "dtpDateCompleted");
    dtpDateCompleted->setCalendarPopup(true);
    dtpDateCompleted->setDisplayFormat(regional().shortDateFormat);
    lblDateCompleted = caption(fraMain, "lblDateCompleted", u"Date Completed"_s, dtpDateCompleted);
    dtpTimeCompleted = named(new QTimeEdit(fraMain), "dtpTimeCompleted");
    dtpTimeCompleted->setDisplayFormat(u"HH:mm:ss"_s);
    lblTimeCompleted = caption(fraMain, "lblTimeCompleted", u"Time Completed"_s, dtpTimeCompleted);
    cboServiceQuality = named(new QComboBox(fraMain), "cboServiceQuality");
    cboServiceQuality->setEditable(true);
    // The box is editable, and without this policy text typed and confirmed with Enter would be
    // added as a new entry.
    cboServiceQuality->setInsertPolicy(QComboBox::NoInsert);
    // Entries are added in table order because LoadRepairLines uses the result of
    // ServiceQualityIndex directly as a position in this box.
    for (const ServiceQualityEntry& entry : ServiceQualityEntries)
        cboServiceQuality->addItem(QString::fromLatin1(entry.text));
    cboServiceQuality->setMinimumContentsLength(16);
    lblServiceQuality = caption(fraMain, "lblServiceQuality", u"Service Quality"_s, cboServiceQuality);
    auto* remark = new LeavingTextEdit(fraMain, RemarkLength);
    // The remark has no button of its own: leaving the box is what stores it for the selected
    // line.
    remark->onLeave = [this] { txtRemark_Validate(); };
    txtRemark = named(static_cast<QPlainTextEdit*>(remark), "txtRemark");
    txtRemark->setTabChangesFocus(true);
    txtRemark->setFixedHeight(60);
    lblRemark = caption(fraMain, "lblRemark", u"Remarks Per Line Item:"_s, txtRemark);
    chkComeBack = named(new QCheckBox(u"Record Come Back"_s, fraMain), "chkComeBack");
    cmdHeaderDelete = button(fraMain, "cmdHeaderDelete", u"Delete Works Order"_s);
    cmdLineDelete = button(fraMain, "cmdLineDelete", u"Delete Line"_s);
    cmdLineInsert = button(fraMain, "cmdLineInsert", u"Insert Line"_s);

    auto* fields = new QGridLayout;
    fields->addWidget(lblInvoice, 0, 0);
    fields->addWidget(txtInvoice, 0, 1);
    fields->addWidget(lblInvDate, 0, 2);
    fields->addWidget(dpInvDate, 0, 3);
    fields->addWidget(lblCost, 1, 0);
    fields->addWidget(txtCost, 1, 1);
    fields->addWidget(lblServiceQuality, 1, 2);
    fields->addWidget(cboServiceQuality, 1, 3);
    fields->addWidget(lblDateCompleted, 2, 0);
    fields->addWidget(dtpDateCompleted, 2, 1);
    fields->addWidget(lblTimeCompleted, 2, 2);
    fields->addWidget(dtpTimeCompleted, 2, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(chkComeBack);
    lineButtons->addStretch();
    lineButtons->addWidget(cmdHeaderDelete);
    lineButtons->addWidget(cmdLineDelete);
    lineButtons->addWidget(cmdLineInsert);
    auto* main = new QVBoxLayout(fraMain);
    main->addWidget(lvwRepairs, 1);
    main->addWidget(shpSupplier);
    main->addLayout(fields);
    main->addWidget(lblRemark);
    main->addWidget(txtRemark);
    main->addLayout(lineButtons);

    fraComeBack = named(new QGroupBox(this), "fraComeBack");
    fraComeBack->setAutoFillBackground(true);
    lvwComeBack = named(new ListView(fraComeBack), "lvwComeBack");
    lvwComeBack->setCheckBoxes(true);
    lvwComeBack->AddColumnHeader(QString(), 529);
    lvwComeBack->AddColumnHeader(u"DamageID"_s, 0);
    lvwComeBack->AddColumnHeader(QString(), 3528);
    lvwComeBack->AddColumnHeader(QString(), 3528);
    // No leave callback here: this text is read once, when CreateComeBackWorkOrder runs.
    auto* remarks = new LeavingTextEdit(fraComeBack, RemarkLength);
    txtRemarks = named(static_cast<QPlainTextEdit*>(remarks), "txtRemarks");
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setFixedHeight(60);
    lblRemarks = caption(fraComeBack, "lblRemarks", u"Works Order Remark:"_s, txtRemarks);
    dtpDueDate = named(new QDateEdit(fraComeBack), "dtpDueDate");
    dtpDueDate->setCalendarPopup(true);
    dtpDueDate->setDisplayFormat(regional().shortDateFormat);
    lblDueDate = caption(fraComeBack, "lblDueDate", u"Due Date:"_s, dtpDueDate);
    cmdAccept = button(fraComeBack, "cmdAccept", u"Accept"_s);
    cmdClose = button(fraComeBack, "cmdClose", u"Close"_s);
    auto* panel = new QGridLayout(fraComeBack);
    panel->addWidget(lvwComeBack, 0, 0, 1, 4);
    panel->addWidget(lblRemarks, 1, 0, 1, 4);
    panel->addWidget(txtRemarks, 2, 0, 1, 4);
    panel->addWidget(lblDueDate, 3, 0);
    panel->addWidget(dtpDueDate, 3, 1);
    panel->addWidget(cmdAccept, 3, 2);
    panel->addWidget(cmdClose, 3, 3);
    panel->setColumnStretch(1, 1);
    panel->setRowStretch(0, 1);
    // Stays hidden until OpenLinePanel shows it.
    fraComeBack->hide();

    cmdSaveUpdate = button(this, "cmdSaveUpdate", u"Save / Update"_s);
    cmdPrint = button(this, "cmdPrint", u"Print"_s);
    cmdCancel = button(this, "cmdCancel", u"Close"_s);
    for (QPushButton* b : {cmdSaveUpdate, cmdPrint, cmdCancel})
        b->setMinimumWidth(95);

    auto* grid = new QGridLayout(this);
    grid->addWidget(fraSelect, 0, 0);
    grid->addWidget(fraMain, 1, 0);
    // Shares the grid cell with fraMain, so the panel covers the main area when shown. The filled
    // background set above and the raise() in OpenLinePanel keep the main area from showing
    // through.
    grid->addWidget(fraComeBack, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSaveUpdate);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0);
    grid->setRowStretch(1, 1);

    // activated fires only when the user picks an entry, not on setCurrentIndex. The code can
    // therefore clear and preselect both boxes without starting their handlers, and must call a
    // handler itself where it wants its effect, as cboWork_Click does.
    connect(cboCode, &QComboBox::activated, this, &frmMaintenanceUpdate::cboCode_Click);
    connect(cboWork, &QComboBox::activated, this, &frmMaintenanceUpdate::cboWork_Click);
    connect(lvwRepairs, &QTreeWidget::itemClicked, this, &frmMaintenanceUpdate::lvwRepairs_ItemClick);
    connect(cboServiceQuality, &QComboBox::activated, this, &frmMaintenanceUpdate::cboServiceQuality_Validate);
    // activated covers a pick from the list; this covers text typed into the box, reported on
    // Enter or when the focus leaves.
    connect(cboServiceQuality->lineEdit(), &QLineEdit::editingFinished, this,
            &frmMaintenanceUpdate::cboServiceQuality_Validate);
    connect(chkComeBack, &QCheckBox::clicked, this, &frmMaintenanceUpdate::chkComeBack_Click);
    connect(cmdSaveUpdate, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdSaveUpdate_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdPrint_Click);
    connect(cmdHeaderDelete, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdHeaderDelete_Click);
    connect(cmdLineDelete, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdLineDelete_Click);
    connect(cmdLineInsert, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdLineInsert_Click);
    connect(cmdAccept, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdAccept_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdClose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMaintenanceUpdate::cmdCancel_Click);
    SetFirstSize(*this, 12600, 8400);
}

// Resets the window, fills the item codes and, when DisplayAllWO is false, shows WorkOrderNum at
// once with the pick lists hidden. The mode fields are read here, so changing them afterwards does
// not rearrange the window.
void frmMaintenanceUpdate::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    try {
        ResetWindow();
        setWindowTitle(Active ? u"Active Work Orders"_s : u"Completed Work Orders"_s);
        // Enabled again at the end of LoadRepairLines, once a work order has been shown.
        lvwRepairs->setEnabled(false);
        lvwRepairs->ClearListItems();
        LoadItemCodes();
        if (BusinessType() == business::VehicleHire) {
            lblServiceQuality->hide();
            cboServiceQuality->hide();
        }
        if (!DisplayAllWO) {
            fraSelect->hide();
            if (Service && BusinessType() == business::VehicleHire) {
                for (QWidget* w : std::initializer_list<QWidget*>{cmdLineDelete, cmdLineInsert, cmdHeaderDelete, lblRemark,
                                                                   txtRemark})
                    w->hide();
            }
            showWorkOrder(WorkOrderNum);
            // Set after showWorkOrder; LoadRepairLines leaves the title alone in this mode, so
            // later redraws keep the number in it.
            setWindowTitle(u"Work Order Number: "_s + QString::number(WorkOrderNum));
        }
    } catch (const Error& e) {
        reportError("Form_Load", e);
    }
}

// Switches the header fields and the changing buttons together. cmdPrint is left out on purpose of
// its callers: ResetWindow disables it separately, while RecordSupplierInvoice leaves it usable
// after the fields are closed.
void frmMaintenanceUpdate::setEditing(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtCost, txtInvoice, dpInvDate, dtpDateCompleted, dtpTimeCompleted,
                                                       cboServiceQuality, cmdSaveUpdate, cmdHeaderDelete, cmdLineDelete,
                                                       cmdLineInsert})
        w->setEnabled(enabled);
}

// Returns the window to the state with no work order shown. The choice in cboCode is kept, because
// cboCode_Click calls this first and reads that choice afterwards.
void frmMaintenanceUpdate::ResetWindow()
{
    txtCost->clear();
    txtInvoice->clear();
    cboServiceQuality->setCurrentIndex(-1);
    // The box is editable, so its text is cleared as well as its selection.
    cboServiceQuality->setEditText(QString());
    const QDate today = clock::today();
    dpInvDate->setDate(today);
    dtpDateCompleted->setDate(today);
    dtpTimeCompleted->setTime(clock::now().time());
    setEditing(false);
    cmdPrint->setEnabled(false);
    lvwRepairs->ClearListItems();
    cboWork->clear();
    chkComeBack->hide();
}

void frmMaintenanceUpdate::LoadItemCodes()
{
    cboCode->clear();
    // Must stay the first entry: cboWork_Click treats position 0 as the "All" choice and only
    // positions above it as real item codes.
    cboCode->addItem(u"All"_s);
    cboCode->addItems(RepairUpdateState::ItemCodes(Active));
    // Adding to an empty combo box can select the first entry by itself; this leaves the box blank
    // until the user chooses.
    cboCode->setCurrentIndex(-1);
}

// Refills cboWork with the work order numbers for the chosen code. No number is selected
// afterwards, so the main area stays closed until one is picked.
void frmMaintenanceUpdate::cboCode_Click()
{
    try {
        ResetWindow();
        lvwRepairs->show();
        for (const std::int32_t number : RepairUpdateState::WorkOrderNumbers(Active, cboCode->currentText()))
            cboWork->addItem(QString::number(number));
        cboWork->setCurrentIndex(-1);
    } catch (const Error& e) {
        reportError("cboCode_Click", e);
    }
}

// Checks that the picked work order still exists before changing anything, then shows it. If "All"
// is chosen, it first switches cboCode to the order's own item and calls itself a second time; by
// then cboCode no longer says "All", so the second call goes on to showWorkOrder and the recursion
// ends.
void frmMaintenanceUpdate::cboWork_Click()
{
    try {
        const std::int32_t number = cboWork->currentText().trimmed().toInt();
        // Read afresh because the number may have been in the list for some time; an empty result
        // means the header is gone, and the window is left as it was.
        const std::optional<RepairHeader> header = RepairUpdateState::ReadHeader(number);
        if (!header) {
            ui::prompts().msgBox(u"Works order "_s + QString::number(number) + u" no longer exists."_s, ui::vbExclamation,
                                 Title);
            return;
        }
        txtInvoice->setText(header->invNum);
        if (!header->completed()) {
            for (QWidget* w : std::initializer_list<QWidget*>{cmdSaveUpdate, cmdHeaderDelete, cmdLineDelete, cmdLineInsert})
                w->setEnabled(true);
            chkComeBack->hide();
        } else {
            chkComeBack->show();
        }
        cmdPrint->setEnabled(true);
        lblSuppName->setText(GetSupplierDescription(header->supplierId));
        if (cboCode->currentText() == u"All") {
            const int entry = cboCode->findText(header->itemId);
            // Position 0 is "All" and -1 means not found; in both cases the order is shown without
            // changing the item. Say the order is 1042 and its item sits at position 3: position 3
            // is selected, cboWork is refilled for that item, and 1042 is looked up again in the
            // new list.
            if (entry > 0) {
                cboCode->setCurrentIndex(entry);
                cboCode_Click();
                // The refill cleared cboWork, so the old position means nothing now and the number
                // has to be found by its text.
                const int again = cboWork->findText(QString::number(number));
                if (again >= 0) {
                    cboWork->setCurrentIndex(again);
                    cboWork_Click();
                }
                // The nested call has already shown the order; going on would load it twice.
                return;
            }
        }
        showWorkOrder(number);
    } catch (const Error& e) {
        reportError("cboWork_Click", e);
    }
}

// Loads the order into m_state, which fixes the number that LoadRepairLines, printing and
// invoicing use from then on.
void frmMaintenanceUpdate::showWorkOrder(std::int32_t number)
{
    m_state.Load(number, TaxPercentage());
    // In list mode cboWork_Click has already set the supplier name; in single mode this is the
    // first chance to do it.
    if (!DisplayAllWO && lblSuppName->text().isEmpty())
        lblSuppName->setText(GetSupplierDescription(m_state.header().supplierId));
    // LoadRepairLines writes the total only when there are rows, so an order without lines keeps
    // this zero.
    txtCost->setText(u"0.00"_s);
    LoadRepairLines(true);
}

// Reloads the current order and redraws the list, the total and the enabled state of the controls.
// Pass true to fill the header fields from storage too. Pass false after a change to cost or
// lines, so that an invoice number or date typed but not yet saved is not overwritten.
void frmMaintenanceUpdate::LoadRepairLines(bool loadHeader)
{
    try {
        lvwRepairs->ClearListItems();
        m_state.Load(m_state.number(), TaxPercentage());
        const RepairHeader& h = m_state.header();
        if (loadHeader) {
            txtInvoice->setText(h.invNum);
            dpInvDate->setDate(h.invDate.date());
            dtpDateCompleted->setDate(h.completedDate.date());
            dtpTimeCompleted->setTime(h.completedTime.time());
            if (BusinessType() == business::PropertyManagement) {
                // A stored value that has no entry gives a negative position, and then both the
                // box and m_serviceQuality stay as they are.
                if (const int entry = ServiceQualityIndex(h.serviceQuality); entry >= 0) {
                    cboServiceQuality->setCurrentIndex(entry);
                    m_serviceQuality = static_cast<std::int16_t>(h.serviceQuality);
                }
            }
        }
        if (DisplayAllWO)
            setWindowTitle(h.completed() ? u"Completed Work Orders"_s : u"Active Work Orders"_s);

        const QList<RepairRow>& rows = m_state.rows();
        if (!rows.isEmpty()) {
            // Enables the whole set first; the lines below then take back everything a completed
            // order may not change. cmdPrint is not among those, so a completed order can still be
            // printed.
            for (QWidget* w : std::initializer_list<QWidget*>{txtCost, txtInvoice, dpInvDate, dtpDateCompleted,
                                                               dtpTimeCompleted, cmdPrint})
                w->setEnabled(true);
            const bool completed = h.completed();
            // The locks matter beyond this block: txtCost_Leave tests the one on txtCost before
            // storing, and the button state further down is taken from the one on txtInvoice.
            txtCost->setLocked(completed);
            txtInvoice->setLocked(completed);
            txtRemark->setReadOnly(completed);
            txtRemark->setEnabled(!completed);
            txtCost->setEnabled(!completed);
            txtInvoice->setEnabled(!completed);
            for (QWidget* w : std::initializer_list<QWidget*>{dpInvDate, dtpDateCompleted, dtpTimeCompleted, cmdSaveUpdate,
                                                               cmdHeaderDelete, cmdLineDelete, cmdLineInsert})
                w->setEnabled(!completed);
            if (!completed)
                cboServiceQuality->setEnabled(true);
            // A come-back can be started only from a completed order.
            chkComeBack->setVisible(completed);
            // Service lines have no damaged part to show, so the first column is hidden and the
            // third is headed as a rate.
            if (h.service()) {
                lvwRepairs->setColumnWidth(0, 0);
                lvwRepairs->setColumnHidden(0, true);
                lvwRepairs->setColumnWidth(1, 220);
                lvwRepairs->SetColumnHeaderText(2, u"Rate"_s);
            }
            // Items are added in the order of m_state.rows(), which lets selectedRow turn a list
            // position into a row index. Sorting or skipping rows here would make remarks and
            // deletions hit the wrong line.
            for (const RepairRow& row : rows) {
                ListItem* item = lvwRepairs->AddListItem(row.part);
                item->setSubItems(1, row.damageType);
                item->setSubItems(2, row.money.excludingTax);
                item->setSubItems(3, row.money.tax);
                item->setSubItems(4, row.money.includingTax);
                for (int k = 2; k <= 4; ++k)
                    item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
                // Rows that name no damage, such as service lines, leave the hidden columns blank.
                if (row.namesDamage) {
                    item->setSubItems(5, QString::number(row.damageId));
                    item->setSubItems(6, QString::number(row.billStatus));
                    item->setSubItems(7, QString::number(row.reservation));
                    item->setSubItems(8, row.billedPerson);
                    item->setSubItems(9, QString::number(row.damageNumber));
                    item->setSubItems(10, row.remarks);
                }
            }
            txtCost->setText(m_state.total().toFixed(2));
        }
        // An order without lines can still receive a line or be deleted as a whole, but there is
        // no line to delete and nothing to save.
        if (lvwRepairs->ListItemCount() == 0) {
            cmdLineInsert->setEnabled(true);
            cmdHeaderDelete->setEnabled(true);
            cmdLineDelete->setEnabled(false);
            cmdSaveUpdate->setEnabled(false);
        } else {
            // Shows the first line's remark; a click on another line replaces it in
            // lvwRepairs_ItemClick.
            txtRemark->setPlainText(rows.front().remarks);
            const bool open = !txtInvoice->Locked();
            for (QWidget* w : std::initializer_list<QWidget*>{cmdLineDelete, cmdSaveUpdate, cmdLineInsert, cmdHeaderDelete})
                w->setEnabled(open);
        }
        lvwRepairs->setEnabled(true);
    } catch (const Error& e) {
        reportError("LoadRepairLines", e);
    }
}

// Gives the zero-based row in m_state.rows(), or -1 when nothing is selected. List items count
// from 1, so the third item gives 2. The current item must also be marked as selected to count.
int frmMaintenanceUpdate::selectedRow() const
{
    const ListItem* item = lvwRepairs->SelectedItem();
    return item && item->Selected() ? item->Index() - 1 : -1;
}

void frmMaintenanceUpdate::lvwRepairs_ItemClick()
{
    const int row = selectedRow();
    if (row >= 0 && row < m_state.rows().size())
        txtRemark->setPlainText(m_state.rows().at(row).remarks);
}

// Stores the typed total and redraws the lines from the result. Returns false only when
// ValidateAmountBox refuses the text, which keeps the focus in the box; a storage error is
// reported and still returns true.
bool frmMaintenanceUpdate::txtCost_Leave()
{
    if (!ValidateAmountBox(*txtCost))
        return false;
    try {
        // A locked box or an empty list stores nothing, but the redraw still follows, so with
        // lines present the box shows the stored total again. Text that cannot be parsed counts as
        // zero.
        if (!txtCost->Locked() && lvwRepairs->ListItemCount() > 0)
            m_state.SetTotalCost(Currency::parse(txtCost->text()).value_or(Currency()));
        LoadRepairLines(false);
    } catch (const Error& e) {
        reportError("txtCost_LostFocus", e);
    }
    return true;
}

// Stores the remark for the selected line when the focus leaves the box. Does nothing without a
// selection or when the box is read-only, as it is for a completed order.
void frmMaintenanceUpdate::txtRemark_Validate()
{
    // Lets pending events finish first, so the row and the text read below are those that hold
    // after them.
    QApplication::processEvents();
    const int row = selectedRow();
    if (row < 0 || txtRemark->isReadOnly())
        return;
    try {
        // The list copy in column 10 is updated only when m_state reports success. ListItems
        // counts from 1, hence row 0 is item 1.
        if (m_state.SetRemark(row, txtRemark->toPlainText()))
            lvwRepairs->ListItems(row + 1)->setSubItems(10, txtRemark->toPlainText());
    } catch (const Error& e) {
        reportError("txtRemark_Validate", e);
    }
}

// Only remembers the value; cmdSaveUpdate_Click stores it. Text that matches no known quality
// leaves the previous value in place.
void frmMaintenanceUpdate::cboServiceQuality_Validate()
{
    if (const std::optional<std::int16_t> value = ServiceQualityValue(cboServiceQuality->currentText()))
        m_serviceQuality = *value;
}

// Prints from a header read again from the database, not from the fields on screen, so edits that
// have not been saved do not appear on paper.
void frmMaintenanceUpdate::cmdPrint_Click()
{
    try {
        const std::int32_t number = m_state.number();
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE [Number] = "_s + SqlNumber(number),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof()) {
            rs->close();
            ui::prompts().msgBox(u"Works order "_s + QString::number(number) + u" no longer exists."_s, ui::vbExclamation,
                                 Title);
            return;
        }
        clsWorkOrder workOrder;
        workOrder.GetWorkOrderHeader(*rs);
        // Closed before printing, since the work order object has taken what it needs from the
        // record.
        rs->close();
        PrintWorkOrderA4(workOrder, SupplierTextsOf(workOrder), WorkstationPrinters()[0]);
    } catch (const Error& e) {
        reportError("cmdPrint_Click", e);
    }
}

// Works in a fixed order: save the header, bill the open damages, then record the supplier
// invoice. A failed save stops before the billing, and a damage left unbilled stops before the
// invoice, though the header stays saved.
void frmMaintenanceUpdate::cmdSaveUpdate_Click()
{
    if (ui::prompts().msgBox(u"Save changes to current Works Order?"_s, ui::vbYesNo | ui::vbQuestion, u"Save?"_s) != ui::vbYes)
        return;
    try {
        m_state.SaveHeader(txtInvoice->text(), DateTime::fromDate(dpInvDate->date()),
                           DateTime::fromDate(dtpDateCompleted->date()), DateTime::fromTime(dtpTimeCompleted->time()),
                           m_serviceQuality);
    } catch (const Error& e) {
        reportError("cmdSaveUpdate_Click", e);
        return;
    }
    // Set anew for each save, so a billing left undone last time does not block this attempt by
    // itself.
    m_goOn = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (BusinessType() == business::PropertyManagement) {
        BillOutstandingLines();
        // Billing may have changed the rows, so they are loaded again before the invoice step.
        LoadRepairLines(true);
    }
    if (m_goOn)
        RecordSupplierInvoice();
    QApplication::restoreOverrideCursor();
}

// Opens the capture window for each damage line not yet billed, one after another. One line left
// unbilled clears m_goOn, yet the loop goes on: with two open lines, closing the first unbilled
// and billing the second still leaves m_goOn false, and the invoice is not recorded in this save.
void frmMaintenanceUpdate::BillOutstandingLines()
{
    // The rows as loaded before the step; a service row names no damage to bill.
    const QList<RepairRow> rows = m_state.rows();
    // Captions() may be null, in which case the word is left empty.
    const QString word = Captions() ? Captions()->MaintenanceCaption() : QString();
    for (const RepairRow& row : rows) {
        if (!namesDamage(row) || row.billStatus != billto::NotBilled)
            continue;
        // Override cursors stack: this puts an arrow over the caller's wait cursor while the user
        // works in the dialogs, and the restore below brings the wait cursor back. Each push needs
        // its own restore.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        ui::prompts().msgBox(word + u" needs to be billed."_s, ui::vbInformation, u"Billed"_s);
        frmMaintenanceCapture capture(this);
        // The item, reservation and damage must be set before the window is shown.
        capture.setItemCode(m_state.header().itemId);
        capture.setBookingNum(row.reservation);
        capture.setMaintenanceId(row.damageId);
        showModal(capture);
        QApplication::restoreOverrideCursor();
        if (!capture.MaintenanceBilled())
            m_goOn = false;
    }
}

// An invoice number after the update is taken as the sign that the invoice was recorded; the
// fields then close and a come-back becomes possible. With an empty number the window stays open
// for changes.
void frmMaintenanceUpdate::RecordSupplierInvoice()
{
    clsUpdateSupplier supplier;
    supplier.setWorkOrderNum(m_state.number());
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    supplier.UpdateSupplier(DateTime::fromDate(dpInvDate->date()));
    QApplication::restoreOverrideCursor();
    if (!supplier.InvoiceNum().isEmpty()) {
        setEditing(false);
        chkComeBack->show();
    }
}

void frmMaintenanceUpdate::cmdHeaderDelete_Click()
{
    if (ui::prompts().msgBox(u"Are you sure you want to delete the current works order?"_s, ui::vbYesNo | ui::vbQuestion,
                             u"Delete Works Order?"_s) != ui::vbYes)
        return;
    try {
        m_state.DeleteWorkOrder();
    } catch (const Error& e) {
        reportError("cmdHeaderDelete_Click", e);
        return;
    }
    // Reached only after a successful delete, since there is no order left to show. After an error
    // the window stays open.
    done(QDialog::Accepted);
}

void frmMaintenanceUpdate::cmdLineDelete_Click()
{
    if (ui::prompts().msgBox(u"Are you sure you want to delete the current line entry?"_s, ui::vbYesNo | ui::vbQuestion,
                             u"Delete Line?"_s) != ui::vbYes)
        return;
    try {
        // Without a selection this passes -1; the list is redrawn only when DeleteLine answers
        // true.
        if (m_state.DeleteLine(selectedRow()))
            LoadRepairLines(false);
    } catch (const Error& e) {
        reportError("cmdLineDelete_Click", e);
    }
}

void frmMaintenanceUpdate::cmdLineInsert_Click()
{
    // Must be set before OpenLinePanel, which uses it to choose both the layout and the rows.
    m_comeBack = false;
    OpenLinePanel();
    // While the panel is open fraMain is disabled, so the three buttons inside it respond only
    // after closeLinePanel enables it again. cmdSaveUpdate belongs to the window itself and is
    // enabled at once.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdLineDelete, cmdLineInsert, cmdSaveUpdate, cmdHeaderDelete})
        w->setEnabled(true);
}

void frmMaintenanceUpdate::chkComeBack_Click()
{
    if (m_selectingAgain)
        return;
    m_comeBack = true;
    OpenLinePanel();
}

// The remark and due date belong to a new come-back order; lines inserted into the present order
// do not use them.
void frmMaintenanceUpdate::ArrangeLinePanel()
{
    // The layout gives the list the room the remark and due date leave in insert mode.
    for (QWidget* w : std::initializer_list<QWidget*>{txtRemarks, dtpDueDate, lblRemarks, lblDueDate}) {
        w->setVisible(m_comeBack);
        w->setEnabled(m_comeBack);
    }
}

void frmMaintenanceUpdate::addPanelRows(const QList<PanelRow>& rows)
{
    // Column 0 stays empty for the tick box. The damage number in the zero-width column 1 is what
    // cmdAccept_Click reads back.
    for (const PanelRow& row : rows) {
        ListItem* item = lvwComeBack->AddListItem(QString());
        item->setSubItems(1, QString::number(row.damageId));
        item->setSubItems(2, row.part);
        item->setSubItems(3, row.damageType);
    }
}

void frmMaintenanceUpdate::LoadUnrepairedDamages() { addPanelRows(m_state.UnrepairedDamages()); }

// Takes the due date and the remark from the panel, so it must run before the panel is opened
// again, which resets both. The caller treats a result of 0 as no order created.
std::int32_t frmMaintenanceUpdate::CreateComeBackWorkOrder(const QList<std::int32_t>& damageIds)
{
    return m_state.CreateComeBack(damageIds, DateTime::fromDate(dtpDueDate->date()), txtRemarks->toPlainText());
}

// Shows the panel over the disabled main area and fills it according to m_comeBack: the order's
// come-back rows, or unrepaired damages that can become new lines. If loading fails, the error is
// reported and the panel stays open with an empty list, which the user leaves with Close.
void frmMaintenanceUpdate::OpenLinePanel()
{
    ArrangeLinePanel();
    lvwComeBack->ClearListItems();
    fraMain->setEnabled(false);
    fraComeBack->show();
    fraComeBack->setEnabled(true);
    fraComeBack->raise();
    dtpDueDate->setDate(clock::today());
    txtRemarks->clear();
    try {
        if (m_comeBack)
            addPanelRows(m_state.ComeBackRows());
        else
            LoadUnrepairedDamages();
    } catch (const Error& e) {
        reportError("OpenLinePanel", e);
    }
    // With no rows there is nothing to tick, so only Close is offered.
    cmdAccept->setEnabled(lvwComeBack->ListItemCount() > 0);
}

// Collects the ticked damages and either creates a come-back order or inserts them as lines of the
// current one. The panel closes in every case, also when nothing was ticked or an error was
// reported.
void frmMaintenanceUpdate::cmdAccept_Click()
{
    QList<std::int32_t> ticked;
    for (int i = 1; i <= lvwComeBack->ListItemCount(); ++i)
        if (lvwComeBack->ListItems(i)->Checked())
            ticked << lvwComeBack->ListItems(i)->SubItems(1).toInt();
    if (!ticked.isEmpty()) {
        try {
            if (m_comeBack) {
                if (CreateComeBackWorkOrder(ticked) != 0)
                    ui::prompts().msgBox(u"A new Works Order was created"_s, ui::vbInformation, u"Works Order Created"_s);
            } else {
                m_state.InsertLines(ticked);
                // The header fields keep what the user has typed, because only the lines have
                // changed.
                LoadRepairLines(false);
            }
        } catch (const Error& e) {
            reportError("cmdAccept_Click", e);
        }
    }
    chkComeBack->hide();
    closeLinePanel();
}

void frmMaintenanceUpdate::closeLinePanel()
{
    fraMain->setEnabled(true);
    fraComeBack->hide();
    fraComeBack->setEnabled(false);
}

void frmMaintenanceUpdate::cmdClose_Click()
{
    m_selectingAgain = true;
    // Clears the tick so that the box does not show a come-back that was abandoned.
    chkComeBack->setChecked(false);
    m_selectingAgain = false;
    closeLinePanel();
}

void frmMaintenanceUpdate::cmdCancel_Click() { done(QDialog::Rejected); }

} // namespace qb
