/*
 * Shows additional cost lines in an editable grid with totals and buttons below, and writes
 * accepted edits straight into the collection it shares with its owner. Grid row 0 holds the
 * headings and row n shows line n - 1, so adding or removing a line must change the collection and
 * the grid together. The three setters replace the collection and refill the grid; the two service
 * variants also rebuild the service charge line. ShowTotals updates the labels and emits Changed,
 * while ShowTotalLabels updates the labels alone.
 */
#include "bookings/windows/ctlAddCosts.h"

#include "bookings/AddCostEditing.h"
#include "controls/ListView.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectListView.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modStartUp.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The sizes below are in twips, and place divides them by this: a button of 1320 x 375 becomes 88
// x 25 pixels.
constexpr int TwipsPerPixel = 15;
constexpr int BarHeight = 990;
constexpr int ButtonWidth = 1320;   // room for "Add Remark" whole
constexpr int ButtonHeight = 375;
constexpr int ButtonTop = 525;
constexpr int ButtonGap = 180;
constexpr int TotalTop = 105;
constexpr int RowHeightMin = 285;
// Shares of the control's width in column order. They add up to 93, so 7 percent stays free at the
// right.
constexpr std::array<int, 7> WidthPercent{9, 14, 35, 5, 10, 10, 10};
constexpr int DescriptionLength = 40;

// Flex-grid alignment codes.
constexpr std::int16_t LeftCentre = 1;
constexpr std::int16_t CentreCentre = 4;
constexpr std::int16_t RightCentre = 7;

// Amounts show two decimals: 12.5 becomes "12.50".
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

QString chargeCaption() { return Captions() ? Captions()->RateCaption() : u"Rate"_s; }

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

} // namespace

ctlAddCosts::ctlAddCosts(QWidget* parent)
    : QWidget(parent)
{
    fgAddCosts = new ctlFlexGrid(this);
    fgAddCosts->setObjectName(u"fgAddCosts"_s);
    frameBottomBar = new QFrame(this);
    frameBottomBar->setObjectName(u"frameBottomBar"_s);
    frameBottomBar->setAutoFillBackground(true);
    frameBottomBar->setPalette(palette());
    auto label = [this](const char16_t* name) {
        auto* l = new QLabel(frameBottomBar);
        l->setObjectName(QString::fromUtf16(name));
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, vbColourToQColor(vbcolour::ButtonFace));
        l->setPalette(p);
        return l;
    };
    lblExclTotal = label(u"lblExclTotal");
    lblTaxTotal = label(u"lblTaxTotal");
    lblInclTotal = label(u"lblInclTotal");
    auto button = [this](const char16_t* name, const QString& caption) {
        auto* b = new QPushButton(caption, frameBottomBar);
        b->setObjectName(QString::fromUtf16(name));
        return b;
    };
    btnRefresh = button(u"btnRefresh", u"Refresh"_s);
    btnAddRemark = button(u"btnAddRemark", u"Add Remark"_s);
    btnAdd = button(u"btnAdd", u"Add"_s);
    btnDel = button(u"btnDel", u"Delete"_s);
    // These three stay disabled until the first refresh, where UpdateButtons enables them.
    btnAdd->setEnabled(false);
    btnDel->setEnabled(false);
    btnRefresh->setEnabled(false);
    // Runs before the signals are connected, so nothing it writes to the grid can reach the
    // handlers.
    SetupGrid();

    connect(btnAdd, &QPushButton::clicked, this, &ctlAddCosts::btnAdd_Click);
    connect(btnAddRemark, &QPushButton::clicked, this, &ctlAddCosts::btnAddRemark_Click);
    connect(btnDel, &QPushButton::clicked, this, &ctlAddCosts::btnDel_Click);
    connect(btnRefresh, &QPushButton::clicked, this, &ctlAddCosts::btnRefresh_Click);
    connect(fgAddCosts, &ctlFlexGrid::ItemClick, this, &ctlAddCosts::fgAddCosts_ItemClick);
    connect(fgAddCosts, &ctlFlexGrid::CellChange, this, &ctlAddCosts::fgAddCosts_CellChange);
    connect(fgAddCosts, &ctlFlexGrid::CellValidate, this, &ctlAddCosts::fgAddCosts_CellValidate);
}

