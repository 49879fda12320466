// The hire contract window's "Kit Group/Quote" tab: its rows, paging, quantities, ticks and the
// lines added, replaced and removed through the item picker. The list itself is KitLineBuffer.
#include "contracts/windows/frmGroups.h"

#include "contracts/BulkItemChecks.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "items/clsItem.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;

// Green marks a quantity that can't be edited, Black a removed line, and Normal returns the widget
// to its inherited style.
enum class RowPaint { Normal, Green, Black };

void paint(QWidget* w, RowPaint p)
{
    // The state is also kept as a property, so it can be read back without parsing the style
    // sheet.
    w->setProperty("kitPaint", p == RowPaint::Green ? u"green"_s : p == RowPaint::Black ? u"black"_s : QString());
    // A removed line is painted black; its text stays faintly readable.
    w->setStyleSheet(p == RowPaint::Green   ? u"background-color: #00ff00;"_s
                     : p == RowPaint::Black ? u"background-color: black; color: #808080;"_s
                                            : QString());
}

// These values hold red in the lowest byte: 255 is 0x0000FF and 65280 is 0x00FF00. That is the
// reverse of the #rrggbb order used in the style sheets above.
constexpr std::int32_t Red = 255;
constexpr std::int32_t Green = 65280;

} // namespace

