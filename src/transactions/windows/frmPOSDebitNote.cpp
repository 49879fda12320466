/*
 * Runs the supplier debit note screen, where a user picks a supplier, moves items into a note,
 * corrects line prices and saves the result once a supervisor agrees. The constructor builds the
 * widgets; Form_Load then creates the quantity prompt, the columns and the choices, and
 * Form_Activate decides whether the screen may be used. The note itself lives in m_note, and the
 * lower list is a redrawn picture of it, so changes go to m_note first or to both together. The
 * list and the note share row order, which lets a list row address a note line. After a save,
 * m_saved blocks changes to the lines until New starts an empty note.
 */
#include "transactions/windows/frmPOSDebitNote.h"
#include "platform/ui/SymbolGlyphs.h"

#include "controls/WindowSize.h"
#include "transactions/windows/ItemMoveWiring.h"
#include "transactions/windows/modPOSWindows.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/frmPOSDialogBox.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmInput.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

// These are positions in the permission table, not permission bits. Each goes through rightBit
// before it reaches CheckPermission.
constexpr std::int32_t kProfileB = 11;
constexpr std::int32_t kSupervisorCashup = 12;
constexpr std::int32_t kShop = 13;

// The rights are entries of the permission table; a user holds an entry by its bit.
std::int32_t rightBit(std::int32_t entry) { return PermissionTable()[static_cast<std::size_t>(entry)].Bit; }
// One-based, to match what SearchColumnNumber returns. The same column is sub-item 3 when a row is
// read.
constexpr int kBarcodeColumn = 4;
const QString kScreenPrint = u"Screen Print"_s;

// A printer choice: only the demo setting when it is set, else the screen, the printer and PDF.
void fillPrinterChoice(QComboBox& box, const QString& printer)
{
    // Slot 0 holds the report printer and slot 1 the POS printer, as Form_Load passes them. Slot 2
    // is offered in both boxes, and slot 3 replaces the whole choice when it equals the screen
    // setting.
    const std::array<QString, 4>& printers = WorkstationPrinters();
    box.clear();
    if (printers[3] == kScreenPrint) {
        box.addItem(printers[3]);
        box.setCurrentIndex(0);
        return;
    }
    box.addItems({kScreenPrint, printer, printers[2]});
    // Preselects the printer passed in, which is the second of the three entries just added, so
    // their order matters.
    box.setCurrentIndex(1);
}

} // namespace

