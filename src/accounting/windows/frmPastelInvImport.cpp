/*
 * Creates an inventory item in the accounting package from a clsItem or a clsRate, with a cost
 * code if wanted, and links it to the ticked stores. A setImportObj overload copies the source
 * into m_record, keeps a pointer to it and fills the form; Form_Load fills the group and store
 * lists and belongs before the window is shown, as showing it ticks the stores. Accept checks
 * group and stores, ValidateAndCreate creates the item and saves its codes on the source, and only
 * then are the stores linked. The source object has to outlive its use here, since only its
 * address is kept.
 */
#include "accounting/windows/frmPastelInvImport.h"

#include "accounting/PastelRecordset.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "items/clsItem.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Caption for the messages about a missing group or store; a code already taken is told under
// "Import Error" instead.
const QString Title = u"Quellbay"_s;

void tellFailure(const std::exception& e) { codedialog::reportError(e); }

} // namespace

// Builds and connects the controls without reading the package or the database, which Form_Load
// does. Parents and layouts take ownership of what is created here.
frmPastelInvImport::frmPastelInvImport(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmPastelInvImport"_s);
    setWindowTitle(u"Import Inventory Item"_s);
    setWindowIcon(MainWindowIcon());

    lblCode = label(this, "lblCode", u"Code"_s);
    txtInvCode = textBox(this, "txtInvCode", InvCodeLength);
    lblDescription = label(this, "lblDescription", u"Description"_s);
    txtInvDescription = textBox(this, "txtInvDescription", InvDescriptionLength);
    lblSellingPrice1 = label(this, "lblSellingPrice1", u"Excl Selling Price 1"_s);
    txtSellingPrice1 = textBox(this, "txtSellingPrice1", SellingPriceLength);
    txtSellingPrice1->setAlignment(Qt::AlignRight);
    lblInvGroup = label(this, "lblInvGroup", u"Inventory Group"_s);
    cboInvGroup = dropDown(this, "cboInvGroup", {});
    cboInvGroup->setMinimumWidth(260);
    for (QLabel* l : {lblCode, lblDescription, lblSellingPrice1, lblInvGroup})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCode->setBuddy(txtInvCode);
    lblDescription->setBuddy(txtInvDescription);
    lblSellingPrice1->setBuddy(txtSellingPrice1);
    lblInvGroup->setBuddy(cboInvGroup);

    // Radio buttons with the same parent exclude one another, so the item kind and the store
    // choice each need a group box of their own; with one shared parent, picking a store option
    // would clear the item kind.
    FrameItemType = new QGroupBox(this);
    FrameItemType->setObjectName(u"FrameItemType"_s);
    radPhysicalItem = new QRadioButton(u" Physical Item"_s, FrameItemType);
    radPhysicalItem->setObjectName(u"radPhysicalItem"_s);
    radServiceItem = new QRadioButton(u" Service Item"_s, FrameItemType);
    radServiceItem->setObjectName(u"radServiceItem"_s);
    auto* kinds = new QHBoxLayout(FrameItemType);
    kinds->addWidget(radPhysicalItem);
    kinds->addWidget(radServiceItem);
    kinds->addStretch();

    FrameMultiStores = new QGroupBox(u"Multi-Store Select"_s, this);
    FrameMultiStores->setObjectName(u"FrameMultiStores"_s);
    radMultiStoreAll = new QRadioButton(u"All Multi-Stores"_s, FrameMultiStores);
    radMultiStoreAll->setObjectName(u"radMultiStoreAll"_s);
    radMultiStoreSel = new QRadioButton(u"Selected Multi-Stores"_s, FrameMultiStores);
    radMultiStoreSel->setObjectName(u"radMultiStoreSel"_s);
    lvMultiStores = new QTreeWidget(FrameMultiStores);
    lvMultiStores->setObjectName(u"lvMultiStores"_s);
    lvMultiStores->setRootIsDecorated(false);
    lvMultiStores->setHeaderLabels({u"Code"_s, u"Description"_s});
    lvMultiStores->setMinimumHeight(110);
    auto* stores = new QGridLayout(FrameMultiStores);
    stores->addWidget(radMultiStoreAll, 0, 0);
    stores->addWidget(radMultiStoreSel, 0, 1);
    stores->addWidget(lvMultiStores, 1, 0, 1, 3);
    stores->setColumnStretch(2, 1);

    chkCreateCostCode = check(this, "chkCreateCostCode", u"Create Cost Code"_s);
    FrameCostCode = new QGroupBox(u"Cost Code"_s, this);
    FrameCostCode->setObjectName(u"FrameCostCode"_s);
    lblCCCode = label(FrameCostCode, "lblCCCode", u"Code"_s);
    txtCCCode = textBox(FrameCostCode, "txtCCCode", CCCodeLength);
    lblCCDescription = label(FrameCostCode, "lblCCDescription", u"Description"_s);
    txtCCDescription = textBox(FrameCostCode, "txtCCDescription", CCDescriptionLength);
    lblCCCode->setBuddy(txtCCCode);
    lblCCDescription->setBuddy(txtCCDescription);
    auto* cost = new QGridLayout(FrameCostCode);
    cost->addWidget(lblCCCode, 0, 0);
    cost->addWidget(txtCCCode, 0, 1);
    cost->addWidget(lblCCDescription, 1, 0);
    cost->addWidget(txtCCDescription, 1, 1);
    cost->setColumnStretch(1, 1);

    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto* item = new QGridLayout;
    item->addWidget(lblCode, 0, 0);
    item->addWidget(txtInvCode, 0, 1);
    item->addWidget(lblDescription, 1, 0);
    item->addWidget(txtInvDescription, 1, 1, 1, 2);
    item->addWidget(lblSellingPrice1, 2, 0);
    item->addWidget(txtSellingPrice1, 2, 1);
    item->addWidget(lblInvGroup, 3, 0);
    item->addWidget(cboInvGroup, 3, 1, 1, 2);
    item->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(item);
    layout->addWidget(FrameItemType);
    layout->addWidget(FrameMultiStores);
    layout->addWidget(chkCreateCostCode);
    layout->addWidget(FrameCostCode);
    layout->addStretch();
    layout->addLayout(buttons);

    for (TextBox* box : {txtInvCode, txtInvDescription, txtSellingPrice1, txtCCCode, txtCCDescription})
        box->onGotFocus = [box] { SelectAllText(*box); };
    // The key comes by reference, so what CodeKeyFilter returns replaces the key typed. Only the
    // two code boxes are filtered; descriptions take free text.
    for (TextBox* box : {txtInvCode, txtCCCode})
        box->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };
    // The sense is turned round: an amount that ValidateAmountBox refuses sets cancel to true.
    txtSellingPrice1->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtSellingPrice1); };
    // textChanged also fires for setText from code, so Accept follows the form while a record is
    // being filled in. The price box is left out because refreshAccept does not look at it.
    for (TextBox* box : {txtInvCode, txtInvDescription, txtCCCode, txtCCDescription})
        connect(box, &QLineEdit::textChanged, this, [this] { refreshAccept(); });
    // clicked, unlike toggled, is not raised by setChecked. Code that sets these buttons has to do
    // the handler's work itself, as Form_Activate and FillFromImportObj do.
    connect(radMultiStoreAll, &QRadioButton::clicked, this, [this] { radMultiStoreAll_Click(); });
    connect(radMultiStoreSel, &QRadioButton::clicked, this, [this] { radMultiStoreSel_Click(); });
    connect(chkCreateCostCode, &QCheckBox::clicked, this, [this] { chkCreateCostCode_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Escape is the dialog's own reject: the window hides and nothing is written, as with Cancel.
    SetFirstSize(*this);
}

// Only the captions differ for Evolution; the same list and handlers serve both packages. Groups
// and stores are read in separate try blocks, so a failure in one does not keep the other from
// being filled.
void frmPastelInvImport::Form_Load()
{
    FrameItemType->setAutoFillBackground(true);
    FrameItemType->setBackgroundRole(QPalette::Button);
    if (EvolutionInterface()) {
        FrameMultiStores->setTitle(u"Warehouse Select"_s);
        radMultiStoreAll->setText(u"All Warehouses"_s);
        radMultiStoreSel->setText(u"Selected Warehouses"_s);
    }
    // A package or database that cannot be read leaves its list empty; the window stays usable.
    try {
        FillInventoryGroups();
    } catch (const std::exception& e) {
        tellFailure(e);
    }
    sizeStoreColumns();
    try {
        FillStoreList();
    } catch (const std::exception& e) {
        tellFailure(e);
    }
}

void frmPastelInvImport::FillInventoryGroups()
{
    cboInvGroup->clear();
    // The shared field names are created on first need, because the query below takes its column
    // names from them.
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    const QString code = PastelFields()->InvGroupCode();
    const QString description = PastelFields()->InvGroupDesc();
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + code + u", "_s + description + u" FROM InventoryGroups"_s);
    for (; !rs.Eof(); rs.MoveNext())
        cboInvGroup->addItem(InventoryGroupEntry(NzTyped(rs.GetFields(code), NzType::String).toString(),
                                                 NzTyped(rs.GetFields(description), NzType::String).toString()));
    rs.CloseRS();
    // A combo box makes its first entry current when it is filled. Setting -1 undoes that, so the
    // user has to choose a group, and btnAccept_Click refuses the form while the index is below 0.
    cboInvGroup->setCurrentIndex(-1);
}

