/*
 * Pages suppliers into a grid, in number or name order, starting from the text in the filter box.
 * A change of order or filter, or Refresh, empties the grid and reads a first page; scrolling
 * appends more, continuing after the row remembered in m_lastCode and m_lastName. Form_Load has to
 * run before the window is shown, since it builds the grid and makes the first fill. Leaving the
 * window only hides it, so the caller can still read the public result fields.
 */
#include "statements/windows/frmSuppliers.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "platform/ui/Prompts.h"
#include "statements/windows/frmAddSupplier.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString IniSection = u"Suppliers"_s;
const QString IniKey = u"SearchIndex"_s;

// Blank or non-numeric text counts as number order, and any number but zero as name order: "1"
// gives true, "0" and "abc" give false.
bool readNameOrder()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    bool numeric = false;
    const double value = ini.ReadValue(IniSection, IniKey).trimmed().toDouble(&numeric);
    return numeric && value != 0;
}

} // namespace

frmSuppliers::frmSuppliers(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSuppliers"_s);
    setModal(true);
    setWindowTitle(u"Supplier List"_s);
    auto* root = new QGridLayout(this);

    fgSuppliers = new ctlFlexGrid(this);
    fgSuppliers->setObjectName(u"fgSuppliers"_s);
    fgSuppliers->setMinimumSize(411, 295);
    root->addWidget(fgSuppliers, 0, 0);

    frameSearch = new QGroupBox(u"Search"_s, this);
    frameSearch->setObjectName(u"frameSearch"_s);
    radNumber = new QRadioButton(u"Number"_s, frameSearch);
    radNumber->setObjectName(u"radNumber"_s);
    radDescription = new QRadioButton(u"Description"_s, frameSearch);
    radDescription->setObjectName(u"radDescription"_s);
    txtFilter = new TextBox(frameSearch);
    txtFilter->setObjectName(u"txtFilter"_s);
    txtFilter->setMinimumWidth(152);
    auto* search = new QHBoxLayout(frameSearch);
    search->addWidget(radNumber);
    search->addWidget(radDescription);
    search->addStretch();
    search->addWidget(txtFilter);
    root->addWidget(frameSearch, 1, 0);

    auto* buttons = new QVBoxLayout;
    const std::pair<QPushButton**, std::pair<const char*, const char*>> made[] = {
        {&btnRefresh, {"btnRefresh", "Refresh"}}, {&btnAddNew, {"btnAddNew", "Add New"}},
        {&btnEdit, {"btnEdit", "Edit"}},          {&btnSelect, {"btnSelect", "Select"}},
        {&btnClose, {"btnClose", "Close"}},
    };
    // Push buttons in a QDialog are auto-default, so unless that is turned off Enter in the filter
    // box could press one of them.
    for (const auto& [member, names] : made) {
        *member = new QPushButton(QString::fromUtf8(names.second), this);
        (*member)->setObjectName(QString::fromLatin1(names.first));
        (*member)->setMinimumSize(85, 30);
        (*member)->setAutoDefault(false);
        // The stretch goes in just before Select, which pushes Select and Close to the bottom of
        // the column.
        if (*member == btnSelect)
            buttons->addStretch();
        buttons->addWidget(*member);
    }
    root->addLayout(buttons, 0, 1, 2, 1);
    root->setColumnStretch(0, 1);
    root->setRowStretch(0, 1);

    setTabOrder(fgSuppliers, radNumber);
    setTabOrder(radNumber, radDescription);
    setTabOrder(radDescription, txtFilter);
    setTabOrder(txtFilter, btnRefresh);
    setTabOrder(btnRefresh, btnAddNew);
    setTabOrder(btnAddNew, btnEdit);
    setTabOrder(btnEdit, btnSelect);
    setTabOrder(btnSelect, btnClose);

    connect(radNumber, &QRadioButton::clicked, this, [this] { radOrder_Click(false); });
    connect(radDescription, &QRadioButton::clicked, this, [this] { radOrder_Click(true); });
    connect(btnRefresh, &QPushButton::clicked, this, &frmSuppliers::btnRefresh_Click);
    connect(btnAddNew, &QPushButton::clicked, this, &frmSuppliers::btnAddNew_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSuppliers::btnEdit_Click);
    connect(btnSelect, &QPushButton::clicked, this, &frmSuppliers::btnSelect_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSuppliers::btnClose_Click);
    connect(fgSuppliers, &ctlFlexGrid::ItemClick, this, [this](std::int16_t) { setRowButtonsEnabled(true); });
    connect(fgSuppliers, &ctlFlexGrid::DblClick, this, &frmSuppliers::fgSuppliers_DblClick);
    connect(fgSuppliers, &ctlFlexGrid::VScroll, this, &frmSuppliers::fgSuppliers_VScroll);
    // Fires for typing and for setText alike; the flag tells the two apart, so text written by the
    // code does not start a refill of its own.
    connect(txtFilter, &QLineEdit::textChanged, this, [this] {
        if (!m_writingFilter)
            RefillSupplierList();
    });
    txtFilter->onGotFocus = [this] { SelectAllText(*txtFilter); };
    // The key is passed by reference, so changing it changes what is typed. In number order 'b'
    // (98) becomes 98 - 97 + 65 = 66, 'B'; in name order the case is left alone.
    txtFilter->onKeyPress = [this](std::int16_t& key) {
        if (!m_byName && key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };
    SetFirstSize(*this, 7980, 5610);
}

// Stores the order for a caller that did not unload the list; m_loaded keeps it from being done
// twice. An exception leaving a destructor would end the program, hence the catch.
frmSuppliers::~frmSuppliers()
{
    if (m_loaded) {
        try {
            Form_Unload();
        } catch (...) {
            // An unwritable settings file costs only the remembered order.
        }
    }
}

void frmSuppliers::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    m_writingFilter = false;
    SetupSupplierGrid();
    setRowButtonsEnabled(false);
    btnSelect->setVisible(Search);
    btnClose->setText(Search ? u"Close"_s : u"Cancel"_s);
    m_loaded = true;
    // setChecked does not emit clicked, so radOrder_Click has to be called here to set the
    // headings and make the first fill.
    const bool byName = readNameOrder();
    (byName ? radDescription : radNumber)->setChecked(true);
    radOrder_Click(byName);
}

