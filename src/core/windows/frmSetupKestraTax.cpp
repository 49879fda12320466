/*
 * Shows the tax codes in a read-only list and lets the user add, edit or delete them through a
 * separate add/edit dialog. Codes are loaded into a collection and then drawn, one row per member
 * in the same order, so a row number is also a collection position. The selected code is held
 * apart from the list, and the handlers act on it. Any change to the code box fires a handler that
 * switches Edit and Delete. Successful adds and edits reload everything, while a delete removes
 * just the one member and its row.
 */
#include "core/windows/frmSetupKestraTax.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmAddKestraTax.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Both hooks go back to null on a global reset, so neither one set earlier carries over into what
// runs afterwards.
const globals::ResetRegistrar reset([] {
    modalHook<frmSetupKestraTax>() = nullptr;
    modalHook<frmAddKestraTax>() = nullptr;
});

QString percentText(Currency percentage) { return Variant(percentage).toString(); }

} // namespace

frmSetupKestraTax::frmSetupKestraTax(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmSetupKestraTax"_s);
    setWindowTitle(u"Kestra Tax Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    lvKestraTax = new ListView(this);
    lvKestraTax->setObjectName(u"lvKestraTax"_s);
    lvKestraTax->setFixedSize(460, 220);
    txtTaxCode = textBox(this, "txtTaxCode");
    txtTaxDescription = textBox(this, "txtTaxDescription");
    txtTaxPercentage = textBox(this, "txtTaxPercentage");
    // Nothing reads the boxes back: changes are made through the add/edit dialog.
    for (TextBox* box : {txtTaxCode, txtTaxDescription, txtTaxPercentage})
        box->setLocked(true);
    lblInterface = label(this, "lblInterface",
                         u"In order to set the Interface to Kestra go to Setup > Interface > Pastel and set Interface "
                         "with Pastel to No and click on Accept."_s);
    lblInterface->setWordWrap(true);
    btnAddNew = button(this, "btnAddNew", u"Add New"_s);
    btnEdit = button(this, "btnEdit", u"Edit"_s);
    btnDelete = button(this, "btnDelete", u"Delete"_s);
    btnClose = button(this, "btnClose", u"Close"_s);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);

    auto* fields = new QGridLayout;
    fields->addWidget(label(this, "lblTaxCode", u"Tax Code :"_s), 0, 0);
    fields->addWidget(txtTaxCode, 0, 1);
    fields->addWidget(label(this, "lblTaxDescription", u"Tax Description :"_s), 1, 0);
    fields->addWidget(txtTaxDescription, 1, 1);
    fields->addWidget(label(this, "lblTaxPercentage", u"Tax Percentage :"_s), 2, 0);
    fields->addWidget(txtTaxPercentage, 2, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(lvKestraTax);
    left->addLayout(fields);
    left->addWidget(lblInterface);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnAddNew, btnEdit, btnDelete, btnClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // Mouse events in a Qt item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there.
    lvKestraTax->viewport()->installEventFilter(this);
    // Connected before the first FillList, so that showing the first code already switches Edit
    // and Delete.
    connect(txtTaxCode, &QLineEdit::textChanged, this, [this] { txtTaxCode_Change(); });
    connect(btnAddNew, &QPushButton::clicked, this, [this] { btnAddNew_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    const float width = lvKestraTax->Width();
    // The first width is rounded to a whole number and the other two to two decimals: a list width
    // of 101 gives 15, 60.6 and 15.15. Together they take about 90% of the list.
    lvKestraTax->AddColumnHeader(u"Code"_s, std::round(width * 0.15f));
    lvKestraTax->AddColumnHeader(u"Desc"_s, std::round(width * 0.60f * 100.0f) / 100.0f);
    lvKestraTax->AddColumnHeader(u"Perc"_s, std::round(width * 0.15f * 100.0f) / 100.0f);
    // LoadCodes must come first, because FillList dereferences the collection it creates.
    LoadCodes();
    FillList();
    m_editWindow = std::make_unique<frmAddKestraTax>(this);
    // With an accounting package linked its tax types are mirrored here, so only its own codes
    // are added and deleted in this window.
    btnAddNew->setEnabled(OwnCodes());
    btnDelete->setEnabled(OwnCodes() && !txtTaxCode->text().trimmed().isEmpty());
    SetFirstSize(*this);
}

frmSetupKestraTax::~frmSetupKestraTax() = default;

// Asked afresh at each use instead of being stored, so the answer follows the interface setting.
bool frmSetupKestraTax::OwnCodes() const { return TPInterfaceType() == 0; }

// Fills a new collection before replacing the old one, so if LoadAll throws, the list still has
// the collection it was drawn from.
void frmSetupKestraTax::LoadCodes()
{
    auto codes = std::make_unique<collKestraTax>();
    codes->LoadAll();
    m_codes = std::move(codes);
}

// Redraws the rows and selects the current code again. The match is by tax code, not by object,
// because a reload makes new objects. With no current code the first one is taken; with an empty
// collection and no current code it returns before touching the boxes.
void frmSetupKestraTax::FillList()
{
    lvKestraTax->ClearListItems();
    for (const collKestraTax::Member& code : *m_codes) {
        ListItem* row = lvKestraTax->AddListItem(QString::number(code->TaxCode()));
        row->setSubItems(1, code->TaxDescription());
        row->setSubItems(2, percentText(code->TaxPercentage()));
    }
    if (!m_current && m_codes->Count() > 0)
        m_current = m_codes->Item(1);
    if (!m_current)
        return;
    for (std::int16_t i = 1; i <= m_codes->Count(); ++i)
        if (m_codes->Item(i)->TaxCode() == m_current->TaxCode()) {
            ListItem* row = lvKestraTax->ListItems(i);
            lvKestraTax->setSelectedItem(row);
            row->setSelected(true);
            row->EnsureVisible();
            // Moves the selection on to the object in the present collection. btnDelete_Click
            // compares pointers, and would not find an object left over from before the reload.
            m_current = m_codes->Item(i);
            ShowCode(m_current.get());
            return;
        }
}

// A null code blanks the boxes. Setting the code box emits textChanged only when the text differs,
// and that is what runs txtTaxCode_Change; blanking it therefore also disables Edit and Delete.
void frmSetupKestraTax::ShowCode(const clsKestraTax* code)
{
    txtTaxCode->setText(code ? QString::number(code->TaxCode()) : QString());
    txtTaxDescription->setText(code ? code->TaxDescription() : QString());
    txtTaxPercentage->setText(code ? percentText(code->TaxPercentage()) : QString());
}

// Turns raw mouse events into click calls in a fixed order: ItemClick if a row was hit, then
// Click, then DblClick for a double click. Click and DblClick depend on the flag left by the call
// before them.
bool frmSetupKestraTax::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvKestraTax->viewport()) {
        const bool release = event->type() == QEvent::MouseButtonRelease;
        const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
        if (release || doubleClick) {
            // The double click's second press counts as a click of its own, so that a double
            // click below the last row never edits the row clicked before it.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Qt counts rows from 0 and the collection from 1, so the third row has index 2 and is
            // passed as 3. Below the last row itemAt gives null and only Click runs.
            if (QTreeWidgetItem* item = lvKestraTax->itemAt(at))
                lvKestraTax_ItemClick(lvKestraTax->indexOfTopLevelItem(item) + 1);
            lvKestraTax_Click();
        }
        if (doubleClick) {
            lvKestraTax_DblClick();
            // Stops the event here: the edit may have rebuilt the list, and the view's own
            // double-click handling is not to follow.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSetupKestraTax::lvKestraTax_ItemClick(int row)
{
    // An item that is not at top level has index -1 and arrives as 0, so it is turned away here.
    // The upper bound also keeps the narrowing cast below within range.
    if (row < 1 || row > m_codes->Count())
        return;
    btnEdit->setEnabled(true);
    m_clickedRow = static_cast<std::int16_t>(row);
    m_current = m_codes->Item(m_clickedRow);
    ShowCode(m_current.get());
    m_rowClicked = true;
}

void frmSetupKestraTax::lvKestraTax_Click()
{
    // Hands the row flag on to the double click and clears it, so a later click on empty space
    // leaves m_clickWasOnRow false.
    m_clickWasOnRow = m_rowClicked;
    m_rowClicked = false;
}

void frmSetupKestraTax::lvKestraTax_DblClick()
{
    if (m_clickWasOnRow)
        btnEdit_Click();
    m_clickWasOnRow = false;
}

// Edit needs only a code in the box, whereas Delete also needs the codes to be the program's own.
void frmSetupKestraTax::txtTaxCode_Change()
{
    if (!txtTaxCode->text().trimmed().isEmpty()) {
        btnEdit->setEnabled(true);
        if (OwnCodes())
            btnDelete->setEnabled(true);
    } else {
        btnEdit->setEnabled(false);
        btnDelete->setEnabled(false);
    }
}

void frmSetupKestraTax::btnAddNew_Click()
{
    const std::shared_ptr<clsKestraTax> added = m_editWindow->AddNew();
    if (!added)
        return;
    // Made current before the reload, so that FillList finds the new code by its number and
    // selects it.
    m_current = added;
    LoadCodes();
    FillList();
}

void frmSetupKestraTax::btnEdit_Click()
{
    if (!m_current)
        return;
    if (!m_editWindow->EditKestraTax(m_current))
        return;
    LoadCodes();
    FillList();
}

// Checks for use before asking the user, then deletes. The collection and the list are changed
// only once the delete has reported Unused; a refusal, a No or an exception leaves both as they
// were.
void frmSetupKestraTax::btnDelete_Click()
{
    if (!m_current)
        return;
    using Use = collKestraTax::TaxCodeUse;
    // Any result other than LinkedToRates gets the booking message. The nouns come from the
    // configured captions, with "charge" and "booking" standing in when there are none.
    const auto refuse = [](Use use) {
        const QString head = u"The selected Tax Code "_s;
        if (use == Use::LinkedToRates) {
            const QString word = Captions() ? Captions()->RateCaption().toLower() : u"charge"_s;
            ui::prompts().msgBox(head + u"cannot be deleted due to it already being linked "_s + u"\r\n"_s + u"to a "_s +
                                     word + u"."_s,
                                 ui::vbCritical, u"Delete Cannnot Continue"_s);
        } else {
            const QString word = Captions() ? Captions()->ReservationCaption().toLower() : u"booking"_s;
            ui::prompts().msgBox(head + u"cannot be deleted due to it already being used"_s + u"\r\n"_s + u"in a "_s +
                                     word + u"."_s,
                                 ui::vbCritical, u"Delete Cannnot Continue"_s);
        }
    };
    try {
        if (collKestraTax::IsTaxCodeLinkedToRates(*m_current))
            return refuse(Use::LinkedToRates);
        if (collKestraTax::IsTaxCodeUsedInReservations(*m_current))
            return refuse(Use::UsedInReservations);
        if (ui::prompts().msgBox(u"Are you sure you want to delete this entry ?"_s, ui::vbYesNo | ui::vbQuestion,
                                 u"Confirm Deletion"_s) != ui::vbYes)
            return;
        // Asked again with the delete: the code may have been given out while the question stood.
        if (const Use use = collKestraTax::DeleteUnusedTaxCode(*m_current); use != Use::Unused)
            return refuse(use);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    // The same position is removed from collection and list to keep them in step; deleting a tree
    // item also takes it out of its view. The loop stops there because later positions have
    // changed.
    for (std::int16_t i = 1; i <= m_codes->Count(); ++i)
        if (m_codes->Item(i) == m_current) {
            m_codes->Remove(i);
            delete lvKestraTax->ListItems(i);
            break;
        }
    // Cleared after the loop, which still compares against it. No neighbouring row takes over, so
    // Edit and Delete do nothing until another code becomes current.
    m_current.reset();
    lvKestraTax->viewport()->update();
    ShowCode(nullptr);
}

// Refreshes the shared tax details if they exist and creates them otherwise, so that they are
// present after Close.
void frmSetupKestraTax::btnClose_Click()
{
    hide();
    if (PastelTax())
        PastelTax()->RefreshTaxDetails();
    else
        PastelTax() = std::make_unique<clsPastelTax>();
}

// Qt calls reject() for the Escape key, so Escape does the same as the Close button, refresh
// included.
void frmSetupKestraTax::reject() { btnClose_Click(); }

// The base handler is not called, since QDialog's version would go through reject() and so run the
// Close button's code.
void frmSetupKestraTax::closeEvent(QCloseEvent* event)
{
    // The close box hides the window without the tax-table refresh that Close makes.
    event->ignore();
    hide();
}

// The window lives only for this call, so each opening reads the codes again and starts with no
// earlier selection.
void ShowSetupKestraTax(QWidget* parent)
{
    frmSetupKestraTax window(parent);
    showModal(window);
}

} // namespace qb
