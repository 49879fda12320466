/*
 * Lists package accounts in a grid that fills in batches, and hands the chosen row back through
 * public fields. Form_Load opens the pages and restores the saved order, then radOrder_Click runs
 * the first search. SearchList positions the pages, empties the grid and calls LoadRows, and
 * scrolling calls LoadRows again to go on from there. m_byDescription decides both the search key
 * and which of the first two columns holds the number, so AddRow and ReadSelectedRow must agree on
 * it. m_searchSuppressed keeps text set by code from starting a search of its own.
 */
#include "statements/windows/frmCustomersLedgerlink.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsINIFiler.h"
#include "core/modDatabase.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/windows/PackagePickerLayout.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString IniSection = u"Customers"_s;
const QString IniKey = u"SearchIndex"_s;
// AddRow writes the cells in this order and ReadSelectedRow reads them back by position: number
// and description (swapped in description order), telephone, fax, category.
constexpr int Columns = 5;

} // namespace

frmCustomersLedgerlink::frmCustomersLedgerlink(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCustomersLedgerlink"_s);
    setModal(true);
    setWindowTitle(u"Customer List"_s);
    PackagePickerControls c = LayOutPackagePicker(*this, u"fgCustomers"_s);
    fgCustomers = c.grid;
    frameSearch = c.frameSearch;
    radNumber = c.radNumber;
    radDescription = c.radDescription;
    txtFilter = c.txtFilter;
    btnRefresh = c.btnRefresh;
    btnAddNew = c.btnAddNew;
    btnEdit = c.btnEdit;
    btnSelect = c.btnSelect;
    btnClose = c.btnClose;

    // The clicked signal comes from the user and not from setChecked, so Form_Load can set a radio
    // button without starting a search and then call radOrder_Click itself.
    connect(radNumber, &QRadioButton::clicked, this, [this] { radOrder_Click(false); });
    connect(radDescription, &QRadioButton::clicked, this, [this] { radOrder_Click(true); });
    connect(btnRefresh, &QPushButton::clicked, this, &frmCustomersLedgerlink::btnRefresh_Click);
    connect(btnAddNew, &QPushButton::clicked, this, &frmCustomersLedgerlink::btnAddNew_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmCustomersLedgerlink::btnEdit_Click);
    connect(btnSelect, &QPushButton::clicked, this, &frmCustomersLedgerlink::btnSelect_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmCustomersLedgerlink::btnClose_Click);
    connect(fgCustomers, &ctlFlexGrid::ItemClick, this, [this](std::int16_t) { setRowButtonsEnabled(true); });
    connect(fgCustomers, &ctlFlexGrid::DblClick, this, &frmCustomersLedgerlink::fgCustomers_DblClick);
    connect(fgCustomers, &ctlFlexGrid::VScroll, this, &frmCustomersLedgerlink::fgCustomers_VScroll);
    connect(txtFilter, &QLineEdit::textChanged, this, &frmCustomersLedgerlink::txtFilter_Change);
    txtFilter->onGotFocus = [this] { SelectAllText(*txtFilter); };
    txtFilter->onKeyPress = [](std::int16_t& key) { key = UpperCaseKey(key); };
    SetFirstSize(*this, 7980, 5610);
}

frmCustomersLedgerlink::~frmCustomersLedgerlink()
{
    if (m_loaded) {
        // An exception that left a destructor would end the program, so whatever Form_Unload
        // throws stops here.
        try {
            Form_Unload();
        } catch (...) {
            // An unwritable settings file costs only the remembered order.
        }
    }
}

void frmCustomersLedgerlink::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    m_pages = std::make_unique<PackageAccountPages>(PackageAccountKind::Customers, PastelPath());
    SetupGrid();
    m_details.clear();
    // If this read fails, m_details stays empty and LoadRows takes every customer as active.
    if (EnableIsInactive)
        guarded("LoadCustomerDetails", [this] { m_details = LoadCustomerDetails(); });
    m_customerWindow = std::make_unique<frmAddCustomer>(this);
    setRowButtonsEnabled(false);
    btnSelect->setVisible(Search);
    btnClose->setText(Search ? u"Close"_s : u"Cancel"_s);
    // Set once the pages and the customer window exist. If Form_Load throws before this point, the
    // destructor does not try to unload.
    m_loaded = true;
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const bool byDescription = SavedOrderIsDescription(ini.ReadValue(IniSection, IniKey));
    // The preset must match the key being searched: in description order the list opens at
    // Description, otherwise at Number. It is set quietly because radOrder_Click below does the
    // one search.
    setFilterQuietly(byDescription ? Description.trimmed() : Number.trimmed());
    (byDescription ? radDescription : radNumber)->setChecked(true);
    radOrder_Click(byDescription);
}