// Sets the fixed properties of the columns. The eleven rows are the headings and ten blanks, which
// the first FillCostGrid cuts away.
void ctlAddCosts::SetupGrid()
{
    fgAddCosts->setRowHeightMin(RowHeightMin);
    fgAddCosts->setAppearance(0);
    fgAddCosts->setBorderStyle(0);
    fgAddCosts->setRows(11);
    fgAddCosts->setCols(7);
    fgAddCosts->setFixedCols(0);
    const std::array<std::int16_t, 7> alignments{LeftCentre, LeftCentre, LeftCentre, CentreCentre,
                                                 RightCentre, RightCentre, RightCentre};
    // The columns that can be edited at all; SetRowEditing then opens or locks the cells of each
    // row. Tax is closed because it is shown from the line after Excl, Incl or Qty changes.
    const std::array<bool, 7> editable{false, false, true, true, true, false, true};
    const std::array<QString, 7> headers{u"Line Type"_s, chargeCaption(), u"Description"_s, u"Qty"_s,
                                         u"Excl"_s, u"Tax"_s, u"Incl"_s};
    for (int c = 0; c < 7; ++c) {
        fgAddCosts->setColAlignment(c, alignments[std::size_t(c)]);
        fgAddCosts->setColEdit(c, editable[std::size_t(c)]);
        fgAddCosts->setColType(c, 0);
        fgAddCosts->setTextMatrix(0, c, headers[std::size_t(c)]);
    }
    fgAddCosts->setColMaxLength(costcol::Description, DescriptionLength);
}

// Lays out in twips from the pixel size. The grid's columns must be sized before the labels and
// buttons are placed, because those take their positions from the columns.
void ctlAddCosts::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width() * TwipsPerPixel;
    // A control lower than the bar, 990 twips or 66 pixels, gets a grid of height 0 rather than a
    // negative one.
    const int gridHeight = std::max(0, height() * TwipsPerPixel - BarHeight);
    place(fgAddCosts, 0, 0, w, gridHeight);
    place(frameBottomBar, 0, gridHeight, w, BarHeight);
    // At 600 pixels the width is 9000 twips, and the description column gets 35 percent of it,
    // 3150.
    for (int c = 0; c < 7; ++c)
        fgAddCosts->setColWidth(c, int(std::lround(double(w) / 100.0 * WidthPercent[std::size_t(c)])));
    fgAddCosts->setColMaxLength(costcol::Description, DescriptionLength);
    const std::array<std::pair<QLabel*, int>, 3> totals{
        {{lblExclTotal, costcol::Excl}, {lblTaxTotal, costcol::Tax}, {lblInclTotal, costcol::Incl}}};
    for (const auto& [l, col] : totals)
        place(l, fgAddCosts->ColPos(col), TotalTop, fgAddCosts->ColWidth(col), fgAddCosts->RowHeightMin());
    // Buttons are placed from right to left. Delete ends at the right edge of the Incl column, and
    // each next one starts 1320 + 180 = 1500 twips further left.
    int left = fgAddCosts->ColPos(costcol::Incl) + fgAddCosts->ColWidth(costcol::Incl) - ButtonWidth;
    for (QPushButton* b : {btnDel, btnAdd, btnAddRemark, btnRefresh}) {
        place(b, left, ButtonTop, ButtonWidth, ButtonHeight);
        left -= ButtonWidth + ButtonGap;
    }
}

// The collection is shared, not copied, so edits in the grid reach the caller's lines. A null one
// leaves just the heading row.
void ctlAddCosts::setAddCosts(std::shared_ptr<AddCostCollection> costs)
{
    m_costs = std::move(costs);
    Refresh();
}

void ctlAddCosts::setAddCostsServiceRes(std::shared_ptr<AddCostCollection> costs)
{
    m_costs = std::move(costs);
    RefreshServiceRes();
}

void ctlAddCosts::setAddCostsServiceGroup(std::shared_ptr<AddCostCollection> costs)
{
    m_costs = std::move(costs);
    RefreshServiceGroup();
}