// Creates the widgets once, lays them out and connects them; paging later refills the same rows.
// The widgets belong to the tab, so Qt deletes them with it. The tab is returned for the caller to
// place.
QWidget* frmGroups::buildKitTab()
{
    auto* tab = Named(new QWidget(this), "frameKitItems");
    const auto button = [tab](const QString& text, const char* name) {
        auto* b = Named(new QPushButton(text, tab), name);
        // Without this, pressing Enter in a quantity or code box of a dialog could trigger one of
        // these buttons.
        b->setAutoDefault(false);
        return b;
    };
    radKitGroup = Named(new QRadioButton(u"Kit Item Group"_s, tab), "radKitGroup");
    radQuotation = Named(new QRadioButton(u"Quotation"_s, tab), "radQuotation");
    radKitGroup->setChecked(true);
    lblKitGroupCodeH = Named(new QLabel(u"Kit Group Code"_s, tab), "lblKitGroupCodeH");
    lblKitGroupCodeDescH = Named(new QLabel(u"Description"_s, tab), "lblKitGroupCodeDescH");
    txtKitGroupCode = Named(new TextBox(tab), "txtKitGroupCode");
    txtKitGroupCodeDesc = Named(new TextBox(tab), "txtKitGroupCodeDesc");
    btnSelectKitGroup = button(u"Select Kit Group"_s, "btnSelectKitGroup");
    btnSaveKitGroup = button(u"Save Kit Group"_s, "btnSaveKitGroup");
    btnClearKitGroup = button(u"Clear Grid "_s, "btnClearKitGroup");
    btnUpdateToContract = button(u"Update to Contract"_s, "btnUpdateToContract");
    btnSelectQuote = button(u"Select Quotation"_s, "btnSelectQuote");
    // Matches the kit group button checked above; radQuotation_Click shows this button later.
    kitShow(btnSelectQuote, false);
    btnStart = button(u"<< First"_s, "btnStart");
    btnBack = button(u"< Previous"_s, "btnBack");
    btnNext = button(u"Next >"_s, "btnNext");
    btnEnd = button(u"Last >>"_s, "btnEnd");
    btnSelectAll = button(u"Select All"_s, "btnSelectAll");
    btnSelectNone = button(u"Select None"_s, "btnSelectNone");
    btnAddKitItem = button(u"Add Item"_s, "btnAddKitItem");
    btnRemoveKitItem = button(u"Remove Item"_s, "btnRemoveKitItem");
    txtKitSearch = Named(new TextBox(tab), "txtSearch");
    txtKitSearch->setText(u"<<Scanner Function>>"_s);
    // Wide enough for the whole placeholder text plus 16 pixels of margin.
    txtKitSearch->setMinimumWidth(txtKitSearch->fontMetrics().horizontalAdvance(txtKitSearch->text()) + 16);

    auto* v = new QVBoxLayout(tab);
    auto* source = new QGridLayout;
    source->addWidget(radKitGroup, 0, 0);
    source->addWidget(radQuotation, 1, 0);
    source->addWidget(lblKitGroupCodeH, 0, 1);
    source->addWidget(txtKitGroupCode, 1, 1);
    source->addWidget(lblKitGroupCodeDescH, 0, 2);
    source->addWidget(txtKitGroupCodeDesc, 1, 2);
    source->addWidget(btnSelectKitGroup, 1, 3);
    source->addWidget(btnSelectQuote, 1, 4);
    source->addWidget(btnSaveKitGroup, 1, 5);
    source->addWidget(txtKitSearch, 0, 5);
    source->setColumnStretch(2, 1);
    v->addLayout(source);

    auto* rows = new QGridLayout;
    const QStringList headings{u"Item"_s, u"Description"_s, u"Branch"_s, u"Item Qty"_s, u"Available"_s};
    for (int c = 0; c < headings.size(); ++c)
        rows->addWidget(new QLabel(headings[c], tab), 0, c + 1);
    for (int r = 0; r < KitPageRows; ++r) {
        // Builds names such as "lblNbr(3)" for row 3. They must differ per row, because kitEnable
        // and kitLock record control states under the object name.
        const auto name = [r](const char* control) { return u"%1(%2)"_s.arg(QLatin1StringView(control)).arg(r); };
        auto& ui = m_kitRows[static_cast<std::size_t>(r)];
        ui.lblNbr = new QLabel(tab);
        ui.lblNbr->setObjectName(name("lblNbr"));
        ui.lblNbr->setMinimumWidth(24);
        ui.lblKitItem = new QLabel(tab);
        ui.lblKitItem->setObjectName(name("lblKitItem"));
        ui.lblKitItem->setMinimumWidth(90);
        ui.txtKitDesc = new TextBox(tab);
        ui.txtKitDesc->setObjectName(name("txtKitDesc"));
        ui.lblKitBranch = new QLabel(tab);
        ui.lblKitBranch->setObjectName(name("lblKitBranch"));
        ui.lblKitBranch->setMinimumWidth(140);
        ui.txtKitItemQty = new TextBox(tab);
        ui.txtKitItemQty->setObjectName(name("txtKitItemQty"));
        ui.txtKitItemQty->setMaximumWidth(80);
        ui.txtQtyInStock = new TextBox(tab);
        ui.txtQtyInStock->setObjectName(name("txtQtyInStock"));
        ui.txtQtyInStock->setMaximumWidth(80);
        ui.chkAllocate = new QCheckBox(tab);
        ui.chkAllocate->setObjectName(name("chkAllocate"));
        for (QLabel* l : {ui.lblKitItem, ui.lblKitBranch})
            l->setFrameShape(QFrame::Panel);
        // Grid row 0 holds the headings, so kit row r sits in grid row r + 1.
        rows->addWidget(ui.lblNbr, r + 1, 0);
        rows->addWidget(ui.lblKitItem, r + 1, 1);
        rows->addWidget(ui.txtKitDesc, r + 1, 2);
        rows->addWidget(ui.lblKitBranch, r + 1, 3);
        rows->addWidget(ui.txtKitItemQty, r + 1, 4);
        rows->addWidget(ui.txtQtyInStock, r + 1, 5);
        rows->addWidget(ui.chkAllocate, r + 1, 6);
        // textEdited fires for the user's typing but not for setText. ShowKitLine and the reset in
        // txtKitItemQty_Change can therefore fill the box without being taken for input.
        connect(ui.txtKitItemQty, &QLineEdit::textEdited, this, [this, r] { guarded([this, r] { txtKitItemQty_Change(r); }); });
        ui.txtKitItemQty->onGotFocus = [this, r] { txtKitItemQty_GotFocus(r); };
        ui.txtKitItemQty->onValidate = [this, r](bool& cancel) { cancel = txtKitItemQty_Validate(r); };
        // Unlike textEdited, toggled also fires when code changes the tick, so filling, clearing
        // or ticking rows from code runs chkAllocate_Click as well.
        connect(ui.chkAllocate, &QCheckBox::toggled, this, [this, r] { guarded([this, r] { chkAllocate_Click(r); }); });
    }
    rows->setColumnStretch(2, 1);
    v->addLayout(rows);

    auto* paging = new QHBoxLayout;
    for (QPushButton* b : {btnStart, btnBack, btnNext, btnEnd})
        paging->addWidget(b);
    paging->addStretch(1);
    for (QPushButton* b : {btnSelectAll, btnSelectNone, btnAddKitItem, btnRemoveKitItem})
        paging->addWidget(b);
    v->addLayout(paging);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(btnClearKitGroup);
    commands->addWidget(btnUpdateToContract);
    v->addLayout(commands);
    v->addStretch(1);

    // Gives each button the same wiring: the handler runs inside guarded, and the checked argument
    // of clicked is dropped.
    const auto on = [this](QPushButton* b, void (frmGroups::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnStart, &frmGroups::btnStart_Click);
    on(btnBack, &frmGroups::btnBack_Click);
    on(btnNext, &frmGroups::btnNext_Click);
    on(btnEnd, &frmGroups::btnEnd_Click);
    on(btnSelectAll, &frmGroups::btnSelectAll_Click);
    on(btnSelectNone, &frmGroups::btnSelectNone_Click);
    on(btnAddKitItem, &frmGroups::btnAddKitItem_Click);
    on(btnRemoveKitItem, &frmGroups::btnRemoveKitItem_Click);
    on(btnSelectKitGroup, &frmGroups::btnSelectKitGroup_Click);
    on(btnSaveKitGroup, &frmGroups::btnSaveKitGroup_Click);
    on(btnClearKitGroup, &frmGroups::btnClearKitGroup_Click);
    on(btnUpdateToContract, &frmGroups::btnUpdateToContract_Click);
    on(btnSelectQuote, &frmGroups::btnSelectQuote_Click);
    // clicked is not emitted by setChecked, so code that checks a radio button must call the
    // handler itself, as the clear and reset paths do.
    connect(radKitGroup, &QRadioButton::clicked, this, [this] { guarded([this] { radKitGroup_Click(); }); });
    connect(radQuotation, &QRadioButton::clicked, this, [this] { guarded([this] { radQuotation_Click(); }); });
    ClearKitLines();
    SetKitLineState();
    return tab;
}

std::optional<int> frmGroups::kitRowLine(int row) const
{
    const QString caption = m_kitRows[static_cast<std::size_t>(row)].lblNbr->text();
    bool ok = false;
    const int nbr = caption.toInt(&ok);
    if (!ok || nbr < 0 || nbr >= m_kitLines.Count())
        return std::nullopt;
    return nbr;
}

// Counts filled rows from the top and stops at the first row without a line, so rows must be
// filled without gaps. Within this count kitRowLine has a value, which is why callers dereference
// it directly.
int frmGroups::filledKitRows() const
{
    int r = 0;
    while (r < KitPageRows && kitRowLine(r))
        ++r;
    return r;
}

// Empties the list itself and leaves the screen rows alone; ClearKitLines does the opposite. A
// full clear needs both.
void frmGroups::ClearKitSelection()
{
    m_kitLines.Clear();
    KitLineCount = 0;
}

void frmGroups::ClearKitLines()
{
    ResetKitRowColours();
    for (KitRow& ui : m_kitRows) {
        // Cleared before the tick, because unticking fires chkAllocate_Click, which finds filled
        // rows through this label. With row 0 already blank it counts no ticks and sets the button
        // back to "Add Item".
        ui.lblNbr->clear();
        ui.lblKitItem->clear();
        ui.txtKitDesc->clear();
        ui.lblKitBranch->clear();
        ui.txtKitItemQty->clear();
        ui.txtQtyInStock->clear();
        ui.chkAllocate->setChecked(false);
    }
}

// Needed before rows are reused: ShowKitLine paints locked quantities green but doesn't turn an
// earlier green or black back to normal.
void frmGroups::ResetKitRowColours()
{
    for (KitRow& ui : m_kitRows)
        for (QWidget* w : std::initializer_list<QWidget*>{ui.lblKitItem, ui.txtKitDesc, ui.lblKitBranch,
                                                           ui.txtKitItemQty, ui.txtQtyInStock})
            paint(w, RowPaint::Normal);
}

// Draws the page that Shown returns for the requested range. Call ClearKitLines first, since rows
// beyond the last line drawn aren't blanked here and old colours would remain.
void frmGroups::ShowKitLine(int first, int last)
{
    KitLineCount = m_kitLines.Count();
    if (m_kitLines.Empty()) {
        SetKitLineState();
        // An empty list has nothing left to lose, so the unsaved changes question is switched off.
        m_kitLines.Changed = false;
        return;
    }
    const KitPage page = m_kitLines.Shown(first, last);
    for (int i = page.First; i <= page.Last && i - page.First < KitPageRows && i < m_kitLines.Count(); ++i) {
        const KitLine& line = m_kitLines.at(i);
        KitRow& ui = m_kitRows[static_cast<std::size_t>(i - page.First)];
        ui.lblNbr->setText(QString::number(line.Nbr));
        ui.lblKitItem->setText(line.ItemCode);
        ui.txtKitDesc->setText(line.Description);
        ui.lblKitBranch->setText(GetBranchName(line.BranchID));
        // Only Non-Serial items have a quantity that can be typed; for other types the box is
        // green and locked.
        const bool bulk = line.ItemType == u"Non-Serial"_s;
        if (!bulk)
            paint(ui.txtKitItemQty, RowPaint::Green);
        kitLock(ui.txtKitItemQty, !bulk);
        ui.txtKitItemQty->setText(line.Qty.toString());
        ui.txtQtyInStock->setText(line.QtyInStock.toString());
        kitLock(ui.txtKitDesc, true);
        kitLock(ui.txtQtyInStock, true);
        ui.chkAllocate->setChecked(line.Allocate);
    }
    SetKitLineState();
    // Comes last so that black covers the green of a removed line's locked quantity.
    ShowRemovedKitLines();
}

// Enables the quantity and the tick on rows that hold a line, judged by the number labels, so it
// must run after the labels are set or cleared. Description and stock are for display and stay
// disabled. A locked quantity is still enabled here; locking is handled apart in ShowKitLine.
void frmGroups::SetKitLineState()
{
    for (int r = 0; r < KitPageRows; ++r) {
        KitRow& ui = m_kitRows[static_cast<std::size_t>(r)];
        const bool filled = kitRowLine(r).has_value();
        kitEnable(ui.txtKitDesc, false);
        kitEnable(ui.txtKitItemQty, filled);
        kitEnable(ui.txtQtyInStock, false);
        kitEnable(ui.chkAllocate, filled);
    }
}

// Blackens the removed lines on the current page but leaves the item code label unpainted, so the
// code stays easy to read. It doesn't restore colours; that is left to ResetKitRowColours.
void frmGroups::ShowRemovedKitLines()
{
    if (m_kitLines.Empty())
        return;
    for (int r = 0; r < filledKitRows(); ++r) {
        if (!m_kitLines.at(*kitRowLine(r)).Removed)
            continue;
        KitRow& ui = m_kitRows[static_cast<std::size_t>(r)];
        for (QWidget* w : std::initializer_list<QWidget*>{ui.txtKitDesc, ui.lblKitBranch, ui.txtKitItemQty,
                                                           ui.txtQtyInStock})
            paint(w, RowPaint::Black);
    }
}

// Affects the two source radio buttons and nothing else; the other controls are switched by the
// callers.
void frmGroups::EnableKitControls(bool enabled)
{
    kitEnable(radKitGroup, enabled);
    kitEnable(radQuotation, enabled);
}

bool frmGroups::IsKitLineItem(const QString& itemCode) const { return m_kitLines.IsKitLineItem(itemCode); }

void frmGroups::showKitPage(const std::optional<KitPage>& page)
{
    // No value means there is no page to move to, so the current rows stay as they are.
    if (!page)
        return;
    ClearKitLines();
    ShowKitLine(page->First, page->Last);
}

// The line in the first row tells the buffer where the current page begins.
void frmGroups::btnStart_Click() { showKitPage(m_kitLines.FirstPage(kitRowLine(0))); }
void frmGroups::btnBack_Click() { showKitPage(m_kitLines.PreviousPage(kitRowLine(0))); }
void frmGroups::btnNext_Click()
{
    // The last row is passed too; on a page that isn't full it has no line and arrives as no
    // value.
    showKitPage(m_kitLines.NextPage(kitRowLine(0), kitRowLine(KitPageRows - 1)));
}
void frmGroups::btnEnd_Click() { showKitPage(m_kitLines.LastPage()); }

void frmGroups::txtKitItemQty_GotFocus(int row)
{
    TextBox* box = m_kitRows[static_cast<std::size_t>(row)].txtKitItemQty;
    // Selecting the text lets the user type over the old quantity; a locked box or an empty row is
    // left alone.
    if (kitRowLine(row) && !box->isReadOnly())
        box->selectAll();
}

// Passes each edit straight to the list, so the quantity is stored before the box loses focus.
// TypeQuantity may accept the text and still hand back a replacement, which is then shown in the
// box. When it refuses the text, the user gets the message and the focus returns to the box.
void frmGroups::txtKitItemQty_Change(int row)
{
    const std::optional<int> line = kitRowLine(row);
    if (!line)
        return;
    TextBox* box = m_kitRows[static_cast<std::size_t>(row)].txtKitItemQty;
    QString reset;
    if (m_kitLines.TypeQuantity(*line, box->text(), &reset)) {
        if (!reset.isEmpty())
            box->setText(reset);
        return;
    }
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, kTitle);
    box->setFocus();
}

