/*
 * Shows one sub-category record in a form and writes it back on Accept. The constructor only
 * builds and wires the controls; setItemSubCategory must follow before the window is shown,
 * because it supplies the record and fills the boxes. Prices are held in pairs with and without
 * tax, and a change to either box recomputes the other from the record's tax code, with a flag to
 * stop the two from answering each other. Accept gathers the boxes into one set of entries and
 * passes it with the record to SaveSubCategory. Until then the window itself sets only the tax
 * code and the price-change mark on the record.
 */
#include "items/windows/frmAddItemSubCategory.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsRate.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "items/clsItemSubCategory.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

// Reads a code box: surrounding blanks are dropped and text that is not numeric gives 0, which
// btnAccept_Click takes to mean that no code is there.
std::int32_t number(const TextBox* box)
{
    const Variant v(box->text().trimmed());
    return v.isNumeric() ? v.toInt32() : 0;
}

// Text that is not numeric counts as zero, so Entries can read a box that is empty, as the
// maintenance interval may be.
Currency amount(const TextBox* box)
{
    const Variant v(box->text());
    return v.isNumeric() ? v.toCurrency() : Currency();
}

// Besides formatting 12.5 as "12.50", this is the rounding step for computed prices: PriceFromIncl
// and PriceFromExcl turn the text back into an amount.
QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// The plain number of an amount ("12.5", "30").
QString plain(Currency value) { return Variant(value).toString(); }

// The flag says what the given value is: true means it includes tax and the tax is taken out,
// false means the tax is added. At 15 percent, 115 with true gives 100, and 100 with false gives
// 115.
Currency converted(Currency value, std::int16_t taxCode, bool inclusive)
{
    const std::optional<double> rate = KnownTaxRate(taxCode);
    // A tax code the table does not hold converts nothing.
    if (!rate)
        return value;
    return Variant(ConvertTaxInclusion(Variant(value), taxCode, inclusive)).toCurrency();
}

// Returns the widget in its own type, so a control can be created, named and assigned in one
// expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// ShowSubCategory selects a unit by its position here and Entries returns the text itself, so
// changing a word would leave records that hold the old one without a selection.
const QStringList kUnits{u"None"_s, u"Days"_s, u"Hours"_s, u"Km"_s, u"Miles"_s};

} // namespace

SubCategoryPricePair PriceFromIncl(Currency incl, std::int16_t taxCode)
{
    const Currency excl = Variant(twoDecimals(converted(incl, taxCode, true))).toCurrency();
    return {incl, excl, incl - excl};
}

// The opposite direction, with the same rounding: 19.99 excluding at 15 percent comes to 22.9885,
// so 22.99 including and 3.00 tax.
SubCategoryPricePair PriceFromExcl(Currency excl, std::int16_t taxCode)
{
    const Currency incl = Variant(twoDecimals(converted(excl, taxCode, false))).toCurrency();
    return {incl, excl, incl - excl};
}