// Answers for the grid alone, matching setEnabled, which leaves the widget's own enabled state
// unchanged.
bool ctlAddCosts::Enabled() const { return fgAddCosts->Enabled(); }

void ctlAddCosts::setEnabled(bool enabled)
{
    fgAddCosts->setEnabled(enabled);
    // The buttons are hidden rather than greyed, so a read-only control shows just lines and
    // totals.
    for (QPushButton* b : {btnAddRemark, btnAdd, btnDel, btnRefresh})
        b->setVisible(enabled);
}

void ctlAddCosts::Refresh()
{
    FillCostGrid();
    ShowTotals();
    UpdateButtons();
}

// For a single booking. The totals are set inside UpdateServiceCharge, and unlike Refresh this
// does not emit Changed.
void ctlAddCosts::RefreshServiceRes()
{
    FillCostGrid();
    UpdateServiceCharge(false);
    UpdateButtons();
}

// As RefreshServiceRes, but the service charge is worked out on the group's base.
void ctlAddCosts::RefreshServiceGroup()
{
    FillCostGrid();
    UpdateServiceCharge(true);
    UpdateButtons();
}

void ctlAddCosts::FillCostGrid()
{
    // Drops all lines and keeps the heading row.
    fgAddCosts->setRows(1);
    if (!m_costs)
        return;
    for (std::int16_t i = 0; i < m_costs->Count(); ++i) {
        fgAddCosts->AddItem(QString());
        // ShowCostLine writes to the grid's current row, so the new row has to be made current
        // first.
        fgAddCosts->setRow(fgAddCosts->Rows() - 1);
        ShowCostLine(m_costs->Item(i));
    }
}

// Writes one line into the current row. A remark shows its type and text with the other cells
// blank; a line of an unknown type leaves the row empty.
void ctlAddCosts::ShowCostLine(clsAddCost& line)
{
    const std::int32_t row = fgAddCosts->Row();
    const std::int32_t type = line.AddCostType();
    if (type == RemarkLine) {
        fgAddCosts->setTextMatrix(row, costcol::LineType, CostLineTypeName(type));
        fgAddCosts->setTextMatrix(row, costcol::Description, line.Description());
        for (int c : {costcol::Code, costcol::Qty, costcol::Excl, costcol::Tax, costcol::Incl})
            fgAddCosts->setTextMatrix(row, c, QString());
    } else if (type >= 0 && type <= BulkItemChargeLine) {
        const QStringList cells{CostLineTypeName(type), line.RateCode(), line.Description(),
                                Variant(line.Qty()).toString(), money(line.Excl()), money(line.Tax()),
                                money(line.Amount())};
        for (int c = 0; c < 7; ++c)
            fgAddCosts->setTextMatrix(row, c, cells[c]);
    }
    // The type is read back from the grid, so a row left empty passes an empty text and has its
    // cells locked.
    SetRowEditing(fgAddCosts->TextMatrix(row, costcol::LineType));
}

// Works on the current row and moves the current column, so callers set the row before and any
// column they need afterwards. A "Remark" row opens the description, an "Item" row opens quantity,
// Excl and Incl, and any other text leaves the row locked.
void ctlAddCosts::SetRowEditing(const QString& typeText)
{
    auto open = [this](int col, bool enabled) {
        fgAddCosts->setCol(col);
        fgAddCosts->setCellEnabled(enabled);
    };
    for (int c : {costcol::LineType, costcol::Code, costcol::Tax})
        open(c, false);
    const bool remark = typeText == u"Remark"_s;
    const bool item = typeText == u"Item"_s;
    open(costcol::Description, remark);
    for (int c : {costcol::Qty, costcol::Excl, costcol::Incl})
        open(c, item);
}

// Returns the first row with that code, or 0 when there is none; 0 cannot be a line because it is
// the heading row.
std::int32_t ctlAddCosts::FindCostRow(const QString& rateCode) const
{
    for (std::int32_t r = 1; r < fgAddCosts->Rows(); ++r) {
        if (fgAddCosts->TextMatrix(r, costcol::Code) == rateCode)
            return r;
    }
    return 0;
}

