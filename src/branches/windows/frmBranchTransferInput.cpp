/*
 * Asks for the details of one branch transfer and leaves them in public fields for the caller. The
 * caller sets BranchTo and ItemToBranch, runs Form_Load and shows the dialog; Form_Load offers the
 * transfer types allowed for that pair and, for a bulk item, the codes that can receive it. The
 * result fields are written only by btnAccept_Click once its checks pass, while the ways of
 * cancelling set CancelTrans. The flag m_done records that a button has already settled the
 * outcome, so closing the window afterwards does not turn an accepted transfer into a cancelled
 * one.
 */
#include "branches/windows/frmBranchTransferInput.h"

#include "branches/ConfirmTransfers.h"
#include "branches/TransferInputChoices.h"
#include "branches/TransferLists.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "items/clsItem.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
constexpr std::int32_t Blue = 0xFF0000;   // VB colours: red in the lowest byte

} // namespace

using controls::make;

frmBranchTransferInput::frmBranchTransferInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBranchTransferInput"_s);
    setWindowIcon(MainWindowIcon());
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(u"Transfer Type :"_s, this), 0, 0);
    top->addWidget(make(cboTransferType, u"cboTransferType"_s, this), 0, 1);
    make(frameTransferType, u"frameTransferType"_s, this);
    auto* dateRow = new QHBoxLayout(frameTransferType);
    dateRow->addWidget(new QLabel(u"Expected return :"_s, frameTransferType));
    dateRow->addWidget(make(dtpReturnDate, u"dtpReturnDate"_s, frameTransferType));
    dtpReturnDate->setCalendarPopup(true);
    top->addWidget(frameTransferType, 1, 0, 1, 2);
    top->addWidget(controls::namedLabel(lblQty, u"lblQty"_s, u"Transfer Qty :"_s, this), 2, 0);
    top->addWidget(make(txtQty, u"txtQty"_s, this), 2, 1);
    layout->addLayout(top);
    make(frameQty, u"frameQty"_s, this, u"Item Details :"_s);
    auto* figures = new QGridLayout(frameQty);
    const auto figure = [&](int row, const QString& caption, QLabel*& value, const QString& name) {
        figures->addWidget(new QLabel(caption, frameQty), row, 0);
        figures->addWidget(controls::namedLabel(value, name, QString(), frameQty), row, 1);
    };
    figure(0, u"In Stock :"_s, lblInStockH, u"lblInStockH"_s);
    figure(1, u"On Rent :"_s, lblOnRentH, u"lblOnRentH"_s);
    figure(2, u"Available :"_s, lblAvailableH, u"lblAvailableH"_s);
    layout->addWidget(frameQty);
    layout->addWidget(make(lvBranchToCodes, u"lvBranchToCodes"_s, this));
    lvBranchToCodes->AddColumnHeader(u"Code"_s, 1500);
    lvBranchToCodes->AddColumnHeader(u"Description"_s, 3000);
    // The third column is hidden and repeats the code; btnAccept_Click reads the chosen code from
    // it.
    lvBranchToCodes->AddColumnHeader(QString(), 0);
    lvBranchToCodes->setColumnHidden(2, true);
    lvBranchToCodes->setCheckBoxes(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(make(btnAccept, u"btnAccept"_s, this, u"Accept"_s));
    buttons->addWidget(make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s));
    layout->addLayout(buttons);

    // Also runs when FillTransferTypes selects the first entry, not only on the user's choice.
    connect(cboTransferType, &QComboBox::currentIndexChanged, this, [this] { cboTransferType_Click(); });
    // textEdited is not emitted for setText, so the correction made in txtQty_Change does not call
    // the handler again.
    connect(txtQty, &QLineEdit::textEdited, this, [this] { txtQty_Change(); });
    txtQty->onGotFocus = [this] { SelectAllText(*txtQty); };
    // A quantity that fails the number check cancels the validation.
    txtQty->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtQty); };
    // Both signals lead to the same recolouring, so a check mark changed without a click on the
    // row is shown too.
    connect(lvBranchToCodes, &QTreeWidget::itemClicked, this, [this] { lvBranchToCodes_Click(); });
    connect(lvBranchToCodes, &ListView::ItemCheck, this, [this] { lvBranchToCodes_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, &frmBranchTransferInput::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmBranchTransferInput::btnCancel_Click);
    SetFirstSize(*this, 5200, 3000);
}