// The stores come from the company database, not from the package recordset that supplies the
// groups. Column 0 carries both the code and the tick, and btnAccept_Click reads the two from
// there.
void frmPastelInvImport::FillStoreList()
{
    lvMultiStores->clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT WHCode, Description FROM Warehouse"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto* row = new QTreeWidgetItem(lvMultiStores);
        row->setText(0, NzTyped(rs->value(u"WHCode"_s), NzType::String).toString());
        row->setText(1, NzTyped(rs->value(u"Description"_s), NzType::String).toString());
        // A tree row shows a check box only once it has a check state, so this line is needed even
        // though the rows start unticked.
        row->setCheckState(0, Qt::Unchecked);
    }
    rs->close();
}

// A fifth of the list's width for the code, three quarters for the description; again once the
// window is shown, as the layout gives the list its width only then.
void frmPastelInvImport::sizeStoreColumns()
{
    // The floor of 420 covers a list that has no real width yet. There 60 is taken off and 360 is
    // shared out: 360 * 20 / 100 gives 72 for the code, and 360 * 74 / 100 gives 266 for the
    // description, the remainder being dropped.
    const int width = std::max(lvMultiStores->width(), 420);
    lvMultiStores->setColumnWidth(0, static_cast<int>(std::lround((width - 60) * 20.0)) / 100);
    lvMultiStores->setColumnWidth(1, static_cast<int>(std::lround((width - 60) * 74.0)) / 100);
}

