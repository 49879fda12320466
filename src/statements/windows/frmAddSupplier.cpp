/*
 * Builds the tabbed supplier window, fills it from a stored supplier and hands the entries to
 * SaveSupplier. The business type decides which parts exist: property management gets the supplier
 * type, category and services, while some hire and storage businesses lose the linked-account and
 * bank tabs. Form_Load has to run before setSupplierCode, because it fills the type list from
 * which ShowSupplier selects. Saving gathers the controls into one SupplierEntry and passes the
 * bank page along as two callbacks. Save and Cancel hide the window and leave the outcome in
 * m_supplierCode and m_supplierDesc, which Cancel empties.
 */
#include "statements/windows/frmAddSupplier.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Validation.h"
#include "platform/ui/Prompts.h"
#include "statements/SupplierList.h"
#include "statements/SupplierSave.h"
#include "statements/windows/SupplierBankDetails.h"
#include "statements/windows/SupplierCodeWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// cboType_Click compares the chosen text with this constant, so the list must be filled from the
// same one.
const QString Landlord = u"Landlord / Proprietor"_s;
const QString ServiceProvider = u"Service Provider"_s;
// These two entries head the services list as commands, not services. Their positions matter:
// cboServices_Click takes index 0 as add and 1 as remove, and ServiceActionCount has to equal
// their number.
const QString AddToList = u"Add To List..."_s;
const QString RemoveFromList = u"Remove From List..."_s;

QPushButton* searchButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(Picture(u"Search"_s));
    b->setToolTip(u"Search"_s);
    // Push buttons in a dialog are auto-default, so without this Enter in a text box could open a
    // search.
    b->setAutoDefault(false);
    return b;
}

// The configured word for a supplier, or the plain English one while no captions are loaded.
QString supplierWord() { return Captions() ? Captions()->SupplierCaption() : u"Supplier"_s; }

// A minWidth of 0 leaves the width to the layout.
TextBox* box(QWidget* parent, const char* name, int maxLength, int minWidth = 0)
{
    auto* b = new TextBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMaxLength(maxLength);
    if (minWidth > 0)
        b->setMinimumWidth(minWidth);
    return b;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

// The five lines of an address or of the user-defined fields, under one caption.
void addLines(QGridLayout& grid, int column, const QString& caption, std::array<TextBox*, 5>& lines)
{
    // The label takes the grid's widget as its parent, so the grid must already be installed on
    // one. For column 2 the caption goes to row 0 of column 2 and the boxes to rows 0 to 4 of
    // column 3.
    auto* title = label(grid.parentWidget(), caption, lines[0]);
    grid.addWidget(title, 0, column, Qt::AlignRight);
    for (int i = 0; i < 5; ++i)
        grid.addWidget(lines[static_cast<std::size_t>(i)], i, column + 1);
}

} // namespace

