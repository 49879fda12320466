/*
 * Builds a modal dialog for one work order between two items and saves it when the user accepts.
 * The caller's fields must be set before Form_Load, which loads both items, keeps four values of
 * the first in private members and fills the type list. The chosen type decides whether the
 * supplier frame shows and which supplier is saved. Accept gathers the caller's fields, the kept
 * values and the controls into one clsWorkOrder, so it relies on Form_Load having run. Accept and
 * Cancel both just hide the dialog, and CancelTrans tells the caller which it was.
 */
#include "workorders/windows/frmWorkOrderInput.h"

#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/frmSuppliersKestra.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

// A multi-line box whose typed characters pass a key filter first.
class FilteredTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // The filter drops a character by setting the key to 0. Any other value it leaves behind has
    // no effect, because the original key event is what gets passed on.
    std::function<void(std::int16_t& keyAscii)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString text = event->text();
        // Only a single character from 32 to 255 is filtered, so the cast to 16 bits cannot
        // overflow. Backspace (8), Enter (13) and other control keys go straight to the editor, as
        // do characters from 256 up.
        if (onKeyPress && text.size() == 1 && text.at(0).unicode() < 256 && text.at(0).unicode() >= 32) {
            auto key = static_cast<std::int16_t>(text.at(0).unicode());
            onKeyPress(key);
            if (key == 0)
                return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

// Shows the failing routine on the first line and "number - description" on the second. It does
// not rethrow, so the handler that called it decides whether to go on.
void reportError(const char* routine, const Error& e)
{
    ui::prompts().msgBox(u"frmWorkOrderInput."_s + QString::fromLatin1(routine) + u"\n"_s + QString::number(e.number()) +
                             u" - "_s + e.description(),
                         ui::vbCritical, Title);
}

QLabel* caption(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// Creates and connects the controls without loading any item. Each widget has a parent that
// deletes it, so the member pointers are not freed by hand.
frmWorkOrderInput::frmWorkOrderInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWorkOrderInput"_s);
    setWindowTitle(u"Record Internal Work Order"_s);
    setModal(true);

    lblItemFrom = caption(this, "lblItemFrom", QString());
    lblItemTo = caption(this, "lblItemTo", QString());
    lblWOType = caption(this, "lblWOType", u"Work Order Type :"_s);
    cboWOType = new QComboBox(this);
    cboWOType->setObjectName(u"cboWOType"_s);
    cboWOType->setEditable(true);
    // Without this, pressing Enter in the editable box would add the typed text to the list as a
    // new type.
    cboWOType->setInsertPolicy(QComboBox::NoInsert);
    cboWOType->setMinimumContentsLength(14);
    lblWOType->setBuddy(cboWOType);

    frameSupplier = new QGroupBox(this);
    frameSupplier->setObjectName(u"frameSupplier"_s);
    lblSupplierH = caption(frameSupplier, "lblSupplierH", u"Supplier :"_s);
    txtSupplierCode = new TextBox(frameSupplier);
    txtSupplierCode->setObjectName(u"txtSupplierCode"_s);
    txtSupplierCode->setLocked(true);
    txtSupplierCode->setFixedWidth(90);
    txtSupplierDesc = new TextBox(frameSupplier);
    txtSupplierDesc->setObjectName(u"txtSupplierDesc"_s);
    txtSupplierDesc->setLocked(true);
    txtSupplierDesc->setMinimumWidth(220);
    btnSupplierSearch = new QPushButton(frameSupplier);
    btnSupplierSearch->setObjectName(u"btnSupplierSearch"_s);
    btnSupplierSearch->setToolTip(u"Search"_s);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a field would
    // then press it. All three buttons switch this off.
    btnSupplierSearch->setAutoDefault(false);
    auto* supplier = new QHBoxLayout(frameSupplier);
    supplier->addWidget(lblSupplierH);
    supplier->addWidget(txtSupplierCode);
    supplier->addWidget(txtSupplierDesc, 1);
    supplier->addWidget(btnSupplierSearch);

    lblDateDue = caption(this, "lblDateDue", u"Date Due :"_s);
    dpDateDue = new QDateEdit(this);
    dpDateDue->setObjectName(u"dpDateDue"_s);
    dpDateDue->setCalendarPopup(true);
    dpDateDue->setDisplayFormat(regional().shortDateFormat);
    lblDateDue->setBuddy(dpDateDue);
    chkRepair = new QCheckBox(u"Repair Required"_s, this);
    chkRepair->setObjectName(u"chkRepair"_s);
    chkServiceDue = new QCheckBox(u"Service Due"_s, this);
    chkServiceDue->setObjectName(u"chkServiceDue"_s);
    lblWODescription = caption(this, "lblWODescription", u"Work Order Description:"_s);
    auto* description = new FilteredTextEdit(this);
    // The hook is set through the concrete pointer because txtWODescription is declared as a plain
    // QPlainTextEdit, which has no onKeyPress.
    description->onKeyPress = [this](std::int16_t& key) { txtWODescription_KeyPress(key); };
    txtWODescription = description;
    txtWODescription->setObjectName(u"txtWODescription"_s);
    txtWODescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the description.
    txtWODescription->setTabChangesFocus(true);
    txtWODescription->setMinimumHeight(90);
    lblWODescription->setBuddy(txtWODescription);

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setAutoDefault(false);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setAutoDefault(false);
    for (QPushButton* b : {btnAccept, btnCancel})
        b->setMinimumSize(85, 30);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblItemFrom, 0, 0, 1, 3);
    grid->addWidget(lblItemTo, 1, 0, 1, 3);
    grid->addWidget(lblWOType, 2, 0);
    grid->addWidget(cboWOType, 2, 1);
    grid->addWidget(frameSupplier, 3, 0, 1, 3);
    grid->addWidget(lblDateDue, 4, 0);
    grid->addWidget(dpDateDue, 4, 1);
    auto* flags = new QHBoxLayout;
    flags->addWidget(chkRepair);
    flags->addWidget(chkServiceDue);
    flags->addStretch();
    grid->addLayout(flags, 5, 0, 1, 3);
    grid->addWidget(lblWODescription, 6, 0, 1, 3);
    grid->addWidget(txtWODescription, 7, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 8, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(7, 1);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Code
    // that sets the type itself must therefore call cboWOType_Click afterwards.
    connect(cboWOType, &QComboBox::activated, this, &frmWorkOrderInput::cboWOType_Click);
    connect(btnSupplierSearch, &QPushButton::clicked, this, &frmWorkOrderInput::btnSupplierSearch_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmWorkOrderInput::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmWorkOrderInput::btnCancel_Click);
    SetFirstSize(*this, 7200, 0);
}

// Needs ItemID, ItemCodeTo and, for a restricted branch, SuppCode. An Error is reported here and
// not passed on, and the steps after the failing one are skipped: if the second item cannot be
// loaded, the date and the type list stay as the constructor left them.
void frmWorkOrderInput::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    try {
        clsItem item;
        item.LoadFromId(ItemID);
        m_itemDescription = item.Description();
        m_plantNumber = item.PlantNumber();
        m_maintenanceDue = item.MaintenanceDue();
        m_pastelCostCode = item.PastelCostCode();
        chkServiceDue->setChecked(m_maintenanceDue);
        lblItemFrom->setText(u"Item From: "_s + ItemID + u" - "_s + m_itemDescription + u"  "_s + m_plantNumber);
        // The same object is loaded again for the target item, so everything needed from the first
        // item has to be copied out before this line.
        item.LoadFromId(ItemCodeTo);
        lblItemTo->setText(u"Item To: "_s + ItemCodeTo + u" - "_s + item.Description() + u"  "_s + item.PlantNumber());

        const QDate today = clock::today();
        // A due date before the day of loading cannot be entered.
        dpDateDue->setMinimumDate(today);
        dpDateDue->setDate(today);

        cboWOType->clear();
        // The order matters: index 0 is the internal type and index 1 the supplier type, and the
        // lines below select by these numbers.
        cboWOType->addItems({QString(WorkOrderType::Internal), QString(WorkOrderType::Supplier)});
        cboWOType->setCurrentIndex(0);
        cboWOType_Click();
        // A branch limited to supplier maintenance gets the supplier type and SuppCode, and both
        // controls that could change them are disabled. The supplier boxes are filled last, since
        // showing the internal type above has just cleared them.
        if (UserBranchSuppMaintOnly()) {
            cboWOType->setCurrentIndex(1);
            cboWOType_Click();
            txtSupplierCode->setText(SuppCode);
            txtSupplierDesc->setText(GetSupplierDescription(SuppCode));
            cboWOType->setEnabled(false);
            btnSupplierSearch->setEnabled(false);
        }
        btnSupplierSearch->setIcon(Picture(u"Search"_s));
    } catch (const Error& e) {
        reportError("Form_Load", e);
    }
}