// Each show event puts the choice back to all stores, so earlier ticks are lost. Rows added by a
// later FillStoreList would stay unticked.
void frmPastelInvImport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    sizeStoreColumns();
    Form_Activate();
}

void frmPastelInvImport::Form_Activate()
{
    radMultiStoreAll->setChecked(true);
    radMultiStoreAll_Click();
}

// Accept goes by the ticks and not by the radio button, so choosing all stores has to tick each
// row. The list is then disabled to keep the ticks as they are.
void frmPastelInvImport::radMultiStoreAll_Click()
{
    for (int i = 0; i < lvMultiStores->topLevelItemCount(); ++i)
        lvMultiStores->topLevelItem(i)->setCheckState(0, Qt::Checked);
    lvMultiStores->setEnabled(false);
}

// Starts the selection from nothing; until the user ticks a store, Accept refuses the form.
void frmPastelInvImport::radMultiStoreSel_Click()
{
    for (int i = 0; i < lvMultiStores->topLevelItemCount(); ++i)
        lvMultiStores->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    lvMultiStores->setEnabled(true);
}

void frmPastelInvImport::chkCreateCostCode_Click()
{
    FrameCostCode->setVisible(chkCreateCostCode->isChecked());
}

// Setting one source pointer clears the other, and writeBackAndSave relies on this to save the
// right object. The record is made afresh first, so nothing of an earlier source remains in it.
void frmPastelInvImport::setImportObj(clsItem& item)
{
    m_item = &item;
    m_charge = nullptr;
    m_record = InvImportRecord{};
    m_record.IsItemRecord = true;
    m_record.Code = item.Code();
    m_record.Description = item.Description();
    m_record.InventoryCategoryCode = item.InventoryCategoryCode();
    m_record.AllowTax = item.AllowTax();
    m_record.TaxCode = item.TaxCode();
    m_record.PlantNumber = item.PlantNumber();
    m_record.ItemType = item.ItemType();
    m_record.SubhireItem = item.SubhireItem();
    // A price that cannot be worked out is told, and the rest of the form is still filled, with
    // the record's default price.
    try {
        m_record.Price = item.PriceExcl(0);
    } catch (const std::exception& e) {
        tellFailure(e);
    }
    FillFromImportObj();
}