// Adds a row at the end for a line the caller has already added to the collection; the row is left
// current and selected, so Delete then applies to it.
void ctlAddCosts::AppendLineRow(clsAddCost& line, const QString& typeText)
{
    fgAddCosts->AddItem(QStringList{typeText, line.RateCode(), line.Description(), Variant(line.Qty()).toString(),
                                    money(line.Excl()), money(line.Tax()), money(line.Amount())}
                            .join(u'\t'));
    fgAddCosts->setRow(fgAddCosts->Rows() - 1);
    SetRowEditing(typeText);
    fgAddCosts->setSelectedRow(fgAddCosts->Rows() - 1);
}

void ctlAddCosts::ShowTotalLabels()
{
    if (!m_costs)
        return;
    lblExclTotal->setText(money(m_costs->TotalExcl()));
    lblTaxTotal->setText(money(m_costs->TotalTax()));
    lblInclTotal->setText(money(m_costs->TotalInc()));
}

void ctlAddCosts::ShowTotals()
{
    ShowTotalLabels();
    Q_EMIT Changed();
}

// Add and Refresh are enabled on every call. Delete needs a selected row, -1 meaning none, whose
// type text does not stand for an in-house charge.
void ctlAddCosts::UpdateButtons()
{
    btnAdd->setEnabled(true);
    btnRefresh->setEnabled(true);
    btnDel->setEnabled(false);
    const std::int32_t row = fgAddCosts->SelectedRow();
    if (row != -1 && CostRowLineType(fgAddCosts->TextMatrix(row, costcol::LineType)) != InHouseChargeLine)
        btnDel->setEnabled(true);
}

void ctlAddCosts::fgAddCosts_ItemClick() { UpdateButtons(); }

void ctlAddCosts::btnAdd_Click()
{
    if (!m_costs)
        return;
    // Created on demand, because the hygiene code is read from it further down.
    if (!POSParameter())
        POSParameter() = std::make_unique<clsPOSParameter>();
    frmSelectListView list(this);
    list.setWindowTitle(u"Select "_s + chargeCaption());
    list.setMultiSelect(true);
    const float width = list.lvGrid->Width();
    auto column = [&](const QString& caption, int percent, std::int32_t alignment) {
        list.AddColumnHeader(caption, float(std::lround(width * float(percent) / 100.0f)), alignment);
    };
    // Both layouts have the same columns in the same order, so the sub-item numbers below fit
    // either one. Without tax, Excl and Tax get width 0 and the amount shown is the inclusive one.
    if (Parameters() && Parameters()->TaxAllow()) {
        column(u"Code"_s, 10, 0);
        column(u"Description"_s, 44, 0);
        column(u"Excl"_s, 14, 1);
        column(u"Tax"_s, 14, 1);
        column(u"Incl"_s, 14, 1);
    } else {
        column(u"Code"_s, 22, 0);
        column(u"Description"_s, 55, 0);
        column(u"Excl"_s, 0, 1);
        column(u"Tax"_s, 0, 1);
        column(u"Amount"_s, 22, 1);
    }
    // Width 0 keeps the barcode out of sight while sub-item 5 still holds it.
    column(u"Barcode"_s, 0, 0);
    for (const RatePickRow& r : RatePickRows()) {
        ListItem* item = list.AddListItem(r.code);
        item->setSubItems(1, r.description);
        item->setSubItems(2, money(r.excl));
        item->setSubItems(3, money(r.tax));
        item->setSubItems(4, money(r.incl));
        item->setSubItems(5, r.barcode);
    }
    list.Display();
    // Nothing was picked, so the lines stay as they are.
    if (!list.SelectedItem())
        return;
    const QString hygiene = POSParameter()->HygieneServiceRateCode();
    for (int i = 1; i <= list.ListItemCount(); ++i) {
        ListItem* item = list.ListItems(i);
        if (!item->Selected())
            continue;
        const QString code = item->Text();
        // The hygiene service is charged by its own capture, never picked here.
        if (code == hygiene)
            break;
        // A rate code stands on the costs once: picking it again selects its existing row instead
        // of adding a second line.
        if (m_costs->FindAddCostWithCode(code)) {
            fgAddCosts->setSelectedRow(FindCostRow(code));
        } else {
            AddCostPtr line = NewPricedChargeLine(code, m_customer);
            m_costs->Add(line);
            AppendLineRow(*line, CostLineTypeName(ChargeLine));
        }
        // Inside the loop, so Changed is emitted once for each picked rate handled.
        ShowTotals();
        UpdateButtons();
    }
}

