/*
 * Edits item discounts for a customer, customer category, special or site, with a tab for each
 * kind of owner and one grid shared by them all. The lists are loaded into mobjPriceMatrices at
 * opening; ssTab1_Click moves the grid to the chosen tab and fills it for that tab's owner.
 * Picking an owner refills the grid, and adding, editing or removing a row passes the change to
 * the current tab's list. Accept alone calls Save. The owner keys are held in txtCustomerCode,
 * mstrCategoryCode, mlngSpecialId and txtSiteCode.
 */
#include "items/windows/frmSetupItemPriceMatrices.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TabbedDialog.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSelect.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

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

// Loaded and typed discounts both pass through here, so 7.5 shows as 7.50 either way.
QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// toInt returns 0 on failure, which could also be a real value, so the answer is taken from ok. An
// empty text fails.
bool wholeNumber(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

// Reads a key as two characters of category and three of sub-category: 01002 gives category 1 and
// sub-category 2, shown as their two descriptions with a comma between. A key of another length,
// or with a part that is no number, comes back unchanged.
QString ItemKeyDescription(const QString& key)
{
    // Item codes on the site tab are no category pairs: they show as they are.
    if (key.size() != 5 || !wholeNumber(key.left(2)) || !wholeNumber(key.right(3)))
        return key;
    const std::int32_t category = key.left(2).toInt();
    const std::int32_t sub = key.right(3).toInt();
    return GetItemCategoryDescription(category) + u", "_s + GetSubCategoryDescription(category, sub);
}

// One picker for the whole program, made on the first call and handed out by reference so that
// other code can set it. While it is empty, btnSelectSite_Click chooses no site.
SitePicker& ItemMatrixSitePicker()
{
    static SitePicker picker;
    return picker;
}

frmSetupItemPriceMatrices::frmSetupItemPriceMatrices(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupItemPriceMatrices"_s);
    ssTab1 = named(new TabbedDialog(this), "ssTab1");
    for (const QString& caption : {u"Customer Discount"_s, u"Customer Category Discount"_s, u"Special Discount"_s,
                                   u"Site Discount"_s})
        ssTab1->AddTab(caption);
    // ssTab1 carries the tabs and this stack carries their pages; ssTab1_Click has to switch the
    // stack to match.
    tabPages = new QStackedWidget(this);

    // Builds the line that names the owner and gives the frame its layout, which the shared grid
    // frame is later added to through frame->layout(). code may be null, as on the special tab,
    // which has no code box.
    const auto ownerRow = [](QGroupBox* frame, QLabel* heading, QWidget* code, QLabel* description,
                             QPushButton* select) {
        auto* row = new QHBoxLayout;
        row->addWidget(heading);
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
    // Read-only because the codes come from the pickers. The customer and site boxes also serve as
    // the keys their lists are asked by, so typed text would address an owner nobody picked.
    const auto codeBox = [](QWidget* owner, const char* name) {
        auto* box = named(new QLineEdit(owner), name);
        box->setReadOnly(true);
        return box;
    };
    frameTabCustomerPrices = named(new QGroupBox(tabPages), "frameTabCustomerPrices");
    lblCustomerH = named(new QLabel(frameTabCustomerPrices), "lblCustomerH");
    txtCustomerCode = codeBox(frameTabCustomerPrices, "txtCustomerCode");
    lblCustomerDesc = named(new QLabel(frameTabCustomerPrices), "lblCustomerDesc");
    btnSelectCustomer = named(new QPushButton(frameTabCustomerPrices), "btnSelectCustomer");
    ownerRow(frameTabCustomerPrices, lblCustomerH, txtCustomerCode, lblCustomerDesc, btnSelectCustomer);

    frameTabCustomerCategoryPrices = named(new QGroupBox(tabPages), "frameTabCustomerCategoryPrices");
    lblCustomerCategoryH = named(new QLabel(u"Customer Category"_s, frameTabCustomerCategoryPrices), "lblCustomerCategoryH");
    txtCustomerCategoryCode = codeBox(frameTabCustomerCategoryPrices, "txtCustomerCategoryCode");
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

    frameTabSitePrices = named(new QGroupBox(tabPages), "frameTabSitePrices");
    lblSiteH = named(new QLabel(u"Site"_s, frameTabSitePrices), "lblSiteH");
    txtSiteCode = codeBox(frameTabSitePrices, "txtSiteCode");
    lblSiteDescription = named(new QLabel(frameTabSitePrices), "lblSiteDescription");
    btnSelectSite = named(new QPushButton(frameTabSitePrices), "btnSelectSite");
    ownerRow(frameTabSitePrices, lblSiteH, txtSiteCode, lblSiteDescription, btnSelectSite);
    for (QGroupBox* frame :
         {frameTabCustomerPrices, frameTabCustomerCategoryPrices, frameTabSpecialPrices, frameTabSitePrices})
        tabPages->addWidget(frame);

    // Made once and placed first on the customer page, the one shown at opening; ssTab1_Click
    // moves it from page to page.
    frameRatesPrices = named(new QGroupBox(frameTabCustomerPrices), "frameRatesPrices");
    fgPriceMatrix = named(new ctlFlexGrid(frameRatesPrices), "fgPriceMatrix");
    fgPriceMatrix->setMinimumSize(px(9600), px(4000));
    const auto button = [](QWidget* owner, const char* name, const QString& caption) {
        auto* b = named(new QPushButton(caption, owner), name);
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // these buttons while a discount is being typed.
        b->setAutoDefault(false);
        return b;
    };
    btnAdd = button(frameRatesPrices, "btnAdd", u"Add"_s);
    btnRemove = button(frameRatesPrices, "btnRemove", u"Remove"_s);
    auto* inRates = new QHBoxLayout(frameRatesPrices);
    inRates->addWidget(fgPriceMatrix, 1);
    auto* gridButtons = new QVBoxLayout;
    gridButtons->addWidget(btnAdd);
    gridButtons->addWidget(btnRemove);
    gridButtons->addStretch();
    inRates->addLayout(gridButtons);
    frameTabCustomerPrices->layout()->addWidget(frameRatesPrices);
    // Two hints, one above the other, where the design had them on one line.
    lblDiscount = named(new QLabel(u"Discount on Item Category Level - Select Category and cancel on Sub-Category "
                                   u"selection.\nDiscount on Item Sub-Category Level - Select Category and select "
                                   u"Sub-Category."_s,
                                   this),
                        "lblDiscount");
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(ssTab1);
    layout->addWidget(tabPages, 1);
    auto* closing = new QHBoxLayout;
    closing->setContentsMargins(0, 8, 0, 0);
    closing->addWidget(lblDiscount, 1);
    closing->addWidget(btnAccept, 0, Qt::AlignBottom);
    closing->addWidget(btnCancel, 0, Qt::AlignBottom);
    layout->addLayout(closing);

    connect(btnSelectCustomer, &QPushButton::clicked, this, [this] { btnSelectCustomer_Click(); });
    connect(btnSelectCustomerCategory, &QPushButton::clicked, this, [this] { btnSelectCustomerCategory_Click(); });
    connect(btnSelectSpecial, &QPushButton::clicked, this, [this] { btnSelectSpecial_Click(); });
    connect(btnSelectSite, &QPushButton::clicked, this, [this] { btnSelectSite_Click(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(fgPriceMatrix, &ctlFlexGrid::ItemClick, this, [this] { fgPriceMatrix_ItemClick(); });
    connect(fgPriceMatrix, &ctlFlexGrid::CellChange, this, [this] { fgPriceMatrix_CellChange(); });
    connect(fgPriceMatrix, &ctlFlexGrid::CellValidate, this, [this](bool& cancel) { fgPriceMatrix_CellValidate(cancel); });
    ssTab1->onClick = [this](int) { ssTab1_Click(); };

    // The window's Load.
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Setup Item Discount"_s);
    for (QPushButton* b : {btnSelectCustomer, btnSelectCustomerCategory, btnSelectSpecial, btnSelectSite})
        b->setIcon(Picture(u"Search"_s));
    lblCustomerH->setText(Captions() ? Captions()->CustomerCaption() : u"Customer"_s);
    frameRatesPrices->setTitle(u"Item Category/Sub-Category Discount"_s);
    SetupPriceGrid();
    // Has to be in place before a tab is shown or an owner picked, because those handlers use the
    // pointer without testing it.
    mobjPriceMatrices = std::make_unique<clsItemMatricesMaster>();
    mobjPriceMatrices->Load();
    for (QLineEdit* box : {txtCustomerCode, txtCustomerCategoryCode, txtSiteCode})
        box->clear();
    for (QLabel* label : {lblCustomerDesc, lblCustomerCategoryDesc, lblSpecialDescription, lblSiteDescription})
        label->clear();
    ssTab1->setTab(0);
    tabPages->setCurrentIndex(0);
    // The special tab is hidden but keeps its index, so the handlers go on treating the site tab
    // as 3. Three tabs are left to share the row.
    ssTab1->HideTab(2);
    ssTab1->setTabsPerRow(3);
    mstrCategoryCode.clear();
    mlngSpecialId = 0;
    // With XeroInterface() on, the customer category tab is disabled.
    if (XeroInterface())
        ssTab1->setTabEnabled(1, false);
    // No owner is chosen yet, and a discount needs one to belong to.
    EnableOwnerButtons(false);
    SetFirstSize(*this);
}

frmSetupItemPriceMatrices::~frmSetupItemPriceMatrices() = default;

void frmSetupItemPriceMatrices::SetupPriceGrid()
{
    ctlFlexGrid& grid = *fgPriceMatrix;
    grid.setRowHeightMin(285);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    // The single row is the header, which is why prices start at row 1 throughout.
    grid.setRows(1);
    grid.setCols(3);
    grid.setFixedCols(0);
    const QString headers[] = {u"Code"_s, u"Description"_s, u"Discount"_s};
    const double widths[] = {15, 48, 20};
    for (std::int32_t c = 0; c < 3; ++c) {
        grid.setTextMatrix(0, c, headers[c]);
        grid.setColType(c, 0);
        // The discount is the one editable column; code and description follow from the key.
        grid.setColEdit(c, c == 2);
        grid.setColAlignment(c, c < 2 ? 1 : 7);
        // The widths are percentages of the grid: at a width of 9600 the columns get 1440, 4608
        // and 1920, and 17 percent stays free.
        grid.setColWidth(c, static_cast<std::int32_t>(std::nearbyint(grid.Width() / 100.0 * widths[c])));
    }
}

void frmSetupItemPriceMatrices::FillPriceGrid(const RatePriceList& prices)
{
    // Cutting back to the header drops the rows of the owner shown before. An empty list leaves
    // the header alone.
    fgPriceMatrix->setRows(1);
    for (const RatePricePtr& price : prices) {
        const std::int32_t row = fgPriceMatrix->Rows();
        fgPriceMatrix->setRows(row + 1);
        ShowPriceRow(*price, row);
    }
}

void frmSetupItemPriceMatrices::ShowPriceRow(const clsRatePrice& price, std::int32_t row)
{
    // The key goes into column 0 unformatted, because the search for duplicates, the edit and the
    // removal read it back from there.
    fgPriceMatrix->setTextMatrix(row, 0, price.RateCode());
    fgPriceMatrix->setTextMatrix(row, 1, ItemKeyDescription(price.RateCode()));
    fgPriceMatrix->setTextMatrix(row, 2, twoDecimals(price.InclUnitPrice()));
}

// Searches the rows on show, those of the current owner, and skips the header. The result is -1
// when the key is absent, which btnAdd_Click takes as leave to add it.
std::int32_t frmSetupItemPriceMatrices::FindPriceRow(const QString& key) const
{
    for (std::int32_t row = 1; row < fgPriceMatrix->Rows(); ++row)
        if (fgPriceMatrix->TextMatrix(row, 0) == key)
            return row;
    return -1;
}

void frmSetupItemPriceMatrices::EnableOwnerButtons(bool enabled)
{
    btnAdd->setEnabled(enabled);
    btnRemove->setEnabled(enabled);
}

void frmSetupItemPriceMatrices::ssTab1_Click()
{
    // Shown again on each switch, since the site case below may have hidden it.
    lblDiscount->show();
    // Keeps the index inside the array of four frames.
    const int tab = std::clamp(ssTab1->Tab(), 0, 3);
    QGroupBox* frames[] = {frameTabCustomerPrices, frameTabCustomerCategoryPrices, frameTabSpecialPrices,
                           frameTabSitePrices};
    QGroupBox* frame = frames[tab];
    tabPages->setCurrentWidget(frame);
    // Adding the frame to another page's layout gives it a new parent, and Qt hides a widget whose
    // parent changes, hence the show() that follows. Nothing is moved when the frame is already on
    // this page.
    if (frameRatesPrices->parentWidget() != frame)
        frame->layout()->addWidget(frameRatesPrices);
    frameRatesPrices->show();
    bool chosen = false;
    // Each case asks its own list by its own owner key and notes whether an owner is chosen.
    // Without one, Add and Remove are disabled at the end.
    switch (tab) {
    case 1:
        FillPriceGrid(mobjPriceMatrices->CustomerCategoryItemPrices().GetPricesForCategory(mstrCategoryCode));
        chosen = !mstrCategoryCode.isEmpty();
        break;
    case 2:
        FillPriceGrid(mobjPriceMatrices->SpecialItemPrices().GetPricesForSpecial(mlngSpecialId));
        chosen = mlngSpecialId != 0;
        break;
    case 3:
        FillPriceGrid(mobjPriceMatrices->SiteItemPrices().GetPricesForSite(txtSiteCode->text()));
        chosen = !txtSiteCode->text().isEmpty();
        // With this parameter set, PickDiscountKey offers items instead of categories on the site
        // tab, so the hint about category levels does not apply.
        if (Parameters()->SiteItemDiscount())
            lblDiscount->hide();
        break;
    default:
        FillPriceGrid(mobjPriceMatrices->CustomerItemPrices().GetPricesForCustomer(txtCustomerCode->text()));
        chosen = !txtCustomerCode->text().isEmpty();
        break;
    }
    EnableOwnerButtons(chosen);
}

// Lets the user choose a customer through the showCustomerBrowser hook, starting from the number
// and description passed in. chosen and name are written on success only. The result is false when
// the hook is not set, no number comes back, or the customer is inactive, which is also reported.
bool frmSetupItemPriceMatrices::PickCustomer(const QString& number, const QString& description, QString& chosen,
                                             QString& name)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return false;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.Number = number;
    browser.Description = description;
    browser.EnableIsInactive = false;
    show(browser);
    if (browser.Number.isEmpty())
        return false;
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s +
                                 u"to active before selecting."_s,
                             ui::vbInformation, u"Quellbay"_s);
        return false;
    }
    chosen = browser.Number;
    name = browser.Description;
    return true;
}

void frmSetupItemPriceMatrices::btnSelectCustomer_Click()
{
    QString number, name;
    if (PickCustomer(txtCustomerCode->text(), lblCustomerDesc->text(), number, name)) {
        txtCustomerCode->setText(number);
        lblCustomerDesc->setText(name);
        // Add now has an owner to work for. Remove is left as it was; clicking a row enables it.
        btnAdd->setEnabled(true);
    }
    // Refilled after a cancelled choice too; the code box is unchanged then, so the same customer
    // is listed again.
    FillPriceGrid(mobjPriceMatrices->CustomerItemPrices().GetPricesForCustomer(txtCustomerCode->text()));
}

void frmSetupItemPriceMatrices::btnSelectCustomerCategory_Click()
{
    QString code, description;
    {
        frmSelectAgent pick(this);
        pick.ItemType = u"CustomerCategories"_s;
        pick.ShowModal();
        // Copied out because the picker is destroyed at the end of this block, before a message
        // can appear.
        code = pick.Code;
        description = pick.Description;
    }
    if (!code.isEmpty()) {
        // No category cannot own discounts. Returning here keeps the category chosen earlier and
        // its rows.
        if (code == u"00"_s || code == u"0"_s) {
            ui::prompts().msgBox(u"Discount Can Not Be Updated to - No Category."_s, ui::vbInformation, u"Quellbay"_s);
            return;
        }
        const Variant number(code);
        // With EvolutionInterface() on, the code is taken as text; otherwise it must be numeric
        // and is shown with at least two digits. A code of 7 then stays 7 in mstrCategoryCode,
        // which the list is asked by, and shows as 07 in the box.
        if (EvolutionInterface() || number.isNumeric()) {
            mstrCategoryCode = code;
            txtCustomerCategoryCode->setText(EvolutionInterface() ? code : vbFormat(number, u"00"_s));
            lblCustomerCategoryDesc->setText(description);
            EnableOwnerButtons(true);
        }
    }
    FillPriceGrid(mobjPriceMatrices->CustomerCategoryItemPrices().GetPricesForCategory(mstrCategoryCode));
}

void frmSetupItemPriceMatrices::btnSelectSpecial_Click()
{
    QString code, description;
    {
        frmSelectAgent pick(this);
        pick.ItemType = u"Specials"_s;
        pick.ShowModal();
        code = pick.Code;
        description = pick.Description;
    }
    // An empty or non-numeric code leaves mlngSpecialId as it was, and the refill below lists the
    // same special again. 0 stands for no special.
    if (const Variant number(code); !code.isEmpty() && number.isNumeric()) {
        mlngSpecialId = number.toInt32();
        lblSpecialDescription->setText(description);
        btnAdd->setEnabled(true);
    }
    FillPriceGrid(mobjPriceMatrices->SpecialItemPrices().GetPricesForSpecial(mlngSpecialId));
}

void frmSetupItemPriceMatrices::btnSelectSite_Click()
{
    QString customer, name;
    // A site is reached through its customer, so the customer is picked first, with no preset in
    // the browser. The site picker is tested before it is called, and an empty site id counts as
    // no choice.
    if (PickCustomer(QString(), QString(), customer, name) && ItemMatrixSitePicker()) {
        QString siteId, site;
        if (ItemMatrixSitePicker()(this, customer.trimmed(), siteId, site) && !siteId.isEmpty()) {
            txtSiteCode->setText(siteId);
            lblSiteDescription->setText(site);
            btnAdd->setEnabled(true);
        }
    }
    FillPriceGrid(mobjPriceMatrices->SiteItemPrices().GetPricesForSite(txtSiteCode->text()));
}

// Offers the sub-categories of one category and returns the chosen code, or 0 when there are none,
// nothing is chosen or the code is not numeric. PickDiscountKey builds the key with that 0, which
// is how a discount for the whole category comes about.
std::int32_t frmSetupItemPriceMatrices::PickSubCategory(std::int32_t category)
{
    frmSelect select(this);
    select.AddColumnHeader(u"Item Sub Category"_s, 1500, 1, 1, u">"_s);
    select.AddColumnHeader(u"Description"_s, 3435, 1, 1, QString());
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemSubCategory.ItemSubCategoryCode, ItemSubCategory.ItemCategoryCode, ItemCategory.ItemCategoryCode, "
        u"ItemSubCategory.Description FROM ItemSubCategory LEFT JOIN ItemCategory ON "
        u"ItemSubCategory.ItemCategoryCode = ItemCategory.ItemCategoryCode WHERE ItemSubCategory.ItemCategoryCode = "_s +
            SqlNumber(category) + u" ORDER BY ItemSubCategory.Description"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The recordset is forward-only and read once, so the loop itself records whether there was a
    // row.
    bool any = false;
    for (; !rs->eof(); rs->moveNext()) {
        any = true;
        select.AddItem();
        const auto row = static_cast<std::int16_t>(select.Rows() - 1);
        select.setTextMatrix(row, 0, rs->field(0).value().toString());
        select.setTextMatrix(row, 1, rs->value(u"Description"_s).toString());
    }
    rs->close();
    if (!any) {
        ui::prompts().msgBox(u"No Item Sub-Categories available for selection."_s, ui::vbExclamation, u"Quellbay"_s);
        return 0;
    }
    select.SetFormWidth(5500);
    select.SetOrderByField(u"Description"_s);
    select.setWindowTitle(u"Item Category "_s + GetItemCategoryDescription(category));
    select.RefreshGrid();
    select.ShowModal();
    const std::int16_t chosen = select.SelectedRow();
    // A negative row means that nothing was chosen.
    if (chosen < 0)
        return 0;
    const Variant code(select.TextMatrix(chosen, 0));
    return code.isNumeric() ? code.toInt32() : 0;
}

// Returns the key for a new discount, or an empty text when nothing was chosen. On the site tab
// with SiteItemDiscount() set, the key is the picked code as it stands; otherwise it is built from
// a category and a sub-category, picked one after the other.
QString frmSetupItemPriceMatrices::PickDiscountKey()
{
    if (ssTab1->Tab() == 3 && Parameters()->SiteItemDiscount()) {
        frmSelectAgent pick(this);
        pick.ItemType = u"ListItems"_s;
        pick.ShowModal();
        return pick.Code;
    }
    std::int32_t category = 0;
    {
        frmSelectAgent pick(this);
        pick.ItemType = u"List Item Category"_s;
        pick.ShowModal();
        if (pick.Code.isEmpty())
            return QString();
        const Variant code(pick.Code);
        // Text that is no number becomes 0, which the test below treats as no choice, so the
        // sub-category window does not open.
        category = code.isNumeric() ? static_cast<std::int32_t>(std::lround(code.toDouble())) : 0;
    }
    if (category == 0)
        return QString();
    return ItemKey(category, PickSubCategory(category));
}

void frmSetupItemPriceMatrices::btnAdd_Click()
{
    const QString key = PickDiscountKey();
    if (key.isEmpty())
        return;
    // A key already listed is selected instead of being added a second time, and its discount can
    // then be edited in place.
    if (const std::int32_t found = FindPriceRow(key); found != -1) {
        fgPriceMatrix->setSelectedRow(found);
        fgPriceMatrix_ItemClick();
        return;
    }
    // Serves just to fill the new grid row. The entry itself is added to the current tab's list
    // below, with zero amounts until the discount is edited.
    clsRatePrice price;
    price.setRateCode(key);
    switch (ssTab1->Tab()) {
    case 1:
        mobjPriceMatrices->CustomerCategoryItemPrices().Add(mstrCategoryCode, key, Currency(), Currency());
        break;
    case 2:
        mobjPriceMatrices->SpecialItemPrices().Add(mlngSpecialId, key, Currency(), Currency());
        break;
    case 3:
        mobjPriceMatrices->SiteItemPrices().Add(txtSiteCode->text(), key, Currency(), Currency());
        break;
    default:
        mobjPriceMatrices->CustomerItemPrices().Add(txtCustomerCode->text(), key, Currency(), Currency());
        break;
    }
    // Rows() counts the header, so it is also the index of the next row: a header and two prices
    // give 3.
    const std::int32_t row = fgPriceMatrix->Rows();
    fgPriceMatrix->setRows(row + 1);
    ShowPriceRow(price, row);
    fgPriceMatrix->setSelectedRow(row);
    // Called directly so that mstrSelectedCode takes the new key; a Remove straight after Add then
    // deletes this entry.
    fgPriceMatrix_ItemClick();
    btnRemove->setEnabled(true);
}

void frmSetupItemPriceMatrices::fgPriceMatrix_ItemClick()
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    // btnRemove_Click deletes from the list by this code, so it has to follow the selected row.
    // The header or no selection clears it.
    mstrSelectedCode = row >= 1 ? fgPriceMatrix->TextMatrix(row, 0) : QString();
    btnRemove->setEnabled(true);
}

// Rewrites a numeric entry with two decimals. Other text is left as typed for
// fgPriceMatrix_CellValidate to refuse, and no list is changed here.
void frmSetupItemPriceMatrices::fgPriceMatrix_CellChange()
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    const std::int32_t col = fgPriceMatrix->SelectedCol();
    if (row < 1 || col < 0)
        return;
    const Variant text(fgPriceMatrix->TextMatrix(row, col));
    if (text.isNumeric())
        fgPriceMatrix->setTextMatrix(row, 2, twoDecimals(text.toCurrency()));
}

