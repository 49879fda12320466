/*
 * Browses the supplier accounts of the linked accounting package through m_pages, which exists
 * only from Form_Load to Form_Unload. SearchList positions it at the filter text and empties the
 * grid, and LoadRows then appends what it reads, both for the first batch and on scrolling. Result
 * fields double as input: Number or Description gives the opening search text. Choosing and
 * closing both hide the window, so the caller reads the fields afterwards and then unloads.
 */
#include "statements/windows/frmSuppliersLedgerlink.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsINIFiler.h"
#include "core/modDatabase.h"
#include "platform/system/Folders.h"
#include "platform/types/Error.h"
#include "statements/windows/PackagePickerLayout.h"
#include "statements/windows/frmAddSupplier.h"

#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString IniSection = u"Suppliers"_s;
const QString IniKey = u"SearchIndex"_s;
constexpr int Columns = 4;

} // namespace

frmSuppliersLedgerlink::frmSuppliersLedgerlink(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSuppliersLedgerlink"_s);
    setModal(true);
    setWindowTitle(u"Supplier List"_s);
    PackagePickerControls c = LayOutPackagePicker(*this, u"fgSuppliers"_s);
    fgSuppliers = c.grid;
    frameSearch = c.frameSearch;
    radNumber = c.radNumber;
    radDescription = c.radDescription;
    txtFilter = c.txtFilter;
    btnRefresh = c.btnRefresh;
    btnAddNew = c.btnAddNew;
    btnEdit = c.btnEdit;
    btnSelect = c.btnSelect;
    btnClose = c.btnClose;

    connect(radNumber, &QRadioButton::clicked, this, [this] { radOrder_Click(false); });
    connect(radDescription, &QRadioButton::clicked, this, [this] { radOrder_Click(true); });
    connect(btnRefresh, &QPushButton::clicked, this, &frmSuppliersLedgerlink::btnRefresh_Click);
    connect(btnAddNew, &QPushButton::clicked, this, &frmSuppliersLedgerlink::btnAddNew_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSuppliersLedgerlink::btnEdit_Click);
    connect(btnSelect, &QPushButton::clicked, this, &frmSuppliersLedgerlink::btnSelect_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSuppliersLedgerlink::btnClose_Click);
    connect(fgSuppliers, &ctlFlexGrid::ItemClick, this, [this](std::int16_t) { setRowButtonsEnabled(true); });
    connect(fgSuppliers, &ctlFlexGrid::DblClick, this, &frmSuppliersLedgerlink::fgSuppliers_DblClick);
    connect(fgSuppliers, &ctlFlexGrid::VScroll, this, &frmSuppliersLedgerlink::fgSuppliers_VScroll);
    connect(txtFilter, &QLineEdit::textChanged, this, &frmSuppliersLedgerlink::txtFilter_Change);
    txtFilter->onGotFocus = [this] { SelectAllText(*txtFilter); };
    // Applies in both orders, so descriptions are typed in capitals too.
    txtFilter->onKeyPress = [](std::int16_t& key) { key = UpperCaseKey(key); };
    SetFirstSize(*this, 7980, 5610);
}

// Unloads only if the caller has not. Nothing may escape a destructor, so a failed write is
// swallowed here.
frmSuppliersLedgerlink::~frmSuppliersLedgerlink()
{
    if (m_loaded) {
        try {
            Form_Unload();
        } catch (...) {
            // An unwritable settings file costs only the remembered order.
        }
    }
}

QString frmSuppliersLedgerlink::OrderFile()
{
    return QDir(programFolder()).filePath(u"Billwright.ini"_s);
}

void frmSuppliersLedgerlink::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    // Has to exist before radOrder_Click below, since SearchList returns at once without it. It is
    // created before m_loaded is set, so if this throws the destructor does not write an order
    // that was never read.
    m_pages = std::make_unique<PackageAccountPages>(PackageAccountKind::Suppliers, PastelPath());
    SetUpPackagePickerGrid(*fgSuppliers, Columns);
    setRowButtonsEnabled(false);
    btnSelect->setVisible(Search);
    btnClose->setText(Search ? u"Close"_s : u"Cancel"_s);
    m_loaded = true;
    bool byDescription = false;
    // If the saved order cannot be read, the error is shown and byDescription stays false, so the
    // list opens in number order.
    guarded("Form_Load", [&] {
        clsINIFiler ini;
        ini.setPath(OrderFile());
        byDescription = SavedOrderIsDescription(ini.ReadValue(IniSection, IniKey));
    });
    // radOrder_Click keeps the filter text, so what is put here becomes the first search. It is
    // written quietly because that call does the searching.
    setFilterQuietly(byDescription ? Description.trimmed() : Number.trimmed());
    (byDescription ? radDescription : radNumber)->setChecked(true);
    radOrder_Click(byDescription);
}

// The package's pages are released before the settings are written, so a failed write does not
// leave them held. With m_loaded already false, the destructor does not repeat the attempt.
void frmSuppliersLedgerlink::Form_Unload()
{
    m_loaded = false;
    m_pages.reset();
    clsINIFiler ini;
    ini.setPath(OrderFile());
    ini.WriteValue(IniSection, IniKey, m_byDescription ? u"1"_s : u"0"_s);
}

void frmSuppliersLedgerlink::setRowButtonsEnabled(bool enabled)
{
    btnEdit->setEnabled(enabled);
    btnSelect->setEnabled(enabled);
}

void frmSuppliersLedgerlink::setFilterQuietly(const QString& text)
{
    m_searchSuppressed = true;
    txtFilter->setText(text);
    m_searchSuppressed = false;
}