// Adds an empty remark with quantity zero and makes its description the current cell, ready for
// typing. ShowTotals is not called, so Changed is not emitted here.
void ctlAddCosts::btnAddRemark_Click()
{
    if (!m_costs)
        return;
    auto line = std::make_shared<clsAddCost>();
    line->setAddCostType(RemarkLine);
    line->setQty(Currency());
    m_costs->Add(line);
    // Six tabs separate seven cells, one for each column.
    fgAddCosts->AddItem(u"Remark\t\t\t\t\t\t"_s);
    fgAddCosts->setRow(fgAddCosts->Rows() - 1);
    SetRowEditing(u"Remark"_s);
    fgAddCosts->setSelectedRow(fgAddCosts->Rows() - 1);
    fgAddCosts->setCol(costcol::Description);
    UpdateButtons();
}

// Removes the selected line from the collection and the grid. Callers must make sure that there is
// a collection and that the selected row lies below the headings.
void ctlAddCosts::RemoveSelectedLine()
{
    m_costs->Remove(std::int16_t(fgAddCosts->SelectedRow() - fgAddCosts->FixedRows()));
    if (m_costs->Count() == 0)
        fgAddCosts->setRows(fgAddCosts->FixedRows());
    else
        fgAddCosts->RemoveItem(fgAddCosts->SelectedRow());
}

void ctlAddCosts::btnDel_Click()
{
    if (!m_costs || fgAddCosts->SelectedRow() < fgAddCosts->FixedRows())
        return;
    if (ui::prompts().msgBox(u"Are you sure you want to remove the additional cost ?"_s, ui::vbQuestion | ui::vbYesNo)
        != ui::vbYes)
        return;
    RemoveSelectedLine();
    ShowTotals();
    UpdateButtons();
}

// Carries an edited cell into its line and shows the amounts that follow from it. The edited cell
// itself is not rewritten, so what the user typed stays as it is.
void ctlAddCosts::fgAddCosts_CellChange()
{
    const std::int32_t row = fgAddCosts->SelectedRow();
    const std::int32_t col = fgAddCosts->SelectedCol();
    // Leaves out the heading row and rows with no line behind them, such as the blank ones from
    // SetupGrid.
    if (!m_costs || row < 1 || row - 1 >= m_costs->Count())
        return;
    clsAddCost& line = m_costs->Item(std::int16_t(row - 1));
    const QString text = fgAddCosts->TextMatrix(row, col);
    // Amounts are taken over only when the text is numeric; "abc" leaves the line unchanged.
    const Variant value(text);
    auto show = [&](int c, Currency amount) { fgAddCosts->setTextMatrix(row, c, money(amount)); };
    if (col == costcol::Description) {
        line.setRemarks(text);
    } else if (value.isNumeric()) {
        if (col == costcol::Qty) {
            line.setQty(value.toCurrency());
            show(costcol::Excl, line.Excl());
            show(costcol::Tax, line.Tax());
            show(costcol::Incl, line.Amount());
        } else if (col == costcol::Excl) {
            line.setExcl(value.toCurrency());
            show(costcol::Tax, line.Tax());
            show(costcol::Incl, line.Amount());
        } else if (col == costcol::Incl) {
            line.setAmount(value.toCurrency());
            show(costcol::Excl, line.Excl());
            show(costcol::Tax, line.Tax());
        }
    }
    // With a service charge the service line is recomputed on Refresh, not on every keystroke.
    if (ServiceCharge() > Currency())
        ShowTotalLabels();
    else
        ShowTotals();
}