// The result becomes the cancel flag of the validation, so true means the text is not a number and
// is refused.
bool frmGroups::txtKitItemQty_Validate(int row)
{
    return !Variant(m_kitRows[static_cast<std::size_t>(row)].txtKitItemQty->text()).isNumeric();
}

// The row doesn't matter, because the ticks on the displayed page are counted afresh. Exactly one
// tick offers a replacement; none, or two or more, offers adding. The caption is more than a
// label: btnAddKitItem_Click reads its mode from it.
void frmGroups::chkAllocate_Click(int)
{
    if (m_kitLines.Empty())
        return;
    int ticked = 0;
    for (int r = 0; r < filledKitRows(); ++r)
        if (m_kitRows[static_cast<std::size_t>(r)].chkAllocate->isChecked())
            ++ticked;
    btnAddKitItem->setText(ticked == 1 ? u"Replace Item"_s : u"Add Item"_s);
}

void frmGroups::tickKitRows(bool ticked)
{
    if (!m_kitLines.Empty())
        for (int r = 0; r < filledKitRows(); ++r)
            m_kitRows[static_cast<std::size_t>(r)].chkAllocate->setChecked(ticked);
    // Each change above runs chkAllocate_Click, so Select All on a page with a single line would
    // end on "Replace Item". Setting the caption last makes both buttons finish in add mode.
    btnAddKitItem->setText(u"Add Item"_s);
}

