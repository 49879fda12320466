/*
 * Lists contracts in a grid and opens the contract window to add or edit one. FillGrid joins
 * contracts to their items, so a contract takes one row per item, and customer names come from a
 * collection loaded beforehand. The contract window is supplied through ContractWindowOpener and
 * created once, in the constructor; after it closes, its IsDirty decides whether the grid is
 * filled again. The sort field is read from the INI file on construction and written back on
 * destruction. Leaving only hides the window, so the object and its state last until the owner
 * destroys it.
 */
#include "contracts/windows/frmContractManager.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/SelectGridRows.h"
#include "controls/WindowSize.h"
#include "controls/ctlSelectGrid.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "customers/collCustomers.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Puts both global hooks back to empty. After that a new window finds no opener and hides its Add
// New and Edit buttons.
const globals::ResetRegistrar reset([] {
    modalHook<frmContractManager>() = nullptr;
    ContractWindowOpener() = nullptr;
});

const QString kSection = u"SearchContracts"_s;
const QString kKey = u"OrderByField"_s;

} // namespace

// Returns a reference, so assigning to the result installs the opener. The static inside the
// function is created on first use, which makes it available whatever the order in which other
// globals are set up.
std::function<std::unique_ptr<IContractWindow>(QWidget*)>& ContractWindowOpener()
{
    static std::function<std::unique_ptr<IContractWindow>(QWidget*)> opener;
    return opener;
}

// The columns must be added before FillGrid writes to them, and the customers loaded before it
// looks up their names. The opener has to be installed before construction, as it is asked only
// here.
frmContractManager::frmContractManager(QWidget* parent)
    : QDialog(parent), m_customers(std::make_unique<collCustomers>())
{
    setObjectName(u"frmContractManager"_s);
    setWindowTitle(u"Contract Manager"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    grdContracts = new ctlSelectGrid(this);
    grdContracts->setObjectName(u"grdContracts"_s);
    chkShowCancelled = new QCheckBox(u"Show Cancelled Contracts"_s, this);
    chkShowCancelled->setObjectName(u"chkShowCancelled"_s);
    cmdAddNew = new QPushButton(u"&Add New"_s, this);
    cmdAddNew->setObjectName(u"cmdAddNew"_s);
    cmdEdit = new QPushButton(u"&Edit"_s, this);
    cmdEdit->setObjectName(u"cmdEdit"_s);
    cmdEdit->setEnabled(false);
    // Enter acts as Edit. The other two buttons give up auto-default so that they do not take over
    // that role when they have the focus.
    cmdEdit->setDefault(true);
    cmdExit = new QPushButton(u"E&xit"_s, this);
    cmdExit->setObjectName(u"cmdExit"_s);
    cmdExit->setAutoDefault(false);
    cmdAddNew->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(grdContracts, 0, 0, 1, 5);
    layout->addWidget(chkShowCancelled, 1, 0);
    layout->setColumnStretch(1, 1);
    layout->addWidget(cmdAddNew, 1, 2);
    layout->addWidget(cmdEdit, 1, 3);
    layout->addWidget(cmdExit, 1, 4);
    connect(chkShowCancelled, &QCheckBox::clicked, this, [this] { chkShowCancelled_Click(); });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { cmdAddNew_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(grdContracts, &ctlSelectGrid::ItemClicked, this, [this](std::int16_t) { grdContracts_ItemClick(); });
    // A double click calls the handler directly, whether or not the button is enabled or visible,
    // so cmdEdit_Click makes its own checks.
    connect(grdContracts, &ctlSelectGrid::ItemDoubleClicked, this, [this] { cmdEdit_Click(); });

    if (const auto& opener = ContractWindowOpener())
        m_contractWindow = opener(this);
    cmdAddNew->setVisible(m_contractWindow != nullptr);
    cmdEdit->setVisible(m_contractWindow != nullptr);

    const QString customer = CaptionWord(&clsCaptions::CustomerCaption);
    const QString item = CaptionWord(&clsCaptions::ItemCaption);
    constexpr std::int32_t Left = 0, Right = 1;
    // The order of these seven columns must match the cells array in FillGrid. Column 0 must
    // remain the contract number, because cmdEdit_Click reads it from there.
    grdContracts->AddColumnHeader(u"Contract No"_s, 1000, Left, SelectGridRows::NumberType);
    grdContracts->AddColumnHeader(customer + u" Code"_s, 1350, Left, SelectGridRows::TextType);
    grdContracts->AddColumnHeader(customer + u" Description"_s, 3770, Left, SelectGridRows::TextType);
    grdContracts->AddColumnHeader(u"Start Date"_s, 1600, Right, SelectGridRows::TextType);
    grdContracts->AddColumnHeader(u"End Date"_s, 1600, Right, SelectGridRows::TextType);
    grdContracts->AddColumnHeader(item + u" Code"_s, 1250, Left, SelectGridRows::TextType);
    grdContracts->AddColumnHeader(item + u" Description"_s, 3770, Left, SelectGridRows::TextType);
    m_customers->LoadAllCustomers();
    FillGrid();
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    grdContracts->SetOrderByField(ini.ReadValue(kSection, kKey));
    grdContracts->RefreshGrid();
    SetFirstSize(*this, 14500, 6000);
}

// The grid is a child widget and is deleted only later, by the base class destructor, so its sort
// field can still be read here.
frmContractManager::~frmContractManager()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(kSection, kKey, grdContracts->OrderByField());
}

// Reads everything again from the database, so row numbers from before the call no longer hold.
void frmContractManager::FillGrid()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out, including an exception from the query.
    const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    grdContracts->Clear();
    // The LEFT JOINs keep contracts without items: one with three items gives three rows, and one
    // with none gives a single row with null item fields.
    QString sql = u"SELECT Contracts.Id, Contracts.CustomerCode, Contracts.DateStart, Contracts.DateEnd, "
                  u"ContractItems.ItemCode, Item.Description FROM (Contracts LEFT JOIN ContractItems ON "
                  u"Contracts.ID = ContractItems.ContractID) LEFT JOIN Item ON ContractItems.ItemCode = Item.Code"_s;
    if (!chkShowCancelled->isChecked())
        sql += u" WHERE Cancelled = FALSE ORDER BY Contracts.Id"_s;
    const QString notFound = CaptionWord(&clsCaptions::CustomerCaption) + u" Not Found"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        grdContracts->AddItem();
        const auto row = static_cast<std::int32_t>(grdContracts->Rows() - 1);
        // The code is trimmed before it is used as the key for the customer lookup. If no customer
        // comes back, the description column says so and the row is kept.
        const QString code = rs->field(1).value().toString().trimmed();
        const std::shared_ptr<ICustomer> customer = m_customers->GetCustomer(code);
        // The item fields can be null because of the joins, so they go through NzTyped before
        // being turned into text.
        const QString cells[] = {
            rs->field(0).value().toString(),
            code,
            customer ? customer->Description() : notFound,
            rs->field(2).value().toDate().date().toString(u"d MMMM yyyy"_s),
            rs->field(3).value().toDate().date().toString(u"d MMMM yyyy"_s),
            NzTyped(rs->field(4).value(), u"STRING"_s).toString(),
            NzTyped(rs->field(5).value(), u"STRING"_s).toString(),
        };
        for (int c = 0; c < 7; ++c)
            grdContracts->setTextMatrix(row, c, cells[c]);
    }
    rs->close();
    grdContracts->RefreshGrid();
}