// Checks the text of the selected cell. A refused text is explained to the user and reported to
// the grid through cancel.
void ctlAddCosts::fgAddCosts_CellValidate(bool& cancel)
{
    const std::int32_t row = fgAddCosts->SelectedRow();
    const std::int32_t col = fgAddCosts->SelectedCol();
    if (row < 1 || col < 0)
        return;
    // CellEnabled answers for the current cell, so the selected one is made current first. Locked
    // cells are not checked.
    fgAddCosts->setRow(row);
    fgAddCosts->setCol(col);
    if (!fgAddCosts->CellEnabled())
        return;
    const QString text = fgAddCosts->TextMatrix(row, col);
    const QString refusal = CostCellRefusal(col, text, m_allowNegative, m_allowZero);
    if (!refusal.isEmpty()) {
        ui::prompts().msgBox(refusal, ui::vbExclamation, u"Invalid Input"_s);
        cancel = true;
        return;
    }
    // An accepted amount is rewritten with two decimals, so "12.5" becomes "12.50"; a quantity
    // stays as typed.
    if (col == costcol::Excl || col == costcol::Incl)
        fgAddCosts->setTextMatrix(row, col, vbFormat(Variant(text), u"0.00"_s));
}

// --- the service line ---------------------------------------------------------------------------

void ctlAddCosts::UpdateServiceCharge(bool groupMode)
{
    // The old service line goes before a new one is added, so there are never two from this step,
    // and it stays away when the charge no longer applies. With no service charge set, only the
    // labels are refreshed.
    if (ServiceCharge() > Currency()) {
        RemoveServiceLines();
        if (ServiceChargeApplies())
            AddServiceLine(groupMode);
    }
    ShowTotalLabels();
}

void ctlAddCosts::RemoveServiceLines()
{
    if (!m_costs)
        return;
    // The service line, then the two charges that were invoiced with it.
    for (const QString& code : {ServiceChargeCode(), u"00PO18"_s, u"00PO17"_s}) {
        // Stops at the first code that is absent, so the two other charges are looked for only
        // once the service line has been removed.
        if (!m_costs->FindAddCostWithCode(code))
            return;
        const std::int32_t row = FindCostRow(code);
        // RemoveSelectedLine acts on the selection, so the row is selected first. A code missing
        // from the grid gives row 0, which is turned into -1 so that the heading row is not
        // removed.
        fgAddCosts->setSelectedRow(row == 0 ? -1 : row);
        if (fgAddCosts->SelectedRow() == -1)
            return;
        RemoveSelectedLine();
    }
    UpdateButtons();
}

// Works out the service charge from the booking's or the group's base and appends it to the
// collection and the grid.
void ctlAddCosts::AddServiceLine(bool groupMode)
{
    if (!m_costs)
        return;
    const Currency base = groupMode ? GroupServiceChargeBase() : ReservationServiceChargeBase();
    const Currency amount =
        ServiceLineAmount(base, ServiceCharge(), ServiceChargeTaxPercent(), CarriedServiceCharge(*m_costs), !groupMode);
    AddCostPtr line = NewServiceLine(amount);
    // A single booking gets no line for a zero charge, while a group gets its line even at zero.
    if (!groupMode && line->Amount() == Currency()) {
        UpdateButtons();
        return;
    }
    m_costs->Add(line);
    AppendLineRow(*line, QString::fromUtf16(ServiceRowText));
    UpdateButtons();
}

void ctlAddCosts::btnRefresh_Click()
{
    if (ServiceCharge() <= Currency())
        return;
    // A failure ends the refresh where it happened; the user is not told.
    try {
        // A group base above zero means that the control is showing a group's costs.
        const bool groupMode = GroupServiceChargeBase() > Currency();
        if (groupMode)
            RefreshServiceGroup();
        else
            RefreshServiceRes();
        // The refresh above may already have added a service line, so it is removed before another
        // is added; otherwise the costs would carry it twice.
        RemoveServiceLines();
        if (ServiceChargeApplies())
            AddServiceLine(groupMode);
        ShowTotalLabels();
    } catch (const Error&) {
    }
}

} // namespace qb