void frmGroups::btnSelectAll_Click() { tickKitRows(true); }
void frmGroups::btnSelectNone_Click() { tickKitRows(false); }

// Marks the ticked lines of the current page as Removed instead of deleting them. The positions of
// the other lines, and so the row numbers, remain valid, and the line stays visible in black.
// SaveKitGroup leaves such lines out.
void frmGroups::btnRemoveKitItem_Click()
{
    if (m_kitLines.Empty())
        return;
    for (int r = 0; r < filledKitRows(); ++r) {
        QCheckBox* tick = m_kitRows[static_cast<std::size_t>(r)].chkAllocate;
        if (!tick->isChecked())
            continue;
        m_kitLines.at(*kitRowLine(r)).Removed = true;
        tick->setChecked(false);
        m_kitLines.Changed = true;
    }
    ShowRemovedKitLines();
}

std::int32_t frmGroups::contractBranchId() const
{
    const std::vector<BranchEntry>& table = BranchTable();
    // Combo box entries start one place after the table's first entry: index 2 reads table entry
    // 3. With nothing selected the index is -1, entry becomes 0, and the contract's own branch is
    // used.
    const int entry = cboBranches->currentIndex() + 1;
    if (entry >= 1 && entry < static_cast<int>(table.size()))
        return table[static_cast<std::size_t>(entry)].Id;
    return m_group->BranchID();
}

