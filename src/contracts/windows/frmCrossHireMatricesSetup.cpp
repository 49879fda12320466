/*
 * Lets the user set the daily and hourly buying price of one sub-hired item, with or without tax,
 * together with its tax code and charging options. The caller hands over the price, fills in the
 * exclusive amounts and sets the rate code, which loads the options. Typing in either box of a
 * price row recalculates the other one and the tax between them, with m_busy stopping the two from
 * triggering each other. The dialog changes nothing in the price itself: after it closes, the
 * caller checks m_boolCancel and copies the values out.
 */
#include "contracts/windows/frmCrossHireMatricesSetup.h"

#include "contracts/SubhirePricing.h"
#include "contracts/windows/SubhireWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Globals.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmCrossHireMatricesSetup>() = nullptr; });

QString twoDecimals(const Variant& value) { return vbFormat(value, u"0.00"_s); }

// Returns the widget with its own type, so it can be created, named and stored in one expression.
// Widgets passed in without a parent get one when they are added to a layout that is installed on
// a group box or the dialog.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmCrossHireMatricesSetup::frmCrossHireMatricesSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCrossHireMatricesSetup"_s);
    setWindowTitle(u"Subhire Item Advanced Setup"_s);
    setWindowIcon(MainWindowIcon());

    lblSupplierCode = named(new QLabel(this), "lblSupplierCode");
    lblSupplierDesc = named(new QLabel(this), "lblSupplierDesc");
    lblRateCode = named(new QLabel(this), "lblRateCode");
    lblRateCodeDesc = named(new QLabel(this), "lblRateCodeDesc");
    auto* framePrices = named(new QGroupBox(this), "framePrices");
    auto* prices = new QGridLayout(framePrices);
    prices->addWidget(named(new QLabel(u"Including"_s), "lblIncl"), 0, 1);
    prices->addWidget(named(new QLabel(u"TAX"_s), "lblTax"), 0, 2);
    prices->addWidget(named(new QLabel(u"Excluding"_s), "lblExcluding"), 0, 3);
    const auto box = [this](const char* name) {
        auto* b = named(new TextBox(this), name);
        // Set before the textChanged connections are made below, so these first values start no
        // tax calculation.
        b->setText(u"0.00"_s);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    txtPrice = box("txtPrice");
    lblPriceTax = named(new QLabel(u"0.00"_s), "lblPriceTax");
    txtPriceExcl = box("txtPriceExcl");
    txtPricePerHour = box("txtPricePerHour");
    lblPricePerHourTax = named(new QLabel(u"0.00"_s), "lblPricePerHourTax");
    txtPricePerHourExcl = box("txtPricePerHourExcl");
    prices->addWidget(named(new QLabel(u"Price Per Day"_s), "lblPrice"), 1, 0);
    prices->addWidget(txtPrice, 1, 1);
    prices->addWidget(lblPriceTax, 1, 2);
    prices->addWidget(txtPriceExcl, 1, 3);
    prices->addWidget(named(new QLabel(u"Price Per Hour"_s), "lblPricePerHour"), 2, 0);
    prices->addWidget(txtPricePerHour, 2, 1);
    prices->addWidget(lblPricePerHourTax, 2, 2);
    prices->addWidget(txtPricePerHourExcl, 2, 3);
    cboTaxCode = named(new QComboBox(this), "cboTaxCode");
    prices->addWidget(named(new QLabel(u"Tax:"_s), "lblTaxCode"), 3, 0);
    prices->addWidget(cboTaxCode, 3, 1, 1, 3);

    framePricePerPerson = named(new QGroupBox(this), "framePricePerPerson");
    radBuyPerHour = named(new QRadioButton(u"Use Buying Price Per Hour"_s), "radBuyPerHour");
    radBuyPerDay = named(new QRadioButton(u"Use Buying Price Per Day"_s), "radBuyPerDay");
    // The per-day basis is the starting state; LoadPriceOptions only switches to per hour when the
    // price asks for it.
    radBuyPerDay->setChecked(true);
    auto* basis = new QVBoxLayout(framePricePerPerson);
    basis->addWidget(radBuyPerHour);
    basis->addWidget(radBuyPerDay);

    auto* frameOptions = named(new QGroupBox(u"Daily Rate"_s, this), "frameOptions");
    chkSaturday = named(new QCheckBox(u"Charge on Saturday"_s), "chkSaturday");
    chkSaturdayHalf = named(new QCheckBox(u"Charge half day on Saturday"_s), "chkSaturdayHalf");
    chkSunday = named(new QCheckBox(u"Charge on Sunday"_s), "chkSunday");
    chkRainDayItem = named(new QCheckBox(u"Rain Day / Off-Hire Item"_s), "chkRainDayItem");
    chkPublicHoliday = named(new QCheckBox(u"Charge Public Holiday"_s), "chkPublicHoliday");
    chkUpdateDefaultToItem = named(new QCheckBox(u"Update Default To Item"_s), "chkUpdateDefaultToItem");
    chkUpdateDefaultToItem->setEnabled(false);
    auto* options = new QVBoxLayout(frameOptions);
    for (QCheckBox* c : {chkSaturday, chkSaturdayHalf, chkSunday, chkRainDayItem, chkPublicHoliday, chkUpdateDefaultToItem})
        options->addWidget(c);

    btnAccept = named(new QPushButton(u"Continue"_s), "btnAccept");
    btnCancel = named(new QPushButton(u"Cancel"_s), "btnCancel");
    auto* heads = new QGridLayout;
    heads->addWidget(named(new QLabel(u"Supplier Code"_s), "lblSupplierCodeH"), 0, 0);
    heads->addWidget(lblSupplierCode, 0, 1);
    heads->addWidget(lblSupplierDesc, 0, 2);
    heads->addWidget(named(new QLabel(u"Rate Code"_s), "lblRateCodeH"), 1, 0);
    heads->addWidget(lblRateCode, 1, 1);
    heads->addWidget(lblRateCodeDesc, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heads);
    layout->addWidget(framePrices);
    layout->addWidget(framePricePerPerson);
    layout->addWidget(frameOptions);
    layout->addLayout(buttons);

    // textChanged also fires for setText, so amounts filled in by the caller are calculated just
    // like typed ones.
    connect(txtPriceExcl, &QLineEdit::textChanged, this, [this] { exclChanged(dailyRow()); });
    connect(txtPrice, &QLineEdit::textChanged, this, [this] { inclChanged(dailyRow()); });
    connect(txtPricePerHourExcl, &QLineEdit::textChanged, this, [this] { exclChanged(hourlyRow()); });
    connect(txtPricePerHour, &QLineEdit::textChanged, this, [this] { inclChanged(hourlyRow()); });
    for (TextBox* b : {txtPrice, txtPriceExcl, txtPricePerHour, txtPricePerHourExcl}) {
        // The pointer is captured by value because the loop variable is gone by the time the
        // handler runs.
        b->onGotFocus = [b] { SelectAllText(*b); };
        b->onValidate = [b](bool& cancel) { cancel = !ValidateAmountBox(*b); };
    }
    // activated and clicked fire only for the user's own action. Code that sets the combo or the
    // check boxes must therefore call these handlers itself, as FillTaxList and LoadPriceOptions
    // do.
    connect(cboTaxCode, &QComboBox::activated, this, [this] { cboTaxCode_Click(); });
    connect(chkSaturday, &QCheckBox::clicked, this, [this] { chkSaturday_Click(); });
    connect(chkSaturdayHalf, &QCheckBox::clicked, this, [this] { chkSaturdayHalf_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    Form_Load();
    SetFirstSize(*this);
}

void frmCrossHireMatricesSetup::Form_Load() { FillTaxList(false); }

// More than a plain getter: it works out the code from the combo's current text, with the last
// known code passed along, and stores the result in m_taxCode.
QString frmCrossHireMatricesSetup::getTaxCode()
{
    m_taxCode = TaxCodeOfEntry(cboTaxCode->currentText(), m_taxCode);
    return m_taxCode;
}

std::int16_t frmCrossHireMatricesSetup::taxCodeNumber()
{
    const Variant code(getTaxCode());
    return code.isNumeric() ? code.toInt16() : std::int16_t{0};
}

// Fills the tax combo and selects an entry: the price's own tax code if withPrice is set and the
// price has one, otherwise the default tax type. When no entry matches, it calls
// TaxConnectionError and tries again with the default type.
void frmCrossHireMatricesSetup::FillTaxList(bool withPrice)
{
    for (;;) {
        // Checked on each pass, so the tax object is created again if it is gone by the next
        // attempt.
        if (!PastelTax())
            PastelTax() = std::make_unique<clsPastelTax>();
        const bool byPrice = withPrice && m_price && !m_price->TaxCode().isEmpty();
        const std::int16_t defaultType = Parameters()->DefaultTaxType();
        // The qualifier is needed because the member of the same name hides the free function. A
        // price's code is compared as text but the default type as a number, so an entry "01"
        // matches default type 1 but not a price code "1".
        const int selected = qb::FillTaxList(*cboTaxCode, [this, byPrice, defaultType](const Variant& code) {
            return byPrice ? code.toString() == m_price->TaxCode() : code.isNumeric() && code.toDouble() == defaultType;
        });
        if (selected != -1) {
            // Selecting an entry in code does not fire activated, so the inclusive prices are
            // brought up to date here.
            cboTaxCode_Click();
            return;
        }
        clsPastelTax::TaxConnectionError();
        withPrice = false;
    }
}

void frmCrossHireMatricesSetup::exclChanged(const PriceRow& row)
{
    // Writing the other box below fires its textChanged at once. Without this test the two
    // handlers would convert each other's rounded result and overwrite what is being typed.
    if (m_busy)
        return;
    const Variant excl(row.excl->text());
    if (!excl.isNumeric()) {
        priceLeft(*row.excl);
        return;
    }
    m_busy = true;
    bool inclusive = false;
    row.incl->setText(twoDecimals(Variant(ConvertTaxInclusion(excl, taxCodeNumber(), inclusive))));
    *row.entered = excl.toCurrency();
    row.tax->setText(TaxBetween(row.incl->text(), row.excl->text()));
    m_busy = false;
}

void frmCrossHireMatricesSetup::inclChanged(const PriceRow& row)
{
    if (m_busy)
        return;
    const Variant incl(row.incl->text());
    if (!incl.isNumeric()) {
        priceLeft(*row.incl);
        return;
    }
    m_busy = true;
    bool inclusive = true;
    const Variant exclusive(ConvertTaxInclusion(incl, taxCodeNumber(), inclusive));
    // The box gets the exclusive amount at two decimals, while the entered amount is taken from
    // the converted value itself, not from the rounded text.
    row.excl->setText(twoDecimals(exclusive));
    *row.entered = exclusive.toCurrency();
    row.tax->setText(TaxBetween(row.incl->text(), row.excl->text()));
    m_busy = false;
}

// A box that holds no number: told at once, and put back to nothing.
void frmCrossHireMatricesSetup::priceLeft(QLineEdit& box)
{
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, u"Quellbay"_s);
    // m_busy is not set at this point, so this change runs the row's handler again and the other
    // box and the tax follow to zero.
    box.setText(u"0.00"_s);
    box.selectAll();
}

// Starts from the exclusive prices, so a new tax code leaves those as they are and moves the
// inclusive ones.
void frmCrossHireMatricesSetup::cboTaxCode_Click()
{
    exclChanged(dailyRow());
    exclChanged(hourlyRow());
}

// Full and half Saturday charges exclude each other, but both may be off. Clearing the other box
// does not fire its clicked signal, so the two handlers do not call each other.
void frmCrossHireMatricesSetup::chkSaturday_Click()
{
    if (chkSaturday->isChecked())
        chkSaturdayHalf->setChecked(false);
}

void frmCrossHireMatricesSetup::chkSaturdayHalf_Click()
{
    if (chkSaturdayHalf->isChecked())
        chkSaturday->setChecked(false);
}

void frmCrossHireMatricesSetup::setRateCode(const QString& code)
{
    // Compared before the label is overwritten. Setting the same code again loads nothing, which
    // keeps the options the user has changed.
    const bool changed = lblRateCode->text() != code;
    lblRateCode->setText(code);
    if (changed)
        LoadPriceOptions();
}

void frmCrossHireMatricesSetup::LoadPriceOptions()
{
    if (!m_price)
        return;
    // setChecked does not fire clicked, so the handler is run by hand. If a price has both
    // Saturday options on, the half day is set last and clears the full day.
    const auto set = [](QCheckBox* box, bool value, const std::function<void()>& click) {
        box->setChecked(value);
        click();
    };
    set(chkPublicHoliday, m_price->ChargeHolidays(), [] {});
    set(chkSaturday, m_price->ChargeSaturdays(), [this] { chkSaturday_Click(); });
    set(chkSunday, m_price->ChargeSundays(), [] {});
    set(chkRainDayItem, m_price->ChargeRainDays(), [] {});
    set(chkSaturdayHalf, m_price->ChargeSaturdayHalf(), [this] { chkSaturdayHalf_Click(); });
    if (m_price->BuyPerHour())
        radBuyPerHour->setChecked(true);
    // Selects the price's own tax code in place of the default chosen at construction, and
    // recalculates both price rows with it.
    FillTaxList(true);
    chkUpdateDefaultToItem->setEnabled(false);
    framePricePerPerson->setEnabled(true);
}

void frmCrossHireMatricesSetup::btnAccept_Click()
{
    m_boolCancel = false;
    hide();
}

void frmCrossHireMatricesSetup::btnCancel_Click()
{
    m_boolCancel = true;
    hide();
}

// The close box counts as Cancel, so the caller does not copy the values back.
void frmCrossHireMatricesSetup::closeEvent(QCloseEvent* event)
{
    m_boolCancel = true;
    QDialog::closeEvent(event);
}

} // namespace qb
