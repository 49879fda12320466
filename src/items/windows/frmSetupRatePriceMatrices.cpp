/*
 * Edits the prices agreed for charges per customer, per customer category and per special, one tab
 * for each kind of owner. A single grid serves the three tabs: ssTab1_Click moves it to the page
 * in front and refills it for the owner last chosen there. Adding, editing and removing change the
 * tables held by mobjPriceMatrices at once, with the current tab deciding which table and owner
 * are meant. Those tables reach the database only through Save in btnAccept_Click. The selected
 * row's charge is kept in mobjSelectedRate, whose tax settings turn a typed exclusive amount into
 * an inclusive one and back.
 */
#include "items/windows/frmSetupRatePriceMatrices.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TabbedDialog.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kMasterOnly = u"Central Database Sync: Access Only At Master Database."_s;

QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// Falls back to a plain word when no captions are loaded, so titles and headings are not left
// blank.
QString rateWord() { return Captions() ? Captions()->RateCaption() : u"Rate"_s; }

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Tax is taken as the difference, so Excl + Tax equals Incl whatever rounding the percentage
// brings. With 100 at 15 percent, Incl is 100 + 100 * 0.15 = 115 and Tax is 15; without tax, Incl
// equals Excl and Tax is 0.
MatrixRowAmounts AmountsFromExcl(Currency excl, bool allowTax, double percentage)
{
    const Currency incl = allowTax ? excl + Currency::fromDouble(excl.toDouble() * (percentage / 100.0)) : excl;
    return {excl, incl - excl, incl};
}

// The reverse of AmountsFromExcl: 115 at 15 percent gives 11500 / 115 = 100 exclusive and 15 tax.
// The percentage must not be -100, which would make the divisor zero.
MatrixRowAmounts AmountsFromIncl(Currency incl, bool allowTax, double percentage)
{
    const Currency excl =
        allowTax ? Currency::fromDouble((incl * std::int64_t{100}).toDouble() / (percentage + 100.0)) : incl;
    return {excl, incl - excl, incl};
}