void frmSuppliersLedgerlink::radOrder_Click(bool byDescription)
{
    m_byDescription = byDescription;
    SetPackagePickerOrder(*fgSuppliers, byDescription);
    // A shorter limit can cut the text, which would emit textChanged and search early. Suppressing
    // it leaves the single search below.
    m_searchSuppressed = true;
    txtFilter->setMaxLength(byDescription ? PackageAccountPages::DescriptionWidth : PackageAccountPages::NumberWidth);
    m_searchSuppressed = false;
    SearchList();
}

void frmSuppliersLedgerlink::txtFilter_Change()
{
    if (!m_searchSuppressed)
        SearchList();
}

// Starts the list again at the filter text. Position has to come before LoadRows, which takes its
// rows from wherever m_pages stands. The row buttons stay off until a row is clicked.
void frmSuppliersLedgerlink::SearchList()
{
    setRowButtonsEnabled(false);
    if (!m_pages)
        return;
    const QString text = txtFilter->text().trimmed();
    m_pages->Position(m_byDescription, text);
    fgSuppliers->setRows(1);
    LoadRows(BatchRows, text);
}

// searchText only decides which row gets selected; where reading starts was settled by Position.
void frmSuppliersLedgerlink::LoadRows(int count, const QString& searchText)
{
    if (!m_pages)
        return;
    guarded("LoadRows", [&] {
        fgSuppliers->setUpdatesEnabled(false);
        try {
            for (const PackageAccount& account : m_pages->Read(count)) {
                const QStringList cells =
                    m_byDescription ? QStringList{account.Description, account.Number, account.Telephone, account.Fax}
                                    : QStringList{account.Number, account.Description, account.Telephone, account.Fax};
                fgSuppliers->AddItem(cells.join(u'\t'));
                if (PackagePickerRowMatches(account, m_byDescription, searchText))
                    fgSuppliers->setSelectedRow(fgSuppliers->Rows() - 1);
            }
        } catch (...) {
            // Drawing has to be turned back on before the error goes on to guarded, or the grid
            // would stay frozen after the message.
            fgSuppliers->setUpdatesEnabled(true);
            throw;
        }
        fgSuppliers->setUpdatesEnabled(true);
    });
}

// Keeps BatchRows rows loaded beyond the top visible one. With 100 accounts loaded and row 21 on
// top, 121 are wanted, so 21 more are read.
void frmSuppliersLedgerlink::fgSuppliers_VScroll()
{
    const int loaded = fgSuppliers->Rows() - 1;
    const int wanted = fgSuppliers->TopRow() + BatchRows;
    if (loaded < wanted)
        LoadRows(wanted - loaded, txtFilter->text().trimmed());
}

void frmSuppliersLedgerlink::fgSuppliers_DblClick()
{
    // Also in maintenance, where Select is hidden: a double click chooses and closes.
    btnSelect_Click();
}

void frmSuppliersLedgerlink::ReadSelectedRow()
{
    const int row = fgSuppliers->SelectedRow();
    // The heading is row 0, so it can never be taken for a supplier; without a valid row the
    // fields stay as they were.
    if (row < 1 || row >= fgSuppliers->Rows())
        return;
    Number = fgSuppliers->TextMatrix(row, m_byDescription ? 1 : 0);
    Description = fgSuppliers->TextMatrix(row, m_byDescription ? 0 : 1);
    Telephone = fgSuppliers->TextMatrix(row, 2);
    Fax = fgSuppliers->TextMatrix(row, 3);
}

void frmSuppliersLedgerlink::btnRefresh_Click()
{
    setFilterQuietly(QString());
    SearchList();
}

// An empty code opens the window for a new supplier. If the dialog ends without a code, the list
// is left alone; otherwise its supplier becomes the search text and the list starts again from
// there.
void frmSuppliersLedgerlink::openSupplierWindow(const QString& code)
{
    frmAddSupplier dialog(this);
    dialog.Form_Load();
    dialog.setSupplierCode(code);
    showModal(dialog);
    if (dialog.SupplierCode().isEmpty())
        return;
    setFilterQuietly(m_byDescription ? dialog.SupplierDesc() : dialog.SupplierCode());
    SearchList();
}

void frmSuppliersLedgerlink::btnAddNew_Click() { openSupplierWindow(QString()); }

void frmSuppliersLedgerlink::btnEdit_Click()
{
    // Has to come first, as it puts the selected supplier's code into Number.
    ReadSelectedRow();
    openSupplierWindow(Number);
}

void frmSuppliersLedgerlink::btnSelect_Click()
{
    ReadSelectedRow();
    hide();
}

// Escape and the title bar's close button end here as well, so each of them leaves the fields
// empty, which the caller reads as no choice.
void frmSuppliersLedgerlink::btnClose_Click()
{
    Number.clear();
    Description.clear();
    Telephone.clear();
    Fax.clear();
    hide();
}

void frmSuppliersLedgerlink::reject() { btnClose_Click(); }

void frmSuppliersLedgerlink::closeEvent(QCloseEvent* event)
{
    // Without this Qt would go on to close the window itself.
    event->ignore();
    btnClose_Click();
}

// Runs work at once, so the callers' lambdas can capture locals by reference. Only Error is caught
// and shown under the routine's name; other exceptions pass on to the caller.
void frmSuppliersLedgerlink::guarded(const char* routine, const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error& e) {
        ShowPackagePickerError(u"frmSuppliersLedgerlink"_s, QString::fromLatin1(routine), e);
    }
}

} // namespace qb