// Runs without a record. Some of the handlers wired here already fire before the constructor ends,
// so they must cope with m_record being null.
frmAddItemSubCategory::frmAddItemSubCategory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddItemSubCategory"_s);
    setWindowIcon(MainWindowIcon());
    // A null owner makes the window itself the parent. Amount boxes also get right alignment and a
    // common maximum width.
    const auto box = [this](QWidget* owner, const char* name, int maxLength, bool amountBox) {
        auto* b = named(new TextBox(owner ? owner : this), name);
        b->setMaxLength(maxLength);
        if (amountBox) {
            b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            b->setMaximumWidth(px(1300));
        }
        return b;
    };
    const auto label = [this](QWidget* owner, const char* name, const QString& text) {
        return named(new QLabel(text, owner ? owner : this), name);
    };
    const auto check = [this](QWidget* owner, const char* name, const QString& text) {
        return named(new QCheckBox(text, owner ? owner : this), name);
    };
    const auto button = [this](QWidget* owner, const char* name, const QString& text) {
        auto* b = named(new QPushButton(text, owner ? owner : this), name);
        // Qt makes the buttons of a dialog auto-default, so Enter would press whichever has the
        // focus. Switching that off leaves Enter to Accept, the one default button.
        b->setAutoDefault(false);
        return b;
    };

    txtItemSubCategoryCode = box(nullptr, "txtItemSubCategoryCode", 6, false);
    // The user cannot type a code: it comes from the record, or from NextSubCategoryCode when the
    // entries are accepted.
    txtItemSubCategoryCode->setLocked(true);
    txtItemSubCategoryCode->setEnabled(false);
    txtItemSubCategoryCode->setMaximumWidth(px(1300));
    txtItemCategoryCode = box(nullptr, "txtItemCategoryCode", 0, false);
    // Locked against typing, so the user can change the category only through the pick list, which
    // sets the description next to it as well.
    txtItemCategoryCode->setLocked(true);
    txtItemCategoryCode->setMaximumWidth(px(1300));
    btnSearchBrowse = button(nullptr, "btnSearchBrowse", QString());
    btnSearchBrowse->setFixedSize(28, 24);
    lblItemCategoryH = label(nullptr, "lblItemCategoryH", QString());
    txtDescription = box(nullptr, "txtDescription", 30, false);
    txtDescription->onGotFocus = [this] { SelectAllText(*txtDescription); };
    cboTaxCode = named(new QComboBox(this), "cboTaxCode");

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->addWidget(label(nullptr, "lblItemSubCategoryH", u"Code"_s), 0, 0);
    grid->addWidget(txtItemSubCategoryCode, 0, 1);
    grid->addWidget(label(nullptr, "lblCategory", u"Item Category"_s), 1, 0);
    grid->addWidget(txtItemCategoryCode, 1, 1);
    auto* category = new QHBoxLayout;
    category->addWidget(btnSearchBrowse);
    category->addWidget(lblItemCategoryH, 1);
    grid->addLayout(category, 1, 2, 1, 3);
    grid->addWidget(label(nullptr, "lblDescription", u"Description"_s), 2, 0);
    grid->addWidget(txtDescription, 2, 1, 1, 4);
    grid->addWidget(label(nullptr, "lblTaxCode", u"Tax:"_s), 3, 0);
    grid->addWidget(cboTaxCode, 3, 1, 1, 4);
    grid->addWidget(label(nullptr, "lblIncl", u"Including"_s), 4, 1);
    grid->addWidget(label(nullptr, "lblTax", u"TAX"_s), 4, 2, Qt::AlignRight);
    grid->addWidget(label(nullptr, "lblExcluding", u"Excluding"_s), 4, 3);
    lblSuppPriceIncl = label(nullptr, "lblSuppPriceIncl", u"Supplier Including"_s);
    grid->addWidget(lblSuppPriceIncl, 4, 4);
    // One line per price: day, week, month, hour, service. The same index runs through the
    // captions, txtIncl, txtExcl, lblTaxAmount and the prices array in ShowSubCategory, so a
    // change of order has to be made in all of them.
    const std::array<std::array<const char*, 4>, 5> rows{{
        {"lblPrice", "txtPrice", "lblPriceTax", "txtPriceExcl"},
        {"lblPricePerWeek", "txtPricePerWeek", "lblPricePerWeekTax", "txtPricePerWeekExcl"},
        {"lblPricePerMonth", "txtPricePerMonth", "lblPricePerMonthTax", "txtPricePerMonthExcl"},
        {"lblPricePerHour", "txtPricePerHour", "lblPricePerHourTax", "txtPricePerHourExcl"},
        {"lblPricePerService", "txtPricePerService", "lblPricePerServiceTax", "txtPricePerServiceExcl"},
    }};
    const QString captions[] = {u"Price Per Day"_s, u"Price Per Week"_s, u"Price Per Month"_s, u"Price Per Hour"_s,
                                u"Price Per Service"_s};
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(label(nullptr, rows[r][0], captions[r]), 5 + r, 0);
        txtIncl[r] = box(nullptr, rows[r][1], 0, true);
        lblTaxAmount[r] = label(nullptr, rows[r][2], u"0.00"_s);
        lblTaxAmount[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTaxAmount[r]->setMinimumWidth(px(900));
        txtExcl[r] = box(nullptr, rows[r][3], 0, true);
        grid->addWidget(txtIncl[r], 5 + r, 1);
        grid->addWidget(lblTaxAmount[r], 5 + r, 2);
        grid->addWidget(txtExcl[r], 5 + r, 3);
    }
    // Second names for widgets already held in the arrays, so that code wanting one particular
    // price need not know its index.
    txtPrice = txtIncl[0];
    txtPriceExcl = txtExcl[0];
    lblPriceTax = lblTaxAmount[0];
    txtPricePerWeek = txtIncl[1];
    txtPricePerMonth = txtIncl[2];
    txtPricePerHour = txtIncl[3];
    txtPricePerService = txtIncl[4];
    txtSuppPriceIncl = box(nullptr, "txtSuppPriceIncl", 0, true);
    chkSuppTax = check(nullptr, "chkSuppTax", u"Tax"_s);
    auto* supplier = new QHBoxLayout;
    supplier->addWidget(txtSuppPriceIncl);
    supplier->addWidget(chkSuppTax);
    grid->addLayout(supplier, 5, 4);

    // The charge frames: code, picker, Clear and the charge's description.
    const auto chargeFrame = [&](const char* name, const QString& title, TextBox*& code, QPushButton*& pick,
                                 QPushButton*& clear, QLabel*& description, const char* codeName,
                                 const char* pickName, const char* clearName, const char* descriptionName) {
        // The member pointers come in by reference and are set here, so one layout serves both
        // charges. They are valid only after this call.
        auto* frame = named(new QGroupBox(title, this), name);
        code = box(frame, codeName, 15, false);
        // Locked, so the user changes a code only with the picker or Clear, and both also set the
        // description. Typing would let the two drift apart.
        code->setLocked(true);
        code->setMaximumWidth(px(1500));
        pick = button(frame, pickName, QString());
        pick->setFixedSize(28, 24);
        clear = button(frame, clearName, u"Clear"_s);
        description = label(frame, descriptionName, QString());
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(8, 2, 8, 4);
        row->addWidget(code);
        row->addWidget(pick);
        row->addWidget(clear);
        row->addWidget(description, 1);
        return frame;
    };
    frameHygieneCharge = chargeFrame("frameHygieneCharge", u"Hygiene Service Charge Code"_s, txtHygieneCode,
                                     btnHygieneCode, btnClearhygiene, lblHygieneDescription, "txtHygieneCode",
                                     "btnHygieneCode", "btnClearhygiene", "lblHygieneDescription");
    frameInsurance = chargeFrame("frameInsurance", u"Insurance"_s, txtInsuranceCode, btnInsuranceCode,
                                 btnClearInsurance, lblInsuranceDescription, "txtInsuranceCode", "btnInsuranceCode",
                                 "btnClearInsurance", "lblInsuranceDescription");
    txtDepositIndex = box(nullptr, "txtDepositIndex", 0, true);
    txtWeight = box(nullptr, "txtWeight", 0, true);
    chkUpdateWeight = check(nullptr, "chkUpdateWeight", u"Update Weight to Item"_s);
    txtDetailedDesc = named(new QPlainTextEdit(this), "txtDetailedDesc");
    txtDetailedDesc->setMinimumHeight(px(900));

    frameOptions = named(new QGroupBox(this), "frameOptions");
    chkRainDayItem = check(frameOptions, "chkRainDayItem", u"Rain Day / Off-Hire Item"_s);
    chkSaturday = check(frameOptions, "chkSaturday", u"Charge on Saturday"_s);
    chkSaturdayHalfDay = check(frameOptions, "chkSaturdayHalfDay", u"Saturday Half Day"_s);
    chkSunday = check(frameOptions, "chkSunday", u"Charge on Sunday"_s);
    chkPublicHoliday = check(frameOptions, "chkPublicHoliday", u"Charge Public Holiday"_s);
    chkWeeklyRates = check(frameOptions, "chkWeeklyRates", u"Charge Weekly Rate"_s);
    chkMaintenanceItem = check(frameOptions, "chkMaintenanceItem", u"Maintenance Item"_s);
    txtMaintenanceRecur = box(frameOptions, "txtMaintenanceRecur", 0, true);
    // Stays disabled until the maintenance box is ticked; chkMaintenanceItem_Click keeps the two
    // together.
    txtMaintenanceRecur->setEnabled(false);
    cboUnit = named(new QComboBox(frameOptions), "cboUnit");
    chkUpdateDefaultToItem = check(frameOptions, "chkUpdateDefaultToItem", u"Update Default To Item"_s);
    chkPriceUpdate = check(nullptr, "chkPriceUpdate", u"Update Prices to Item"_s);
    // Off until setItemSubCategory has asked the parameters which of these options may be set on
    // this level.
    for (QCheckBox* c : {chkSaturday, chkSaturdayHalfDay, chkSunday, chkPublicHoliday, chkWeeklyRates})
        c->setEnabled(false);
    auto* options = new QVBoxLayout(frameOptions);
    for (QCheckBox* c : {chkRainDayItem, chkSaturday, chkSaturdayHalfDay, chkSunday, chkPublicHoliday, chkWeeklyRates,
                         chkMaintenanceItem})
        options->addWidget(c);
    auto* recur = new QHBoxLayout;
    recur->addWidget(label(frameOptions, "lblMaintenanceRecur", u"Service Every "_s));
    recur->addWidget(txtMaintenanceRecur);
    recur->addWidget(label(frameOptions, "lblDays", u"Days/h"_s));
    options->addLayout(recur);
    auto* unit = new QHBoxLayout;
    unit->addWidget(label(frameOptions, "blUnit", u"Unit"_s));
    unit->addWidget(cboUnit, 1);
    options->addLayout(unit);
    options->addWidget(chkUpdateDefaultToItem);
    options->addStretch();

    btnAccept = button(nullptr, "btnAccept", u"Accept"_s);
    btnAccept->setDefault(true);
    btnCancel = button(nullptr, "btnCancel", u"Cancel"_s);

    // The left column below the prices: hiding the insurance frame moves what follows up by its
    // 800 twips.
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addLayout(grid);
    left->addSpacing(6);
    left->addWidget(frameHygieneCharge);
    frameInsurance->setFixedHeight(px(800));
    left->addWidget(frameInsurance);
    auto* deposit = new QHBoxLayout;
    deposit->setContentsMargins(0, 6, 0, 6);
    deposit->setSpacing(6);
    deposit->addWidget(label(nullptr, "lblDepositIndex1", u"Suggested deposit"_s));
    deposit->addWidget(txtDepositIndex);
    deposit->addWidget(label(nullptr, "lblDepositIndex2", u"X  Price"_s));
    deposit->addStretch();
    left->addLayout(deposit);
    auto* weight = new QHBoxLayout;
    weight->setContentsMargins(0, 0, 0, 6);
    weight->setSpacing(6);
    weight->addWidget(label(nullptr, "lblWeight", u"Weight"_s));
    weight->addWidget(txtWeight);
    weight->addWidget(chkUpdateWeight);
    weight->addStretch();
    left->addLayout(weight);
    left->addWidget(label(nullptr, "lblDetailedDescriptionH", u"Detailed Description :"_s));
    left->addWidget(txtDetailedDesc, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(frameOptions);
    right->addWidget(chkPriceUpdate);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    right->addLayout(buttons);
    auto* root = new QHBoxLayout(this);
    root->addLayout(left, 1);
    root->addLayout(right);

    // Qt raises textChanged for setText too, not only for typing. ShowSubCategory uses this: it
    // sets the inclusive price and the handler fills in the other box and the tax.
    for (int r = 0; r < 5; ++r) {
        connect(txtIncl[r], &QLineEdit::textChanged, this, [this, r] { PriceChanged(r, true); });
        connect(txtExcl[r], &QLineEdit::textChanged, this, [this, r] { PriceChanged(r, false); });
    }
    // The amount boxes that have no partner, each with the text it returns to after input that is
    // not a number. The handlers capture that text by value because this array ends with the
    // constructor.
    const std::pair<TextBox*, QString> others[] = {{txtMaintenanceRecur, u"0.00"_s},
                                                   {txtDepositIndex, u"0"_s},
                                                   {txtSuppPriceIncl, u"0.00"_s},
                                                   {txtWeight, u"0.00"_s}};
    for (const auto& [b, reset] : others)
        connect(b, &QLineEdit::textChanged, this, [this, b, reset] { AmountChanged(*b, reset); });
    std::vector<TextBox*> amounts(txtIncl.begin(), txtIncl.end());
    amounts.insert(amounts.end(), txtExcl.begin(), txtExcl.end());
    for (const auto& [b, reset] : others)
        amounts.push_back(b);
    // The connections already exist, so these first texts run PriceChanged while there is no
    // record, which then works with tax code 0.
    for (TextBox* b : amounts) {
        b->setText(b == txtDepositIndex ? u"0"_s : (b == txtMaintenanceRecur ? QString() : u"0.00"_s));
        b->onGotFocus = [b] { SelectAllText(*b); };
        // The handler reports through cancel, so the result is turned round: a box that fails
        // ValidateAmountBox sets it to true.
        b->onValidate = [b](bool& cancel) { cancel = !ValidateAmountBox(*b); };
    }
    txtDescription->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    // Checks the whole text instead of single keys, so pasted quotes are removed as well. Writing
    // the cleaned text raises this signal again, but the second pass finds nothing to change and
    // ends there; an unconditional write would never stop.
    connect(txtDetailedDesc, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtDetailedDesc->toPlainText();
        const QString clean = RemoveQuotes(text);
        if (clean != text)
            txtDetailedDesc->setPlainText(clean);
    });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnSearchBrowse, &QPushButton::clicked, this, [this] { btnSearchBrowse_Click(); });
    connect(btnHygieneCode, &QPushButton::clicked, this, [this] { btnHygieneCode_Click(); });
    connect(btnInsuranceCode, &QPushButton::clicked, this, [this] { btnInsuranceCode_Click(); });
    connect(btnClearhygiene, &QPushButton::clicked, this, [this] {
        txtHygieneCode->clear();
        lblHygieneDescription->clear();
    });
    connect(btnClearInsurance, &QPushButton::clicked, this, [this] {
        txtInsuranceCode->clear();
        lblInsuranceDescription->clear();
    });
    // activated is raised only by the user's own choice, not by setCurrentIndex, which is why
    // FillTaxCodes calls the handler itself.
    connect(cboTaxCode, &QComboBox::activated, this, [this] { cboTaxCode_Click(); });
    connect(chkMaintenanceItem, &QCheckBox::toggled, this, [this] { chkMaintenanceItem_Click(); });
}

