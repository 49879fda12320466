/*
 * Edits one supplier's sub-hire buying prices in memory and saves them in a single transaction.
 * Picking a supplier resets the window and loads m_prices, and each price shown also goes into
 * m_rowPrices, where grid row n belongs to element n - 1. Both containers share the same price
 * objects, so an edit in a cell or in the setup dialog reaches the object that Accept saves. A
 * removed price leaves the grid and m_rowPrices but stays, flagged, in m_prices. Code that adds or
 * deletes grid rows must keep m_rowPrices in step.
 */
#include "contracts/windows/frmCrossHireMatrices.h"

#include "contracts/SubhirePricing.h"
#include "contracts/windows/frmCrossHireMatricesSetup.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/frmSelect.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The modal hook is shared by all instances of this dialog, so the callback registered here puts
// it back to null on a reset.
const globals::ResetRegistrar reset([] { modalHook<frmCrossHireMatrices>() = nullptr; });

QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// "Category, Sub-category" of a rate code.
QString SubCategoryCaption(const QString& rateCode)
{
    // The first two characters are the category and the last three the sub-category: "03015" gives
    // 3 and 15. A part that is not numeric counts as 0.
    const std::int32_t category = Variant(rateCode.left(2)).isNumeric() ? Variant(rateCode.left(2)).toInt32() : 0;
    const std::int32_t sub = Variant(rateCode.right(3)).isNumeric() ? Variant(rateCode.right(3)).toInt32() : 0;
    return GetItemCategoryDescription(category) + u", "_s + GetSubCategoryDescription(category, sub);
}

} // namespace