// Only builds and connects the widgets. The lists have no columns and m_quantityPrompt does not
// exist until Form_Load has run, so the handlers must not be used before that.
frmPOSDebitNote::frmPOSDebitNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSDebitNote"_s);
    setWindowTitle(u"Supplier Debit Note"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    framePanel = new QGroupBox(this);
    framePanel->setObjectName(u"framePanel"_s);
    lblSuppCode = label(framePanel, "lblSuppCode", QString());
    lblSuppDesc = label(framePanel, "lblSuppDesc", QString());
    btnSearchSupplier = button(framePanel, "btnSearchSupplier", u"Search"_s);
    dpPaymentDate = new QDateEdit(framePanel);
    dpPaymentDate->setObjectName(u"dpPaymentDate"_s);
    dpPaymentDate->setCalendarPopup(true);
    auto* panel = new QGridLayout(framePanel);
    panel->addWidget(label(framePanel, "", u"Supplier Code"_s), 0, 0);
    panel->addWidget(lblSuppCode, 0, 1);
    panel->addWidget(btnSearchSupplier, 0, 2);
    panel->addWidget(label(framePanel, "", u"Supplier Description"_s), 1, 0);
    panel->addWidget(lblSuppDesc, 1, 1, 1, 2);
    panel->addWidget(label(framePanel, "", u"Payment Date :"_s), 2, 0);
    panel->addWidget(dpPaymentDate, 2, 1, Qt::AlignLeft);
    // The supplier's code and name take the room; the search button keeps its own width.
    panel->setColumnStretch(1, 1);

    cboFilter = new QComboBox(this);
    cboFilter->setObjectName(u"cboFilter"_s);
    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    txtSearchFor = textBox(this, "txtSearchFor");
    lvSelectItems = new ListView(this);
    lvSelectItems->setObjectName(u"lvSelectItems"_s);
    lvSelectItems->setMultiSelect(true);
    lvSelectedItems = new ListView(this);
    lvSelectedItems->setObjectName(u"lvSelectedItems"_s);
    lvSelectedItems->setMultiSelect(true);
    // This box is left out of the grid on purpose: EditLinePrice lays it over the price cell being
    // edited and shows it only for that time.
    txtInclAmount = textBox(this, "txtInclAmount");
    txtInclAmount->hide();
    txtPayoutAmount = textBox(this, "txtPayoutAmount");
    txtPayoutAmount->setText(u"0.00"_s);
    btnSelect = button(this, "btnSelect", symbolGlyph(u"Marlett"_s, u'6'));
    btnDeSelect = button(this, "btnDeSelect", symbolGlyph(u"Marlett"_s, u'5'));
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnNew = button(this, "btnNew", u"New"_s);
    btnClose = button(this, "btnClose", u"Close"_s);
    btnReprint = button(this, "btnReprint", u"Reprint"_s);
    cboPOSPrinter = new QComboBox(this);
    cboPOSPrinter->setObjectName(u"cboPOSPrinter"_s);
    cboReportPrinter = new QComboBox(this);
    cboReportPrinter->setObjectName(u"cboReportPrinter"_s);

    auto* grid = new QGridLayout(this);
    grid->addWidget(framePanel, 0, 0, 1, 4);
    grid->addWidget(cboFilter, 1, 0);
    grid->addWidget(label(this, "", u"Search by :"_s), 1, 1);
    grid->addWidget(cboSearchBy, 1, 2);
    grid->addWidget(label(this, "", u"Search for :"_s), 2, 1);
    grid->addWidget(txtSearchFor, 2, 2);
    grid->addWidget(label(this, "", u"Select Items :"_s), 3, 0);
    grid->addWidget(lvSelectItems, 4, 0, 1, 4);
    auto* moves = new QHBoxLayout;
    moves->addWidget(btnSelect);
    moves->addWidget(btnDeSelect);
    moves->addStretch();
    grid->addLayout(moves, 5, 0, 1, 4);
    grid->addWidget(label(this, "", u"Selected Items :"_s), 6, 0);
    grid->addWidget(lvSelectedItems, 7, 0, 1, 4);
    // The total under the lines' prices at the right; the printer choices each beside its caption.
    auto* total = new QHBoxLayout;
    total->addStretch();
    txtPayoutAmount->setMaximumWidth(txtPayoutAmount->fontMetrics().horizontalAdvance(u"0000000000.00"_s) + 12);
    total->addWidget(txtPayoutAmount);
    grid->addLayout(total, 8, 0, 1, 4);
    auto* printing = new QHBoxLayout;
    printing->addWidget(label(this, "", u"POS Print to :"_s));
    printing->addWidget(cboPOSPrinter);
    printing->addSpacing(16);
    printing->addWidget(label(this, "", u"Reports to :"_s));
    printing->addWidget(cboReportPrinter);
    printing->addStretch();
    grid->addLayout(printing, 9, 0, 1, 4);
    for (QComboBox* printer : {cboPOSPrinter, cboReportPrinter})
        printer->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnReprint, btnAccept, btnNew, btnClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, 10, 0, 1, 4);

    // EditLinePrice is handed over as the member that opens a price edit, and it takes a one-based
    // row of the lower list.
    ConnectItemMoves(*this, &frmPOSDebitNote::EditLinePrice);
    connect(btnSearchSupplier, &QPushButton::clicked, this, [this] { btnSearchSupplier_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // The button handlers ask through this function object rather than calling quantityFromPrompt
    // directly, so the source of the quantity can be replaced.
    askQuantity = [this] { return quantityFromPrompt(); };
    setWindowIcon(MainWindowIcon());
    SetFirstSize(*this);
}

frmPOSDebitNote::~frmPOSDebitNote() = default;

// The order of the steps matters: the columns must exist before the search choices are read from
// them, and m_listKind must be set before the filter captions and the first item load.
// btnNew_Click comes last to leave an empty note with Accept disabled.
void frmPOSDebitNote::Form_Load()
{
    // An instance that already exists is kept, since other code may share it.
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    m_quantityPrompt = std::make_unique<frmInput>(this);
    m_quantityPrompt->setPrompt(u"Quantity :"_s);
    m_quantityPrompt->setTitle(u"Quellbay"_s);
    m_quantityPrompt->setInputType(inputtype::WholeNumber);
    m_quantityPrompt->setText(u"1"_s);
    m_quantityPrompt->setWidth(3000);
    // A line holds its quantity in 16 bits, and a quantity of 0 has no price per item.
    m_quantityPrompt->setMin(Currency::fromInt(1));
    m_quantityPrompt->setMax(Currency::fromInt(MaxDebitNoteQuantity));

    const std::shared_ptr<clsUser>& user = CurrentUser();
    // btnSelect_Click reads this text for each line it adds, even when the box is hidden or no
    // prompt is shown, so it must hold the signed-in user's store from the start.
    m_quantityPrompt->txtMultiStoreCode->setText(user ? user->MultiStoreCode() : QString());
    // Only a supervisor may take the goods from another store.
    const bool otherStore = user && user->CheckPermission(rightBit(kSupervisorCashup));
    for (QWidget* w : std::initializer_list<QWidget*>{m_quantityPrompt->btnMultiStore,
                                                     m_quantityPrompt->txtMultiStoreCode, m_quantityPrompt->lblInput2})
        w->setVisible(otherStore);
    // The first right that matches wins, so a user holding both the kProfileB and the kShop right
    // gets 3. With no user, or none of these rights, the value is 4. It selects both the second
    // filter caption and the list that cboFilter_Click loads.
    if (user && user->CheckPermission(rightBit(kProfileB)))
        m_listKind = 3;
    else if (user && user->CheckPermission(rightBit(kShop)))
        m_listKind = 5;
    else if (user && user->CheckPermission(rightBit(kSupervisorCashup)))
        m_listKind = 0;
    else
        m_listKind = 4;
    // This value is shared beyond the dialog. Form_Activate tests it and btnAccept_Click passes it
    // to the save.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();

    lvSelectItems->AddColumnHeader(u"Code"_s, 900);
    lvSelectItems->AddColumnHeader(u"Description"_s, 4000);
    lvSelectItems->AddColumnHeader(u"Cost Price Incl"_s, 1400, ListView::ColumnRight);
    lvSelectItems->AddColumnHeader(u"Barcode"_s, 1400);
    // These five become columns 5 to 9, which are sub-items 4 to 8 in LoadItemList. Without
    // parameters they still exist, with empty captions, so the tax code stays at sub-item 9.
    for (std::int16_t i = 0; i < 5; ++i)
        lvSelectItems->AddColumnHeader(Parameters() ? Parameters()->RatesUDFDesc(i) : QString(), 2000);
    // Zero width hides the column and also keeps it out of the search choices.
    lvSelectItems->AddColumnHeader(u"TaxCode"_s, 0);
    lvSelectItems->setSorted(true);
    lvSelectedItems->AddColumnHeader(u"Qty"_s, 1000);
    lvSelectedItems->AddColumnHeader(u"Code"_s, 1000);
    lvSelectedItems->AddColumnHeader(u"Description"_s, 3000);
    lvSelectedItems->AddColumnHeader(u"Price Incl"_s, 1200, ListView::ColumnRight);
    lvSelectedItems->AddColumnHeader(u"TaxCode"_s, 0);
    lvSelectedItems->AddColumnHeader(u"PricePerItem"_s, 0);
    btnReprint->hide();

    // This must skip the same columns as SearchColumnNumber, because the position of a choice is
    // later turned back into a column by counting the visible ones.
    for (int c = 1; c <= lvSelectItems->ColumnHeaderCount(); ++c) {
        if (lvSelectItems->ColumnHeaderWidth(c) != 0)
            cboSearchBy->addItem(lvSelectItems->ColumnHeaderText(c));
    }
    cboSearchBy->setCurrentIndex(0);
    cboSearchBy_Click();
    cboFilter->addItem(u"Payout Items"_s);
    cboFilter->addItem(m_listKind == 3 ? u"Bar Items"_s : m_listKind == 5 ? u"Shop Items"_s : u"POS Items"_s);
    cboFilter->setCurrentIndex(0);
    cboFilter_Click();
    fillPrinterChoice(*cboReportPrinter, WorkstationPrinters()[0]);
    fillPrinterChoice(*cboPOSPrinter, WorkstationPrinters()[1]);
    btnNew_Click();
}

// Returns false when the screen may not be used, after telling the user why; the search text and
// date are then left alone. An empty problem text means there is nothing in the way.
bool frmPOSDebitNote::Form_Activate()
{
    const QString userName = CurrentUser() ? CurrentUser()->UserName() : QString();
    const QString next = Parameters() ? Parameters()->NextSuppInvNum() : QString();
    const QString problem = DebitNoteActivationProblem(CurrentShiftNumber(), userName, next);
    if (!problem.isEmpty()) {
        // Without a shift the plain message box is used; other problems go through the POS message
        // box.
        if (CurrentShiftNumber().isEmpty())
            ui::prompts().msgBox(problem, ui::vbExclamation, u"Quellbay"_s);
        else
            POSMessageBox(problem, 0, 0);
        return false;
    }
    txtSearchFor->setText(QString());
    // Each successful activation puts the date back to today, replacing one picked earlier.
    dpPaymentDate->setDate(clock::today());
    return true;
}

void frmPOSDebitNote::cboFilter_Click()
{
    // A line's store is the signed-in user's: the quantity prompt has no store box to offer.
    if (cboFilter->currentIndex() == 0) {
        LoadItemList(0);
        return;
    }
    // Turns the user's kind into the number LoadDebitNoteItems expects; the two numberings differ.
    // For example, a user with m_listKind 5 sees "Shop Items" and loads kind 3, while m_listKind 0
    // loads kind 5.
    LoadItemList(m_listKind == 0 ? 5 : m_listKind == 3 ? 2 : m_listKind == 5 ? 3 : 1);
}

// Refills the upper list and m_items together, so that each row's code can be looked up there.
// Pointers into m_items do not survive this call.
void frmPOSDebitNote::LoadItemList(std::int16_t kind)
{
    lvSelectItems->ClearListItems();
    m_items.clear();
    for (const DebitNoteItem& item : LoadDebitNoteItems(kind)) {
        ListItem* row = lvSelectItems->AddListItem(item.code);
        row->setSubItems(1, item.description);
        row->setSubItems(2, item.costPriceIncl);
        row->setSubItems(3, item.barcode);
        for (int n = 0; n < 5; ++n)
            row->setSubItems(4 + n, item.userDefined.value(n));
        row->setSubItems(9, QString::number(item.taxCode));
        // The code is the key, so if a code is loaded twice the later item is the one found for
        // both rows.
        m_items[item.code] = item;
    }
}

// Turns a position in the search choice into a one-based column by counting only visible columns.
// With all of the first nine visible, entry 3 gives column 4; if column 2 had no width, entry 1
// would give column 3. An entry that matches nothing, such as -1, gives 0.
int frmPOSDebitNote::SearchColumnNumber(int entry) const
{
    int count = 0;
    for (int c = 1; c <= lvSelectItems->ColumnHeaderCount(); ++c) {
        if (lvSelectItems->ColumnHeaderWidth(c) == 0)
            continue;
        if (count == entry)
            return c;
        ++count;
    }
    return 0;
}

void frmPOSDebitNote::cboSearchBy_Click()
{
    // The sort key is zero-based, so Description, which is entry 1 and column 2, sorts by key 1.
    lvSelectItems->setSortKey(SearchColumnNumber(cboSearchBy->currentIndex()) - 1);
    lvSelectItems->SortNow();
}

// Moves the selection to the row that best fits the typed text in the chosen column. Blank text or
// no match leaves the selection as it was.
void frmPOSDebitNote::txtSearchFor_Change()
{
    if (cboSearchBy->currentIndex() < 0) {
        ui::prompts().msgBox(u"Search by must first be selected."_s, ui::vbOKOnly, QString());
        return;
    }
    if (txtSearchFor->text().trimmed().isEmpty())
        return;
    const int column = SearchColumnNumber(cboSearchBy->currentIndex()) - 1;
    QStringList texts;
    for (int r = 1; r <= lvSelectItems->ListItemCount(); ++r)
        texts << lvSelectItems->ListItems(r)->text(column);
    const int best = BestSearchMatch(texts, txtSearchFor->text());
    if (best < 0)
        return;
    // BestSearchMatch counts from 0 and is negative for no match, while list rows count from 1. A
    // best match of 0 therefore selects row 1.
    SelectOnly(*lvSelectItems, best + 1);
}

// Lets a complete barcode followed by Enter add its item. It acts only when searching by barcode
// and the selected row's barcode equals the text exactly, so a merely similar row is not added.
// The box is then cleared for the next code.
void frmPOSDebitNote::txtSearchFor_Enter()
{
    ListItem* row = lvSelectItems->SelectedItem();
    if (SearchColumnNumber(cboSearchBy->currentIndex()) != kBarcodeColumn || !row ||
        row->SubItems(3) != txtSearchFor->text())
        return;
    btnSelect_Click();
    txtSearchFor->setText(QString());
}

// Starts from 1 on each call, so an earlier answer is not carried over. An empty answer becomes 0,
// which the callers take as no change.
int frmPOSDebitNote::quantityFromPrompt()
{
    m_quantityPrompt->setText(u"1"_s);
    showModal(*m_quantityPrompt);
    const QString text = m_quantityPrompt->Text();
    return text.isEmpty() ? 0 : Variant(text).toInt32();
}

void frmPOSDebitNote::btnSelect_Click()
{
    if (m_saved)
        return;
    std::vector<const DebitNoteItem*> marked;
    for (int r = 1; r <= lvSelectItems->ListItemCount(); ++r) {
        ListItem* row = lvSelectItems->ListItems(r);
        // The item is found by the row's code because the list is sorted and its row order says
        // nothing about load order. The pointers refer into m_items, so the list must not be
        // reloaded before the adding loop ends.
        if (row->Selected())
            marked.push_back(&m_items[row->Text()]);
    }
    if (marked.empty())
        return;
    // With quick scan on, one of each marked item is added without a prompt.
    const int qty = (POSParameter() && POSParameter()->QuickScan()) ? 1 : askQuantity();
    if (qty != 0) {
        // Read after the prompt has closed, so that a store changed there applies to these lines.
        const QString store = m_quantityPrompt->txtMultiStoreCode->text();
        for (const DebitNoteItem* item : marked)
            m_note.Add(*item, qty, store);
    }
    showLines();
}

void frmPOSDebitNote::btnDeSelect_Click()
{
    if (m_saved)
        return;
    // Checked before the prompt, so that no quantity is asked for when there is nothing to remove.
    if (markedLines().empty())
        return;
    const int qty = (POSParameter() && POSParameter()->QuickScan()) ? 1 : askQuantity();
    RemoveSelectedLines(qty);
}

std::vector<int> frmPOSDebitNote::markedLines() const { return SelectedPositions(*lvSelectedItems); }

// A quantity of 0 removes nothing but still redraws. The marked positions are read before the
// redraw, which discards the rows and their selection.
void frmPOSDebitNote::RemoveSelectedLines(int qty)
{
    if (qty != 0)
        m_note.Remove(markedLines(), qty);
    showLines();
}

// Rebuilds the rows in the order of m_note.Lines(). Removal and price edits address lines by row
// position, so this list must not be sorted on its own. A quantity of 3 is shown as "X 3".
void frmPOSDebitNote::showLines()
{
    lvSelectedItems->ClearListItems();
    for (const DebitNote::Line& line : m_note.Lines()) {
        ListItem* row = lvSelectedItems->AddListItem(u"X "_s + QString::number(line.qty));
        row->setSubItems(1, line.code);
        row->setSubItems(2, line.description);
        row->setSubItems(3, line.priceIncl);
        row->setSubItems(4, QString::number(line.taxCode));
        row->setSubItems(5, line.pricePerItem);
    }
    showTotal();
    // CanAccept counts the list's rows, so it has to be asked after they are filled in.
    btnAccept->setEnabled(CanAccept());
}

// The text written here is more than display: btnAccept_Click compares it with the note and saves
// the amount read from it.
void frmPOSDebitNote::showTotal() { txtPayoutAmount->setText(vbFormat(Variant(m_note.Total()), u"0.00"_s)); }

void frmPOSDebitNote::EditLinePrice(int row)
{
    // A saved note's lines are its document's: they change only after New.
    if (m_saved)
        return;
    txtInclAmount->hide();
    ListItem* item = lvSelectedItems->ListItems(row);
    const QRect cell = lvSelectedItems->visualItemRect(item);
    // The cell's position is relative to the list, so the list's own position is added to place
    // the box in the dialog. Column 3 is the zero-based price column.
    txtInclAmount->setGeometry(lvSelectedItems->x() + lvSelectedItems->columnViewportPosition(3),
                               lvSelectedItems->y() + cell.top(), lvSelectedItems->columnWidth(3), cell.height());
    txtInclAmount->setText(item->SubItems(3));
    lvSelectedItems->setSelectedItem(item);
    // Kept one-based like the list; the two handlers below subtract 1 to reach the note's line.
    m_editedRow = row;
    txtInclAmount->raise();
    txtInclAmount->show();
    txtInclAmount->setFocus();
}

// Commits the price: the line is set through SetLinePrice, and the rows and total are redrawn. An
// amount that fails validation leaves the box open and the note unchanged.
void frmPOSDebitNote::txtInclAmount_Enter()
{
    btnDeSelect->setEnabled(false);
    btnSelect->setEnabled(false);
    if (m_editedRow < 1 || !ValidateAmountBox(*txtInclAmount))
        return;
    m_note.SetLinePrice(m_editedRow - 1, txtInclAmount->text());
    txtInclAmount->hide();
    showLines();
    lvSelectedItems->setFocus();
}

// Stores the price in the line and its cell but does not refresh the total, unlike Enter. If a
// line is overtyped from 60.00 to 50.00 this way, the total box still shows the old sum, and the
// agreement check in btnAccept_Click is there to catch that. Returns false when the amount is not
// valid.
bool frmPOSDebitNote::txtInclAmount_Validate()
{
    if (!ValidateAmountBox(*txtInclAmount))
        return false;
    // m_editedRow is not reset when lines are removed or New clears the note, so it can point past
    // the last line and needs both bounds.
    if (m_editedRow >= 1 && m_editedRow <= m_note.Count()) {
        m_note.SetLinePriceOnly(m_editedRow - 1, txtInclAmount->text());
        lvSelectedItems->ListItems(m_editedRow)->setSubItems(3, txtInclAmount->text());
    }
    return true;
}

void frmPOSDebitNote::btnSearchSupplier_Click()
{
    frmSuppliersKestra& suppliers = GetSupplierForm();
    suppliers.Search = true;
    // The supplier form is shared and may hold an earlier choice. Clearing the number first means
    // that an empty one afterwards shows nothing was picked, and the supplier already on the note
    // then stays.
    suppliers.Number.clear();
    ShowSupplierList(suppliers);
    if (!suppliers.Number.isEmpty()) {
        lblSuppCode->setText(suppliers.Number);
        lblSuppDesc->setText(suppliers.Description);
        btnAccept->setEnabled(CanAccept());
    }
    suppliers.hide();
}

// Needs both a supplier and at least one line. Either may be filled in first, so showLines and
// btnSearchSupplier_Click each ask again.
bool frmPOSDebitNote::CanAccept() const { return !lblSuppCode->text().isEmpty() && lvSelectedItems->ListItemCount() > 0; }

// Undoes the locking done by a save and empties the note, its total and the supplier. The payment
// date, filter and printer choices are kept.
void frmPOSDebitNote::btnNew_Click()
{
    m_saved = false;
    m_note.Clear();
    txtPayoutAmount->setText(u"0.00"_s);
    framePanel->setEnabled(true);
    btnSelect->setEnabled(true);
    btnDeSelect->setEnabled(true);
    lvSelectedItems->ClearListItems();
    btnAccept->setEnabled(false);
    cboSearchBy->setCurrentIndex(0);
    cboSearchBy_Click();
    // Read again for each note, so that a shift changed since the last one is picked up.
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    lblSuppCode->setText(QString());
    lblSuppDesc->setText(QString());
}

// Signs a second person in through a local user object, so the check does not rest on the rights
// of CurrentUser(). No active session counts as a refusal, and the session is closed before the
// answer is returned.
bool frmPOSDebitNote::CheckSupervisor()
{
    clsUser supervisor;
    supervisor.Authenticate(clsUser::signInDialog());
    if (!supervisor.ActiveSession())
        return false;
    const bool allowed = supervisor.CheckPermission(rightBit(kSupervisorCashup));
    supervisor.SignOut();
    return allowed;
}

// Saves only after the supervisor, the total and the date have each passed, in that order; a
// failed check returns with the note still editable. The try block covers the checks too, so an
// Error thrown by one of them is also shown to the user.
void frmPOSDebitNote::btnAccept_Click()
{
    try {
        if (!CheckSupervisor()) {
            POSMessageBox(u"Invalid supervisor password."_s, 0, 0);
            return;
        }
        if (!DebitNoteTotalAgrees(m_note, txtPayoutAmount->text())) {
            ui::prompts().msgBox(u"Double click on Price Incl that was overtyped\nand then press Enter to save the new value."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return;
        }
        if (!DateInFinancialYear(DateTime::fromDate(dpPaymentDate->date()))) {
            ui::prompts().msgBox(u"The Payment Date is out of period."_s, ui::vbExclamation, u"Date out of period"_s);
            return;
        }
        // Disabled before the save so that a second click cannot store the same note twice. The
        // error path enables it again; after success it is left off.
        btnAccept->setEnabled(false);
        SaveDebitNote(m_note, lblSuppCode->text(), Variant(txtPayoutAmount->text()).toCurrency(), CurrentShiftNumber());
    } catch (const Error& e) {
        // Nothing was stored or advanced: the note stays as it is for another try.
        btnAccept->setEnabled(CanAccept());
        ui::prompts().msgBox(e.description(), ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    // Set only once the save has returned without an error. The flag is needed besides the
    // disabled buttons because a price edit starts from the list, which stays enabled.
    m_saved = true;
    framePanel->setEnabled(false);
    btnSelect->setEnabled(false);
    btnDeSelect->setEnabled(false);
    ui::prompts().msgBox(u"Debit note saved successfully."_s, ui::vbInformation, u"Success"_s);
}

// Closes without asking about unsaved lines. The result is Rejected even after a successful save,
// so a caller cannot tell from it whether a note was stored.
void frmPOSDebitNote::btnClose_Click()
{
    hide();
    done(QDialog::Rejected);
}

} // namespace qb