// Checks the typed discount and passes it to the list of the current tab. Setting cancel refuses
// the entry, and the early return leaves the list with its former discount.
void frmSetupItemPriceMatrices::fgPriceMatrix_CellValidate(bool& cancel)
{
    const std::int32_t row = fgPriceMatrix->SelectedRow();
    const std::int32_t col = fgPriceMatrix->SelectedCol();
    if (row < 1 || col < 0)
        return;
    const Variant text(fgPriceMatrix->TextMatrix(row, col));
    if (!text.isNumeric()) {
        ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation,
                             u"Invalid Input"_s);
        cancel = true;
        return;
    }
    // Formatted first and then read back for the list, so the discount kept is the one shown:
    // 12.346 goes in as 12.35.
    fgPriceMatrix->setTextMatrix(row, col, twoDecimals(text.toCurrency()));
    cancel = false;
    const QString key = fgPriceMatrix->TextMatrix(row, 0);
    const Currency discount = Variant(fgPriceMatrix->TextMatrix(row, 2)).toCurrency();
    switch (ssTab1->Tab()) {
    case 1:
        mobjPriceMatrices->CustomerCategoryItemPrices().Edit(mstrCategoryCode, key, Currency(), discount);
        break;
    case 2:
        mobjPriceMatrices->SpecialItemPrices().Edit(mlngSpecialId, key, discount);
        break;
    case 3:
        mobjPriceMatrices->SiteItemPrices().Edit(txtSiteCode->text(), key, discount);
        break;
    default:
        mobjPriceMatrices->CustomerItemPrices().Edit(txtCustomerCode->text(), key, discount);
        break;
    }
}