frmCrossHireMatrices::frmCrossHireMatrices(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCrossHireMatrices"_s);
    setWindowTitle(u"Setup Sub-Hired Items "_s);

    auto* lblCustomerH = new QLabel(u"Supplier"_s, this);
    lblCustomerH->setObjectName(u"lblCustomerH"_s);
    txtSupplierCode = new QLineEdit(this);
    txtSupplierCode->setObjectName(u"txtSupplierCode"_s);
    txtSupplierCode->setReadOnly(true);
    lblSupplierDesc = new QLabel(this);
    lblSupplierDesc->setObjectName(u"lblSupplierDesc"_s);
    lblSupplierDesc->setFrameShape(QFrame::Box);
    btnSelectCustomer = new QPushButton(this);
    btnSelectCustomer->setObjectName(u"btnSelectCustomer"_s);
    auto* frame = new QGroupBox(u"Buying Prices for Selected Supplier"_s, this);
    frame->setObjectName(u"frameSupplierItemPrices"_s);
    fgPriceMatrix = new ctlFlexGrid(frame);
    fgPriceMatrix->setObjectName(u"fgPriceMatrix"_s);
    fgPriceMatrix->setMinimumSize(600, 300);
    // Qt makes push buttons in a dialog auto-default, which lets them take the Enter key; that is
    // turned off for the buttons made here.
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    btnAdd = button("btnAdd", u"Add"_s);
    btnRemove = button("btnRemove", u"Remove"_s);
    btnSetup = button("btnSetup", u"Advanced Setup"_s);
    btnAccept = button("btnAccept", u"Accept"_s);
    btnCancel = button("btnCancel", u"Cancel"_s);
    // Add waits for a supplier to be picked, Remove and Advanced Setup for a row to be chosen.
    for (QPushButton* b : {btnAdd, btnRemove, btnSetup})
        b->setEnabled(false);

    auto* supplier = new QHBoxLayout;
    supplier->addWidget(lblCustomerH);
    supplier->addWidget(txtSupplierCode);
    supplier->addWidget(lblSupplierDesc, 1);
    supplier->addWidget(btnSelectCustomer);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addWidget(btnAdd);
    gridButtons->addWidget(btnRemove);
    gridButtons->addWidget(btnSetup);
    gridButtons->addStretch();
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(fgPriceMatrix, 1);
    inFrame->addLayout(gridButtons);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(btnAccept);
    closing->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(supplier);
    layout->addWidget(frame, 1);
    layout->addLayout(closing);

    connect(btnSelectCustomer, &QPushButton::clicked, this, [this] { btnSelectCustomer_Click(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnSetup, &QPushButton::clicked, this, [this] { btnSetup_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(fgPriceMatrix, &ctlFlexGrid::ItemClick, this, [this] { fgPriceMatrix_ItemClick(); });
    connect(fgPriceMatrix, &ctlFlexGrid::CellChange, this, [this] { fgPriceMatrix_CellChange(); });
    connect(fgPriceMatrix, &ctlFlexGrid::CellValidate, this, [this](bool& cancel) { fgPriceMatrix_CellValidate(cancel); });

    // Must follow the creation of the widgets, because it writes to the grid and the supplier
    // fields. It also creates m_prices, which Prices() dereferences without a check.
    Form_Load();
    SetFirstSize(*this);
}

// Puts the window back to no supplier and no prices, both at construction and before another
// supplier is loaded. The collection, the row list and the grid are emptied together so that no
// row points at a price of the former supplier.
void frmCrossHireMatrices::Form_Load()
{
    m_prices = std::make_unique<collCrossHireMatrices>();
    m_rowPrices.clear();
    setWindowIcon(MainWindowIcon());
    btnSelectCustomer->setIcon(Picture(u"Search"_s));
    SetUpPriceGrid();
    txtSupplierCode->clear();
    lblSupplierDesc->clear();
    m_noSubCategory = false;
}

void frmCrossHireMatrices::SetUpPriceGrid()
{
    ctlFlexGrid& grid = *fgPriceMatrix;
    grid.setRowHeightMin(285);
    grid.setAppearance(0);
    // Row 0 holds the headers, so one row means an empty list; on a reload this also drops the
    // data rows.
    grid.setRows(1);
    grid.setCols(4);
    grid.setFixedCols(0);
    const QString headers[] = {u"Code"_s, u"Description"_s, u"Hourly Buying Price Excl"_s, u"Daily Buying Price Excl"_s};
    const double widths[] = {8, 39.4, 26, 26};
    for (std::int32_t c = 0; c < 4; ++c) {
        grid.setTextMatrix(0, c, headers[c]);
        grid.setColAlignment(c, c < 2 ? 1 : 7);
        // Only the two price columns can be typed in. Code and description both come from the rate
        // code, which identifies the price.
        grid.setColEdit(c, c >= 2);
        grid.setColType(c, 0);
        // Widths are percentages of the grid: at a width of 600 the columns get 48, 236, 156 and
        // 156, the second rounded from 236.4.
        grid.setColWidth(c, static_cast<std::int32_t>(std::lround(grid.Width() / 100.0 * widths[c])));
    }
}

void frmCrossHireMatrices::ShowPriceRow(std::int32_t row, const clsCrossHireMatrices& price)
{
    fgPriceMatrix->setTextMatrix(row, 0, price.RateCode());
    fgPriceMatrix->setTextMatrix(row, 1, SubCategoryCaption(price.RateCode()));
    fgPriceMatrix->setTextMatrix(row, 2, twoDecimals(price.HourlyPrice()));
    fgPriceMatrix->setTextMatrix(row, 3, twoDecimals(price.DailyPrice()));
}

void frmCrossHireMatrices::AppendPriceRow(const CrossHirePricePtr& price)
{
    // The row count before growing is the index of the new row. With only the header, Rows() is 1,
    // so the price goes to row 1 and to m_rowPrices[0].
    const std::int32_t row = fgPriceMatrix->Rows();
    fgPriceMatrix->setRows(row + 1);
    m_rowPrices.push_back(price);
    ShowPriceRow(row, *price);
}

void frmCrossHireMatrices::btnSelectCustomer_Click()
{
    QString code, description;
    {
        frmSelectAgent pick(this);
        pick.ItemType = u"Supplier"_s;
        pick.ShowModal();
        // Leaving the picker without a code keeps the current supplier and its unsaved edits,
        // since the reset comes only after this test.
        if (pick.Code.isEmpty())
            return;
        code = pick.Code;
        description = pick.Description;
    }
    // Changes not accepted for the previous supplier are dropped.
    Form_Load();
    // Has to come after Form_Load, which clears the field, and before LoadSupplierPrices, which
    // reads the supplier code from it.
    txtSupplierCode->setText(code);
    lblSupplierDesc->setText(description);
    btnAdd->setEnabled(true);
    LoadSupplierPrices();
}

// Expects a grid with only its header and an empty m_rowPrices, as Form_Load leaves them, because
// it appends a row for each loaded price.
void frmCrossHireMatrices::LoadSupplierPrices()
{
    m_prices->GetItemPrices(txtSupplierCode->text());
    for (const CrossHirePricePtr& price : *m_prices)
        AppendPriceRow(price);
}

// Also called directly by btnAdd_Click after it selects a row in code, so that the buttons follow
// that selection too.
void frmCrossHireMatrices::fgPriceMatrix_ItemClick()
{
    btnRemove->setEnabled(true);
    btnSetup->setEnabled(true);
}

// Carries a typed price from the grid into the price object of that row. Text that is not numeric
// is ignored here; fgPriceMatrix_CellValidate is what reports it.
void frmCrossHireMatrices::fgPriceMatrix_CellChange()
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    const std::int32_t col = fgPriceMatrix->SelectedCol();
    // The header row and a selection of -1 have no element in m_rowPrices, so they must be turned
    // away before row - 1 is used as an index.
    if (row < 1 || row > static_cast<std::int32_t>(m_rowPrices.size()))
        return;
    const Variant text(fgPriceMatrix->TextMatrix(row, col));
    if (!text.isNumeric())
        return;
    clsCrossHireMatrices& price = *m_rowPrices[static_cast<std::size_t>(row - 1)];
    const Currency value = text.toCurrency();
    // Column 2 is the hourly price. The other branch can take the rest as daily because column 3
    // is the only other editable one.
    if (col == 2)
        price.setHourlyPrice(value);
    else
        price.setDailyPrice(value);
    // Shows the amount as stored in the usual format, so a typed 12.5 becomes 12.50.
    fgPriceMatrix->setTextMatrix(row, col, twoDecimals(value));
    price.setChanged(true);
}

// Refuses a cell whose text is not numeric by setting cancel, after telling the user. Valid text
// is only reformatted here; storing it in the price is the work of fgPriceMatrix_CellChange.
void frmCrossHireMatrices::fgPriceMatrix_CellValidate(bool& cancel)
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    const std::int32_t col = fgPriceMatrix->SelectedCol();
    const Variant text(fgPriceMatrix->TextMatrix(row, col));
    if (!text.isNumeric()) {
        ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation,
                             u"Invalid Input"_s);
        cancel = true;
        return;
    }
    fgPriceMatrix->setTextMatrix(row, col, twoDecimals(text.toCurrency()));
}

// Compares the codes as exact text and looks at the grid, not at m_prices. A code whose row has
// been removed therefore counts as not found and can be added again.
std::int32_t frmCrossHireMatrices::FindPriceRow(const QString& rateCode) const
{
    for (std::int32_t row = 1; row < fgPriceMatrix->Rows(); ++row)
        if (fgPriceMatrix->TextMatrix(row, 0) == rateCode)
            return row;
    return -1;
}

// Offers the sub-categories of one category and returns the chosen code. The result is 0 when
// there are none, when nothing is chosen or when the code is not numeric, so 0 cannot stand for a
// real choice.
std::int32_t frmCrossHireMatrices::PickSubCategory(std::int32_t categoryCode)
{
    frmSelect select(this);
    select.AddColumnHeader(u"Item Sub Category"_s, 1500, 1, 1, u">"_s);
    select.AddColumnHeader(u"Description"_s, 3435, 1, 1, QString());
    // The sub-category code is read below by position, as field 0, so it must stay first in the
    // SELECT list. Description is read by name.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemSubCategory.ItemSubCategoryCode, ItemSubCategory.ItemCategoryCode, ItemCategory.ItemCategoryCode, "
        u"ItemSubCategory.Description "
        u"FROM ItemSubCategory LEFT JOIN ItemCategory ON ItemSubCategory.ItemCategoryCode = "
        u"ItemCategory.ItemCategoryCode WHERE ItemSubCategory.ItemCategoryCode = "_s +
            SqlNumber(categoryCode) + u" ORDER BY ItemSubCategory.Description"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        ui::prompts().msgBox(u"No Item Sub-Categories available for selection."_s, ui::vbExclamation, u"Quellbay"_s);
        return 0;
    }
    for (; !rs->eof(); rs->moveNext()) {
        select.AddItem();
        // AddItem appends, so the row just added is the last one.
        const auto row = static_cast<std::int16_t>(select.Rows() - 1);
        select.setTextMatrix(row, 0, rs->field(0).value().toString());
        select.setTextMatrix(row, 1, rs->value(u"Description"_s).toString());
    }
    rs->close();
    select.SetFormWidth(5500);
    select.SetOrderByField(u"Description"_s);
    select.setWindowTitle(u"Item Category "_s + GetItemCategoryDescription(categoryCode));
    select.RefreshGrid();
    select.ShowModal();
    const std::int16_t chosen = select.SelectedRow();
    if (chosen < 0)
        return 0;
    const Variant code(select.TextMatrix(chosen, 0));
    return code.isNumeric() ? code.toInt32() : 0;
}