void frmWorkOrderInput::cboWOType_Click() { showTypeChoice(cboWOType->currentText()); }

// Text that is not exactly the supplier type hides the frame and empties both boxes, so a supplier
// picked earlier does not linger after a switch to the internal type.
void frmWorkOrderInput::showTypeChoice(const QString& type)
{
    const bool supplier = type == WorkOrderType::Supplier;
    frameSupplier->setVisible(supplier);
    if (!supplier) {
        txtSupplierCode->clear();
        txtSupplierDesc->clear();
    }
}

void frmWorkOrderInput::btnSupplierSearch_Click()
{
    frmSuppliersKestra list(this);
    list.Search = true;
    ShowSupplierList(list);
    // An empty number means nothing was picked, and the supplier already shown stays.
    if (!list.Number.isEmpty()) {
        txtSupplierCode->setText(list.Number);
        txtSupplierDesc->setText(list.Description);
    }
}

// The result goes back through the reference, and a 0 makes FilteredTextEdit swallow the
// character.
void frmWorkOrderInput::txtWODescription_KeyPress(std::int16_t& keyAscii) { keyAscii = BlockApostrophe(keyAscii); }

void frmWorkOrderInput::btnAccept_Click()
{
    const QString type = cboWOType->currentText();
    if (type == WorkOrderType::Supplier && txtSupplierCode->text().isEmpty()) {
        ui::prompts().msgBox(u"Supplier code must be selected."_s, ui::vbInformation, Title);
        return;
    }
    try {
        // The date is read once, so the order date, start date and completed date are equal even
        // if midnight passes during the save.
        const DateTime today = DateTime::fromDate(clock::today());
        clsWorkOrder wo;
        wo.setWODate(today);
        wo.setWOType(type);
        wo.setBranchID(BranchID);
        wo.setItemID(ItemID);
        wo.setPastelCostCode(m_pastelCostCode);
        wo.setItemDescription(m_itemDescription);
        wo.setPlantNumber(m_plantNumber);
        wo.setItemCodeTo(ItemCodeTo);
        wo.setStatus(QString(WorkOrderStatus::New));
        wo.setIsInternal(true);
        wo.setQuote(false);
        wo.setRepair(chkRepair->isChecked());
        wo.setServiceDue(chkServiceDue->isChecked());
        wo.setDueDate(DateTime::fromDate(dpDateDue->date()));
        wo.setWODescription(txtWODescription->toPlainText());
        // The order number holds the Id of the current user as text, for example "17" for user 17,
        // or "0" when there is no current user.
        wo.setOrderNum(QString::number(CurrentUser() ? CurrentUser()->Id() : 0));
        wo.setStartDate(today);
        wo.setCompletedDate(today);
        wo.setMultipleInvoices(true);
        wo.setLastJobNumber(1);
        // An internal order takes the caller's CustCode as its supplier. In both branches the
        // customer code stays empty and the customer description carries the supplier's name.
        if (type == WorkOrderType::Internal) {
            wo.setSupplierID(CustCode);
            wo.setCustCode(QString());
            wo.setCustomerDescription(GetSupplierDescription(CustCode));
        } else {
            wo.setCustCode(QString());
            wo.setSupplierID(txtSupplierCode->text());
            wo.setCustomerDescription(txtSupplierDesc->text());
        }
        wo.setQty(Qty);
        wo.Save();
        // Read only after Save has returned, so a failed save leaves WONumber unchanged.
        WONumber = wo.WONumber();
    } catch (const Error& e) {
        reportError("btnAccept_Click", e);
        // The dialog stays open with the entries intact, so the user can try again or cancel.
        return;
    }
    // Hiding ends the modal loop without calling accept(), so the result of exec() does not tell
    // Accept from Cancel. CancelTrans is left untouched here and keeps its initial false.
    hide();
}

void frmWorkOrderInput::btnCancel_Click()
{
    // Set before hiding, because the caller may read it as soon as the modal loop ends.
    CancelTrans = true;
    hide();
}

// QDialog routes both Escape and the close box through this method. It must hide the window, since
// QDialog ignores a close request when the dialog is still visible after reject().
void frmWorkOrderInput::reject() { btnCancel_Click(); }

} // namespace qb
