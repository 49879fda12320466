/*
 * Edits a settlement discount scale in a grid whose real content lives in m_scale. Cell edits
 * travel from the grid to m_scale through the change and validate handlers, and come back through
 * CellText. Row 0 is the heading, so grid row r and band r share one index, and adding or removing
 * must touch both sides. setFormType has to run before the window is shown, since the mode decides
 * the columns, what can be edited and what is loaded. Nothing is saved until Accept, which checks
 * the whole scale first.
 */
#include "statements/windows/frmSettlementDiscountScale.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString InvalidInput = u"Invalid Input"_s;

// The hook belongs to the window's type, not to one window, so it would outlive every dialog; the
// registered callback empties it.
const globals::ResetRegistrar reset([] { modalHook<frmSettlementDiscountScale>() = nullptr; });

} // namespace

// m_scale starts in customer mode, which matches company() while the form type is still empty.
// Scale() and the handlers therefore have an object to work on before setFormType replaces it.
frmSettlementDiscountScale::frmSettlementDiscountScale(QWidget* parent)
    : QDialog(parent), m_scale(std::make_unique<DiscountScaleGrid>(false))
{
    setObjectName(u"frmSettlementDiscountScale"_s);
    setWindowTitle(QString());
    setWindowIcon(MainWindowIcon());
    Label1 = codedialog::label(this, "Label1", u"Settlement Discount Scale"_s);
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Label1->setFont(heading);
    btnSearch = codedialog::button(this, "btnSearch", QString());
    btnSearch->setIcon(Picture(u"Search"_s));
    lblCustCode = codedialog::label(this, "lblCustCode", QString());
    lblCustCode->setMinimumWidth(120);
    fgScale = new ctlFlexGrid(this);
    fgScale->setObjectName(u"fgScale"_s);
    fgScale->setMinimumSize(420, 220);
    btnAdd = codedialog::button(this, "btnAdd", u"Add"_s);
    btnRemove = codedialog::button(this, "btnRemove", u"Remove"_s);
    btnAccept = codedialog::button(this, "btnAccept", u"Accept"_s);
    // Push buttons in a QDialog are auto-default, so Enter pressed while working in the grid could
    // otherwise trigger Search, Remove or Accept.
    for (QPushButton* b : {btnSearch, btnAdd, btnRemove, btnAccept})
        b->setAutoDefault(false);
    // Remove waits for a click on a row; see fgScale_ItemClick.
    btnRemove->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto* customer = new QHBoxLayout;
    customer->addWidget(btnSearch);
    customer->addWidget(lblCustCode, 1);
    layout->addLayout(customer);
    layout->addWidget(fgScale, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnRemove);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    layout->addLayout(buttons);

    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(fgScale, &ctlFlexGrid::ItemClick, this, [this] { fgScale_ItemClick(); });
    connect(fgScale, &ctlFlexGrid::CellChange, this, [this] { fgScale_CellChange(); });
    // The flag is passed by reference, so the connection has to stay direct: the handler must have
    // written it by the time the signal returns.
    connect(fgScale, &ctlFlexGrid::CellValidate, this, [this](bool& cancel) { fgScale_CellValidate(cancel); });
    SetFirstSize(*this);
}

// The form type is stored first because company() reads it in each later step. Any text other than
// exactly "Company" means customer mode, where the grid keeps only its heading until a customer is
// picked.
void frmSettlementDiscountScale::setFormType(const QString& formType)
{
    m_formType = formType;
    m_scale = std::make_unique<DiscountScaleGrid>(company());
    SetupScaleGrid();
    if (company())
        LoadCompanyScale();
}