// Adds picked items, or replaces one ticked line, depending on the button's caption. In replace
// mode the picker is limited to the category and subcategory of the old item. The list does the
// adding through AddPicked; this method gathers the choice and redraws the rows.
void frmGroups::btnAddKitItem_Click()
{
    const bool replace = btnAddKitItem->text() == u"Replace Item"_s;
    std::optional<int> replacedRow;
    std::optional<int> replacedLine;
    std::int32_t category = 0;
    std::int32_t subCategory = 0;
    if (replace) {
        if (ui::prompts().msgBox(u"Selected Item will be replaced by newly selected Item! Continue?"_s,
                                 ui::vbYesNo | ui::vbQuestion, kTitle) != ui::vbYes) {
            // Declining also removes the tick, which puts the button back into add mode.
            btnSelectNone_Click();
            return;
        }
        // Takes the first ticked row that holds a line. If none is found, replacedLine stays empty
        // and the rest runs as an ordinary add.
        for (int r = 0; r < KitPageRows; ++r)
            if (kitRowLine(r) && m_kitRows[static_cast<std::size_t>(r)].chkAllocate->isChecked()) {
                replacedRow = r;
                replacedLine = kitRowLine(r);
                break;
            }
        if (replacedLine) {
            clsItem item;
            item.LoadFromId(m_kitRows[static_cast<std::size_t>(*replacedRow)].lblKitItem->text());
            category = item.ItemCategoryCode();
            subCategory = item.ItemSubCategoryCode();
        }
    }
    frmSelectItemListView picker(this);
    // Matches sub-item 4, where fillKitPicker puts the barcode; the two must change together.
    picker.BarcodeIndex(4);
    if (replacedLine)
        FillReplaceItemPicker(picker, category, subCategory);
    else
        FillKitItemPicker(picker);
    picker.Display();
    if (picker.SelectedItem()) {
        QStringList codes;
        ListView& list = *picker.ListItems();
        for (int i = 1; i <= list.ListItemCount(); ++i)
            if (list.ListItems(i)->Selected())
                codes << list.ListItems(i)->Text();
        // Handed over as a callback, so AddPicked can fetch the details of an item by its code
        // when it needs them.
        const auto facts = [](const QString& code) {
            clsItem item;
            item.LoadFromId(code);
            return KitItemFacts{item.Description(), item.Branch(), item.ItemType(), item.Available()};
        };
        const KitLineBuffer::Picked picked = m_kitLines.AddPicked(codes, facts, replacedLine, radQuotation->isChecked());
        // Shows one message for each picked code that was reported as already existing.
        for (int i = 0; i < picked.Existing.size(); ++i)
            ui::prompts().msgBox(u"Existing Item."_s, ui::vbInformation, kTitle);
        if (picked.Added) {
            if (replacedRow) {
                m_kitRows[static_cast<std::size_t>(*replacedRow)].chkAllocate->setChecked(false);
                ShowRemovedKitLines();
            }
            ClearKitLines();
            // Drawn before going to the end, because btnEnd_Click does nothing when LastPage
            // returns no page; this drawing then remains on screen.
            ShowKitLine(0, 0);
            EnableKitControls(false);
            btnEnd_Click();
        }
    } else if (replacedLine) {
        // The picker was closed without a choice. Both the tick and the line's Allocate flag are
        // cleared, or the next drawing of the page could tick the row again.
        m_kitRows[static_cast<std::size_t>(*replacedRow)].chkAllocate->setChecked(false);
        m_kitLines.at(*replacedLine).Allocate = false;
    }
    KitLineCount = m_kitLines.Count();
    btnAddKitItem->setText(u"Add Item"_s);
}