frmBranchTransferInput::~frmBranchTransferInput() = default;

// Only a bulk item has a quantity to choose and needs a receiving code. Without an item the answer
// is false.
bool frmBranchTransferInput::bulk() const
{
    return ItemToBranch && ItemToBranch->ItemType().compare(u"Non-Serial"_s, Qt::CaseInsensitive) == 0;
}

void frmBranchTransferInput::Form_Load()
{
    if (ItemToBranch)
        setWindowTitle(ItemToBranch->Description());
    FillTransferTypes();
    frameTransferType->hide();
    frameQty->show();
    if (ItemToBranch) {
        lblInStockH->setText(Variant(ItemToBranch->InStock()).toString());
        lblOnRentH->setText(Variant(ItemToBranch->OnRent()).toString());
        lblAvailableH->setText(Variant(ItemToBranch->Available()).toString());
    }
    txtQty->setText(u"1"_s);
    // An item that is not bulk keeps the quantity 1 set above, because its box is locked.
    txtQty->setEnabled(bulk());
    lvBranchToCodes->setVisible(bulk());
    // Without the code list the dialog shrinks to the controls that remain.
    if (bulk())
        FillBranchToCodes();
    else
        adjustSize();
    dtpReturnDate->setDate(fields::today().date());
}

void frmBranchTransferInput::FillTransferTypes()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    const std::shared_ptr<clsUser>& user = CurrentUser();
    TransferTypeScope scope;
    scope.toMaintenanceBranch = BranchIsMaintenance(BranchTo);
    // Profile 0 is the administrator. The numeric test comes first, so that a profile that is not
    // a number never counts as one.
    scope.administrator = user && Variant(user->Profile()).isNumeric() && Variant(user->Profile()).toInt32() == 0;
    scope.subHired = ItemToBranch && ItemToBranch->SubhireItem();
    scope.toSubHireBranch = p && BranchTo == p->BranchID();
    // Branch 0 asks about the user's own branch, as it does in cboTransferType_Click.
    scope.userAtMaintenanceBranch = BranchIsMaintenance(0);
    scope.onlyPermanent = p && p->OnlyPermanentBranchTransfers();
    const TransferTypeChoice choice = TransferTypesOffered(scope);
    {
        // Filling an empty box would select its first entry and signal it. The signals are held
        // back and the index is left at -1, so that setting it to 0 below is a real change and
        // runs cboTransferType_Click once, with the list complete.
        const QSignalBlocker quiet(cboTransferType);
        cboTransferType->clear();
        cboTransferType->addItems(choice.entries);
        cboTransferType->setCurrentIndex(-1);
    }
    // A locked choice leaves the user with the first entry.
    cboTransferType->setEnabled(!choice.locked);
    cboTransferType->setCurrentIndex(0);
}

void frmBranchTransferInput::FillBranchToCodes()
{
    lvBranchToCodes->ClearListItems();
    if (!ItemToBranch)
        return;
    // The codes depend on the receiving branch and on the item's category and subcategory.
    for (const BranchToCodeEntry& c :
         BranchToCodes(BranchTo, ItemToBranch->ItemCategoryCode(), ItemToBranch->ItemSubCategoryCode())) {
        ListItem* line = lvBranchToCodes->AddListItem(c.code);
        line->setSubItems(1, c.description);
        line->setSubItems(2, c.code);
    }
}

