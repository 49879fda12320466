/*
 * Lets the user enter counted quantities for the items of a branch, shows the resulting
 * adjustments and posts them. A choice of item type or a picked code loads m_list from a query,
 * and a fixed number of rows shows one page of it. Edits go straight into m_list, so the rows are
 * only a view and paging loses nothing. Each row finds its entry through the number in its first
 * label, which must be set before the other cells. m_drawing tells the text handler that the
 * program, not the user, is changing a box.
 */
#include "items/windows/frmItemAdjust.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "items/crItemCountRecon.h"
#include "core/RecordFields.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using codedialog::button;
using codedialog::label;
using codedialog::reportError;

const QString kTitle = u"Quellbay"_s;
const QString kScreenPrint = u"Screen Print"_s;

// Names a widget and hands it back with its own type, so it can be created, named and stored in
// one expression.
template <class W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Gives each row's widget an indexed object name, such as "lblNbr(3)" for the fourth row.
QString rowName(const char* name, int index) { return QString::fromLatin1(name) + u'(' + QString::number(index) + u')'; }

QLabel* cell(QWidget* parent, const char* name, int index, Qt::Alignment align)
{
    auto* l = named(new QLabel(parent), rowName(name, index));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// A typed count as a whole number (halves to the even number); nothing for text that is no
// number or does not fit.
std::optional<std::int32_t> wholeNumber(const QString& text)
{
    const Variant v(text);
    if (!v.isNumeric())
        return std::nullopt;
    const double d = std::nearbyint(v.toDouble());
    // Written as a negated range test so that a value that is not a number fails too. 2147483647
    // passes and 2147483648 is refused, which keeps the cast below within range.
    if (!(d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(d);
}

QString number(std::int32_t v) { return QString::number(v); }
QString number(Currency v) { return v.toFixed(0); }

} // namespace

// Builds the whole window, connects it and then loads the choices, so that Form_Load finds its
// widgets in place. The item list stays empty until an item type is chosen.
frmItemAdjust::frmItemAdjust(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmItemAdjust"_s);
    setWindowTitle(u"ITEM ADJUSTMENTS"_s);
    setWindowIcon(MainWindowIcon());

    cboBranches = named(new QComboBox(this), u"cboBranches"_s);
    shapeBranch = named(new QFrame(this), u"shapeBranch"_s);
    shapeBranch->setFixedSize(20, 20);
    shapeBranch->setAutoFillBackground(true);
    shapeBranch->setFrameShape(QFrame::Box);
    cboItemType = named(new QComboBox(this), u"cboItemType"_s);
    cboItemType->setEditable(true);
    // Text typed into the box is not added to the list of types.
    cboItemType->setInsertPolicy(QComboBox::NoInsert);

    frameSelect = named(new QGroupBox(this), u"frameSelect"_s);
    radAllItems = named(new QRadioButton(u"All Items"_s, frameSelect), u"radAllItems"_s);
    radByCategory = named(new QRadioButton(u"Select Category"_s, frameSelect), u"radByCategory"_s);
    radByItemCode = named(new QRadioButton(u"Select Item Code"_s, frameSelect), u"radByItemCode"_s);
    auto* selectLayout = new QVBoxLayout(frameSelect);
    selectLayout->addWidget(radAllItems);
    selectLayout->addWidget(radByCategory);
    selectLayout->addWidget(radByItemCode);

    frameSubselect = named(new QGroupBox(this), u"frameSubselect"_s);
    txtCategory = codedialog::textBox(frameSubselect, "txtCategory");
    btnSearchCats = button(frameSubselect, "btnSearchCats", u"..."_s);
    txtItemCode = codedialog::textBox(frameSubselect, "txtItemCode");
    btnSearchItem = button(frameSubselect, "btnSearchItem", u"..."_s);
    lblCategoryH = label(frameSubselect, "lblCategoryH", QString());
    lblItemH = label(frameSubselect, "lblItemH", QString());
    // Both search rows exist side by side; showSubselect shows one and hides the other.
    auto* subLayout = new QGridLayout(frameSubselect);
    subLayout->addWidget(txtCategory, 0, 0);
    subLayout->addWidget(btnSearchCats, 0, 1);
    subLayout->addWidget(lblCategoryH, 0, 2);
    subLayout->addWidget(txtItemCode, 1, 0);
    subLayout->addWidget(btnSearchItem, 1, 1);
    subLayout->addWidget(lblItemH, 1, 2);
    subLayout->setColumnStretch(2, 1);

    dtpCountDate = named(new QDateEdit(this), u"dtpCountDate"_s);
    dtpCountDate->setCalendarPopup(true);

    auto* top = new QGridLayout;
    top->addWidget(label(this, "lblBranch", u"Branch"_s), 0, 0);
    auto* branchRow = new QHBoxLayout;
    branchRow->addWidget(cboBranches, 1);
    branchRow->addWidget(shapeBranch);
    top->addLayout(branchRow, 0, 1);
    top->addWidget(label(this, "lblItemType", u"Item Type"_s), 1, 0);
    top->addWidget(cboItemType, 1, 1);
    top->addWidget(label(this, "lblCountDate", u"Date of Item Count"_s), 2, 0);
    top->addWidget(dtpCountDate, 2, 1);
    top->addWidget(frameSelect, 0, 2, 3, 1);
    top->addWidget(frameSubselect, 0, 3, 3, 1);
    top->setColumnStretch(3, 1);

    auto* page = new QGridLayout;
    page->setHorizontalSpacing(2);
    page->setVerticalSpacing(2);
    page->addWidget(label(this, "lblItemCountH", u"Item Count"_s), 0, 8, 1, 2, Qt::AlignCenter);
    page->addWidget(label(this, "lblAdjustmentH", u"Adjustment"_s), 0, 10, Qt::AlignCenter);
    const char* headings[] = {"", "Item/Code", "Description", "Plant Number", "Type", "In stock",
                              "On Rent", "Available", "Counted", "Adj", "New In Stock"};
    // Heading 0 is left out because the first column holds the entry number; column 11, the tick
    // box, has no heading either.
    for (int c = 1; c < 11; ++c)
        page->addWidget(new QLabel(QString::fromLatin1(headings[c]), this), 1, c, Qt::AlignCenter);
    // The widget names do not tell what a column holds. ShowCountPage puts the plant number into
    // lblLineCostCode, the item type into lblStore, the stock into lblTaxPerc, the quantity on
    // rent into lblQTY and the available quantity into lblInclAmount.
    for (int r = 0; r < Rows; ++r) {
        lblNbr[std::size_t(r)] = cell(this, "lblNbr", r, Qt::AlignRight);
        lblNbr[std::size_t(r)]->setAutoFillBackground(true);
        lblNbr[std::size_t(r)]->setStyleSheet(u"background-color: #000080; color: #ffffff;"_s);
        lbRateCode[std::size_t(r)] = cell(this, "lbRateCode", r, Qt::AlignLeft);
        lblDescription[std::size_t(r)] = cell(this, "lblDescription", r, Qt::AlignLeft);
        lblLineCostCode[std::size_t(r)] = cell(this, "lblLineCostCode", r, Qt::AlignLeft);
        lblStore[std::size_t(r)] = cell(this, "lblStore", r, Qt::AlignHCenter);
        lblTaxPerc[std::size_t(r)] = cell(this, "lblTaxPerc", r, Qt::AlignRight);
        lblQTY[std::size_t(r)] = cell(this, "lblQTY", r, Qt::AlignRight);
        lblInclAmount[std::size_t(r)] = cell(this, "lblInclAmount", r, Qt::AlignRight);
        TextBox* count = txtAllocation[std::size_t(r)] = named(new TextBox(this), rowName("txtAllocation", r));
        count->setAlignment(Qt::AlignRight);
        // Limits a typed count to six characters, so 999999 is the largest.
        count->setMaxLength(6);
        count->setMaximumWidth(70);
        // The adjustment follows from the count; it is not typed.
        TextBox* adj = txtAllocationQty[std::size_t(r)] = named(new TextBox(this), rowName("txtAllocationQty", r));
        adj->setAlignment(Qt::AlignRight);
        adj->setLocked(true);
        adj->setMaximumWidth(60);
        lblNewTotal[std::size_t(r)] = cell(this, "lblNewTotal", r, Qt::AlignRight);
        chkAllocate[std::size_t(r)] = named(new QCheckBox(this), rowName("chkAllocate", r));
        // The order of this array is the column order of the grid and has to match the headings:
        // count is number 8 under "Counted", adj is number 9 under "Adj".
        QWidget* row[] = {lblNbr[std::size_t(r)], lbRateCode[std::size_t(r)], lblDescription[std::size_t(r)],
                          lblLineCostCode[std::size_t(r)], lblStore[std::size_t(r)], lblTaxPerc[std::size_t(r)],
                          lblQTY[std::size_t(r)], lblInclAmount[std::size_t(r)], count, adj,
                          lblNewTotal[std::size_t(r)], chkAllocate[std::size_t(r)]};
        // Grid rows 0 and 1 hold the headings, so row r of the list goes into grid row r + 2.
        for (int c = 0; c < 12; ++c)
            page->addWidget(row[c], r + 2, c);

        for (TextBox* box : {count, adj}) {
            box->onGotFocus = [box] { SelectAllText(*box); };
            // A box whose content fails the number check sets cancel.
            box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
        }
        // textChanged also fires when the program sets the text, which is why txtAllocation_Change
        // looks at m_drawing. clicked, used for the tick box below, fires for the user only.
        connect(count, &QLineEdit::textChanged, this, [this, r] { txtAllocation_Change(r); });
        connect(chkAllocate[std::size_t(r)], &QCheckBox::clicked, this, [this, r] { chkAllocate_Click(r); });
    }
    page->setColumnMinimumWidth(0, 30);
    page->setColumnMinimumWidth(2, 180);

    btnBack = button(this, "btnBack", u"<<< Previous Page"_s);
    btnNext = button(this, "btnNext", u"Next Page >>>"_s);
    auto* paging = new QHBoxLayout;
    paging->addWidget(btnBack);
    paging->addStretch();
    paging->addWidget(btnNext);

    cboReportPrinter = named(new QComboBox(this), u"cboReportPrinter"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label(this, "lblReportPrinter", u"Reports to :"_s));
    bottom->addWidget(cboReportPrinter);
    bottom->addStretch();
    bottom->addWidget(btnAccept);
    bottom->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(page);
    layout->addLayout(paging);
    layout->addLayout(bottom);

    connect(cboItemType, &QComboBox::activated, this, [this] { cboItemType_Click(); });
    connect(radAllItems, &QRadioButton::clicked, this, [this] { radAllItems_Click(); });
    connect(radByCategory, &QRadioButton::clicked, this, [this] { radByCategory_Click(); });
    connect(radByItemCode, &QRadioButton::clicked, this, [this] { radByItemCode_Click(); });
    connect(btnSearchCats, &QPushButton::clicked, this, [this] { btnSearchCats_Click(); });
    connect(btnSearchItem, &QPushButton::clicked, this, [this] { btnSearchItem_Click(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // The button handlers hang on clicked, so this sets the default without running
    // radAllItems_Click.
    radAllItems->setChecked(true);
    Form_Load();
    SetFirstSize(*this);
}

// Fills the combo boxes and fixes the branch to that of the current user; without a user the
// branch id is 0. The selection frame stays hidden until an item type is chosen.
void frmItemAdjust::Form_Load()
{
    LoadBranchChoices();
    LoadItemTypeChoices();
    LoadReportPrinterChoices();
    const std::shared_ptr<clsUser>& user = CurrentUser();
    m_branchId = user ? user->BranchID() : 0;
    // No branch is shown when the user belongs to all branches or the id is not in the table.
    cboBranches->setCurrentIndex(-1);
    if (m_branchId != AllBranchesId) {
        const auto& branches = BranchTable();
        for (std::size_t i = 1; i < branches.size(); ++i)
            if (branches[i].Id == m_branchId) {
                // Entry 0 of the table is not in the combo box, so table entry 3 is combo row 2.
                // This holds only while LoadBranchChoices adds the rows in table order and skips
                // none.
                cboBranches->setCurrentIndex(static_cast<int>(i) - 1);
                break;
            }
    }
    QPalette palette = shapeBranch->palette();
    // The branch id itself is read as the colour value of the small square.
    palette.setColor(QPalette::Window, vbColourToQColor(m_branchId));
    shapeBranch->setPalette(palette);
    frameSelect->setVisible(false);
    frameSubselect->setVisible(false);
    // The branch is only displayed; the queries and the posting use m_branchId, not the combo box.
    cboBranches->setEnabled(false);
    dtpCountDate->setDate(clock::today());
}

void frmItemAdjust::LoadBranchChoices()
{
    cboBranches->clear();
    const auto& branches = BranchTable();
    for (std::size_t i = 1; i < branches.size(); ++i)
        cboBranches->addItem(branches[i].Country.isEmpty() ? branches[i].City
                                                           : branches[i].City + u",  "_s + branches[i].Country);
}

// Leaves the box with no type chosen and no text, so the user has to make a choice, and that
// choice triggers the first load.
void frmItemAdjust::LoadItemTypeChoices()
{
    cboItemType->clear();
    cboItemType->addItems({u"Serial"_s, u"Non-Serial"_s, u"Hygiene"_s, u"Plant"_s, u"Container"_s});
    cboItemType->setCurrentIndex(-1);
    cboItemType->setEditText(QString());
}

// When the fourth workstation printer is the screen, that is the only choice. Otherwise the
// screen, the first and the third printer are offered, with the first printer preselected at index
// 1.
void frmItemAdjust::LoadReportPrinterChoices()
{
    cboReportPrinter->clear();
    const auto& printers = WorkstationPrinters();
    if (printers[3] != kScreenPrint) {
        cboReportPrinter->addItems({kScreenPrint, printers[0], printers[2]});
        cboReportPrinter->setCurrentIndex(1);
    } else {
        cboReportPrinter->addItem(printers[3]);
        cboReportPrinter->setCurrentIndex(0);
    }
}

// Empties codes and descriptions together, so a code from an earlier selection cannot limit the
// next load and its description cannot end up on the report.
void frmItemAdjust::ClearSelectionChoices()
{
    lblItemH->clear();
    lblCategoryH->clear();
    txtItemCode->clear();
    txtCategory->clear();
}

// Loads at once with the radio button that is set at the moment. This is the one way to reload
// besides the two pickers; changing a radio button alone leaves the list as it is.
void frmItemAdjust::cboItemType_Click()
{
    frameSelect->setVisible(cboItemType->currentIndex() >= 0);
    ReloadList();
}

void frmItemAdjust::radAllItems_Click()
{
    frameSubselect->setVisible(false);
    ClearSelectionChoices();
}

// Opens the frame with either the category row or the item row and empties both, so the hidden row
// holds no old value.
void frmItemAdjust::showSubselect(bool category, bool itemCode)
{
    ClearSelectionChoices();
    frameSubselect->setVisible(true);
    txtCategory->setVisible(category);
    btnSearchCats->setVisible(category);
    lblCategoryH->setVisible(category);
    txtItemCode->setVisible(itemCode);
    btnSearchItem->setVisible(itemCode);
    lblItemH->setVisible(itemCode);
}

void frmItemAdjust::radByCategory_Click() { showSubselect(true, false); }
void frmItemAdjust::radByItemCode_Click() { showSubselect(false, true); }

namespace {

// One row per record of the query: its code, and the description as the first sub-item.
void fillPicker(frmSelectListView& picker, const QString& caption, const QString& sql, const QString& codeField)
{
    picker.setWindowTitle(caption);
    picker.AddColumnHeader(u"Code"_s, 2000, 0);
    picker.AddColumnHeader(u"Description"_s, 5000, 0);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        picker.AddListItem(fields::readPlain(rs->value(codeField)))
            ->setSubItems(1, fields::readPlain(rs->value(u"Description"_s)));
    rs->close();
}

} // namespace

void frmItemAdjust::FillCategoryPicker(frmSelectListView& picker)
{
    fillPicker(picker, u"Available Categories"_s, ItemCategoryPickerSql(), u"ItemCategoryCode"_s);
}

void frmItemAdjust::FillItemPicker(frmSelectListView& picker)
{
    fillPicker(picker, u"Available Items"_s, ItemCountPickerSql(m_branchId), u"Code"_s);
}

// Shared by both search buttons; fill decides which query feeds the picker. If filling or showing
// the picker fails, the error is reported and the list stays as it was.
void frmItemAdjust::pickAndReload(void (frmItemAdjust::*fill)(frmSelectListView&), TextBox* codeBox, QLabel* description)
{
    try {
        frmSelectListView picker(this);
        (this->*fill)(picker);
        picker.Display();
        // With no row selected the code box keeps its text, and the list is still reloaded with
        // it.
        if (ListItem* row = picker.SelectedItem()) {
            codeBox->setText(row->Text());
            description->setText(row->SubItems(1));
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    ReloadList();
}

void frmItemAdjust::btnSearchCats_Click()
{
    pickAndReload(&frmItemAdjust::FillCategoryPicker, txtCategory, lblCategoryH);
}

void frmItemAdjust::btnSearchItem_Click() { pickAndReload(&frmItemAdjust::FillItemPicker, txtItemCode, lblItemH); }

// Replaces the list and redraws from the first page.
void frmItemAdjust::ReloadList()
{
    // Emptied before loading, so a failed query or a missing category leaves no old entries behind
    // that could be posted under the new selection.
    m_list.clear();
    try {
        LoadCountList();
    } catch (const std::exception& e) {
        reportError(e);
    }
    // Runs after an error as well, so the rows show what m_list now holds.
    ClearCountPage();
    ShowCountPage(0, 0);
}

// Picks the query by radio button. Only the All Items query is given the chosen item type; the
// other two go by category or item code and the branch.
void frmItemAdjust::LoadCountList()
{
    if (radByCategory->isChecked()) {
        const Variant category(txtCategory->text());
        // The category goes into the query as a number, so text that is not numeric is refused
        // before the conversion.
        if (!category.isNumeric()) {
            ui::prompts().msgBox(u"Selection of Item Category Code required"_s, ui::vbExclamation, kTitle);
            return;
        }
        m_list.load(ItemCountSql(CountSelection::ByCategory, QString(), m_branchId, category.toInt32(), QString()));
    } else if (radByItemCode->isChecked()) {
        m_list.load(ItemCountSql(CountSelection::ByItemCode, QString(), m_branchId, 0, txtItemCode->text()));
    } else {
        m_list.load(ItemCountSql(CountSelection::AllItems, cboItemType->currentText(), m_branchId, 0, QString()));
    }
}

// Resets the rows without touching m_list. In each row the entry number is cleared first, so the
// row already counts as unused when its count box changes.
void frmItemAdjust::ClearCountPage()
{
    m_drawing = true;
    for (std::size_t r = 0; r < Rows; ++r) {
        for (QLabel* l : {lblNbr[r], lbRateCode[r], lblDescription[r], lblLineCostCode[r], lblStore[r]})
            l->clear();
        for (QLabel* l : {lblTaxPerc[r], lblQTY[r], lblInclAmount[r], lblNewTotal[r]})
            l->setText(u"0"_s);
        txtAllocation[r]->setText(u"0"_s);
        txtAllocationQty[r]->setText(u"0"_s);
        chkAllocate[r]->setChecked(false);
    }
    m_drawing = false;
}

// Copies one page of entries into the rows, which ClearCountPage has emptied beforehand; rows past
// the last entry stay blank. The loop stops at Rows even if the page given is longer.
void frmItemAdjust::ShowCountPage(int first, int last)
{
    const CountPage page = PageToDraw(first, last, m_list.highest());
    m_drawing = true;
    for (int e = page.first; e <= page.last && e - page.first < Rows; ++e) {
        const ItemCountEntry& entry = m_list.entry(e);
        const auto r = static_cast<std::size_t>(e - page.first);
        // The entry number has to be written before the count. Setting the count calls
        // txtAllocation_Change at once, and without a number in the row that handler would put the
        // count back to 0.
        lblNbr[r]->setText(number(std::int32_t(entry.EntryNumber)));
        lbRateCode[r]->setText(entry.ItemCode);
        lblDescription[r]->setText(entry.Description);
        lblLineCostCode[r]->setText(entry.PlantNumber);
        lblStore[r]->setText(entry.ItemType);
        lblTaxPerc[r]->setText(number(entry.InStock));
        lblQTY[r]->setText(number(entry.OnRent));
        lblInclAmount[r]->setText(number(entry.Available));
        txtAllocation[r]->setText(number(entry.Counted));
        lblNewTotal[r]->setText(number(entry.NewInStock));
        txtAllocationQty[r]->setText(number(entry.Adjustment));
        chkAllocate[r]->setChecked(entry.Adjust);
    }
    m_drawing = false;
}

// Returns the list entry shown in a row, or nothing for an unused row. The label is the only link
// between a row and its entry.
std::optional<int> frmItemAdjust::rowEntry(int index) const
{
    const QString text = lblNbr[std::size_t(index)]->text();
    if (!Variant(text).isNumeric())
        return std::nullopt;
    return text.toInt();
}

// Works out the next page from the entries in the first and last row. No page comes back when
// there is nowhere to go, and then the rows stay untouched. Counts need no saving here, as they
// are already in m_list.
void frmItemAdjust::btnNext_Click()
{
    if (!m_list.exists())
        return;
    if (const auto page = NextCountPage(rowEntry(0), rowEntry(Rows - 1), m_list.highest())) {
        ClearCountPage();
        ShowCountPage(page->first, page->last);
    }
}

void frmItemAdjust::btnBack_Click()
{
    if (!m_list.exists())
        return;
    if (const auto page = PreviousCountPage(rowEntry(0), m_list.highest())) {
        ClearCountPage();
        ShowCountPage(page->first, page->last);
    }
}

// Stores a changed count and shows the adjustment and new stock that m_list derives from it.
// Setting the text in here calls the handler again, so each such path has to come to rest.
void frmItemAdjust::txtAllocation_Change(int index)
{
    TextBox* box = txtAllocation[std::size_t(index)];
    const auto entry = rowEntry(index);
    if (!entry) {
        // The comparison ends the recursion: the nested call finds "0" and sets nothing more.
        if (box->text() != u"0"_s)
            box->setText(u"0"_s);
        return;
    }
    const auto counted = wholeNumber(box->text());
    if (!counted) {
        // The nested call caused by this line stores the count of 0 and refreshes the row, so this
        // call can simply return. After typing "abc", both the box and the entry hold 0.
        box->setText(u"0"_s);
        return;
    }
    // While a page is drawn the value comes from the entry itself and must not be stored as if the
    // user had typed it.
    if (m_drawing)
        return;
    m_list.setCount(*entry, *counted);
    const ItemCountEntry& e = m_list.entry(*entry);
    txtAllocationQty[std::size_t(index)]->setText(number(e.Adjustment));
    lblNewTotal[std::size_t(index)]->setText(number(e.NewInStock));
}

// Records whether the entry is to be adjusted. A tick in an unused row is taken back, as there is
// no entry to hold it.
void frmItemAdjust::chkAllocate_Click(int index)
{
    QCheckBox* tick = chkAllocate[std::size_t(index)];
    const auto entry = rowEntry(index);
    if (!entry) {
        tick->setChecked(false);
        return;
    }
    if (!m_drawing)
        m_list.entry(*entry).Adjust = tick->isChecked();
}

// Checks, confirms and posts the counts, then offers the report. Any answer but Yes to the first
// question leaves the window open with its counts.
void frmItemAdjust::btnAccept_Click()
{
    if (!m_list.exists())
        return;
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // The check comes before the question, so the user is not asked to confirm a count that would
    // then be refused.
    if (const auto refusal = ItemCountRefusal(m_list, user.get())) {
        ui::prompts().msgBox(*refusal, ui::vbExclamation, kTitle);
        return;
    }
    if (ui::prompts().msgBox(u"Would you like to proceed with the Item Count processing?"_s,
                             ui::vbYesNo | ui::vbQuestion, kTitle) != ui::vbYes)
        return;
    try {
        PostItemCount(m_list, DateTime::fromDate(dtpCountDate->date()), user.get(), m_branchId);
    } catch (const std::exception& e) {
        reportError(e);
        // After a failed posting the window stays open and the entries remain in m_list.
        return;
    }
    if (ui::prompts().msgBox(u"Would you like to print the Item Count Reconcilliation?"_s,
                             ui::vbYesNo | ui::vbQuestion, kTitle) == ui::vbYes)
        printReconciliation();
    // The posting is done by now, so the window closes whether or not the report was wanted or
    // could be printed.
    accept();
}

// Prints the reconciliation from the entries still in m_list. Errors are handled here, so a
// printer problem does not reach btnAccept_Click after the posting has succeeded.
void frmItemAdjust::printReconciliation()
{
    try {
        // The report names what was counted: the item type, or the description of the picked
        // category or item in its place.
        QString countedType = cboItemType->currentText();
        if (radByCategory->isChecked())
            countedType = lblCategoryH->text();
        else if (radByItemCode->isChecked())
            countedType = lblItemH->text();
        const std::shared_ptr<clsUser>& user = CurrentUser();
        const QString userName = user ? user->FirstName() + u' ' + user->LastName() : QString();
        const DateTime countDate = DateTime::fromDate(dtpCountDate->date());
        const db::RecordsetPtr source =
            ItemCountReconSource(m_list, cboBranches->currentText(), userName, countDate, countedType);
        crItemCountRecon recon;
        recon.setCountDate(countDate);
        recon.GenerateReport(*source);
        std::int16_t copies = 1;
        PrintOutOnPrinter(recon, cboReportPrinter->currentText(), copies);
        // The recordset is closed only after printing, since the report was generated from it.
        source->close();
    } catch (const std::exception& e) {
        reportError(e);
    }
}

// Calls the base class by name, because a plain reject() would come back here through the override
// below without end.
void frmItemAdjust::btnCancel_Click() { QDialog::reject(); }

// Qt calls this for the Escape key and the close box, so they take the same path as the Cancel
// button.
void frmItemAdjust::reject() { btnCancel_Click(); }

} // namespace qb