// Rebuilds the grid down to its heading row. It runs again after each customer pick, so it must
// not rely on what the grid held before. Callers fill the rows afterwards, because FillScaleRows
// takes the column count set here.
void frmSettlementDiscountScale::SetupScaleGrid()
{
    ctlFlexGrid& grid = *fgScale;
    grid.setRowHeightMin(285);
    grid.setAppearance(0);
    grid.Clear();
    grid.setRows(1);
    grid.setFixedCols(0);
    const bool companyMode = company();
    if (companyMode) {
        lblCustCode->hide();
        btnSearch->hide();
    } else {
        btnAdd->setEnabled(false);
        btnRemove->setEnabled(false);
    }
    const std::int32_t cols = companyMode ? 3 : 4;
    grid.setCols(cols);
    const QString headers[] = {QString(), u"<< DAYS  FROM >>"_s, u"<< DAYS  TO >>"_s, u"<< DISCOUNT % >>"_s};
    // Shares are percentages of the width: 10 + 45 + 45 for the company and 10 + 30 + 30 + 30 for
    // a customer, 100 either way. The last entry goes unused in company mode, as the loop stops
    // after three columns.
    const double shares[] = {10, companyMode ? 45.0 : 30.0, companyMode ? 45.0 : 30.0, 30};
    // Before the window is laid out the grid is still small: its design width stands in.
    const double width = std::max(grid.Width(), 420 * 15);
    for (std::int32_t c = 0; c < cols; ++c) {
        grid.setColAlignment(c, 4);
        // The company edits the two day columns and a customer only the percentage. Column 0, the
        // row number, is locked in both modes.
        grid.setColEdit(c, companyMode ? (c == 1 || c == 2) : c == 3);
        grid.setTextMatrix(0, c, headers[c]);
        grid.setColType(c, 0);
        // At the fallback width of 6300, the company columns come to 630, 2835 and 2835, and the
        // customer columns to 630 and three times 1890.
        grid.setColWidth(c, static_cast<std::int32_t>(std::lround(width * shares[c] / 100.0)));
    }
    grid.setScrollBars(2);
}

// A failed read is reported and does not stop the window: the collection is handed to m_scale with
// whatever it holds by then, so the callers can go on to fill the grid.
void frmSettlementDiscountScale::loadLines(const QString& code)
{
    auto lines = std::make_shared<collSettlementDiscount>();
    try {
        lines->GetLines(code);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    m_scale->SetLines(std::move(lines));
}

void frmSettlementDiscountScale::LoadCompanyScale()
{
    // The code "-1" asks for the company's own bands; a customer's are asked for by customer
    // number.
    loadLines(u"-1"_s);
    FillScaleRows();
}

// Column 0 is left to NumberScaleRows. Three bands make four grid rows numbered 0, 1 and 2 below
// the heading; no bands leave the heading alone.
void frmSettlementDiscountScale::FillScaleRows()
{
    ctlFlexGrid& grid = *fgScale;
    const int cols = grid.Cols();
    grid.setRows(1 + m_scale->RowCount());
    for (int r = 1; r <= m_scale->RowCount(); ++r)
        for (int c = 1; c < cols; ++c)
            grid.setTextMatrix(r, c, m_scale->CellText(r, c));
    NumberScaleRows();
}

// Row r shows r - 1. After a removal this closes the gap: taking out the second of three bands
// leaves 0 and 1.
void frmSettlementDiscountScale::NumberScaleRows()
{
    for (int r = 1; r < fgScale->Rows(); ++r)
        fgScale->setTextMatrix(r, DiscountScaleGrid::NumberCol, QString::number(r - 1));
}

void frmSettlementDiscountScale::btnSearch_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.IsCashContract = false;
    browser.CorporateOnly = true;
    show(browser);
    // An empty number means no customer was chosen. Returning here, before anything is replaced,
    // keeps the present customer and any unsaved edits.
    if (browser.Number.isEmpty())
        return;
    // Edits not accepted for the previous customer are dropped.
    lblCustCode->setText(browser.Number);
    // loadLines hands the lines to the current m_scale, so the new object must exist first.
    // SetupScaleGrid then clears the old customer's rows before the new ones are written.
    m_scale = std::make_unique<DiscountScaleGrid>(false);
    loadLines(browser.Number);
    SetupScaleGrid();
    FillScaleRows();
}