void frmSetupItemPriceMatrices::btnRemove_Click()
{
    if (fgPriceMatrix->SelectedRow() < 1)
        return;
    if (ui::prompts().msgBox(u"Are you sure you want to remove the selected price ?"_s,
                             ui::vbQuestion | ui::vbYesNo) != ui::vbYes)
        return;
    // The entry is found by owner key and code, not by row number, so the tab and its owner must
    // still be those the grid was filled for.
    switch (ssTab1->Tab()) {
    case 1:
        mobjPriceMatrices->CustomerCategoryItemPrices().Remove(mstrCategoryCode, mstrSelectedCode);
        break;
    case 2:
        mobjPriceMatrices->SpecialItemPrices().Remove(mlngSpecialId, mstrSelectedCode);
        break;
    case 3:
        mobjPriceMatrices->SiteItemPrices().Remove(txtSiteCode->text(), mstrSelectedCode);
        break;
    default:
        mobjPriceMatrices->CustomerItemPrices().Remove(txtCustomerCode->text(), mstrSelectedCode);
        break;
    }
    // Rows() includes the header, so fewer than 3 means the removed price was the last one and the
    // grid goes back to its header. With two prices Rows() is 3, and just the selected row goes.
    if (fgPriceMatrix->Rows() < 3)
        fgPriceMatrix->setRows(1);
    else
        fgPriceMatrix->RemoveItem(fgPriceMatrix->SelectedRow());
    // With no row selected, pressing Remove again stops at the first test until another row is
    // clicked.
    fgPriceMatrix->setSelectedRow(-1);
}

void frmSetupItemPriceMatrices::btnAccept_Click()
{
    try {
        // Called on the master object and not on one tab's list, so it does not matter which tab
        // is showing.
        mobjPriceMatrices->Save();
    } catch (const Error& e) {
        // The window stays open with its changes, for another try.
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    hide();
    accept();
}

// Closes without calling Save. The changes held in mobjPriceMatrices go when the window is
// destroyed.
void frmSetupItemPriceMatrices::btnCancel_Click()
{
    hide();
    reject();
}

// The window lives for this call alone, so each opening loads the lists afresh and starts with no
// owner chosen.
void OpenSetupItemPriceMatrices(QWidget* parent)
{
    frmSetupItemPriceMatrices window(parent);
    showModal(window);
}

} // namespace qb