frmAddItemSubCategory::~frmAddItemSubCategory() = default;

// To be called after ItemCategoryCode and InventoryCategoryCode have been set and before the
// window is shown. The record must not be null. It is shared with the caller, who sees the saved
// values in it afterwards.
void frmAddItemSubCategory::setItemSubCategory(std::shared_ptr<clsItemSubCategory> record)
{
    m_record = std::move(record);
    for (QPushButton* b : {btnSearchBrowse, btnHygieneCode, btnInsuranceCode})
        b->setIcon(Picture(u"Search"_s));
    // One parameter governs the insurance frame and the supplier price. Hidden controls are still
    // filled from the record and read by Entries, so hiding them loses no stored value.
    const bool supplierPricing = Parameters() && Parameters()->UseSupplierPricing();
    frameInsurance->setVisible(supplierPricing);
    if (m_record->IsNew()) {
        setWindowTitle(u"Add Item Sub-Category"_s);
    } else {
        setWindowTitle(u"Edit Item Sub-Category"_s);
        // Must come before ShowSubCategory, which can already set the tax code on the record
        // through FillTaxCodes; that change then belongs to the edit a cancel calls off.
        m_record->BeginEdit();
    }
    // The list has to be there before ShowSubCategory selects from it, and clearing it first
    // prevents double entries.
    cboUnit->clear();
    cboUnit->addItems(kUnits);
    txtItemSubCategoryCode->setEnabled(false);
    ShowSubCategory();
    // Decides only whether the boxes can be changed: the record's values are shown and saved
    // either way. Without parameters all of them stay disabled, and the half day follows Saturday.
    const auto& p = Parameters();
    chkSaturday->setEnabled(p && p->SaturdayItemLevel());
    chkSaturdayHalfDay->setEnabled(chkSaturday->isEnabled());
    chkSunday->setEnabled(p && p->SundayItemLevel());
    chkPublicHoliday->setEnabled(p && p->HolidayItemLevel());
    chkWeeklyRates->setEnabled(p && p->WeeklyItemLevel());
    for (QWidget* w : std::initializer_list<QWidget*>{lblSuppPriceIncl, txtSuppPriceIncl, chkSuppTax})
        w->setVisible(supplierPricing);
    // Left until the end, when it is settled which controls are visible.
    SetFirstSize(*this);
}