void frmSuppliers::Form_Unload()
{
    // Cleared before the write, so that when writing throws the destructor does not try again.
    m_loaded = false;
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(IniSection, IniKey, m_byName ? u"1"_s : u"0"_s);
}

void frmSuppliers::SetupSupplierGrid()
{
    fgSuppliers->setRows(1);
    fgSuppliers->setCols(4);
    fgSuppliers->setFixedRows(1);
    fgSuppliers->setFixedCols(0);
    fgSuppliers->setRowHeightMin(315);
    fgSuppliers->setAppearance(0);
    fgSuppliers->setBorderStyle(0);
    fgSuppliers->setBackColorBkg(static_cast<std::int32_t>(0x8000000F));   // button face
    for (int c = 0; c < 4; ++c)
        fgSuppliers->setColAlignment(c, 1);   // left
    // Only these two headings are fixed. Columns 0 and 1 trade places with the order, so
    // radOrder_Click sets theirs.
    fgSuppliers->setTextMatrix(0, 2, u"Telephone"_s);
    fgSuppliers->setTextMatrix(0, 3, u"Fax"_s);
    fgSuppliers->setColWidth(2, 1500);
    fgSuppliers->setColWidth(3, 1500);
}

void frmSuppliers::setRowButtonsEnabled(bool enabled)
{
    btnEdit->setEnabled(enabled);
    btnSelect->setEnabled(enabled);
}

// m_byName has to be set first because the refill at the end reads it. By name, the description
// takes column 0 at width 2000 and the number column 1 at 900; by number it is the reverse.
void frmSuppliers::radOrder_Click(bool byName)
{
    m_byName = byName;
    fgSuppliers->setTextMatrix(0, 0, byName ? u"Description"_s : u"Number"_s);
    fgSuppliers->setTextMatrix(0, 1, byName ? u"Number"_s : u"Description"_s);
    fgSuppliers->setColWidth(0, byName ? 2000 : 900);
    fgSuppliers->setColWidth(1, byName ? 900 : 2000);
    txtFilter->setMaxLength(byName ? 40 : 6);
    writeFilter(QString());
    RefillSupplierList();
}

// setText emits textChanged before it returns, so the flag has to be up around it. Callers refill
// the list themselves afterwards, which gives one read instead of two.
void frmSuppliers::writeFilter(const QString& text)
{
    m_writingFilter = true;
    txtFilter->setText(text);
    m_writingFilter = false;
}

void frmSuppliers::RefillSupplierList()
{
    setRowButtonsEnabled(false);
    // Row 0 is the heading, so one row means an empty list. FillSupplierList takes that as the
    // sign to start at the filter text instead of continuing after an earlier row.
    fgSuppliers->setRows(1);
    m_lastCode.clear();
    m_lastName.clear();
    FillSupplierList(PageRows, txtFilter->text().trimmed());
}