void frmCustomersLedgerlink::Form_Unload()
{
    // Cleared first, so the destructor does not unload a second time, even if writing the settings
    // throws.
    m_loaded = false;
    m_customerWindow.reset();
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(IniSection, IniKey, m_byDescription ? u"1"_s : u"0"_s);
    m_pages.reset();
}

void frmCustomersLedgerlink::SetupGrid()
{
    SetUpPackagePickerGrid(*fgCustomers, Columns);
    // The category travels in a column too narrow to see.
    fgCustomers->setTextMatrix(0, 4, QString());
    fgCustomers->setColWidth(4, 2);
}

std::int16_t frmCustomersLedgerlink::FindCustomerDetail(const QString& code) const
{
    // The qualified name reaches the free function; without qb:: this method would find itself.
    return qb::FindCustomerDetail(m_details, code);
}

void frmCustomersLedgerlink::setRowButtonsEnabled(bool enabled)
{
    btnEdit->setEnabled(enabled);
    btnSelect->setEnabled(enabled);
}

void frmCustomersLedgerlink::setFilterQuietly(const QString& text)
{
    m_searchSuppressed = true;
    txtFilter->setText(text);
    m_searchSuppressed = false;
}

void frmCustomersLedgerlink::radOrder_Click(bool byDescription)
{
    m_byDescription = byDescription;
    SetPackagePickerOrder(*fgCustomers, byDescription);
    // A longer text is cut to the key it now searches.
    m_searchSuppressed = true;
    // Cutting the text raises textChanged. The flag holds that back, so the one search is the
    // SearchList call at the end, made with the new order and the new length.
    txtFilter->setMaxLength(byDescription ? PackageAccountPages::DescriptionWidth : PackageAccountPages::NumberWidth);
    m_searchSuppressed = false;
    SearchList();
}

void frmCustomersLedgerlink::txtFilter_Change()
{
    if (!m_searchSuppressed)
        SearchList();
}

void frmCustomersLedgerlink::SearchList()
{
    setRowButtonsEnabled(false);
    // There are no pages before Form_Load or after Form_Unload, so a change of the text then lists
    // nothing.
    if (!m_pages)
        return;
    const QString text = txtFilter->text().trimmed();
    m_pages->Position(m_byDescription, text);
    // One row is left, the header, so that LoadRows adds the new batch directly below it.
    fgCustomers->setRows(1);
    LoadRows(BatchRows, text);
}

void frmCustomersLedgerlink::LoadRows(int count, const QString& searchText)
{
    if (!m_pages)
        return;
    guarded("LoadRows", [&] {
        // A customer with no detail record counts as active. With DisplayActive true, an
        // IsInActive of false is listed and true is skipped; with DisplayActive false it is the
        // other way round, and customers without a record are left out.
        const auto listed = [this](const PackageAccount& account) {
            if (!EnableIsInactive)
                return true;
            const std::int16_t at = FindCustomerDetail(account.Number);
            return at >= 0 ? m_details.at(static_cast<std::size_t>(at)).IsInActive != DisplayActive : DisplayActive;
        };
        // The grid is drawn once per batch.
        fgCustomers->setUpdatesEnabled(false);
        try {
            for (const PackageAccount& account : m_pages->Read(count, listed))
                AddRow(account, searchText);
        } catch (...) {
            // Drawing must be switched on again before the error goes on to guarded, or the grid
            // would stay frozen behind the message.
            fgCustomers->setUpdatesEnabled(true);
            throw;
        }
        fgCustomers->setUpdatesEnabled(true);
    });
}