// Copies the record into the controls. The order matters for the tax code, which must be settled
// before the prices are set.
void frmAddItemSubCategory::ShowSubCategory()
{
    const clsItemSubCategory& r = *m_record;
    txtItemSubCategoryCode->setText(QString::number(r.ItemSubCategoryCode()));
    // A record without a category takes the one the caller set in ItemCategoryCode and offers no
    // choice. With a category of its own, the pick list is open only while the record is new.
    if (r.ItemCategoryCode() != 0) {
        txtItemCategoryCode->setText(QString::number(r.ItemCategoryCode()));
        btnSearchBrowse->setVisible(r.IsNew());
    } else {
        txtItemCategoryCode->setText(QString::number(ItemCategoryCode));
        btnSearchBrowse->setVisible(false);
    }
    // Comes before the prices because PriceChanged takes the tax code from the record, and this
    // call may still change it there.
    FillTaxCodes();
    // An empty unit shows as "None". A unit that is not in the list gives index -1, so nothing is
    // selected and Entries returns an empty unit.
    const QString unit = r.Unit().isEmpty() ? u"None"_s : r.Unit();
    cboUnit->setCurrentIndex(static_cast<int>(kUnits.indexOf(unit)));
    txtDescription->setText(r.Description());
    lblItemCategoryH->setText(GetItemCategoryDescription(number(txtItemCategoryCode)));
    txtDetailedDesc->setPlainText(r.DetailedDescription());
    const Currency prices[] = {r.Price(), r.PricePerWeek(), r.PricePerMonth(), r.PricePerHour(), r.PricePerService()};
    for (int i = 0; i < 5; ++i) {
        // Each pair follows from its inclusive price.
        txtIncl[i]->setText(twoDecimals(prices[i]));
    }
    txtSuppPriceIncl->setText(twoDecimals(r.SuppPriceIncl()));
    chkSuppTax->setChecked(r.SuppTax());
    txtDepositIndex->setText(twoDecimals(r.DepositIndex()));
    chkRainDayItem->setChecked(r.RainDayItem());
    chkSaturday->setChecked(r.Saturday());
    chkSunday->setChecked(r.Sunday());
    chkPublicHoliday->setChecked(r.Holiday());
    chkSaturdayHalfDay->setChecked(r.SaturdayHalfDay());
    chkWeeklyRates->setChecked(r.WeeklyRates());
    chkMaintenanceItem->setChecked(r.IsRecurringMaintenance());
    // Called directly because toggled is not raised when setChecked leaves the state as it was.
    chkMaintenanceItem_Click();
    chkUpdateDefaultToItem->setChecked(r.UpdateDefaultToItem());
    chkPriceUpdate->setChecked(r.PriceUpdate());
    // Shown without forced decimals, so an interval of 30 reads "30" and not "30.00".
    txtMaintenanceRecur->setText(plain(r.RecurringMaintenanceValue()));
    txtHygieneCode->setText(r.HygieneServiceRateCode());
    // The label is filled only when there is a code and its charge can be loaded; otherwise the
    // code stands alone with no description.
    clsRate charge;
    if (!r.HygieneServiceRateCode().isEmpty() && charge.LoadFromId(r.HygieneServiceRateCode()))
        lblHygieneDescription->setText(charge.Description());
    txtWeight->setText(plain(r.Weight()));
    txtInsuranceCode->setText(r.InsuranceRateCode());
    clsRate insurance;
    if (!r.InsuranceRateCode().isEmpty() && insurance.LoadFromId(r.InsuranceRateCode()))
        lblInsuranceDescription->setText(insurance.Description());
}