// Creates all controls whatever the business type; PrepareLayout later hides or removes those that
// do not apply. That way the other methods can use each pointer without asking whether it exists.
frmAddSupplier::frmAddSupplier(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddSupplier"_s);
    setModal(true);
    auto* root = new QVBoxLayout(this);

    auto* header = new QGridLayout;
    txtCode = box(this, "txtCode", 6, 70);
    txtDescription = box(this, "txtDescription", 40, 260);
    cboType = new QComboBox(this);
    cboType->setObjectName(u"cboType"_s);
    cboType->setMinimumWidth(150);
    lblType = label(this, u"Type"_s, cboType);
    header->addWidget(label(this, u"Account Code"_s, txtCode), 0, 0);
    header->addWidget(txtCode, 0, 1);
    header->addWidget(label(this, u"Description"_s, txtDescription), 0, 2);
    header->addWidget(txtDescription, 0, 3);
    header->addWidget(lblType, 0, 4);
    header->addWidget(cboType, 0, 5);
    header->setColumnStretch(3, 1);
    root->addLayout(header);

    ssTab1 = new QTabWidget(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    root->addWidget(ssTab1, 1);

    // General
    auto* general = new QWidget;
    auto* g = new QGridLayout(general);
    txtTel = box(general, "txtTel", 16, 130);
    txtFax = box(general, "txtFax", 16, 130);
    txtCell = box(general, "txtCell", 16, 130);
    txtEmail = box(general, "txtEmail", 50, 130);
    const std::pair<const char*, TextBox*> contacts[] = {
        {"Telephone No", txtTel}, {"Fax No", txtFax}, {"Mobile Phone", txtCell}, {"Email Address", txtEmail}};
    // The four contacts take rows 0 to 3 beside the five address lines in rows 0 to 4, which is
    // why the category starts at row 5.
    int row = 0;
    for (const auto& [caption, b] : contacts) {
        g->addWidget(label(general, QString::fromLatin1(caption), b), row, 0, Qt::AlignRight);
        g->addWidget(b, row++, 1);
    }
    // Names run from txtAddress0 to txtAddress4. The temporary byte array lives until the call
    // ends, and by then box has copied the name.
    for (int i = 0; i < 5; ++i)
        txtAddress[static_cast<std::size_t>(i)] = box(general, QStringLiteral("txtAddress%1").arg(i).toLatin1(), 30, 200);
    addLines(*g, 2, u"Postal Address"_s, txtAddress);
    txtCategory = box(general, "txtCategory", 0, 200);
    // The category is chosen in a search window, so the box is not for typing.
    txtCategory->setLocked(true);
    lblCategory = label(general, u"Supplier Category"_s, txtCategory);
    cboServices = new QComboBox(general);
    cboServices->setObjectName(u"cboServices"_s);
    lblServices = label(general, u"Service"_s, cboServices);
    btnSearchCategory = searchButton(general, "btnSearchCategory");
    g->addWidget(lblCategory, 5, 0, Qt::AlignRight);
    auto* category = new QHBoxLayout;
    category->addWidget(txtCategory, 1);
    category->addWidget(btnSearchCategory);
    g->addLayout(category, 5, 1, 1, 3);
    g->addWidget(lblServices, 6, 0, Qt::AlignRight);
    g->addWidget(cboServices, 6, 1, 1, 3);
    g->setRowStretch(7, 1);
    ssTab1->addTab(general, u"General"_s);

    // Delivery Addresses
    auto* delivery = new QWidget;
    auto* d = new QGridLayout(delivery);
    for (int i = 0; i < 5; ++i)
        txtDAddress[static_cast<std::size_t>(i)] = box(delivery, QStringLiteral("txtDAddress%1").arg(i).toLatin1(), 30, 200);
    addLines(*d, 0, u"Delivery Address"_s, txtDAddress);
    d->setRowStretch(5, 1);
    d->setColumnStretch(2, 1);
    ssTab1->addTab(delivery, u"Delivery Addresses"_s);

    // User Defined Fields
    auto* udf = new QWidget;
    auto* u = new QGridLayout(udf);
    for (int i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        txtUDF[at] = box(udf, QStringLiteral("txtUDF%1").arg(i).toLatin1(), 16, 130);
        // The caption counts from 1 while the index counts from 0; Form_Load replaces it with the
        // configured one where parameters are loaded.
        lblUDF[at] = label(udf, u"User Defined Field "_s + QString::number(i + 1), txtUDF[at]);
        u->addWidget(lblUDF[at], i, 0, Qt::AlignRight);
        u->addWidget(txtUDF[at], i, 1);
    }
    u->setRowStretch(5, 1);
    u->setColumnStretch(2, 1);
    ssTab1->addTab(udf, u"User Defined Fields"_s);

    // Pastel Interface: the two frames share one place; the type of supplier picks one.
    m_linkedTab = new QWidget;
    auto* p = new QVBoxLayout(m_linkedTab);
    // Builds one frame and hands its box, button and description label back through the reference
    // parameters, so both frames have the same layout and fill different members.
    const auto linkedFrame = [this](const QString& caption, const char* name, TextBox*& code, QPushButton*& search,
                                    QLabel*& desc) {
        auto* frame = new QGroupBox(caption, m_linkedTab);
        frame->setObjectName(QString::fromLatin1(name));
        auto* f = new QGridLayout(frame);
        code = box(frame, "", 0, 90);
        search = searchButton(frame, "");
        desc = new QLabel(frame);
        desc->setMinimumWidth(200);
        f->addWidget(label(frame, u"In Business Account"_s, code), 0, 0);
        f->addWidget(code, 0, 1);
        f->addWidget(search, 0, 2);
        f->addWidget(desc, 1, 1, 1, 2);
        f->setColumnStretch(3, 1);
        return frame;
    };
    frameLinkedCustomer = linkedFrame(u"Linked To Customer"_s, "frameLinkedCustomer", txtLinkedCustomer,
                                      btnSearchLinkedCustomer, lblLinkedCustomerDesc);
    frameLinkedSupplier = linkedFrame(u"Linked To Supplier"_s, "frameLinkedSupplier", txtLinkedSupplier,
                                      btnSearchLinkedSupplier, lblLinkedSupplierDesc);
    // The lambda creates these controls with empty names, as one body serves both frames; the real
    // names are given here.
    txtLinkedCustomer->setObjectName(u"txtLinkedCustomer"_s);
    txtLinkedSupplier->setObjectName(u"txtLinkedSupplier"_s);
    btnSearchLinkedCustomer->setObjectName(u"btnSearchLinkedCustomer"_s);
    btnSearchLinkedSupplier->setObjectName(u"btnSearchLinkedSupplier"_s);
    lblLinkedCustomerDesc->setObjectName(u"lblLinkedCustomerDesc"_s);
    lblLinkedSupplierDesc->setObjectName(u"lblLinkedSupplierDesc"_s);
    p->addWidget(frameLinkedCustomer);
    p->addWidget(frameLinkedSupplier);
    p->addStretch();
    ssTab1->addTab(m_linkedTab, u"Pastel Interface"_s);

    bankDetails = new SupplierBankDetails;
    bankDetails->setObjectName(u"bankDetails"_s);
    // Lets the bank page be brought to the front without the page having to know the tab widget.
    bankDetails->showTab = [this] { ssTab1->setCurrentWidget(bankDetails); };
    ssTab1->addTab(bankDetails, u"Bank Details"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSave = new QPushButton(u"Save"_s, this);
    btnSave->setObjectName(u"btnSave"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    for (QPushButton* b : {btnSave, btnCancel}) {
        // Keeps Enter in a text box from saving or cancelling the window.
        b->setAutoDefault(false);
        b->setMinimumSize(85, 30);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    // Codes hold no blank or apostrophe and only capitals.
    txtCode->onKeyPress = [](std::int16_t& key) {
        // The filter runs first and the capital is made from what it lets through: 'b' is 98, and
        // 98 - 97 + 65 gives 66, which is 'B'. Other keys pass this step unchanged.
        key = CodeKeyFilter(key);
        if (key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };
    // The hook asks whether to cancel, while txtCode_Validate says whether the code is good, hence
    // the negation.
    txtCode->onValidate = [this](bool& cancel) { cancel = !txtCode_Validate(); };
    for (TextBox* b : {txtDescription, txtTel, txtFax, txtCell, txtEmail})
        b->onGotFocus = [b] { SelectAllText(*b); };
    for (auto* lines : {&txtAddress, &txtDAddress, &txtUDF})
        for (TextBox* b : *lines)
            b->onGotFocus = [b] { SelectAllText(*b); };
    // A description belongs to the code it was picked with, so any change to the code clears it.
    // pickLinked depends on this and sets the code before the description.
    connect(txtLinkedCustomer, &QLineEdit::textChanged, lblLinkedCustomerDesc, &QLabel::clear);
    connect(txtLinkedSupplier, &QLineEdit::textChanged, lblLinkedSupplierDesc, &QLabel::clear);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so code
    // that sets the type itself must call cboType_Click afterwards.
    connect(cboType, &QComboBox::activated, this, &frmAddSupplier::cboType_Click);
    connect(btnSearchCategory, &QPushButton::clicked, this, &frmAddSupplier::btnSearchCategory_Click);
    connect(cboServices, &QComboBox::activated, this, &frmAddSupplier::cboServices_Click);
    connect(btnSearchLinkedCustomer, &QPushButton::clicked, this, &frmAddSupplier::btnSearchLinkedCustomer_Click);
    connect(btnSearchLinkedSupplier, &QPushButton::clicked, this, &frmAddSupplier::btnSearchLinkedSupplier_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmAddSupplier::btnSave_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddSupplier::btnCancel_Click);
}

bool frmAddSupplier::isPropertyManagement() const { return BusinessType() == business::PropertyManagement; }

// Governs the linked accounts and the bank details together: PrepareLayout removes both tabs when
// this is false, and ShowSupplier, Entry and btnSave_Click ask it before they touch those values.
bool frmAddSupplier::hasLinkedTab() const
{
    switch (BusinessType()) {
    case business::DudivuraHire:
    case business::EquipmentHire:
    case business::SelfStorage:
    case business::VehicleHire: return false;
    default: return true;
    }
}

// Applies what depends on the running configuration: the icon, the captions and the parts shown
// for the business type.
void frmAddSupplier::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    PrepareLayout();
    for (std::size_t i = 0; i < 5; ++i)
        lblUDF[i]->setText(Parameters() ? Parameters()->SupplierUDFDesc(static_cast<std::int16_t>(i))
                                        : u"User Defined Field "_s + QString::number(i + 1));
    SetFirstSize(*this);
}

// Can run more than once: the lists are cleared before they are filled, and a tab that is already
// gone is skipped. It leaves the type list at its first entry, so it must come before a supplier
// is shown.
void frmAddSupplier::PrepareLayout()
{
    setWindowTitle(Captions() ? Captions()->SupplierCaptionPlural() : u"Suppliers"_s);
    lblCategory->setText(supplierWord() + u" Category"_s);
    if (!hasLinkedTab()) {
        for (QWidget* tab : {static_cast<QWidget*>(bankDetails), m_linkedTab}) {
            // indexOf gives -1 for a page that was removed earlier. removeTab does not delete the
            // page, so bankDetails and the linked boxes can still be used afterwards.
            const int at = ssTab1->indexOf(tab);
            if (at >= 0)
                ssTab1->removeTab(at);
        }
    }
    const bool property = isPropertyManagement();
    cboType->clear();
    cboServices->clear();
    if (property) {
        cboType->addItems({Landlord, ServiceProvider});
        cboServices->addItems({AddToList, RemoveFromList});
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblType, cboType, lblCategory, txtCategory, btnSearchCategory, lblServices, cboServices})
        w->setVisible(property);
    // Without a type both links are offered; with one, the type picks its link.
    frameLinkedCustomer->setVisible(true);
    // In property management the freshly filled type list stands at the landlord entry, so just
    // the customer link is visible, as cboType_Click would leave it.
    frameLinkedSupplier->setVisible(!property);
    ssTab1->setCurrentIndex(0);
}

// Switches the window to another supplier; an empty code prepares it for a new one. The order
// counts: the record is loaded, the old entries are cleared, and then the new ones are shown.
void frmAddSupplier::setSupplierCode(const QString& code)
{
    // Comes first, so if the load throws, the previous code and the entries on screen are still
    // untouched.
    m_supplier.LoadFromId(code);
    m_supplierCode = code;
    ClearTextBoxes();
    if (!code.isEmpty()) {
        txtCode->setText(code);
        // The code identifies a stored supplier and may not change. The lock also makes
        // txtCode_Validate pass, which would otherwise find the supplier's own code.
        txtCode->setLocked(true);
        // Makes the next showEvent return to the first tab and set the focus.
        m_firstActivation = true;
        ShowSupplier();
    } else {
        txtCode->setLocked(false);
    }
    // Must follow ClearTextBoxes, which also empties the bank page and would wipe details loaded
    // earlier.
    bankDetails->LoadBankDetails(code.trimmed());
}

void frmAddSupplier::ClearTextBoxes()
{
    // The search goes through all nested children, so it reaches the boxes on every tab, including
    // pages that PrepareLayout took out of the tab widget.
    for (TextBox* b : findChildren<TextBox*>())
        b->clear();
    bankDetails->ClearBoxes();
    // The services of the previous supplier go, and the two commands come back where the business
    // uses them.
    cboServices->clear();
    if (isPropertyManagement())
        cboServices->addItems({AddToList, RemoveFromList});
    showFirstService();
    // No type is selected until the user or ShowSupplier picks one; Entry then leaves the type
    // unset.
    cboType->setCurrentIndex(-1);
}

// Copies m_supplier into the controls. It expects cleared boxes and a filled type list, so
// setSupplierCode calls it after ClearTextBoxes.
void frmAddSupplier::ShowSupplier()
{
    const clsSupplierKestra& s = m_supplier;
    txtCode->setText(s.Number());
    txtDescription->setText(s.Description());
    txtTel->setText(s.Telephone());
    txtFax->setText(s.Fax());
    txtCell->setText(s.CellPhone());
    txtEmail->setText(s.email());
    for (std::int16_t i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        txtAddress[at]->setText(s.Address(i));
        txtDAddress[at]->setText(s.DeliveryAddress(i));
        txtUDF[at]->setText(s.UserDefined(i));
    }
    if (hasLinkedTab()) {
        txtLinkedCustomer->setText(s.Details().LinkedCust());
        txtLinkedSupplier->setText(s.Details().LinkedSupp());
    }
    if (isPropertyManagement()) {
        // Stored type 1 selects the landlord at index 0, and any other value the service provider
        // at index 1. Entry maps them back: index 0 gives 1 and index 1 gives 2.
        cboType->setCurrentIndex(s.Details().TypeOfSupplier() == 1 ? 0 : 1);
        // setCurrentIndex does not emit activated, so the frames are switched by hand to match the
        // type.
        cboType_Click();
        LoadCategoriesServices(s.Number());
    }
}

// Rebuilds the services list as the two commands followed by the supplier's own services, and
// shows the category.
void frmAddSupplier::LoadCategoriesServices(const QString& supplierCode)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    txtCategory->clear();
    cboServices->clear();
    cboServices->addItems({AddToList, RemoveFromList});
    try {
        const SupplierCategoriesServices lists = LoadSupplierCategoriesServices(supplierCode);
        txtCategory->setText(lists.category);
        cboServices->addItems(lists.services);
    } catch (...) {
        // Override cursors are stacked, so each set needs its restore. On failure it happens here
        // before the exception goes on to the caller; otherwise the wait cursor would stay.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    showFirstService();
}

// Shows the first real service, or nothing if there are just the commands. With ServiceActionCount
// at 2, a list of five entries selects index 2 and a list of two selects -1.
void frmAddSupplier::showFirstService()
{
    cboServices->setCurrentIndex(cboServices->count() > ServiceActionCount ? ServiceActionCount : -1);
}

void frmAddSupplier::btnSearchCategory_Click()
{
    OpenSupplierCategories(this, txtCategory);
}

// Choosing a command opens the services window, with the last argument false for add and true for
// remove. Choosing a real service has no further effect.
void frmAddSupplier::cboServices_Click()
{
    const int chosen = cboServices->currentIndex();
    if (chosen == 0 || chosen == 1)
        OpenSupplierServices(this, cboServices, txtCode->text(), chosen == 1);
}

void frmAddSupplier::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event also arrives when a minimised window is restored; the flag keeps that from
    // moving the user off the current tab and field.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    ssTab1->setCurrentIndex(0);
    (txtCode->Locked() ? txtDescription : txtCode)->setFocus();
}

// Landlords are linked to a customer account and the others to a supplier account. With no type
// selected the current text is empty, so the supplier frame is shown.
void frmAddSupplier::cboType_Click()
{
    const bool landlord = cboType->currentText() == Landlord;
    frameLinkedCustomer->setVisible(landlord);
    frameLinkedSupplier->setVisible(!landlord);
}

namespace {

// Serves both link buttons; kind tells the selection window which accounts to list.
void pickLinked(QWidget* parent, const QString& kind, TextBox& code, QLabel& description)
{
    frmSelectAgent pick(parent);
    pick.ItemType = kind;
    pick.ShowModal();
    // An empty code means that nothing was picked, and the existing link stays as it is.
    if (!pick.Code.isEmpty()) {
        // The code goes first: changing it clears the description label through the textChanged
        // connection, so the reverse order would lose the description.
        code.setText(pick.Code);
        description.setText(pick.Description);
    }
}

} // namespace

void frmAddSupplier::btnSearchLinkedCustomer_Click()
{
    pickLinked(this, u"LinkedCustomers"_s, *txtLinkedCustomer, *lblLinkedCustomerDesc);
}

void frmAddSupplier::btnSearchLinkedSupplier_Click()
{
    pickLinked(this, u"LinkedSuppliers"_s, *txtLinkedSupplier, *lblLinkedSupplierDesc);
}

// True when the code may stand. A locked or empty code passes without a lookup. A code already in
// use is selected for overtyping and reported; btnSave_Click calls this again to show that same
// message.
bool frmAddSupplier::txtCode_Validate()
{
    if (txtCode->Locked() || txtCode->text().isEmpty() || !clsSupplierKestra::SupplierExist(txtCode->text()))
        return true;
    txtCode->selectAll();
    ui::prompts().msgBox(u"A similar "_s + supplierWord().toLower() + u" account code already exists"_s,
                         ui::vbExclamation, QString());
    return false;
}

// Takes a snapshot of the controls, so that saving works on plain values and not on widgets.
// Fields that the business type does not show are left unset or marked by a flag.
SupplierEntry frmAddSupplier::Entry() const
{
    SupplierEntry e;
    e.code = txtCode->text();
    e.description = txtDescription->text();
    e.telephone = txtTel->text();
    e.fax = txtFax->text();
    e.cellPhone = txtCell->text();
    e.email = txtEmail->text();
    for (std::size_t i = 0; i < 5; ++i) {
        e.address[i] = txtAddress[i]->text();
        e.deliveryAddress[i] = txtDAddress[i]->text();
        e.userDefined[i] = txtUDF[i]->text();
    }
    // The type is filled in just when one is selected; index -1 leaves the entry's default in
    // place.
    if (isPropertyManagement() && cboType->currentIndex() >= 0)
        e.typeOfSupplier = static_cast<std::int16_t>(cboType->currentIndex() == 0 ? 1 : 2);
    // Where the window shows no linked accounts it leaves the stored ones alone.
    if (hasLinkedTab())
        e.linked = std::pair{txtLinkedCustomer->text(), txtLinkedSupplier->text()};
    // This flag says whether the business uses the category and the services; their texts are
    // copied in either case.
    e.categoriesAndServices = isPropertyManagement();
    e.category = txtCategory->text();
    e.services = ServiceEntries();
    return e;
}

// Leaves out the commands at the head of the list: "Add To List...", "Remove From List...",
// "Cleaning", "Plumbing" gives "Cleaning", "Plumbing".
QStringList frmAddSupplier::ServiceEntries() const
{
    QStringList services;
    for (int i = ServiceActionCount; i < cboServices->count(); ++i)
        services << cboServices->itemText(i);
    return services;
}

// SaveSupplier directs the save; this method supplies the entries and the bank callbacks, then
// acts on the result. The window closes on Saved alone.
void frmAddSupplier::btnSave_Click()
{
    const SupplierEntry entry = Entry();
    // The bank tab is checked and stored wherever the window shows it.
    const bool bank = hasLinkedTab();
    // Where the bank tab was removed the check passes at once, since the user could not correct
    // anything there.
    const auto valid = [this, bank] { return !bank || bankDetails->ValidateBankDetails(); };
    // The code arrives as a parameter and is trimmed, just as setSupplierCode trims it when
    // loading, so both use the same key.
    const auto saveBank = [this, bank](const QString& code) {
        if (bank)
            bankDetails->SaveBankDetails(code.trimmed());
    };
    switch (SaveSupplier(m_supplier, entry, valid, saveBank)) {
    // The window stays open with the entries as typed, and m_supplierCode and m_supplierDesc keep
    // their values.
    case SupplierSaveResult::Refused: return;
    case SupplierSaveResult::CodeTaken:
        txtCode->setFocus();
        // Called for its message and selection, not its result: it looks the code up again and
        // tells the user that it exists.
        txtCode_Validate();
        return;
    case SupplierSaveResult::Saved: break;
    }
    // Set only after a successful save, so that the code and description left behind belong to a
    // stored supplier.
    m_supplierCode = entry.code;
    m_supplierDesc = entry.description;
    hide();
}

// Empty values tell a cancelled window from a saved one. The controls keep their contents until
// the next setSupplierCode clears them.
void frmAddSupplier::btnCancel_Click()
{
    m_supplierCode.clear();
    m_supplierDesc.clear();
    // Hiding a dialog also ends its modal loop, and the object stays alive for its results to be
    // read.
    hide();
}

} // namespace qb