void frmSettlementDiscountScale::btnAdd_Click()
{
    if (!company())
        return;
    // AddBand returns the band's grid row, and the grid needs one row more for the heading: a
    // result of 3 makes four rows, 0 to 3.
    const int row = m_scale->AddBand();
    fgScale->setRows(row + 1);
    for (int c = 0; c < fgScale->Cols(); ++c)
        fgScale->setTextMatrix(row, c, m_scale->CellText(row, c));
}

void frmSettlementDiscountScale::btnRemove_Click()
{
    const std::int32_t row = fgScale->SelectedRow();
    // The selection may be the heading or no row at all, so the row is checked against both ends
    // before it is used as a band index.
    if (company() && row >= fgScale->FixedRows() && row <= m_scale->RowCount()) {
        if (ui::prompts().msgBox(u"Are you sure you want to remove the selected Scale?"_s, ui::vbYesNo | ui::vbQuestion) ==
            ui::vbYes) {
            // The last band may go too: Accept then deletes it.
            m_scale->RemoveBand(row);
            // The same index goes from m_scale and the grid; if only one side dropped it, later
            // edits would reach the wrong band.
            fgScale->RemoveItem(row);
            // Another removal needs a fresh click on a row.
            btnRemove->setEnabled(false);
        }
    }
    NumberScaleRows();
}

// Leaves the window open on every path, so the user can correct a refused scale or go on editing
// after a save.
void frmSettlementDiscountScale::btnAccept_Click()
{
    // An empty scale still goes on when changes are pending, which is how removing the last band
    // gets saved.
    if (m_scale->RowCount() == 0 && !m_scale->Lines().HasPendingChanges())
        return;
    // CheckScale returns the reason for a refusal, or nothing when the scale may be saved. It runs
    // before SaveAll, so a refused scale is not written.
    if (const std::optional<QString> refusal = m_scale->CheckScale()) {
        ui::prompts().msgBox(*refusal, ui::vbExclamation, InvalidInput);
        return;
    }
    try {
        m_scale->Lines().SaveAll();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    ui::prompts().msgBox(u"Changes Saved Successfully!"_s, ui::vbInformation);
}

// The clicked row is not examined here; btnRemove_Click checks it before removing anything.
void frmSettlementDiscountScale::fgScale_ItemClick()
{
    if (company())
        btnRemove->setEnabled(true);
}

// Passes the text on as it stands, while the cell is being changed. The message about non-numeric
// input belongs to fgScale_CellValidate.
void frmSettlementDiscountScale::fgScale_CellChange()
{
    const std::int32_t row = fgScale->SelectedRow();
    const std::int32_t col = fgScale->SelectedCol();
    if (row < 1 || col < 0)
        return;
    m_scale->CellChanged(row, col, fgScale->TextMatrix(row, col));
}

void frmSettlementDiscountScale::fgScale_CellValidate(bool& cancel)
{
    // The user is never held in the cell: refused input is answered with a message and replaced
    // text instead.
    cancel = false;
    const std::int32_t row = fgScale->SelectedRow();
    const std::int32_t col = fgScale->SelectedCol();
    if (row < 1 || row > m_scale->RowCount() || col < 1)
        return;
    const DiscountScaleGrid::CellExit exit = m_scale->CellLeft(row, col, fgScale->TextMatrix(row, col));
    if (exit.refused)
        ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation, InvalidInput);
    // Written for accepted and refused input alike, so the cell shows the text that CellLeft
    // settled on.
    fgScale->setTextMatrix(row, col, exit.text);
}

void ShowSettlementDiscountScale(QWidget* parent, const QString& formType)
{
    frmSettlementDiscountScale window(parent);
    window.setFormType(formType);
    showModal(window);
}

} // namespace qb