// Fills the tax list and selects the record's code, or the default for a record that has no
// category yet. The shared tax table object is created on first use. If that fails and the program
// goes on, the list is built from what TaxTypes holds.
void frmAddItemSubCategory::FillTaxCodes()
{
    if (!PastelTax()) {
        try {
            PastelTax() = std::make_unique<clsPastelTax>();
        } catch (const Error&) {
            // A table that cannot be read: the user may retry, ignore or end the program.
            clsPastelTax::TaxConnectionError();
        }
    }
    // A category code of 0 marks a record that has not been filled in, so its own tax code is
    // passed over for the default from the parameters, or 0 without parameters.
    const std::int16_t wanted = m_record->ItemCategoryCode() != 0 ? m_record->TaxCode()
                                                                  : (Parameters() ? Parameters()->DefaultTaxType() : 0);
    cboTaxCode->clear();
    int selected = -1;
    // Slot 0 is listed even when blank, as "0 - Tax Type 0 (0%)"; other slots without a
    // description are skipped. Combo positions can therefore differ from slot numbers, so the
    // selection is taken from the count of entries added so far.
    for (int i = 0; i < TaxTypeCount; ++i) {
        const TaxType& t = TaxTypes()[static_cast<std::size_t>(i)];
        const QString description = i == 0 && t.TaxDescription.isEmpty() ? u"Tax Type 0"_s : t.TaxDescription;
        if (description.isEmpty())
            continue;
        const QString code = i == 0 && t.TaxCode.isEmpty() ? u"0"_s : t.TaxCode;
        const QString percentage = i == 0 && t.TaxPercentage.isEmpty() ? u"0"_s : t.TaxPercentage;
        cboTaxCode->addItem(code + u" - "_s + description + u" ("_s + percentage + u"%)"_s);
        // Compared as numbers, so a code written as "01" matches a stored 1.
        if (Variant(code).isNumeric() && Variant(code).toInt32() == wanted)
            selected = cboTaxCode->count() - 1;
    }
    // A stored tax code the loaded table no longer holds selects no entry.
    if (selected >= 0) {
        // Selecting from code does not raise activated, so the handler is called by hand to bring
        // the record and the price pairs into line.
        cboTaxCode->setCurrentIndex(selected);
        cboTaxCode_Click();
    } else {
        // Needed because Qt selects the first entry by itself when items are added to an empty
        // combo.
        cboTaxCode->setCurrentIndex(-1);
    }
}