// Same steps for a charge, which brings cost price, barcode and its own physical flag. The fields
// that only the other overload sets, such as PlantNumber, keep their defaults.
void frmPastelInvImport::setImportObj(clsRate& charge)
{
    m_charge = &charge;
    m_item = nullptr;
    m_record = InvImportRecord{};
    m_record.Code = charge.Code();
    m_record.Description = charge.Description();
    m_record.InventoryCategoryCode = charge.InventoryCategoryCode();
    m_record.AllowTax = charge.AllowTax();
    m_record.TaxCode = charge.TaxCode();
    m_record.PhysicalItem = charge.PhysicalItem();
    m_record.CostPrice = charge.CostPrice();
    m_record.barcode = charge.barcode();
    try {
        m_record.Price = charge.RateExcl();
    } catch (const std::exception& e) {
        tellFailure(e);
    }
    FillFromImportObj();
}

void frmPastelInvImport::FillFromImportObj()
{
    const clsParameters* p = Parameters().get();
    // The qb:: is needed: inside the class the plain name finds this method, not the free function
    // that works out the field values. Without parameters the plant-to-cost-code setting counts as
    // off.
    const InvImportFields f = qb::FillFromImportObj(m_record, m_isItem, p && p->ForcePlantToCostCode());
    txtInvCode->setText(f.InvCode);
    txtInvDescription->setText(f.InvDescription);
    txtSellingPrice1->setText(f.SellingPrice1);
    chkCreateCostCode->setVisible(f.CreateCostCodeVisible);
    chkCreateCostCode->setChecked(f.CreateCostCodeChecked);
    chkCreateCostCode->setEnabled(f.CreateCostCodeEnabled);
    FrameCostCode->setVisible(f.CostCodeFrameShown);
    (f.PhysicalItem ? radPhysicalItem : radServiceItem)->setChecked(true);
    txtCCCode->setText(f.CCCode);
    txtCCDescription->setText(f.CCDescription);
    // Called once more at the end because a box whose text did not change sends no signal, while
    // the cost-code tick may have changed.
    refreshAccept();
    // Sized again to what the record shows: a charge has no cost-code controls to leave room for.
    SetFirstSize(*this);
}

// The cost-code texts are passed along with the tick, so the rule can weigh them by whether a cost
// code is wanted. The group is not part of it; btnAccept_Click checks that.
void frmPastelInvImport::refreshAccept()
{
    btnAccept->setEnabled(InvImportAcceptEnabled(txtInvCode->text(), txtInvDescription->text(),
                                                 chkCreateCostCode->isChecked(), txtCCCode->text(),
                                                 txtCCDescription->text()));
}

// Copies the form as it stands, with the price still as text and the group as the whole list
// entry. One flag is enough for the item kind: false means service item.
PackageItemEntries frmPastelInvImport::entries() const
{
    PackageItemEntries e;
    e.InvCode = txtInvCode->text();
    e.InvDescription = txtInvDescription->text();
    e.SellingPrice1 = txtSellingPrice1->text();
    e.PhysicalItem = radPhysicalItem->isChecked();
    e.GroupEntry = cboInvGroup->currentText();
    return e;
}