// Shows the expected return only where the type and the branches call for it. When the first type
// offered is the permanent one, its warning already appears during Form_Load, before the dialog is
// shown.
void frmBranchTransferInput::cboTransferType_Click()
{
    const QString type = cboTransferType->currentText();
    if (type == PermanentTransfer) {
        if (!BranchIsMaintenance(0))
            ui::prompts().msgBox(u"This item will be permanently moved from your branch"_s, ui::vbCritical, Title);
        frameTransferType->hide();
    } else if (type == TemporaryTransfer) {
        // A temporary transfer is judged by the user's own branch, a maintenance transfer by the
        // receiving one: each hides the date when that branch is a maintenance branch.
        frameTransferType->setVisible(!BranchIsMaintenance(0));
    } else if (type == MaintenanceTransfer) {
        frameTransferType->setVisible(!BranchIsMaintenance(BranchTo));
    }
    lblQty->show();
    txtQty->show();
}

void frmBranchTransferInput::txtQty_Change()
{
    // The text is replaced only when the permitted form differs; rewriting it on each keystroke
    // would select everything, and the next digit would overwrite the one before.
    const QString text = TransferQtyText(txtQty->text());
    if (text != txtQty->text()) {
        txtQty->setText(text);
        txtQty->selectAll();
    }
}

void frmBranchTransferInput::lvBranchToCodes_Click()
{
    // Every row is recoloured, so that one just unchecked returns to black. List items count from
    // 1.
    for (int i = 1; i <= lvBranchToCodes->ListItemCount(); ++i) {
        ListItem* line = lvBranchToCodes->ListItems(i);
        line->setForeColor(line->Checked() ? Blue : 0);
    }
}

// The checks run before any result field is written, so a refused Accept leaves the dialog open
// and the results untouched.
void frmBranchTransferInput::btnAccept_Click()
{
    QString code;
    // The loop does not stop at the first checked row, so with several checked the last one in the
    // list gives the code.
    for (int i = 1; i <= lvBranchToCodes->ListItemCount(); ++i) {
        if (lvBranchToCodes->ListItems(i)->Checked())
            code = lvBranchToCodes->ListItems(i)->SubItems(2);
    }
    if (bulk() && code.isEmpty()) {
        ui::prompts().msgBox(u"Please select transfer to code."_s, ui::vbExclamation, Title);
        return;
    }
    // The index is -1 when no type was offered or none is selected.
    if (cboTransferType->currentIndex() < 0) {
        ui::prompts().msgBox(u"Please select transfer type ."_s, ui::vbExclamation, Title);
        return;
    }
    // None or less would raise the sender's stock when the transfer is accepted.
    if (bulk() && !BulkTransferQtyAllowed(txtQty->text())) {
        ui::prompts().msgBox(u"The transfer quantity must be more than 0."_s, ui::vbExclamation, Title);
        txtQty->setFocus();
        return;
    }
    const QString type = cboTransferType->currentText();
    // Every type but the permanent one takes the picker's date even while its frame is hidden;
    // unless changed, that is the day Form_Load set.
    ReturnDate = type == PermanentTransfer ? EmptyTransferDate() : DateTime::fromDate(dtpReturnDate->date());
    TransferQty = txtQty->text();
    TransferType = type;
    BranchToCode = bulk() ? code : QString();
    // Set before the dialog closes, so that closeEvent and reject leave CancelTrans alone.
    m_done = true;
    hide();
    QDialog::accept();
}

void frmBranchTransferInput::btnCancel_Click()
{
    CancelTrans = true;
    m_done = true;
    hide();
    QDialog::reject();
}

// Closing by the window's own box passes through here without a button having set m_done, and so
// counts as a cancel.
void frmBranchTransferInput::closeEvent(QCloseEvent* event)
{
    if (!m_done)
        CancelTrans = true;
    QDialog::closeEvent(event);
}

// Escape reaches a dialog through reject, not through btnCancel_Click, so the cancel has to be
// recorded here as well.
void frmBranchTransferInput::reject()
{
    if (!m_done)
        CancelTrans = true;
    QDialog::reject();
}

} // namespace qb