// Fills the picker for both adding and replacing. The condition is SQL appended to the WHERE
// clause, so it must be empty or begin with " AND". Items of other branches, disposed items, kit
// items and codes starting with ZGR are excluded by the query; link codes and kit masters are
// skipped while reading.
void frmGroups::fillKitPicker(frmSelectItemListView& picker, const QString& condition, bool replace)
{
    picker.AddColumnHeader(u"Code"_s, 1500);
    picker.AddColumnHeader(u"Plant No"_s, 1500);
    picker.AddColumnHeader(u"Description"_s, 5200);
    picker.AddColumnHeader(u"Maintenance Due"_s, 1500);
    picker.AddColumnHeader(u"Barcode"_s, 5500);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, PlantNumber, Description, IsLinkCode, MaintenanceDue, Barcode FROM Item "
        u"WHERE Code NOT LIKE 'ZGR%' AND IsKitItem = False AND Disposed = FALSE AND Branch = "_s +
            QString::number(contractBranchId()) + condition + u" ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const auto text = [&rs](const char* column) {
        return NzTyped(rs->value(QString::fromLatin1(column)), u"STRING"_s).toString();
    };
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = text("Code");
        if (NzTyped(rs->value(u"IsLinkCode"_s), u"BOOLEAN"_s).toBool())
            continue;
        // Items already in the list are hidden only when replacing. When adding they can still be
        // picked, and AddPicked then decides how to treat them.
        if ((replace && IsKitLineItem(code)) || IsKitMaster(code))
            continue;
        const bool due = NzTyped(rs->value(u"MaintenanceDue"_s), u"BOOLEAN"_s).toBool();
        ListItem* row = picker.AddListItem(code);
        row->setSubItems(1, text("PlantNumber"));
        row->setSubItems(2, text("Description"));
        row->setSubItems(3, due ? u"Yes"_s : u"No"_s);
        row->setSubItems(4, text("Barcode"));
        // Maintenance due turns the code and sub-items 1 to 3 red and leaves the barcode in its
        // normal colour. Otherwise just the "No" is coloured, in green.
        if (due) {
            row->setForeColor(Red);
            for (int k = 1; k <= 3; ++k)
                row->setSubItemForeColor(k, Red);
        } else {
            row->setSubItemForeColor(3, Green);
        }
    }
    rs->close();
}