// Asks for a category, then for a sub-category, and joins them into a rate code. Leaving the first
// picker gives an empty string. Leaving the second still builds a code, with sub-category 0, but
// sets m_noSubCategory, which the caller must test before using the code.
QString frmCrossHireMatrices::PickSubHireCode()
{
    std::int32_t category = 0;
    {
        frmSelectAgent pick(this);
        pick.ItemType = u"List Item Category SubHire"_s;
        pick.ShowModal();
        if (pick.Code.isEmpty())
            return {};
        const Variant code(pick.Code);
        category = code.isNumeric() ? static_cast<std::int32_t>(std::lround(code.toDouble())) : 0;
    }
    if (category == 0)
        return {};
    const std::int32_t sub = PickSubCategory(category);
    if (sub == 0)
        m_noSubCategory = true;
    return SubhireRateCode(category, sub);
}

void frmCrossHireMatrices::btnAdd_Click()
{
    // PickSubHireCode only ever sets this flag, so one left from an earlier attempt would cancel
    // this one.
    m_noSubCategory = false;
    const QString code = PickSubHireCode();
    if (code.isEmpty())
        return;
    const std::int32_t found = FindPriceRow(code);
    if (m_noSubCategory) {
        ui::prompts().msgBox(u"Action Canceled due to not selecting Item Sub-Category"_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    // A code already in the grid is selected instead of being added twice, and the setup dialog is
    // not opened for it.
    if (found != -1) {
        fgPriceMatrix->setSelectedRow(found);
        fgPriceMatrix_ItemClick();
        return;
    }
    auto price = std::make_shared<clsCrossHireMatrices>();
    price->setSupplierCode(txtSupplierCode->text());
    price->setRateCode(code);
    price->setIsNew(true);
    // The same object goes into the collection, from which it is saved, and into the row list,
    // from which it is edited.
    m_prices->Add(price);
    AppendPriceRow(price);
    fgPriceMatrix->setSelectedRow(fgPriceMatrix->Rows() - 1);
    fgPriceMatrix_ItemClick();
    // Works on the row selected just above. Cancelling the setup dialog leaves the new row in the
    // grid, to be saved by Accept unless it is removed.
    btnSetup_Click();
}

// Opens the advanced setup for the selected row and, unless it was cancelled, copies its values
// back into both the grid and the price. Nothing reaches the database here.
void frmCrossHireMatrices::btnSetup_Click()
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    if (row < 1 || row > static_cast<std::int32_t>(m_rowPrices.size()))
        return;
    const CrossHirePricePtr& price = m_rowPrices[static_cast<std::size_t>(row - 1)];
    frmCrossHireMatricesSetup dialog(this);
    // The price is handed over before setRateCode, because a changed rate code makes the dialog
    // load its options from that price.
    dialog.CrossHireLine(price);
    // Cell text that is not numeric is passed on as 0.00, so the dialog's amount boxes start with
    // a number.
    const auto amount = [](const QString& text) {
        const Variant v(text);
        return vbFormat(v.isNumeric() ? Variant(v.toCurrency()) : Variant(Currency()), u"0.00"_s);
    };
    dialog.txtPriceExcl->setText(amount(fgPriceMatrix->TextMatrix(row, 3)));
    dialog.txtPricePerHourExcl->setText(amount(fgPriceMatrix->TextMatrix(row, 2)));
    dialog.lblSupplierCode->setText(txtSupplierCode->text());
    dialog.lblSupplierDesc->setText(lblSupplierDesc->text());
    dialog.setRateCode(fgPriceMatrix->TextMatrix(row, 0));
    dialog.lblRateCodeDesc->setText(fgPriceMatrix->TextMatrix(row, 1));
    showModal(dialog);
    // The price object has not been touched up to here, so returning drops everything set in the
    // dialog.
    if (dialog.m_boolCancel)
        return;
    fgPriceMatrix->setTextMatrix(row, 2, twoDecimals(dialog.GetPerHour()));
    price->setHourlyPrice(dialog.GetPerHour());
    fgPriceMatrix->setTextMatrix(row, 3, twoDecimals(dialog.GetPerDay()));
    price->setDailyPrice(dialog.GetPerDay());
    price->setChargeHolidays(dialog.chkPublicHoliday->isChecked());
    price->setChargeSaturdays(dialog.chkSaturday->isChecked());
    price->setChargeSundays(dialog.chkSunday->isChecked());
    price->setChargeRainDays(dialog.chkRainDayItem->isChecked());
    price->setBuyPerHour(dialog.radBuyPerHour->isChecked());
    price->setTaxCode(dialog.getTaxCode());
    price->setChargeSaturdayHalf(dialog.chkSaturdayHalf->isChecked());
    price->setChanged(true);
}

void frmCrossHireMatrices::btnRemove_Click()
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    if (row < 1 || row > static_cast<std::int32_t>(m_rowPrices.size()))
        return;
    if (ui::prompts().msgBox(u"Are you sure you want to remove the selected price ?"_s, ui::vbYesNo | ui::vbQuestion) !=
        ui::vbYes)
        return;
    // This refers to the element inside m_rowPrices, so the flags must be set before the erase
    // below moves or destroys that element.
    const CrossHirePricePtr& price = m_rowPrices[static_cast<std::size_t>(row - 1)];
    // The object stays in m_prices, so Accept still calls Save() on it and the removal can be
    // carried out then. The new mark is cleared as well, leaving it marked as removed only.
    price->setRemoved(true);
    price->setIsNew(false);
    // More than two rows means header plus at least two prices. With exactly two, the last price
    // goes, so the grid shrinks to its header and both row buttons are disabled.
    if (fgPriceMatrix->Rows() > 2) {
        fgPriceMatrix->RemoveItem(row);
        m_rowPrices.erase(m_rowPrices.begin() + (row - 1));
        // With nothing selected, the row checks in Remove and Setup make them return until another
        // row is chosen, instead of acting on the row that moved up.
        fgPriceMatrix->setSelectedRow(-1);
    } else {
        fgPriceMatrix->setRows(1);
        m_rowPrices.clear();
        btnRemove->setEnabled(false);
        btnSetup->setEnabled(false);
    }
}

void frmCrossHireMatrices::btnAccept_Click()
{
    // Every change is written, or none.
    {
        db::TransactionGuard guard(CompanyConnection());
        // Runs over m_prices and not m_rowPrices, because removed prices are no longer among the
        // rows. If a Save() throws, neither the commit nor the hide is reached and the window
        // stays open.
        for (const CrossHirePricePtr& price : *m_prices)
            price->Save();
        guard.commit();
    }
    hide();
}

// Unsaved edits stay in the price objects but are not written. Prices() still shows them while the
// dialog exists.
void frmCrossHireMatrices::btnCancel_Click() { hide(); }

} // namespace qb