frmSetupRatePriceMatrices::frmSetupRatePriceMatrices(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupRatePriceMatrices"_s);
    ssTab1 = named(new TabbedDialog(this), "ssTab1");
    ssTab1->AddTab(u"Customer Prices"_s);
    ssTab1->AddTab(u"Customer Category Prices"_s);
    ssTab1->AddTab(u"Special Prices"_s);
    tabPages = new QStackedWidget(this);

    // One owner row per tab: its heading, code, description and select button.
    const auto ownerRow = [](QGroupBox* frame, QLabel* heading, QWidget* code, QLabel* description,
                             QPushButton* select) {
        auto* row = new QHBoxLayout;
        row->addWidget(heading);
        // The special tab passes no code box, because a special is shown by its description alone.
        if (code)
            row->addWidget(code);
        description->setFrameShape(QFrame::Box);
        description->setMinimumWidth(px(3500));
        row->addWidget(description, 1);
        select->setFixedSize(28, 24);
        row->addWidget(select);
        auto* layout = new QVBoxLayout(frame);
        layout->addLayout(row);
    };
    frameTabCustomerPrices = named(new QGroupBox(tabPages), "frameTabCustomerPrices");
    lblCustomerH = named(new QLabel(frameTabCustomerPrices), "lblCustomerH");
    txtCustomerCode = named(new QLineEdit(frameTabCustomerPrices), "txtCustomerCode");
    txtCustomerCode->setReadOnly(true);
    lblCustomerDesc = named(new QLabel(frameTabCustomerPrices), "lblCustomerDesc");
    btnSelectCustomer = named(new QPushButton(frameTabCustomerPrices), "btnSelectCustomer");
    ownerRow(frameTabCustomerPrices, lblCustomerH, txtCustomerCode, lblCustomerDesc, btnSelectCustomer);

    frameTabCustomerCategoryPrices = named(new QGroupBox(tabPages), "frameTabCustomerCategoryPrices");
    lblCustomerCategoryH = named(new QLabel(u"Customer Category"_s, frameTabCustomerCategoryPrices), "lblCustomerCategoryH");
    txtCustomerCategoryCode = named(new QLineEdit(frameTabCustomerCategoryPrices), "txtCustomerCategoryCode");
    txtCustomerCategoryCode->setReadOnly(true);
    txtCustomerCategoryCode->setMaximumWidth(px(900));
    lblCustomerCategoryDesc = named(new QLabel(frameTabCustomerCategoryPrices), "lblCustomerCategoryDesc");
    btnSelectCustomerCategory = named(new QPushButton(frameTabCustomerCategoryPrices), "btnSelectCustomerCategory");
    ownerRow(frameTabCustomerCategoryPrices, lblCustomerCategoryH, txtCustomerCategoryCode, lblCustomerCategoryDesc,
             btnSelectCustomerCategory);

    frameTabSpecialPrices = named(new QGroupBox(tabPages), "frameTabSpecialPrices");
    lblSpecialH = named(new QLabel(u"Special"_s, frameTabSpecialPrices), "lblSpecialH");
    lblSpecialDescription = named(new QLabel(frameTabSpecialPrices), "lblSpecialDescription");
    btnSelectSpecial = named(new QPushButton(frameTabSpecialPrices), "btnSelectSpecial");
    ownerRow(frameTabSpecialPrices, lblSpecialH, nullptr, lblSpecialDescription, btnSelectSpecial);
    // The pages go in the same order as the tabs above, since a tab number also serves as a page
    // index.
    for (QGroupBox* frame : {frameTabCustomerPrices, frameTabCustomerCategoryPrices, frameTabSpecialPrices})
        tabPages->addWidget(frame);

    // The one price frame that the tabs share. It starts on the customer page, and ssTab1_Click
    // moves it from there.
    frameRatesPrices = named(new QGroupBox(frameTabCustomerPrices), "frameRatesPrices");
    fgPriceMatrix = named(new ctlFlexGrid(frameRatesPrices), "fgPriceMatrix");
    fgPriceMatrix->setMinimumSize(px(9600), px(4000));
    const auto button = [](QWidget* owner, const char* name, const QString& caption) {
        auto* b = named(new QPushButton(caption, owner), name);
        // Qt makes buttons in a dialog auto-default, so Enter could press one of them while the
        // user is working in the grid.
        b->setAutoDefault(false);
        return b;
    };
    btnSort = button(frameRatesPrices, "btnSort", u"Sort"_s);
    btnAdd = button(frameRatesPrices, "btnAdd", u"Add"_s);
    btnRemove = button(frameRatesPrices, "btnRemove", u"Remove"_s);
    auto* inRates = new QHBoxLayout(frameRatesPrices);
    inRates->addWidget(fgPriceMatrix, 1);
    auto* gridButtons = new QVBoxLayout;
    for (QPushButton* b : {btnSort, btnAdd, btnRemove})
        gridButtons->addWidget(b);
    gridButtons->addStretch();
    inRates->addLayout(gridButtons);
    // Uses the layout that ownerRow put on this frame, so it has to come after that call.
    frameTabCustomerPrices->layout()->addWidget(frameRatesPrices);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(ssTab1);
    layout->addWidget(tabPages, 1);
    auto* closing = new QHBoxLayout;
    closing->setContentsMargins(0, 8, 0, 0);
    closing->addStretch();
    closing->addWidget(btnAccept);
    closing->addWidget(btnCancel);
    layout->addLayout(closing);

    connect(btnSelectCustomer, &QPushButton::clicked, this, [this] { btnSelectCustomer_Click(); });
    connect(btnSelectCustomerCategory, &QPushButton::clicked, this, [this] { btnSelectCustomerCategory_Click(); });
    connect(btnSelectSpecial, &QPushButton::clicked, this, [this] { btnSelectSpecial_Click(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnSort, &QPushButton::clicked, this, [this] { btnSort_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(fgPriceMatrix, &ctlFlexGrid::ItemClick, this, [this] { fgPriceMatrix_ItemClick(); });
    connect(fgPriceMatrix, &ctlFlexGrid::CellChange, this, [this] { fgPriceMatrix_CellChange(); });
    connect(fgPriceMatrix, &ctlFlexGrid::CellValidate, this, [this](bool& cancel) { fgPriceMatrix_CellValidate(cancel); });
    ssTab1->onClick = [this](int) { ssTab1_Click(); };

    // The window's Load.
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Setup "_s + rateWord() + u" Prices"_s);
    for (QPushButton* b : {btnSelectCustomer, btnSelectCustomerCategory, btnSelectSpecial})
        b->setIcon(Picture(u"Search"_s));
    lblCustomerH->setText(Captions() ? Captions()->CustomerCaption() : u"Customer"_s);
    frameRatesPrices->setTitle(rateWord() + u" Prices"_s);
    SetupPriceGrid();
    // The tables are created and loaded before a tab is selected, because ssTab1_Click reads them
    // without checking the pointer.
    mobjPriceMatrices = std::make_unique<clsPriceMatricesMaster>();
    mobjPriceMatrices->Load();
    // Fills the charge list that supplies row descriptions and the tax settings of the selected
    // row; rows shown before this would have no description.
    mcolRates.Find(QString(), u"Code"_s);
    txtCustomerCode->clear();
    lblCustomerDesc->clear();
    txtCustomerCategoryCode->clear();
    lblCustomerCategoryDesc->clear();
    lblSpecialDescription->clear();
    ssTab1->setTab(0);
    tabPages->setCurrentIndex(0);
    mstrCategoryCode.clear();
    mlngSpecialId = 0;
    // With this accounting interface the customer category tab cannot be opened.
    if (XeroInterface())
        ssTab1->setTabEnabled(1, false);
    // No owner is chosen yet, so there is nothing to add a price to.
    for (QPushButton* b : {btnSort, btnAdd, btnRemove})
        b->setEnabled(false);
    SetFirstSize(*this);
}

frmSetupRatePriceMatrices::~frmSetupRatePriceMatrices() = default;

// Widths are percentages of the grid's width: at a width of 10000 the description column gets
// 4800. They add up to 96, so a small part of the width stays free.
void frmSetupRatePriceMatrices::SetupPriceGrid()
{
    ctlFlexGrid& grid = *fgPriceMatrix;
    grid.setRowHeightMin(285);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setRows(1);
    grid.setCols(5);
    grid.setFixedCols(0);
    const QString headers[] = {rateWord() + u" Code"_s, u"Description"_s, u"Excl"_s, u"Tax"_s, u"Incl"_s};
    const double widths[] = {15, 48, 11, 11, 11};
    for (std::int32_t c = 0; c < 5; ++c) {
        grid.setTextMatrix(0, c, headers[c]);
        grid.setColType(c, 0);
        // Only Excl and Incl can be typed in; Tax always follows from them.
        grid.setColEdit(c, c == 2 || c == 4);
        grid.setColAlignment(c, c < 2 ? 1 : 7);
        grid.setColWidth(c, static_cast<std::int32_t>(std::nearbyint(grid.Width() / 100.0 * widths[c])));
    }
}

// Cuts the grid back to its header in row 0 and then appends. Rows() read before growing is the
// index of the new row: with the header alone it is 1, the first price row.
void frmSetupRatePriceMatrices::FillPriceGrid(const RatePriceList& prices)
{
    fgPriceMatrix->setRows(1);
    for (const RatePricePtr& price : prices) {
        const std::int32_t row = fgPriceMatrix->Rows();
        fgPriceMatrix->setRows(row + 1);
        ShowPriceRow(*price, row);
    }
}

// Column 0 is the row's key: FindPriceRow, the cell handlers and removal read the charge code back
// from it, so it must hold the plain code.
void frmSetupRatePriceMatrices::ShowPriceRow(const clsRatePrice& price, std::int32_t row)
{
    fgPriceMatrix->setTextMatrix(row, 0, price.RateCode());
    fgPriceMatrix->setTextMatrix(row, 1, LookupRateDescription(price.RateCode()));
    fgPriceMatrix->setTextMatrix(row, 2, twoDecimals(price.ExclUnitPrice()));
    fgPriceMatrix->setTextMatrix(row, 3, twoDecimals(price.TaxUnitPrice()));
    fgPriceMatrix->setTextMatrix(row, 4, twoDecimals(price.InclUnitPrice()));
}

void frmSetupRatePriceMatrices::LoadCustomerPrices(const QString& customer)
{
    FillPriceGrid(mobjPriceMatrices->CustomerRatePrices().GetPricesForCustomer(customer));
}

void frmSetupRatePriceMatrices::LoadCategoryPrices(const QString& category)
{
    FillPriceGrid(mobjPriceMatrices->CustomerCategoryRatePrices().GetPricesForCategory(category));
}

void frmSetupRatePriceMatrices::LoadSpecialPrices(std::int32_t specialId)
{
    FillPriceGrid(mobjPriceMatrices->SpecialRatePrices().GetPricesForSpecial(specialId));
}

QString frmSetupRatePriceMatrices::LookupRateDescription(const QString& code) const
{
    // A charge gone from the list since its price was made shows no description.
    const auto rate = mcolRates.GetRate(code);
    return rate ? rate->Description() : QString();
}

// Searches only the rows on show, which belong to the current owner, so the same charge may still
// have a price under another owner. Returns -1 when the code is not there.
std::int32_t frmSetupRatePriceMatrices::FindPriceRow(const QString& code) const
{
    for (std::int32_t row = 1; row < fgPriceMatrix->Rows(); ++row)
        if (fgPriceMatrix->TextMatrix(row, 0) == code)
            return row;
    return -1;
}

// Never returns null. If the picker is closed without a choice, the new charge comes back
// unloaded, and btnAdd_Click recognises that by its empty code.
std::shared_ptr<clsRate> frmSetupRatePriceMatrices::PickRate()
{
    auto rate = std::make_shared<clsRate>();
    frmSelectAgent pick(this);
    pick.ItemType = u"Rate"_s;
    pick.ShowModal();
    if (!pick.Code.isEmpty())
        rate->LoadFromId(pick.Code);
    return rate;
}

// Leaves btnSort alone, as it follows a rule of its own: enabled by adding a category price, and
// disabled by changing tab, picking a category, removing or sorting.
void frmSetupRatePriceMatrices::EnableOwnerButtons(bool enabled)
{
    btnAdd->setEnabled(enabled);
    btnRemove->setEnabled(enabled);
}

// Besides tab clicks, btnSort_Click calls this to redraw the rows. It refills the grid from the
// same tables that adding, editing and removing write to, so changes not yet accepted are still
// there after a visit to another tab.
void frmSetupRatePriceMatrices::ssTab1_Click()
{
    btnSort->setEnabled(false);
    const int tab = ssTab1->Tab();
    QGroupBox* frames[] = {frameTabCustomerPrices, frameTabCustomerCategoryPrices, frameTabSpecialPrices};
    // Keeps the index inside the array; a number outside 0 to 2 takes the customer branch of the
    // switch below when negative or too large.
    QGroupBox* frame = frames[std::clamp(tab, 0, 2)];
    tabPages->setCurrentWidget(frame);
    // Adding the frame to another page's layout also gives it that page as parent, which takes it
    // off the page it was on.
    if (frameRatesPrices->parentWidget() != frame)
        frame->layout()->addWidget(frameRatesPrices);
    // Qt hides a widget when its parent changes, so the moved frame has to be shown again.
    frameRatesPrices->show();
    bool chosen = false;
    switch (tab) {
    case 1:
        LoadCategoryPrices(mstrCategoryCode);
        chosen = !mstrCategoryCode.isEmpty();
        break;
    case 2:
        LoadSpecialPrices(mlngSpecialId);
        chosen = mlngSpecialId != 0;
        break;
    default:
        LoadCustomerPrices(txtCustomerCode->text());
        chosen = !txtCustomerCode->text().isEmpty();
        break;
    }
    EnableOwnerButtons(chosen);
}

void frmSetupRatePriceMatrices::btnSelectCustomer_Click()
{
    // The program installs the customer browser as a function; without one the button does
    // nothing.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.Number = txtCustomerCode->text();
    browser.Description = lblCustomerDesc->text();
    browser.EnableIsInactive = false;
    show(browser);
    // An empty number means no customer was picked, and the one already shown stays.
    if (!browser.Number.isEmpty()) {
        // Refused before any field changes, so the earlier customer, its rows and the button
        // states remain as they were.
        if (browser.IsInactive) {
            ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s +
                                     u"to active before selecting."_s,
                                 ui::vbInformation, u"Roomstack"_s);
            return;
        }
        txtCustomerCode->setText(browser.Number);
        lblCustomerDesc->setText(browser.Description);
        EnableOwnerButtons(true);
    }
    LoadCustomerPrices(txtCustomerCode->text());
}

void frmSetupRatePriceMatrices::btnSelectCustomerCategory_Click()
{
    QString code, description;
    {
        frmSelectAgent pick(this);
        pick.ItemType = u"CustomerCategories"_s;
        pick.ShowModal();
        code = pick.Code;
        description = pick.Description;
    }
    // Done even when the picker is cancelled; only a further add on this tab enables sorting
    // again.
    btnSort->setEnabled(false);
    if (!code.isEmpty()) {
        // Both spellings stand for having no category. They are turned away before
        // mstrCategoryCode changes, so the former category stays chosen.
        if (code == u"00"_s || code == u"0"_s) {
            ui::prompts().msgBox(u"Prices Can Not Be Updated to - No Category."_s, ui::vbInformation, u"Quellbay"_s);
            return;
        }
        // With this interface a category code may be any text; otherwise it must be numeric, and a
        // code that is not leaves the former category in place.
        if (EvolutionInterface()) {
            mstrCategoryCode = code;
            txtCustomerCategoryCode->setText(code);
            lblCustomerCategoryDesc->setText(description);
            EnableOwnerButtons(true);
        } else if (const Variant number(code); number.isNumeric()) {
            // The code is stored as picked and only the display is padded: "5" is kept as "5" but
            // shown as "05". Table calls must therefore use mstrCategoryCode and not the text box.
            mstrCategoryCode = code;
            txtCustomerCategoryCode->setText(vbFormat(number, u"00"_s));
            lblCustomerCategoryDesc->setText(description);
            EnableOwnerButtons(true);
        }
    }
    LoadCategoryPrices(mstrCategoryCode);
}

void frmSetupRatePriceMatrices::btnSelectSpecial_Click()
{
    QString code, description;
    {
        frmSelectAgent pick(this);
        pick.ItemType = u"Specials"_s;
        pick.ShowModal();
        code = pick.Code;
        description = pick.Description;
    }
    // Only a numeric code can become the id. A cancelled pick keeps the former special, and an id
    // of 0 means none has been chosen.
    if (const Variant number(code); !code.isEmpty() && number.isNumeric()) {
        mlngSpecialId = number.toInt32();
        lblSpecialDescription->setText(description);
        EnableOwnerButtons(true);
    }
    LoadSpecialPrices(mlngSpecialId);
}

// The current tab selects both the table and the owner key: category code, special id or customer
// code. EditInTable and RemoveFromTable choose in the same way, so a change to the tabs must be
// made in all three.
void frmSetupRatePriceMatrices::AddToTable(const QString& code, Currency excl, Currency incl)
{
    switch (ssTab1->Tab()) {
    case 1:
        mobjPriceMatrices->CustomerCategoryRatePrices().Add(mstrCategoryCode, code, excl, incl);
        break;
    case 2:
        mobjPriceMatrices->SpecialRatePrices().Add(mlngSpecialId, code, excl, incl);
        break;
    default:
        mobjPriceMatrices->CustomerRatePrices().Add(txtCustomerCode->text(), code, excl, incl);
        break;
    }
}

// The price is found by owner and charge code, so the code passed must come from a row of the
// owner now on show.
void frmSetupRatePriceMatrices::EditInTable(const QString& code, Currency excl, Currency incl)
{
    switch (ssTab1->Tab()) {
    case 1:
        mobjPriceMatrices->CustomerCategoryRatePrices().Edit(mstrCategoryCode, code, excl, incl);
        break;
    case 2:
        mobjPriceMatrices->SpecialRatePrices().Edit(mlngSpecialId, code, excl, incl);
        break;
    default:
        mobjPriceMatrices->CustomerRatePrices().Edit(txtCustomerCode->text(), code, excl, incl);
        break;
    }
}

void frmSetupRatePriceMatrices::RemoveFromTable(const QString& code)
{
    switch (ssTab1->Tab()) {
    case 1:
        mobjPriceMatrices->CustomerCategoryRatePrices().Remove(mstrCategoryCode, code);
        break;
    case 2:
        mobjPriceMatrices->SpecialRatePrices().Remove(mlngSpecialId, code);
        break;
    default:
        mobjPriceMatrices->CustomerRatePrices().Remove(txtCustomerCode->text(), code);
        break;
    }
}

// The charge's own exclusive and inclusive rates are the starting price; the user then changes
// them in the new row.
void frmSetupRatePriceMatrices::btnAdd_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(kMasterOnly, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    const auto rate = PickRate();
    if (rate->Code().isEmpty())
        return;
    // An owner has one row per charge. Picking a charge that is already listed selects its row and
    // adds nothing.
    if (const std::int32_t found = FindPriceRow(rate->Code()); found != -1) {
        fgPriceMatrix->setSelectedRow(found);
        fgPriceMatrix_ItemClick();
        return;
    }
    clsRatePrice price;
    price.setRateCode(rate->Code());
    price.setExclUnitPrice(rate->RateExcl());
    price.setInclUnitPrice(rate->RateIncl());
    AddToTable(rate->Code(), rate->RateExcl(), rate->RateIncl());
    // Sorting covers the category table only, so an add on the other tabs does not offer it.
    if (ssTab1->Tab() == 1)
        btnSort->setEnabled(true);
    const std::int32_t row = fgPriceMatrix->Rows();
    fgPriceMatrix->setRows(row + 1);
    ShowPriceRow(price, row);
    fgPriceMatrix->setSelectedRow(row);
    // Called directly so that mobjSelectedRate matches the new row before the user edits it; the
    // tax calculation depends on it.
    fgPriceMatrix_ItemClick();
    btnRemove->setEnabled(true);
}

// Gives null when no price row is selected or the charge is no longer in the list. Typing an
// amount then leaves the other amounts alone, and removal falls back on the code in the row.
void frmSetupRatePriceMatrices::fgPriceMatrix_ItemClick()
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    mobjSelectedRate = row >= 1 ? mcolRates.GetRate(fgPriceMatrix->TextMatrix(row, 0)) : nullptr;
}

// Recalculates the two amounts that were not typed, on screen only; fgPriceMatrix_CellValidate
// writes to the table. With tax at 15 percent, typing 115 under Incl puts 100.00 under Excl and
// 15.00 under Tax.
void frmSetupRatePriceMatrices::fgPriceMatrix_CellChange()
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    const std::int32_t col = fgPriceMatrix->SelectedCol();
    if (row < 1 || (col != 2 && col != 4))
        return;
    const Variant text(fgPriceMatrix->TextMatrix(row, col));
    // Text that is not a number changes nothing here; the message about it comes from
    // fgPriceMatrix_CellValidate.
    if (!text.isNumeric())
        return;
    // A row whose charge is gone, or whose tax code the tax table does not hold, keeps its amounts.
    if (!mobjSelectedRate)
        return;
    const bool allowTax = mobjSelectedRate->AllowTax();
    const std::optional<double> percentage = KnownTaxRate(mobjSelectedRate->TaxCode());
    if (allowTax && !percentage)
        return;
    // Zero is reached only when the charge carries no tax, and the calculation then ignores the
    // percentage.
    const double p = percentage.value_or(0.0);
    if (col == 2) {
        const MatrixRowAmounts a = AmountsFromExcl(text.toCurrency(), allowTax, p);
        fgPriceMatrix->setTextMatrix(row, 3, twoDecimals(a.Tax));
        fgPriceMatrix->setTextMatrix(row, 4, twoDecimals(a.Incl));
    } else {
        const MatrixRowAmounts a = AmountsFromIncl(text.toCurrency(), allowTax, p);
        fgPriceMatrix->setTextMatrix(row, 2, twoDecimals(a.Excl));
        fgPriceMatrix->setTextMatrix(row, 3, twoDecimals(a.Tax));
    }
}

// Checks the typed amount, tidies it and stores the row. A rejected entry returns before
// EditInTable, so the table keeps its former price.
void frmSetupRatePriceMatrices::fgPriceMatrix_CellValidate(bool& cancel)
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    const std::int32_t col = fgPriceMatrix->SelectedCol();
    if (row < 1)
        return;
    if (col == 2 || col == 4) {
        const Variant text(fgPriceMatrix->TextMatrix(row, col));
        if (!text.isNumeric()) {
            ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation,
                                 u"Invalid Input"_s);
            cancel = true;
            return;
        }
        // Rewritten before the amounts are read back below, so the table receives what the user
        // sees: 12.346 becomes 12.35 in both.
        fgPriceMatrix->setTextMatrix(row, col, twoDecimals(text.toCurrency()));
        cancel = false;
    }
    // A cell that holds no number counts as a default Currency, so one bad cell does not stop the
    // row from being stored.
    const auto amount = [this, row](int c) {
        const Variant v(fgPriceMatrix->TextMatrix(row, c));
        return v.isNumeric() ? v.toCurrency() : Currency();
    };
    // Both amounts come from the grid at two decimals. At 15 percent, 100 inclusive works out to
    // 86.9565 exclusive, and 86.96 is what gets stored.
    EditInTable(fgPriceMatrix->TextMatrix(row, 0), amount(2), amount(4));
}