// Reads the code back from the first two characters of the entry: "5 - " gives "5 " and so 5, "12
// - " gives 12. The text built in FillTaxCodes must therefore begin with the code, of at most two
// characters. No selection gives 0.
std::int16_t frmAddItemSubCategory::ChosenTaxCode() const
{
    const Variant code(cboTaxCode->currentText().left(2).trimmed());
    return code.isNumeric() ? code.toInt16() : 0;
}

// Stores the choice in the record at once, since PriceChanged reads it there. The inclusive prices
// stay fixed and the exclusive ones move: 115.00 including goes from 115.00 to 100.00 excluding
// when the rate changes from 0 to 15 percent.
void frmAddItemSubCategory::cboTaxCode_Click()
{
    const std::int16_t before = m_record->TaxCode();
    m_record->setTaxCode(ChosenTaxCode());
    // Marked only on a real change, so filling the list with the code the record already has does
    // not count as a price change.
    if (m_record->TaxCode() != before)
        m_record->setPriceChange(true);
    for (int r = 0; r < 5; ++r)
        PriceChanged(r, true);
}

// Runs on every edit of a price box, typed or set by code, and brings the other box and the tax
// label of that row up to date. The flag says which of the two was changed.
void frmAddItemSubCategory::PriceChanged(int row, bool inclusive)
{
    // Writing the partner box raises its own signal, which ends here. Without this the rounded
    // partner would be converted back over the text being typed.
    if (mblnUpdatingPrices)
        return;
    TextBox* box = inclusive ? txtIncl[row] : txtExcl[row];
    if (!Variant(box->text()).isNumeric()) {
        ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, Title);
        // Set while the flag is still down, so this call comes back in with "0.00" and also resets
        // the partner box and the tax; nothing is left to do after it but select the text.
        box->setText(u"0.00"_s);
        SelectAllText(*box);
        return;
    }
    mblnUpdatingPrices = true;
    // There is no record while the constructor sets the first texts.
    const std::int16_t taxCode = m_record ? m_record->TaxCode() : 0;
    const SubCategoryPricePair pair =
        inclusive ? PriceFromIncl(amount(box), taxCode) : PriceFromExcl(amount(box), taxCode);
    (inclusive ? txtExcl[row] : txtIncl[row])->setText(twoDecimals(inclusive ? pair.Excl : pair.Incl));
    // Taken from the two boxes as they now stand, so the label agrees with what the user sees in
    // them.
    lblTaxAmount[row]->setText(twoDecimals(amount(txtIncl[row]) - amount(txtExcl[row])));
    mblnUpdatingPrices = false;
}