// A contract window that closes without being dirty leaves the grid and its selection untouched.
void frmContractManager::cmdAddNew_Click()
{
    if (!m_contractWindow)
        return;
    m_contractWindow->NewContract();
    m_contractWindow->ShowModal();
    if (!m_contractWindow->IsDirty())
        return;
    m_dirty = true;
    // The contract's customer may have been made from the contract window's search.
    m_customers->LoadAllCustomers();
    FillGrid();
    grdContracts->SetSelectedRow(grdContracts->Rows() - 1);
}

// Also reached by double click and by Enter. It does nothing without a contract window, a selected
// row or a positive contract number.
void frmContractManager::cmdEdit_Click()
{
    const std::int16_t chosen = grdContracts->SelectedRow();
    if (!m_contractWindow || chosen < 0)
        return;
    // The number is taken before the refill because the row index means nothing afterwards.
    const std::int32_t id = Variant(grdContracts->TextMatrix(chosen, 0)).toInt32();
    if (id <= 0)
        return;
    m_contractWindow->EditContract(id);
    m_contractWindow->ShowModal();
    if (!m_contractWindow->IsDirty())
        return;
    m_dirty = true;
    FillGrid();
    // Finds the edited contract again by its number and stops at the first match, so a contract
    // with three items is selected on the first of its rows. If the contract is no longer listed,
    // no row is selected here.
    for (std::int32_t row = 0; row < grdContracts->Rows(); ++row)
        if (grdContracts->TextMatrix(row, 0) == QString::number(id)) {
            grdContracts->SetSelectedRow(row);
            break;
        }
}

void frmContractManager::cmdExit_Click() { hide(); }

void frmContractManager::chkShowCancelled_Click() { FillGrid(); }

// The button is not turned off again after a refill; the handler's test for a negative row covers
// the case of no selection.
void frmContractManager::grdContracts_ItemClick() { cmdEdit->setEnabled(true); }

// The title bar's close button takes the same path as Exit: the event is refused and the window is
// merely hidden.
void frmContractManager::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

// QDialog calls this for Escape, which therefore also ends in hiding.
void frmContractManager::reject() { hide(); }

} // namespace qb