// The order matters: the missing choices are caught before anything is created, and the stores are
// linked only after the item exists. Each early return leaves the window open with its entries.
void frmPastelInvImport::btnAccept_Click()
{
    if (cboInvGroup->currentIndex() < 0) {
        ui::prompts().msgBox(u"Please select Inventory Group"_s, ui::vbExclamation, Title);
        return;
    }
    QStringList ticked;
    for (int i = 0; i < lvMultiStores->topLevelItemCount(); ++i)
        if (lvMultiStores->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << lvMultiStores->topLevelItem(i)->text(0);
    if (ticked.isEmpty()) {
        ui::prompts().msgBox(u"You must check at least one Multi-Store."_s, ui::vbInformation, Title);
        return;
    }
    if (!ValidateAndCreate())
        return;
    const PackageItemEntries form = entries();
    // The try sits inside the loop so that one refused store does not stop the others. With three
    // ticked and the second refused, the first and third are still handled and the window closes
    // as accepted.
    for (const QString& store : ticked) {
        try {
            LinkItemToStore(form, m_record, m_isItem, store);
        } catch (const std::exception&) {
            // A store the package cannot take is passed over, as a refused save is.
        }
    }
    hide();
    QDialog::accept();
}

// True only when the item was created and its codes were saved on the source. A code already taken
// gives false before any write-back, so the user can type another and accept again.
bool frmPastelInvImport::ValidateAndCreate()
{
    const PackageItemEntries form = entries();
    // Stays empty while the box is unticked, which is how the calls below learn that no cost code
    // is wanted.
    std::optional<PackageCostCodeEntries> costCode;
    if (chkCreateCostCode->isChecked())
        costCode = PackageCostCodeEntries{txtCCCode->text(), txtCCDescription->text()};
    try {
        const std::shared_ptr<clsUser>& user = CurrentUser();
        // With no current user the store code is passed as an empty string.
        switch (qb::ValidateAndCreate(form, m_record, m_isItem, costCode, user ? user->MultiStoreCode() : QString())) {
        case PackageItemOutcome::CodeTaken:
            ui::prompts().msgBox(u"An inventory item with this code already exists in Pastel. "_s + u"\r\n"_s +
                                     u"Code must be unique"_s,
                                 ui::vbExclamation, u"Import Error"_s);
            return false;
        case PackageItemOutcome::CostCodeTaken:
            ui::prompts().msgBox(u"An cost code with this code already exists in Pastel. "_s + u"\r\n"_s +
                                     u"Code must be unique"_s,
                                 ui::vbExclamation, u"Import Error"_s);
            return false;
        case PackageItemOutcome::Created:
            break;
        }
        writeBackAndSave(WriteBackCodes(m_record, form.InvCode, costCode.has_value(),
                                        costCode ? costCode->Code : QString()));
    } catch (const std::exception& e) {
        // The package or the database refused: told, and the window stays open.
        tellFailure(e);
        return false;
    }
    return true;
}

// An optional code that is not set leaves the item's present value alone. A charge takes only the
// package code, so the cost-code values are not used for it. With neither source set, nothing is
// saved.
void frmPastelInvImport::writeBackAndSave(const InvImportWriteBack& codes)
{
    if (m_item) {
        m_item->setPastelCode(codes.PastelCode);
        if (codes.PastelCostCode)
            m_item->setPastelCostCode(*codes.PastelCostCode);
        if (codes.PasRentalIncomeTrust)
            m_item->setPasRentalIncomeTrust(*codes.PasRentalIncomeTrust);
        if (codes.PasCCTrust)
            m_item->setPasCCTrust(*codes.PasCCTrust);
        m_item->Save(QString());
    } else if (m_charge) {
        m_charge->setPastelCode(codes.PastelCode);
        m_charge->Save(QString());
    }
}

// Ends with the rejected result, where a completed import ends with the accepted one, so a caller
// of exec can tell them apart.
void frmPastelInvImport::btnCancel_Click()
{
    hide();
    QDialog::reject();
}

} // namespace qb