void frmAddItemSubCategory::AmountChanged(TextBox& box, const QString& reset)
{
    // The interval may stay empty until something is typed.
    if (&box == txtMaintenanceRecur && box.text().isEmpty())
        return;
    // The reset text below is itself numeric, so the signal it raises ends at this test and the
    // message appears once.
    if (Variant(box.text()).isNumeric())
        return;
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, Title);
    box.setText(reset);
    SelectAllText(box);
}

// Only the enabled state follows the tick. The interval keeps its text, and Entries returns it
// even when the box is not ticked.
void frmAddItemSubCategory::chkMaintenanceItem_Click() { txtMaintenanceRecur->setEnabled(chkMaintenanceItem->isChecked()); }

void frmAddItemSubCategory::btnSearchBrowse_Click()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"List Item Category"_s;
    pick.ShowModal();
    // An empty code after the modal pick means nothing was chosen, and the present category stays.
    if (pick.Code.isEmpty())
        return;
    const Variant code(pick.Code);
    // The code is brought into plain number form, so "007" becomes "7". One that is not numeric
    // becomes 0, which btnAccept_Click refuses as a missing category.
    txtItemCategoryCode->setText(QString::number(code.isNumeric() ? code.toInt32() : 0));
    lblItemCategoryH->setText(pick.Description);
}

// Code and description are taken from the pick together, because the description is not looked up
// again while the window is open. An empty pick changes neither.
void frmAddItemSubCategory::btnHygieneCode_Click()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"Rate"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    txtHygieneCode->setText(pick.Code);
    lblHygieneDescription->setText(pick.Description);
}

// Offers the same list of rates as the hygiene charge and treats an empty pick alike; only the
// target boxes differ.
void frmAddItemSubCategory::btnInsuranceCode_Click()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"Rate"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    txtInsuranceCode->setText(pick.Code);
    lblInsuranceDescription->setText(pick.Description);
}