void frmGroups::FillKitItemPicker(frmSelectItemListView& picker)
{
    picker.setWindowTitle(u"Available Kit Items (Contract)"_s);
    picker.setMultiSelect(true);
    fillKitPicker(picker, QString(), false);
}

void frmGroups::FillReplaceItemPicker(frmSelectItemListView& picker, std::int32_t category, std::int32_t subCategory)
{
    picker.setWindowTitle(u"Available Replace Items (Contract)"_s);
    // One line is exchanged for one item, so only a single choice is allowed here.
    picker.setMultiSelect(false);
    fillKitPicker(picker,
                  u" AND ItemCategoryCode = "_s + QString::number(category) + u" AND ItemSubCategoryCode = "_s +
                      QString::number(subCategory),
                  true);
}

// Records the state under the control's object name and then applies it. Changing a kit control's
// visibility directly would leave m_states out of step with the screen, so the tab goes through
// this method, with kitEnable and kitLock doing the same for their states.
void frmGroups::kitShow(QWidget* control, bool visible)
{
    m_states.show(control->objectName(), visible);
    control->setVisible(visible);
}

void frmGroups::kitEnable(QWidget* control, bool enabled)
{
    m_states.enable(control->objectName(), enabled);
    control->setEnabled(enabled);
}

// A lock is recorded separately from the enabled state, so a box can be enabled and still refuse
// typing, as with the green quantities.
void frmGroups::kitLock(TextBox* box, bool locked)
{
    m_states.lock(box->objectName(), locked);
    box->setLocked(locked);
}

} // namespace qb