// Appends up to a page of suppliers. When the grid already holds some, the last one added is
// passed along as the point to continue after; only its number and description are filled in.
void frmSuppliers::FillSupplierList(int count, const QString& startKey)
{
    std::optional<SupplierRow> after;
    if (fgSuppliers->Rows() > 1)
        after = SupplierRow{m_lastCode, m_lastName, {}, {}};
    const std::vector<SupplierRow> rows = ReadSupplierPage(m_byName, startKey, count, after);
    // The list is not drawn while it grows.
    fgSuppliers->setUpdatesEnabled(false);
    for (const SupplierRow& row : rows) {
        const QStringList cells = m_byName ? QStringList{row.description, row.number, row.telephone, row.fax}
                                           : QStringList{row.number, row.description, row.telephone, row.fax};
        fgSuppliers->AddItem(cells.join(u'\t'));
        // Selects the supplier whose key is the start text itself. Names match without regard to
        // case, numbers only exactly: "smith" finds "Smith", but "a01" does not find "A01".
        const bool atStart = m_byName ? QString::compare(row.description, startKey, Qt::CaseInsensitive) == 0
                                      : row.number == startKey;
        if (atStart)
            fgSuppliers->setSelectedRow(fgSuppliers->Rows() - 1);
        // Overwritten for every row, so the last one added remains as the next starting point. An
        // empty page leaves the earlier values in place.
        m_lastCode = row.number;
        m_lastName = row.description;
    }
    fgSuppliers->setUpdatesEnabled(true);
}

// Keeps PageRows rows loaded beyond the top visible one. With 30 suppliers loaded and row 11 on
// top, 30 is less than 41, so 11 more are asked for.
void frmSuppliers::fgSuppliers_VScroll()
{
    const int last = fgSuppliers->Rows() - 1;
    const int top = fgSuppliers->TopRow();
    if (last < top + PageRows)
        FillSupplierList(top + PageRows - last, m_byName ? m_lastName : m_lastCode);
}

void frmSuppliers::ReadSelectedSupplier()
{
    const int row = fgSuppliers->SelectedRow();
    // Row 0 is the heading. Without a valid selection the result fields keep what they held.
    if (row < 1 || row >= fgSuppliers->Rows())
        return;
    Number = fgSuppliers->TextMatrix(row, m_byName ? 1 : 0);
    Description = fgSuppliers->TextMatrix(row, m_byName ? 0 : 1);
    Telephone = fgSuppliers->TextMatrix(row, 2);
    Fax = fgSuppliers->TextMatrix(row, 3);
}

void frmSuppliers::fgSuppliers_DblClick()
{
    // In maintenance mode there is nothing to pick, so a double click is ignored.
    if (!Search)
        return;
    btnSelect->setEnabled(true);
    btnSelect_Click();
}

void frmSuppliers::btnSelect_Click()
{
    ReadSelectedSupplier();
    hide();
}

// An empty Number is how the caller learns that nothing was picked, so the fields are emptied
// before the window hides.
void frmSuppliers::btnClose_Click()
{
    Number.clear();
    Description.clear();
    Telephone.clear();
    Fax.clear();
    hide();
}

// Escape arrives here. QDialog's own reject would leave the result fields filled.
void frmSuppliers::reject() { btnClose_Click(); }

void frmSuppliers::closeEvent(QCloseEvent* event)
{
    // Ignoring the event stops Qt from closing the window itself; the Close path clears the fields
    // and hides it.
    event->ignore();
    btnClose_Click();
}

void frmSuppliers::btnRefresh_Click()
{
    writeFilter(QString());
    RefillSupplierList();
}

void frmSuppliers::btnAddNew_Click()
{
    // Adding is refused outright here, while btnEdit_Click only warns and still opens the
    // supplier.
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Adding Suppliers Not Allowed."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    frmAddSupplier dialog(this);
    dialog.Form_Load();
    dialog.setSupplierCode(QString());
    showModal(dialog);
    afterDialog(dialog);
}

void frmSuppliers::btnEdit_Click()
{
    if (SyncSlaveOn())
        ui::prompts().msgBox(u"Central Database Sync: Suppliers cannot be edited on this database. "
                             u"Saving will not be allowed."_s,
                             ui::vbExclamation, u"Quellbay"_s);
    // The selected row goes through the public result fields, and Number then tells the supplier
    // window which supplier to open.
    ReadSelectedSupplier();
    frmAddSupplier dialog(this);
    dialog.Form_Load();
    dialog.setSupplierCode(Number);
    showModal(dialog);
    afterDialog(dialog);
}

// Reads the dialog after it has closed, while the caller's local object is still alive. An empty
// code leaves the list as it was. Otherwise the supplier's key in the current order becomes the
// filter text, so the refilled list starts from it.
void frmSuppliers::afterDialog(frmAddSupplier& dialog)
{
    if (dialog.SupplierCode().isEmpty())
        return;
    writeFilter(m_byName ? dialog.SupplierDesc() : dialog.SupplierCode());
    RefillSupplierList();
}

} // namespace qb