void frmCustomersLedgerlink::AddRow(const PackageAccount& account, const QString& searchText)
{
    const QStringList cells = m_byDescription
                                  ? QStringList{account.Description, account.Number, account.Telephone, account.Fax,
                                                account.Category}
                                  : QStringList{account.Number, account.Description, account.Telephone, account.Fax,
                                                account.Category};
    fgCustomers->AddItem(cells.join(u'\t'));
    // The new row is the last one, and row 0 is the header: with 5 rows in all it is row 4.
    const int row = fgCustomers->Rows() - 1;
    if (PackagePickerRowMatches(account, m_byDescription, searchText))
        fgCustomers->setSelectedRow(row);
    if (account.Blocked) {
        // Bold is set on the current cell, so a blocked account needs row and column set for each
        // cell in turn.
        for (int c = 0; c < Columns; ++c) {
            fgCustomers->setRow(row);
            fgCustomers->setCol(c);
            fgCustomers->setCellFontBold(true);
        }
    }
}

void frmCustomersLedgerlink::fgCustomers_VScroll()
{
    // The header is not counted. With 100 customers loaded and row 31 at the top, 131 are wanted
    // and 31 more are read. The pages are not positioned again, so reading goes on after the last
    // customer listed.
    const int loaded = fgCustomers->Rows() - 1;
    const int wanted = fgCustomers->TopRow() + BatchRows;
    if (loaded < wanted)
        LoadRows(wanted - loaded, txtFilter->text().trimmed());
}

void frmCustomersLedgerlink::fgCustomers_DblClick()
{
    // Select is hidden when Search is false, and a double-click then does nothing.
    if (!btnSelect->isHidden())
        btnSelect_Click();
}

void frmCustomersLedgerlink::ReadSelectedRow()
{
    const int row = fgCustomers->SelectedRow();
    // Without a selected customer row the fields keep their earlier values; row 0 is the header.
    if (row < 1 || row >= fgCustomers->Rows())
        return;
    Number = fgCustomers->TextMatrix(row, m_byDescription ? 1 : 0);
    Description = fgCustomers->TextMatrix(row, m_byDescription ? 0 : 1);
    Telephone = fgCustomers->TextMatrix(row, 2);
    Fax = fgCustomers->TextMatrix(row, 3);
    Category = fgCustomers->TextMatrix(row, 4);
}

void frmCustomersLedgerlink::btnRefresh_Click()
{
    // The search is called directly because an already empty box would raise no textChanged, and
    // Refresh must still read the list again.
    setFilterQuietly(QString());
    SearchList();
}

void frmCustomersLedgerlink::btnAddNew_Click()
{
    m_customerWindow->setCustomerCode(QString());
    showModal(*m_customerWindow);
    afterCustomerWindow();
}

void frmCustomersLedgerlink::btnEdit_Click()
{
    // This overwrites the result fields, but btnClose_Click clears them, so closing after an edit
    // still reports that nothing was chosen.
    ReadSelectedRow();
    m_customerWindow->setCustomerCode(Number);
    showModal(*m_customerWindow);
    afterCustomerWindow();
}

void frmCustomersLedgerlink::afterCustomerWindow()
{
    const QString code = m_customerWindow->CustomerCode();
    // An empty code leaves the list and its search text as they were. Otherwise the list is read
    // again from that customer on.
    if (code.isEmpty())
        return;
    setFilterQuietly(m_byDescription ? m_customerWindow->CustomerDescription() : code);
    SearchList();
}

void frmCustomersLedgerlink::btnSelect_Click()
{
    ReadSelectedRow();
    // The window is hidden and not closed, because closeEvent goes through btnClose_Click and
    // would clear the values just read.
    hide();
}

void frmCustomersLedgerlink::btnClose_Click()
{
    Number.clear();
    Description.clear();
    Telephone.clear();
    Fax.clear();
    Category.clear();
    hide();
}

// Escape ends a dialog through reject, so it must clear the result fields just as the Close button
// does.
void frmCustomersLedgerlink::reject() { btnClose_Click(); }

void frmCustomersLedgerlink::closeEvent(QCloseEvent* event)
{
    // The event is refused because btnClose_Click hides the window itself, after clearing the
    // result.
    event->ignore();
    btnClose_Click();
}

void frmCustomersLedgerlink::guarded(const char* routine, const std::function<void()>& work)
{
    // Only Error is caught; any other exception passes on to the caller.
    try {
        work();
    } catch (const Error& e) {
        ShowPackagePickerError(u"frmCustomersLedgerlink"_s, QString::fromLatin1(routine), e);
    }
}

} // namespace qb