// Takes a snapshot of the controls without touching the record, so a failed save can be tried
// again from the same boxes. Only the inclusive prices are taken; the exclusive ones and the tax
// are worked out afresh whenever a record is shown.
SubCategoryEntries frmAddItemSubCategory::Entries() const
{
    SubCategoryEntries e;
    e.ItemSubCategoryCode = number(txtItemSubCategoryCode);
    e.ItemCategoryCode = number(txtItemCategoryCode);
    e.Description = txtDescription->text();
    e.DetailedDescription = txtDetailedDesc->toPlainText();
    e.CategoryDescription = lblItemCategoryH->text();
    e.Price = amount(txtPrice);
    e.PricePerHour = amount(txtPricePerHour);
    e.PricePerWeek = amount(txtPricePerWeek);
    e.PricePerMonth = amount(txtPricePerMonth);
    e.PricePerService = amount(txtPricePerService);
    e.TaxCode = ChosenTaxCode();
    e.DepositIndex = amount(txtDepositIndex);
    e.SuppPriceIncl = amount(txtSuppPriceIncl);
    e.SuppTax = chkSuppTax->isChecked();
    e.RainDayItem = chkRainDayItem->isChecked();
    e.Saturday = chkSaturday->isChecked();
    e.Sunday = chkSunday->isChecked();
    e.Holiday = chkPublicHoliday->isChecked();
    e.SaturdayHalfDay = chkSaturdayHalfDay->isChecked();
    e.WeeklyRates = chkWeeklyRates->isChecked();
    e.IsRecurringMaintenance = chkMaintenanceItem->isChecked();
    e.UpdateDefaultToItem = chkUpdateDefaultToItem->isChecked();
    e.PriceUpdate = chkPriceUpdate->isChecked();
    e.UpdateWeight = chkUpdateWeight->isChecked();
    e.RecurringMaintenanceValue = amount(txtMaintenanceRecur);
    e.Unit = cboUnit->currentIndex() >= 0 ? cboUnit->currentText() : QString();
    e.HygieneServiceRateCode = txtHygieneCode->text();
    e.Weight = amount(txtWeight);
    e.InsuranceRateCode = txtInsuranceCode->text();
    // Clamped before it is narrowed to 16 bits: 40000 becomes 32767 instead of wrapping to -25536,
    // and a negative code becomes 0.
    e.InventoryCategoryCode = static_cast<std::int16_t>(std::clamp(InventoryCategoryCode, 0, 32767));
    return e;
}

void frmAddItemSubCategory::btnAccept_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Edit Item Sub-Category Not Allowed."_s, ui::vbExclamation, Title);
        return;
    }
    // The number is drawn only on Accept, so a cancelled window asks for none. A code already in
    // the box is kept, so a second try after a refusal does not draw another. Without a category
    // the code stays 0 and the check below refuses.
    if (number(txtItemSubCategoryCode) == 0 && number(txtItemCategoryCode) != 0)
        txtItemSubCategoryCode->setText(QString::number(NextSubCategoryCode(number(txtItemCategoryCode))));
    // Only the first failure is reported, and the focus goes to its box.
    QWidget* failed = nullptr;
    QString message;
    if (number(txtItemCategoryCode) == 0) {
        failed = txtItemCategoryCode;
        message = u"Item Category Code is a required field."_s;
    } else if (txtDescription->text().isEmpty()) {
        failed = txtDescription;
        message = u"Description is a required field."_s;
    }
    if (failed) {
        ui::prompts().msgBox(message, ui::vbExclamation, Title);
        failed->setFocus();
        return;
    }
    try {
        // Override cursors stack in Qt, so each path must restore exactly once; the failing one
        // does so before its message appears.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SaveSubCategory(*m_record, Entries());
        QApplication::restoreOverrideCursor();
    } catch (const Error& e) {
        QApplication::restoreOverrideCursor();
        // Nothing was written: the window stays open with the entries.
        ui::prompts().msgBox(u"SaveSubCategory: Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbExclamation, Title);
        return;
    }
    // Read from the record and not from the box, so the box shows the code under which the record
    // was saved.
    txtItemSubCategoryCode->setText(QString::number(m_record->ItemSubCategoryCode()));
    hide();
    QDialog::accept();
}

void frmAddItemSubCategory::btnCancel_Click()
{
    // The window may be closed before it was given a record. The IsNew test mirrors
    // setItemSubCategory, which begins an edit only for an existing one.
    if (m_record && !m_record->IsNew())
        m_record->CancelEdit();
    hide();
    // The base class is called by name because this class's reject() leads back here.
    QDialog::reject();
}

// The title bar's close box and Escape cancel as Cancel does.
void frmAddItemSubCategory::reject() { btnCancel_Click(); }

} // namespace qb