void frmSetupRatePriceMatrices::btnRemove_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(kMasterOnly, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    btnSort->setEnabled(false);
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    if (row < 1)
        return;
    if (ui::prompts().msgBox(u"Are you sure you want to remove the selected price ?"_s,
                             ui::vbQuestion | ui::vbYesNo) != ui::vbYes)
        return;
    // The row's own code: a row whose charge is gone from the list is removed too.
    RemoveFromTable(mobjSelectedRate ? mobjSelectedRate->Code() : fgPriceMatrix->TextMatrix(row, 0));
    // Fewer than three rows means the header and this one price, so the grid is cut back to its
    // header.
    if (fgPriceMatrix->Rows() < 3)
        fgPriceMatrix->setRows(1);
    else
        fgPriceMatrix->RemoveItem(row);
    // The selection and the remembered charge are cleared together; otherwise the next removal
    // could use the code of the row just taken out.
    fgPriceMatrix->setSelectedRow(-1);
    mobjSelectedRate.reset();
}

void frmSetupRatePriceMatrices::btnSort_Click()
{
    if (ui::prompts().msgBox(u"This process can take a long time."_s + u"\n"_s + u"Do you want to proceed?"_s,
                             ui::vbInformation | ui::vbYesNo, u"Roomstack"_s) != ui::vbYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Sorts the table as a whole, since no category is passed, which is why the user is warned
    // about the time.
    mobjPriceMatrices->CustomerCategoryRatePrices().SortArray();
    QApplication::restoreOverrideCursor();
    // Reloads the rows in their new order and disables the sort button again.
    ssTab1_Click();
}

void frmSetupRatePriceMatrices::btnAccept_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(kMasterOnly, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    try {
        // The prices and their sync flags are written together, or not at all.
        mobjPriceMatrices->Save([] {
            if (SyncMasterOn()) {
                FlagSyncChange(11);
                FlagSyncChange(12);
                FlagSyncChange(10);
            }
        });
    } catch (const Error& e) {
        // The window stays open with its changes, for another try.
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    // Reached only after a successful save.
    hide();
    accept();
}

// Nothing needs undoing: the changes exist only in this window's tables, which go when the window
// does.
void frmSetupRatePriceMatrices::btnCancel_Click()
{
    hide();
    reject();
}

void OpenSetupRatePriceMatrices(QWidget* parent)
{
    // The window lives on the stack, so showModal has to return only after it is closed.
    frmSetupRatePriceMatrices window(parent);
    showModal(window);
}

} // namespace qb
