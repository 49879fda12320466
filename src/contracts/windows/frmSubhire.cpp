/*
 * Builds and runs the dialog in which a sub-hire, an item taken from a supplier to serve a
 * customer's booking, is entered, priced and saved. The window works on two objects: the sub-hire
 * record it owns and the booking it serves, which must be in place before the record is shown. The
 * setters fill the header. From there the text boxes drive the work, because writing a box runs
 * its change handler, which looks up supplier prices, converts between prices with and without
 * tax, and recalculates totals and gross profit. Accept copies the boxes back into the record and
 * saves it.
 */
#include "contracts/windows/frmSubhire.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/SubhirePricing.h"
#include "contracts/windows/SubhireWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/ItemWindowRules.h"
#include "items/clsItem.h"
#include "platform/system/Globals.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Puts this dialog's modal hook back to null when the registered resets run, so a hook installed
// earlier does not carry over.
const globals::ResetRegistrar reset([] { modalHook<frmSubhire>() = nullptr; });

// Hands back the widget it was given, with its own type, so that creating, naming and storing a
// widget fit in one expression.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives the fixed form in which amounts enter the boxes. The same form serves for comparison:
// SaveSubhire sets a box's text against it to tell whether a price was changed.
QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not numeric counts as zero instead of failing in the conversion, so arithmetic can
// run on whatever a box holds.
Currency money(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

// The date captions written with this are read back through CaptionDate when the sub-hire is
// saved, so the text has to stay readable as a date.
QString shortDateText(const DateTime& date) { return Variant(date).toString(); }

// More than a caption: isNew() compares the number label with this text, so changing the word in
// one place alone would make new sub-hires look like stored ones.
const QString kNew = u"New"_s;

} // namespace

// Widgets get their starting texts before the signals are connected, so those texts run no
// handler. Form_Load has to come last: it needs the finished widgets, and it creates m_subhire,
// which the handlers use without a check.
frmSubhire::frmSubhire(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSubhire"_s);
    setWindowIcon(MainWindowIcon());
    const auto label = [this](const QString& text, const char* name) { return named(new QLabel(text, this), name); };
    const auto box = [this](const char* name, const QString& text = QString()) {
        auto* b = named(new TextBox(this), name);
        b->setText(text);
        return b;
    };
    // Starting at 0.00 instead of empty lets the totals be worked out before the user has typed a
    // price.
    const auto amountBox = [&box](const char* name) {
        TextBox* b = box(name, u"0.00"_s);
        b->setAlignment(Qt::AlignRight);
        return b;
    };

    lblCustomerH = label(u"Customer :"_s, "lblCustomerH");
    lblCustomerCode = label({}, "lblCustomerCode");
    lblCustomerDescription = label({}, "lblCustomerDescription");
    lblSupplierH = label(u"Supplier"_s, "lblSupplierH");
    txtSupplierCode = box("txtSupplierCode");
    btnSelectSupplier = named(new QPushButton(this), "btnSelectSupplier");
    lblSupplierDesc = label({}, "lblSupplierDesc");
    lblDateStart = label({}, "lblDateStart");
    lblDateEnd = label({}, "lblDateEnd");
    lblSubhireNumH = label(u"Sub-Rental Number :"_s, "lblSubhireNumH");
    lblSubhireNumber = label({}, "lblSubhireNumber");
    lblOwnItemH = label(u"Subhire Item :"_s, "lblOwnItemH");
    lblOwnItem = label({}, "lblOwnItem");
    lblOwnItemDesc = label({}, "lblOwnItemDesc");
    lblGroupOrReservationNumH = label(u"Group Reservation :"_s, "lblGroupOrReservationNumH");
    lblGroupOrReservationNum = label({}, "lblGroupOrReservationNum");

    auto* header = new QGridLayout;
    header->addWidget(lblCustomerH, 0, 0);
    header->addWidget(lblCustomerCode, 0, 1);
    header->addWidget(lblCustomerDescription, 0, 2, 1, 2);
    header->addWidget(lblSupplierH, 1, 0);
    header->addWidget(txtSupplierCode, 1, 1);
    header->addWidget(btnSelectSupplier, 1, 2);
    header->addWidget(lblSupplierDesc, 1, 3);
    header->addWidget(label(u"Date Start :"_s, "lblDateStartH"), 2, 0);
    header->addWidget(lblDateStart, 2, 1);
    header->addWidget(label(u"Date End :"_s, "lblDateEndH"), 2, 2);
    header->addWidget(lblDateEnd, 2, 3);
    header->addWidget(lblSubhireNumH, 0, 4);
    header->addWidget(lblSubhireNumber, 0, 5);
    header->addWidget(lblOwnItemH, 1, 4);
    header->addWidget(lblOwnItem, 1, 5);
    header->addWidget(lblOwnItemDesc, 1, 6);
    header->addWidget(lblGroupOrReservationNumH, 2, 4);
    header->addWidget(lblGroupOrReservationNum, 2, 5);

    // The page order matters, since ssTab1_Click and SetCaptions address pages by index: 2 is the
    // maintenance list and 3 the quick view.
    const SubhireTabs tabs = MakeSubhireTabs(*this, u"Maintenance / Expenses"_s);
    ssTab1 = tabs.tabs;
    frameTabFinancial = tabs.financial;
    frameTabAddCosts = tabs.addCosts;
    frameTabMaintenance = tabs.maintenance;
    frameTabQuickView = tabs.quickView;

    // Financial tab.
    txtContact = box("txtContact");
    txtSerialNum = box("txtSerialNum");
    txtResNum = box("txtResNum");
    txtOrderNum = box("txtOrderNum");
    txtInvoiceNum = box("txtInvoiceNum");
    txtRemarks = box("txtRemarks");
    txtPriceList = box("txtPriceList");
    btnSearchPriceList = named(new QPushButton(this), "btnSearchPriceList");
    txtDurationCharged = amountBox("txtDurationCharged");
    lblQTY = label({}, "lblQTY");
    radBuyPerDay = named(new QRadioButton(u"Use Buying Price Per Day"_s, this), "radBuyPerDay");
    radBuyPerHour = named(new QRadioButton(u"Use Buying Price Per Hour"_s, this), "radBuyPerHour");
    radBuyPerDay->setChecked(true);
    txtAverageDailyHours = box("txtAverageDailyHours", u"1"_s);
    UpDownAverageDailyHours = named(new QSpinBox(this), "UpDownAverageDailyHours");
    UpDownAverageDailyHours->setRange(0, 24);
    UpDownAverageDailyHours->setValue(1);
    txtDailyBuyingPriceExcl = amountBox("txtDailyBuyingPriceExcl");
    txtHourlyBuyingPriceExcl = amountBox("txtHourlyBuyingPriceExcl");
    lblTaxCode = label(u"Buying Tax:"_s, "lblTaxCode");
    cboTaxCode = named(new QComboBox(this), "cboTaxCode");
    txtDailySellingPriceExcl = amountBox("txtDailySellingPriceExcl");
    txtDailySellingPriceIncl = amountBox("txtDailySellingPriceIncl");
    lblDailySellingTax = label(u"0.00"_s, "lblDailySellingTax");
    txtHourlySellingPriceExcl = amountBox("txtHourlySellingPriceExcl");
    txtHourlySellingPriceIncl = amountBox("txtHourlySellingPriceIncl");
    lblHourlySellingTax = label(u"0.00"_s, "lblHourlySellingTax");
    // Starts empty, unlike the other price boxes, because an empty text means that there is no
    // override.
    txtOverridePrice = box("txtOverridePrice");
    lblCustomerInvTotalH = label(u"Customer Invoice Excl Total"_s, "lblCustomerInvTotalH");
    lblCustomerInvExclTotal = label(u"0.00"_s, "lblCustomerInvExclTotal");
    lblSupplierInvTotalH = label(u"Supplier Invoice Excl Total"_s, "lblSupplierInvTotalH");
    lblSupplierInvTotal = label(u"0.00"_s, "lblSupplierInvTotal");
    lblGrossProfitLossH = label(u"Gross Excl Profit"_s, "lblGrossProfitLossH");
    lblGrossProfit = label(u"0.00"_s, "lblGrossProfit");
    lblSupplierSerial = label(u"Serial Number"_s, "lblSupplierSerial");
    lblSupplierResNum = label(u"Supplier Reservation Number"_s, "lblSupplierResNum");

    auto* references = new QGridLayout;
    // Puts a caption in column c and its field in the next one. The pairs therefore start at
    // columns 0 and 2, and column 4 is left for the buttons and the quantity.
    const auto row = [&references](int r, int c, QWidget* caption, QWidget* field) {
        references->addWidget(caption, r, c);
        references->addWidget(field, r, c + 1);
    };
    row(0, 0, label(u"Contact Person"_s, "lblContact"), txtContact);
    row(1, 0, lblSupplierSerial, txtSerialNum);
    row(2, 0, lblSupplierResNum, txtResNum);
    row(3, 0, label(u"Order Number"_s, "lblOrderNum"), txtOrderNum);
    row(4, 0, label(u"Supplier Invoice Number"_s, "lblInvoiceNum"), txtInvoiceNum);
    row(5, 0, label(u"Remarks"_s, "lblRemarks"), txtRemarks);
    row(0, 2, label(u"Price Lists"_s, "lblPriceList"), txtPriceList);
    references->addWidget(btnSearchPriceList, 0, 4);
    row(1, 2, label(u"Duration Charged"_s, "lblDurationCharged"), txtDurationCharged);
    references->addWidget(lblQTY, 1, 4);
    references->addWidget(radBuyPerDay, 2, 2, 1, 2);
    references->addWidget(radBuyPerHour, 3, 2, 1, 2);
    row(4, 2, label(u"Average Daily Hours"_s, "lblAverageDailyHours"), txtAverageDailyHours);
    references->addWidget(UpDownAverageDailyHours, 4, 4);
    row(5, 2, lblTaxCode, cboTaxCode);

    // Lays out one column for each caption and field pair, with the caption in row 0 and the field
    // in row 1. Row 2 stays free, which the override frame uses for its note.
    const auto priceFrame = [this, &label](const QString& caption, const char* name,
                                           std::initializer_list<std::pair<QString, QWidget*>> fields) {
        auto* frame = named(new QGroupBox(caption, this), name);
        auto* grid = new QGridLayout(frame);
        int c = 0;
        for (const auto& [head, field] : fields) {
            grid->addWidget(label(head, ""), 0, c);
            grid->addWidget(field, 1, c++);
        }
        return frame;
    };
    auto* prices = new QHBoxLayout;
    prices->addWidget(priceFrame(u"Buying Price Per Day"_s, "frameDailyBuying", {{u"Price (Excl)"_s, txtDailyBuyingPriceExcl}}));
    prices->addWidget(priceFrame(u"Buying Price Per Hour"_s, "frameHourlyBuying", {{u"Price (Excl)"_s, txtHourlyBuyingPriceExcl}}));
    prices->addWidget(priceFrame(u"Selling Price Per Day"_s, "frameDailySelling",
                                 {{u"Price (Excl)"_s, txtDailySellingPriceExcl}, {u"Price (Incl)"_s, txtDailySellingPriceIncl},
                                  {u"Tax"_s, lblDailySellingTax}}));
    prices->addWidget(priceFrame(u"Selling Price Per Hour"_s, "frameHourlySelling",
                                 {{u"Price (Excl)"_s, txtHourlySellingPriceExcl}, {u"Price (Incl)"_s, txtHourlySellingPriceIncl},
                                  {u"Tax"_s, lblHourlySellingTax}}));
    auto* frameOverride = priceFrame(u"Buying Price Total Override"_s, "frameOverride", {{u"Price (Incl)"_s, txtOverridePrice}});
    // The cast holds because priceFrame gives the frame a QGridLayout; a different layout there
    // would break this line without a compile error.
    static_cast<QGridLayout*>(frameOverride->layout())
        ->addWidget(label(u"*Please Note that this will override all buying prices and will be the final amount due "
                          "for current subhire."_s,
                          "lblOverrideNote"),
                    2, 0);
    QGroupBox* frameTotals = MakeTotalsFrame(*this, "frameTotals", {lblCustomerInvTotalH, lblCustomerInvExclTotal,
                                                                     lblSupplierInvTotalH, lblSupplierInvTotal,
                                                                     lblGrossProfitLossH, lblGrossProfit});
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frameOverride);
    bottom->addWidget(frameTotals);
    // Attaching the layouts to the page also moves their widgets there: they were created as
    // children of the dialog, and Qt gives them the page as parent.
    auto* financial = new QVBoxLayout(frameTabFinancial);
    financial->addLayout(references);
    financial->addLayout(prices);
    financial->addLayout(bottom);

    fgAddCosts = named(new ctlAddCosts(frameTabAddCosts), "fgAddCosts");
    btnCopyFromCustomer = named(new QPushButton(u"Copy From Customer Side"_s, frameTabAddCosts), "btnCopyFromCustomer");
    auto* costs = new QVBoxLayout(frameTabAddCosts);
    costs->addWidget(fgAddCosts);
    costs->addWidget(btnCopyFromCustomer, 0, Qt::AlignLeft);
    lvMaintenance = named(new ListView(frameTabMaintenance), "lvMaintenance");
    (new QVBoxLayout(frameTabMaintenance))->addWidget(lvMaintenance);
    lvSummary = named(new ListView(frameTabQuickView), "lvSummary");
    lvSummary->AddColumnHeader(u"Description"_s, 3000);
    lvSummary->AddColumnHeader(u"Duration"_s, 1000, ListView::ColumnCenter);
    lvSummary->AddColumnHeader(u"Qty"_s, 800, ListView::ColumnCenter);
    for (const QString& head : {u"Tax"_s, u"Excl Price"_s, u"Incl Price"_s})
        lvSummary->AddColumnHeader(head, 1400, ListView::ColumnRight);
    (new QVBoxLayout(frameTabQuickView))->addWidget(lvSummary);

    btnAccept = named(new QPushButton(u"Accept"_s, this), "btnAccept");
    btnCancel = named(new QPushButton(u"Cancel"_s, this), "btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(ssTab1);
    layout->addLayout(buttons);

    // QLineEdit emits textChanged for setText from code as well as for typing, but not when the
    // text stays the same. QRadioButton emits clicked for the user's click and not for setChecked.
    // The handlers below depend on both facts, and where no signal would come they are called
    // directly.
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) { ssTab1_Click(tab); });
    connect(btnSelectSupplier, &QPushButton::clicked, this, [this] { btnSelectSupplier_Click(); });
    connect(txtSupplierCode, &QLineEdit::textChanged, this, [this] { txtSupplierCode_Change(); });
    connect(btnSearchPriceList, &QPushButton::clicked, this, [this] { btnSearchPriceList_Click(); });
    connect(txtPriceList, &QLineEdit::textChanged, this, [this] { txtPriceList_Change(); });
    for (TextBox* b : {txtDailyBuyingPriceExcl, txtHourlyBuyingPriceExcl})
        connect(b, &QLineEdit::textChanged, this, [this, b] { buyingPrice_Change(b); });
    connect(radBuyPerDay, &QRadioButton::clicked, this, [this] { radBuyPerDay_Click(); });
    connect(radBuyPerHour, &QRadioButton::clicked, this, [this] { radBuyPerHour_Click(); });
    connect(txtAverageDailyHours, &QLineEdit::textChanged, this, [this] { txtAverageDailyHours_Change(); });
    // The spin box writes its number into the text box, and that box's own change handler then
    // recalculates the totals.
    connect(UpDownAverageDailyHours, &QSpinBox::valueChanged, this,
            [this](int value) { txtAverageDailyHours->setText(QString::number(value)); });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] { txtDurationCharged_Change(); });
    // The validators return true for acceptable text, so the result is turned round to become the
    // cancel flag.
    txtDurationCharged->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDurationCharged); };
    for (TextBox* b : {txtDailySellingPriceExcl, txtDailySellingPriceIncl, txtHourlySellingPriceExcl,
                       txtHourlySellingPriceIncl}) {
        // The box the user types in leads its pair; a box written by the window follows.
        connect(b, &QLineEdit::textEdited, this, [this, b] { m_userSource = b; });
        // Qt emits textEdited before textChanged, so m_userSource already names the typed box when
        // this runs. While that box is handled its partner is rewritten and comes through here
        // too. The partner must not clear the mark, hence the comparison before the reset.
        connect(b, &QLineEdit::textChanged, this, [this, b] {
            sellingPrice_Change(b);
            if (m_userSource == b)
                m_userSource = nullptr;
        });
        b->onValidate = [b](bool& cancel) { cancel = !ValidateAmountBox(*b); };
    }
    // Selecting the whole text on entry lets the first key typed replace the old value.
    for (TextBox* b : {txtDailyBuyingPriceExcl, txtHourlyBuyingPriceExcl, txtDailySellingPriceExcl,
                       txtDailySellingPriceIncl, txtHourlySellingPriceExcl, txtHourlySellingPriceIncl, txtOrderNum,
                       txtSerialNum})
        b->onGotFocus = [b] { SelectAllText(*b); };
    // Brings the start of a long text back into view when the user leaves the box. The cancel flag
    // is not touched, so these boxes refuse nothing.
    for (TextBox* b : {txtContact, txtOrderNum, txtSerialNum})
        b->onValidate = [b](bool&) { b->setCursorPosition(0); };
    connect(txtOverridePrice, &QLineEdit::textChanged, this, [this] { txtOverridePrice_Change(); });
    connect(btnCopyFromCustomer, &QPushButton::clicked, this, [this] { btnCopyFromCustomer_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    Form_Load();
    SetFirstSize(*this);
}

frmSubhire::~frmSubhire() = default;

// Creates the empty record first, as handlers that run from here on read it. Accept starts
// disabled and is enabled by txtSupplierCode_Change once there is a supplier code.
void frmSubhire::Form_Load()
{
    m_subhire = std::make_unique<clsSubhire>();
    SetCaptions();
    ssTab1->setCurrentIndex(0);
    SetUpMaintenanceList(*lvMaintenance);
    btnSelectSupplier->setIcon(Picture(u"Search"_s));
    btnSearchPriceList->setIcon(Picture(u"Search"_s));
    fgAddCosts->setAllowNegativeQuantities(false);
    SetBackColour(*txtPriceList, kSubhireGreen);
    btnAccept->setEnabled(false);
}

// Fills the tax list once for the window. LoadTaxCodes reads the booking's tax code to pick an
// entry, so callers set m_booking first.
void frmSubhire::ensureTaxList()
{
    if (m_taxListLoaded)
        return;
    // Set before the load, so that a call arriving while LoadTaxCodes is still looping returns at
    // once instead of starting a second load.
    m_taxListLoaded = true;
    LoadTaxCodes(false);
}

// ---- public interface ---------------------------------------------------------------------------

QString frmSubhire::getTaxCode()
{
    // Reading the code also updates m_buyTaxCode from the entry now shown in the combo box; the
    // former value is passed along with the text.
    m_buyTaxCode = TaxCodeOfEntry(cboTaxCode->currentText(), m_buyTaxCode);
    return m_buyTaxCode;
}

// A QLabel has no signal for a changed text, so the change handler is called by hand, and the
// comparison spares a customer lookup when the code is the same.
void frmSubhire::setCustomerCode(const QString& code)
{
    if (lblCustomerCode->text() == code)
        return;
    lblCustomerCode->setText(code);
    lblCustomerCode_Change();
}

// Going through setTotalCaption makes the gross profit follow. The recalculation this starts then
// writes its own customer total if the boxes yield one.
void frmSubhire::setCustomerInvoiceTotal(Currency amount) { setTotalCaption(lblCustomerInvExclTotal, twoDecimals(amount)); }

// Shows the number under the group caption and takes the dates and the customer from the contract
// period. If no period is found, the dates and customer shown before stay as they are.
void frmSubhire::setGroupNumber(std::int32_t number)
{
    lblGroupOrReservationNumH->setText(u"Group "_s + (Captions() ? Captions()->ReservationCaption() : QString()) +
                                       u" :"_s);
    lblGroupOrReservationNum->setText(QString::number(number));
    if (const std::optional<ContractPeriodCaptions> period = ReadContractPeriod(number)) {
        setDateStart(period->dateStart);
        setDateEnd(period->dateEnd);
        setCustomerCode(period->clientCode);
    }
}

// Shows the item without loading a clsItem. A missing row gives the fixed "No description found",
// while an existing row with a null description goes through NzTyped instead.
void frmSubhire::setItemCode(const QString& code)
{
    lblOwnItem->setText(code);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM Item WHERE Code = "_s + SqlString(code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    lblOwnItemDesc->setText(rs->eof() ? u"No description found"_s
                                      : NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString());
    rs->close();
}

// The booking must not be null, as it is dereferenced below. It is stored before the tax list is
// loaded because that load selects an entry by the booking's tax code.
void frmSubhire::setReservation(std::shared_ptr<clsReservation> booking)
{
    m_booking = std::move(booking);
    ensureTaxList();
    ShowReservation(*m_booking);
}

// Zero or a negative number leaves the booking blank but still sets one, so m_booking is not null
// afterwards and setSubhireNumber will not look for another.
void frmSubhire::setReservationNumber(std::int32_t number)
{
    auto booking = std::make_shared<clsReservation>();
    if (number > 0)
        booking->LoadFromId(number);
    setReservation(std::move(booking));
}

QString frmSubhire::SubhireNumber() const { return QString::number(m_subhire->Number()); }

// Loads the record and fills the window from it. Text that is not numeric counts as 0, so "New"
// loads id 0 while "17" loads id 17. A booking to be used with the sub-hire has to be set before
// this call; otherwise one is looked up here.
void frmSubhire::setSubhireNumber(const QString& text)
{
    lblSubhireNumber->setText(text);
    const Variant number(text);
    m_subhire->LoadFromId(number.isNumeric() ? number.toInt32() : 0);
    if (!m_booking) {
        // Opened without a booking: the one this sub-hire supplies, if any.
        auto booking = std::make_shared<clsReservation>();
        // A sub-hire numbered 0 has no booking to ask for, and when the lookup gives 0 the booking
        // stays blank instead of being loaded.
        if (const std::int32_t served = m_subhire->Number() != 0 ? BookingOfSubhire(m_subhire->Number()) : 0)
            booking->LoadFromId(served);
        m_booking = std::move(booking);
        ensureTaxList();
        // txtPriceList_Change queries the booking by this number, and LoadSubhire sets off that
        // handler, so it has to be filled in first.
        m_bookingNumber = QString::number(m_booking->BookingNumber());
        lblGroupOrReservationNum->setText(QString::number(m_booking->GroupNumber()));
    }
    LoadSubhire();
}

// Equal captions return early for a reason: on a new sub-hire lblDates_Change puts the booking's
// duration back, which would overwrite one the user had typed.
void frmSubhire::setDateStart(const QString& caption)
{
    if (lblDateStart->text() == caption)
        return;
    lblDateStart->setText(caption);
    lblDates_Change();
}

void frmSubhire::setDateEnd(const QString& caption)
{
    if (lblDateEnd->text() == caption)
        return;
    lblDateEnd->setText(caption);
    lblDates_Change();
}

// ---- events -------------------------------------------------------------------------------------

void frmSubhire::ssTab1_Click(int tab)
{
    // Both lists are rebuilt whenever their tab comes up, so the quick view reflects the boxes as
    // they stand at that moment.
    if (tab == 2)
        LoadMaintenanceList();
    else if (tab == 3)
        LoadQuickView();
}

// Picking a supplier also makes that supplier's price list the current one. The supplier box is
// written first because txtPriceList_Change reads the charging rules from it.
void frmSubhire::btnSelectSupplier_Click()
{
    const QString code = PickAgentCode(this, u"Supplier"_s);
    if (code.isEmpty())
        return;
    txtSupplierCode->setText(code);
    if (txtPriceList->text() != txtSupplierCode->text()) {
        // The prices are zeroed before the new list is looked up, since txtPriceList_Change leaves
        // the boxes alone when it finds no price and the former supplier's amounts would remain.
        txtPriceList->clear();
        txtDailyBuyingPriceExcl->setText(u"0.00"_s);
        txtHourlyBuyingPriceExcl->setText(u"0.00"_s);
        txtPriceList->setText(txtSupplierCode->text());
    }
}

// Accept depends on the code being non-empty, not on what the description lookup returns. On a new
// sub-hire the duration goes back to the booking's; the price list is not touched from here.
void frmSubhire::txtSupplierCode_Change()
{
    if (txtSupplierCode->text().isEmpty()) {
        lblSupplierDesc->clear();
        btnAccept->setEnabled(false);
        return;
    }
    lblSupplierDesc->setText(GetSupplierDescription(txtSupplierCode->text()));
    btnAccept->setEnabled(true);
    if (isNew())
        CalculateDurationCharged();
}

void frmSubhire::btnSearchPriceList_Click()
{
    // The inner block destroys the picker before the price list box is written, so the lookups
    // that follow do not run with the picker still alive.
    QString code;
    {
        frmSelectAgent pick(this);
        pick.Item = lblOwnItem->text();
        pick.Booking = m_bookingNumber;
        pick.SupplierCode = txtSupplierCode->text();
        pick.ItemType = u"ListSupplierPrices"_s;
        pick.ShowModal();
        code = pick.Code;
    }
    if (code.isEmpty())
        return;
    // Clearing first makes sure that the text changes. Choosing the code already shown would
    // otherwise emit no signal, and its prices would not be read again.
    txtPriceList->clear();
    txtPriceList->setText(code);
}

// Reacts to a new price list: fetches the supplier's prices for the item's category, fills the
// buying and selling boxes, chooses the daily or hourly basis, copies the charging rules to the
// record and recalculates the duration. A posted sub-hire returns at once, so its stored figures
// are not replaced by current list prices.
void frmSubhire::txtPriceList_Change()
{
    if (posted())
        return;
    const db::RecordsetPtr booking = OpenCompanyRecordset(
        u"SELECT PricePerItem, PricePerHour, TaxPerc FROM Bookings WHERE BookingNumber = "_s +
            SqlNumber(Variant(m_bookingNumber).isNumeric() ? Variant(m_bookingNumber).toInt32() : 0),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    clsItem item;
    item.LoadFromId(lblOwnItem->text());
    // Kept in a member because SaveSubhire stores it as the sub-hire's price list code.
    m_rateCode = SubhireRateCode(item.ItemCategoryCode(), item.ItemSubCategoryCode());
    // Zero stands for no list price. Clearing both here keeps colourBuyingBox from marking a box
    // as listed by the previous supplier's price.
    m_listDaily = m_listHourly = Currency();

    const std::optional<clsCrossHireMatrices> price = FindSupplierPrice(txtPriceList->text(), m_rateCode);
    if (!price) {
        SetBackColour(*txtDailyBuyingPriceExcl, vbcolour::ButtonFace);
        SetBackColour(*txtHourlyBuyingPriceExcl, vbcolour::ButtonFace);
    } else {
        txtDailyBuyingPriceExcl->setText(twoDecimals(price->DailyPrice()));
        txtHourlyBuyingPriceExcl->setText(twoDecimals(price->HourlyPrice()));
        // Read back from the box so that the remembered price has the same two decimals as the
        // text it will be compared with. A list price of 12.3456 shows as 12.35 and is held as
        // 12.35; the unrounded figure would not match.
        m_listDaily = money(txtDailyBuyingPriceExcl->text());
        m_listHourly = money(txtHourlyBuyingPriceExcl->text());
        SetBackColour(*txtDailyBuyingPriceExcl, kSubhireGreen);
        SetBackColour(*txtHourlyBuyingPriceExcl, kSubhireGreen);
        // A price stored without a tax code takes the default tax type.
        const std::int16_t taxCode = SupplierPriceTaxCode(*price);
        m_buyTaxCode = QString::number(taxCode);
        // The record needs the code before LoadTaxCodes(true) runs, since that call selects the
        // entry matching the record's buying tax code.
        m_subhire->setBuyTaxCode(taxCode);
        LoadTaxCodes(true);
        // The code serves as an index into the tax table, so one outside the table leaves the
        // percentage unchanged. The percentage has to be set before the selling prices below,
        // whose change handlers convert with it.
        if (taxCode >= 0 && taxCode < TaxTypeCount)
            // Held as the workstation writes numbers, as the booking's own percentage is below.
            m_taxPercentage = Variant(Currency::parseStored(TaxTypes()[static_cast<std::size_t>(taxCode)].TaxPercentage.trimmed())
                                          .value_or(Currency()))
                                  .toString();
        // Prices on the booking come before the item's own, which are used when the query returns
        // no booking row.
        if (!booking->eof()) {
            txtDailySellingPriceIncl->setText(vbFormat(booking->value(u"PricePerItem"_s), u"0.00"_s));
            txtHourlySellingPriceIncl->setText(vbFormat(booking->value(u"PricePerHour"_s), u"0.00"_s));
        } else {
            txtDailySellingPriceIncl->setText(twoDecimals(item.Price(0)));
            txtHourlySellingPriceIncl->setText(twoDecimals(item.PricePerQty()));
        }
    }
    booking->close();

    // A stored sub-hire keeps its own basis. A new one takes the basis of the supplier's price,
    // or, if there is none, the basis BuyPerHourByPrices derives from the two amounts in the
    // boxes.
    bool perHour = false;
    if (!isNew())
        perHour = m_subhire->BuyPerHour();
    else if (price)
        perHour = price->BuyPerHour();
    else
        perHour = BuyPerHourByPrices(txtDailyBuyingPriceExcl->text(), txtHourlyBuyingPriceExcl->text());
    if (perHour) {
        radBuyPerHour->setChecked(true);
        // setChecked does not emit clicked, so the handler that recalculates and sets the locks is
        // called directly.
        radBuyPerHour_Click();
    } else {
        radBuyPerDay->setChecked(true);
        radBuyPerDay_Click();
    }
    lockBuyingBoxes(perHour);

    // The charging rules follow the supplier, the prices the price list; they may differ.
    const std::optional<clsCrossHireMatrices> rules = FindSupplierPrice(txtSupplierCode->text(), m_rateCode);
    // If the supplier has no entry for this rate code, the charging flags here are set to false
    // instead of keeping those of an earlier supplier.
    m_subhire->setChargeHoliday(rules && rules->ChargeHolidays());
    m_subhire->setChargeRainDay(rules && rules->ChargeRainDays());
    m_subhire->setChargeSaturday(rules && rules->ChargeSaturdays());
    m_subhire->setChargeSaturdayHalf(rules && rules->ChargeSaturdayHalf());
    m_subhire->setChargeSunday(rules && rules->ChargeSundays());
    CalculateDurationCharged();
}

// Leaves just the box of the chosen basis open for typing: buying per hour locks the daily price,
// buying per day the hourly one.
void frmSubhire::lockBuyingBoxes(bool perHour)
{
    txtDailyBuyingPriceExcl->setLocked(perHour);
    txtHourlyBuyingPriceExcl->setLocked(!perHour);
}

void frmSubhire::colourBuyingBox(TextBox* box, Currency listPrice)
{
    // A list price of zero means that none is known, so a box showing 0.00 is not coloured as a
    // listed price.
    const bool listed = listPrice != Currency() && money(box->text()) == listPrice;
    SetBackColour(*box, listed ? kSubhireGreen : vbcolour::ButtonFace);
}

// With text that is not numeric, the totals and the colour stay as they were for the last valid
// amount.
void frmSubhire::buyingPrice_Change(TextBox* box)
{
    if (!numeric(box->text())) {
        ui::prompts().msgBox(u"Numeric value required!"_s, ui::vbCritical, u"Quellbay"_s);
        return;
    }
    CalculateTotals();
    colourBuyingBox(box, box == txtDailyBuyingPriceExcl ? m_listDaily : m_listHourly);
}

void frmSubhire::radBuyPerDay_Click()
{
    txtAverageDailyHours->setText(u"1"_s);
    // Called even though writing the hours can recalculate as well: if the box already showed 1,
    // that write emitted no signal.
    CalculateTotals();
    if (!posted())
        lockBuyingBoxes(false);
}

void frmSubhire::radBuyPerHour_Click()
{
    CalculateTotals();
    if (!posted())
        lockBuyingBoxes(true);
}

void frmSubhire::txtAverageDailyHours_Change()
{
    if (numeric(txtAverageDailyHours->text()))
        CalculateTotals();
}

// Unreadable text is passed over without a message, so the totals keep their last values while the
// user is still typing.
void frmSubhire::txtDurationCharged_Change()
{
    if (numeric(txtDurationCharged->text()))
        CalculateTotals();
}

// Brings the partner price into line before the totals are worked out, because the totals read the
// prices without tax. A change in a box with tax does this only if the parameters allow tax; a
// change in a box without tax does it regardless. m_userSource is null when the window itself
// wrote the box.
void frmSubhire::sellingPrice_Change(TextBox* box)
{
    if (!numeric(box->text()))
        return;
    const bool incl = box == txtDailySellingPriceIncl || box == txtHourlySellingPriceIncl;
    if (!incl || (Parameters() && Parameters()->TaxAllow()))
        SynchroniseSellingPrices(m_userSource);
    CalculateTotals();
}

// An amount here fixes the duration at 1.00 and closes that box: typing 250 gives duration 1.00.
// Emptying the box opens the duration again with the value held in the record, not with one typed
// before the override.
void frmSubhire::txtOverridePrice_Change()
{
    const QString text = txtOverridePrice->text();
    if (text.isEmpty()) {
        txtDurationCharged->setText(twoDecimals(m_subhire->DurationCharged()));
        txtDurationCharged->setEnabled(true);
    } else if (numeric(text)) {
        txtDurationCharged->setText(u"1.00"_s);
        txtDurationCharged->setEnabled(false);
    } else {
        ui::prompts().msgBox(u"Numeric value required"_s, ui::vbExclamation, u"Quellbay"_s);
    }
}

// A stored sub-hire keeps its duration when the dates are shown; only a new one with a booking
// takes the booking's.
void frmSubhire::lblDates_Change()
{
    if (isNew() && m_booking)
        txtDurationCharged->setText(twoDecimals(m_booking->DurationCharged()));
}

void frmSubhire::lblCustomerCode_Change()
{
    lblCustomerDescription->setText(CustomerNameOrNotFound(lblCustomerCode->text()));
}

void frmSubhire::totals_Change()
{
    CalculateGrossProfit();
    CalculateTotals();
}

// The comparison is what ends a loop: a changed total runs totals_Change, which runs
// CalculateTotals, which comes back here. On the second pass the text is the same and the chain
// stops. Writing these labels directly would leave the gross profit behind.
void frmSubhire::setTotalCaption(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    totals_Change();
}

void frmSubhire::btnCopyFromCustomer_Click()
{
    if (!m_booking)
        return;
    CopyCustomerCosts(*m_booking, m_subhire->AddCosts(), true);
    // The grid works on the record's own cost list, handed to it in LoadSubhire, so it has to be
    // redrawn after costs are added outside it.
    fgAddCosts->Refresh();
}

// With the Xero interface on, the tax rate is checked before anything is saved, and a refusal
// leaves the window open with its contents. m_accepted is set after SaveSubhire has returned, so
// it stays unset if saving throws.
void frmSubhire::btnAccept_Click()
{
    if (XeroInterface() && !ValidatePurchaseTaxRate())
        return;
    SaveSubhire();
    m_accepted = true;
    accept();
}

// Handlers may already have changed tax code or charging flags in m_subhire. Those changes go away
// with the window, since Save is called from SaveSubhire alone.
void frmSubhire::btnCancel_Click() { reject(); }

// ---- working procedures -------------------------------------------------------------------------

bool frmSubhire::isNew() const { return lblSubhireNumber->text() == kNew; }

// Without a booking the quantity is 0, and that value goes into the totals.
std::int32_t frmSubhire::quantity() const { return m_booking ? m_booking->QtyTotal() : 0; }

// Fills the combo box and selects an entry, repeating until one is selected. With
// selectSubhireCode the record's buying tax code is matched; without it the booking's code is,
// though not under Xero. After a failed pass the flag is dropped, so the next pass no longer
// insists on the record's code.
void frmSubhire::LoadTaxCodes(bool selectSubhireCode)
{
    for (;;) {
        if (!PastelTax())
            PastelTax() = std::make_unique<clsPastelTax>();
        int selected = FillTaxList(*cboTaxCode, [this, selectSubhireCode](const Variant& code) {
            if (!code.isNumeric())
                return false;
            if (selectSubhireCode)
                return code.toDouble() == m_subhire->BuyTaxCode();
            return !XeroInterface() && m_booking && code.toDouble() == m_booking->TaxCode();
        });
        // Under Xero an unmatched list settles on its first entry. An empty list has nothing to
        // select and goes on to the connection error below.
        if (selected == -1 && XeroInterface() && cboTaxCode->count() > 0) {
            const QSignalBlocker block(cboTaxCode);
            cboTaxCode->setCurrentIndex(selected = 0);
        }
        if (selected != -1)
            return;
        clsPastelTax::TaxConnectionError();
        selectSubhireCode = false;
    }
}

// Recalculates one box of each pair from the other. The box named by source leads; with a null
// source the prices with tax lead in both pairs. A typed box must not be recalculated from its
// partner, as rounding both ways could alter what the user entered. The writes run the change
// handlers again, which ends once they produce the same text.
void frmSubhire::SynchroniseSellingPrices(const QLineEdit* source)
{
    const double rate = numeric(m_taxPercentage) ? Variant(m_taxPercentage).toDouble() : 0.0;
    if (source != txtDailySellingPriceExcl)
        txtDailySellingPriceExcl->setText(ExclFromIncl(txtDailySellingPriceIncl->text(), rate));
    else
        txtDailySellingPriceIncl->setText(InclFromExcl(txtDailySellingPriceExcl->text(), rate));
    // Taken after both texts are settled, so the tax shown is the difference between the two
    // amounts on screen.
    lblDailySellingTax->setText(TaxBetween(txtDailySellingPriceIncl->text(), txtDailySellingPriceExcl->text()));
    if (source == txtHourlySellingPriceExcl)
        txtHourlySellingPriceIncl->setText(InclFromExcl(txtHourlySellingPriceExcl->text(), rate));
    else
        txtHourlySellingPriceExcl->setText(ExclFromIncl(txtHourlySellingPriceIncl->text(), rate));
    lblHourlySellingTax->setText(TaxBetween(txtHourlySellingPriceIncl->text(), txtHourlySellingPriceExcl->text()));
}

namespace {

// Gathers the texts as they stand in the boxes. CalculateTotals and LoadQuickView both use it, so
// the totals and the quick view start from the same input.
SubhireTotalsInput totalsInput(const frmSubhire& w, std::int32_t quantity)
{
    return SubhireTotalsInput{
        .duration = w.txtDurationCharged->text(),
        .averageHours = w.txtAverageDailyHours->text(),
        .quantity = quantity,
        .buyPerHour = w.radBuyPerHour->isChecked(),
        .dailyBuyingExcl = w.txtDailyBuyingPriceExcl->text(),
        .hourlyBuyingExcl = w.txtHourlyBuyingPriceExcl->text(),
        .dailySellingExcl = w.txtDailySellingPriceExcl->text(),
        .hourlySellingExcl = w.txtHourlySellingPriceExcl->text(),
    };
}

} // namespace

// If the input yields no totals, the captions keep their last figures. Writing a changed caption
// can run this method again from within; the outer call then goes on with its own local result.
void frmSubhire::CalculateTotals()
{
    const std::optional<SubhireTotals> totals = CalculateSubhireTotals(totalsInput(*this, quantity()));
    if (!totals)
        return;
    setTotalCaption(lblSupplierInvTotal, totals->supplierTotal);
    setTotalCaption(lblCustomerInvExclTotal, totals->customerExclTotal);
}

// Profit is the customer total less the supplier total, both read from the labels: 500.00 against
// 350.00 gives 150.00. ShowGrossProfit turns the result into heading, amount and colour, so the
// three change together.
void frmSubhire::CalculateGrossProfit()
{
    const GrossProfitView view = ShowGrossProfit(money(lblCustomerInvExclTotal->text()) -
                                                     money(lblSupplierInvTotal->text()),
                                                 Parameters() && Parameters()->TaxAllow());
    lblGrossProfitLossH->setText(view.header);
    lblGrossProfit->setText(view.amount);
    SetForeColour(*lblGrossProfit, static_cast<std::int32_t>(view.colour));
}

// A new sub-hire takes the booking's duration. A stored one has it worked out again from supplier,
// item, price list and dates.
void frmSubhire::CalculateDurationCharged()
{
    if (isNew()) {
        if (m_booking)
            txtDurationCharged->setText(twoDecimals(m_booking->DurationCharged()));
        return;
    }
    txtDurationCharged->setText(twoDecimals(ExistingSubhireDuration(txtSupplierCode->text(), lblOwnItem->text(),
                                                                     txtPriceList->text(), CaptionDate(*lblDateStart),
                                                                     CaptionDate(*lblDateEnd))));
    // Needed when the new duration equals the old: setText then emits nothing, yet prices may have
    // changed and the totals must be refreshed.
    txtDurationCharged_Change();
}

void frmSubhire::LoadQuickView()
{
    lvSummary->ClearListItems();
    const Variant code(getTaxCode());
    const std::vector<QStringList> rows =
        SubhireQuickView(totalsInput(*this, quantity()), lblOwnItemDesc->text(), lblQTY->text(),
                         code.isNumeric() ? code.toInt16() : std::int16_t{0}, m_subhire->AddCosts());
    for (const QStringList& cells : rows) {
        // value(0) gives an empty text for a row without cells, where at(0) would fail.
        ListItem* line = lvSummary->AddListItem(cells.value(0));
        for (int k = 1; k < cells.size(); ++k)
            line->setSubItems(k, cells.at(k));
    }
}

void frmSubhire::LoadMaintenanceList()
{
    lvMaintenance->ClearListItems();
    // A record numbered 0 has no maintenance to look up, so the list is left empty without a
    // query.
    if (m_subhire->Number() == 0)
        return;
    const db::RecordsetPtr rs = OpenSubhireMaintenance(m_subhire->Number());
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* line = lvMaintenance->AddListItem(rs->field(0).value().toString());
        for (int k : {1, 2, 3})
            line->setSubItems(k, NzTyped(rs->field(k).value(), u"STRING"_s).toString());
        // The list order departs from the query's: field 6 goes into column 4, and field 4, an
        // amount, into the last column with two decimals.
        line->setSubItems(4, NzTyped(rs->field(6).value(), u"STRING"_s).toString());
        line->setSubItems(5, twoDecimals(NzTyped(rs->field(4).value(), u"CURRENCY"_s).toCurrency()));
    }
    rs->close();
}

void frmSubhire::SetCaptions()
{
    SetSubhireCaptions({this, lblSubhireNumH, lblOwnItemH, lblCustomerH, lblSupplierH, lblSupplierSerial,
                        lblSupplierResNum, btnCopyFromCustomer, lblCustomerInvTotalH, lblSupplierInvTotalH},
                       u" to be subhired :"_s);
    // Hiding a tab keeps the indexes of the others, so ssTab1_Click still receives 3 for the quick
    // view. Removing the page would shift them.
    ssTab1->setTabVisible(2, false);
}

// An empty code leaves the item labels as they are instead of blanking them.
void frmSubhire::ShowOwnItem(const QString& code)
{
    if (code.isEmpty())
        return;
    clsItem item;
    item.LoadFromId(code);
    lblOwnItem->setText(code);
    lblOwnItemDesc->setText(item.Description());
}

void frmSubhire::ShowReservation(clsReservation& booking)
{
    lblGroupOrReservationNumH->setText((Captions() ? Captions()->ReservationCaption() : QString()) + u" :"_s);
    lblGroupOrReservationNum->setText(QString::number(booking.GroupNumber()));
    ShowOwnItem(booking.ItemCode());
    setCustomerCode(booking.ClientCode());
    setTotalCaption(lblCustomerInvExclTotal, twoDecimals(booking.GetInvoiceExclTotal(false)));
    // setTotalCaption does nothing when the total is unchanged, so the profit is worked out here
    // for that case too.
    CalculateGrossProfit();
    // txtPriceList_Change and the price list picker identify the booking by this number.
    m_bookingNumber = QString::number(booking.BookingNumber());
}

// Fills the window from m_subhire, or from the booking where the record is new. m_booking must not
// be null. The order of the steps counts, because most of the writes run change handlers that read
// boxes filled earlier.
void frmSubhire::LoadSubhire()
{
    clsSubhire& s = *m_subhire;
    const bool stored = s.Number() != 0;
    // Written first because isNew() reads this label, and the handlers started below act
    // differently for new and stored sub-hires.
    lblSubhireNumber->setText(stored ? QString::number(s.Number()) : kNew);
    fgAddCosts->setAddCosts(s.AddCostsPtr());
    fgAddCosts->Refresh();
    if (stored) {
        // The item has to be in its label before the price list is written, as that handler loads
        // the item from here to find the rate code.
        lblOwnItem->setText(s.OwnItem());
        txtSupplierCode->setText(s.SupplierCode());
        setDateStart(shortDateText(s.dateStart()));
        setDateEnd(shortDateText(s.dateEnd()));
    } else {
        lblOwnItem->setText(m_booking->ItemCode());
        txtSupplierCode->clear();
        setDateStart(shortDateText(m_booking->ArrivalDate()));
        setDateEnd(shortDateText(m_booking->DepartureDate()));
    }
    txtContact->setText(s.Contact());
    txtSerialNum->setText(s.SerialNum());
    txtResNum->setText(s.ReservationNum());
    txtOrderNum->setText(s.OrderNum());
    txtInvoiceNum->setText(s.InvNum());
    if (s.Override())
        txtOverridePrice->setText(Variant(s.AmountDue()).toString());
    // Has to come before the two prices with tax: writing them makes their handlers work out the
    // prices without tax at this percentage.
    m_taxPercentage = Variant(m_booking->TaxPerc()).toString();
    txtDailySellingPriceIncl->setText(twoDecimals(m_booking->PricePerItem()));
    txtHourlySellingPriceIncl->setText(twoDecimals(m_booking->PricePerHour()));
    CalculateTotals();
    if (posted())
        LockInvoicedSubhire();
    else
        UnlockSubhire();
    // Unless the sub-hire is posted, a changed code here runs the full price lookup, which puts
    // the current list prices into the buying boxes. The two colour checks below then compare the
    // record's prices with those.
    txtPriceList->setText(s.SupplierCode());
    SetBackColour(*txtDailyBuyingPriceExcl, twoDecimals(s.BuyPerDayExcl()) == txtDailyBuyingPriceExcl->text()
                                                ? kSubhireGreen
                                                : vbcolour::ButtonFace);
    SetBackColour(*txtHourlyBuyingPriceExcl, twoDecimals(s.BuyPerHourExcl()) == txtHourlyBuyingPriceExcl->text()
                                                 ? kSubhireGreen
                                                 : vbcolour::ButtonFace);
    // Puts the record's own prices back over the list prices the lookup has just written, so
    // opening a sub-hire does not reprice it. Moving these lines above the price list would undo
    // that.
    txtDailyBuyingPriceExcl->setText(twoDecimals(s.BuyPerDayExcl()));
    txtHourlyBuyingPriceExcl->setText(twoDecimals(s.BuyPerHourExcl()));
    txtRemarks->setText(s.Remarks());
    txtSupplierCode->setText(s.SupplierCode());
    // Follows the price list for the same reason: the lookup recalculates the duration, and the
    // stored value has to have the last word.
    txtDurationCharged->setText(twoDecimals(stored ? s.DurationCharged() : m_booking->DurationCharged()));
    lblQTY->setText(QString::number(m_booking->QtyTotal()));
}

void frmSubhire::LockInvoicedSubhire()
{
    // The tab widget is left enabled so the user can still move between the pages of a posted
    // sub-hire, and Cancel so the window can be closed.
    EnableWindowControls(*this, false, {btnAccept, btnCancel, ssTab1});
    SetBackColour(*lvSummary, vbcolour::ButtonFace);
    btnCancel->setText(u"Close"_s);
    btnAccept->setVisible(false);
}

void frmSubhire::UnlockSubhire()
{
    // Accept is left out because its state belongs to txtSupplierCode_Change; enabling it here
    // would allow saving without a supplier.
    EnableWindowControls(*this, true, {btnAccept, btnCancel});
    SetBackColour(*lvSummary, vbcolour::Window);
    btnCancel->setText(u"Cancel"_s);
    btnAccept->setVisible(true);
}

// Returns true if saving may go on. Without a tax code the user decides; a code that cannot be
// found, or that is not usable on purchases, stops the save with a message.
bool frmSubhire::ValidatePurchaseTaxRate()
{
    // The code is the part of the entry before the first hyphen, so "15 - Standard" gives 15. An
    // entry without a leading number counts as 0 and leads to the question below.
    const Variant code(cboTaxCode->currentText().section(u'-', 0, 0).trimmed());
    const std::int16_t taxCode = code.isNumeric() ? code.toInt16() : std::int16_t{0};
    if (taxCode == 0)
        return ui::prompts().msgBox(u"Please note that you have not selected "_s +
                                        u"a specific 0% Purchase Tax Rate, and that an incorrect tax rate "_s +
                                        u"might automatically be selected for this Charge. "_s +
                                        u"Are you sure you want to continue?"_s,
                                    ui::vbExclamation | ui::vbYesNo, u"Quellbay"_s) == ui::vbYes;
    const std::optional<XeroTaxRate> rate = LookUpXeroTaxRate(taxCode);
    if (!rate) {
        ui::prompts().msgBox(u"The selected Purchase Tax Rate could not be found."_s, ui::vbCritical, u"Quellbay"_s);
        return false;
    }
    if (!rate->usableOnPurchases) {
        ui::prompts().msgBox(u"The selected Purchase Tax Rate '"_s + rate->displayText1 + u" - "_s +
                                 rate->displayText2 + u"' cannot be used with Purchase documents and transactions. "_s +
                                 u"Please select a valid Purchase Tax Rate and try again."_s,
                             ui::vbCritical, u"Quellbay"_s);
        return false;
    }
    return true;
}

// Copies the window into the record and saves it. The supplier code and own item go in first,
// since the price lookup further down reads them back from the record.
void frmSubhire::SaveSubhire()
{
    clsSubhire& s = *m_subhire;
    s.setSupplierCode(txtSupplierCode->text());
    s.setOwnItem(lblOwnItem->text());
    s.setContact(txtContact->text());
    s.setReservationNum(txtResNum->text());
    s.setOrderNum(txtOrderNum->text());
    s.setSerialNum(txtSerialNum->text());
    // A price is written back when its text differs from the record's two-decimal form. A stored
    // 12.3456 shows as 12.35, and if the user leaves it alone the record keeps 12.3456 instead of
    // the rounded figure. The daily price below follows the same rule.
    if (txtHourlyBuyingPriceExcl->text() != twoDecimals(s.BuyPerHourExcl()))
        s.setBuyPerHourExcl(money(txtHourlyBuyingPriceExcl->text()));
    if (txtDailyBuyingPriceExcl->text() != twoDecimals(s.BuyPerDayExcl()))
        s.setBuyPerDayExcl(money(txtDailyBuyingPriceExcl->text()));
    s.setBuyPerHour(radBuyPerHour->isChecked());
    const Variant code(getTaxCode());
    const std::int32_t taxCode = code.isNumeric() ? code.toInt32() : 0;
    if (taxCode != s.BuyTaxCode())
        s.setBuyTaxCode(taxCode);

    clsItem item;
    item.LoadFromId(s.OwnItem());
    const Currency chosen = money(radBuyPerDay->isChecked() ? txtDailyBuyingPriceExcl->text()
                                                            : txtHourlyBuyingPriceExcl->text());
    // Adds tax to the price of the chosen basis; the tax type is passed in because new and stored
    // sub-hires take it from different places.
    const auto withTax = [&chosen](std::int32_t taxType) {
        return Variant(AddTax(chosen, static_cast<std::int16_t>(taxType))).toCurrency();
    };
    // A stored sub-hire is taxed by its own buying tax code. A new one uses the code of the
    // supplier's price, and if no price is found the record's price is not set here. The new
    // branch also takes the charging flags from the supplier's entry, or sets them to false
    // without one.
    if (!isNew()) {
        s.setPrice(withTax(s.BuyTaxCode()));
    } else {
        const std::optional<clsCrossHireMatrices> price =
            FindSupplierPrice(s.SupplierCode(), SubhireRateCode(item.ItemCategoryCode(), item.ItemSubCategoryCode()));
        if (price)
            s.setPrice(withTax(SupplierPriceTaxCode(*price)));
        s.setChargeHoliday(price && price->ChargeHolidays());
        s.setChargeRainDay(price && price->ChargeRainDays());
        s.setChargeSaturday(price && price->ChargeSaturdays());
        s.setChargeSaturdayHalf(price && price->ChargeSaturdayHalf());
        s.setChargeSunday(price && price->ChargeSundays());
    }
    // Built from the prices with tax, unlike the totals on screen, which are given the prices
    // without tax.
    s.setSellingPrice(SubhireSellingPrice(txtDurationCharged->text(), txtDailySellingPriceIncl->text(),
                                          txtHourlySellingPriceIncl->text(), quantity()));
    s.setDateStart(DateTime::fromDate(CaptionDate(*lblDateStart)));
    s.setDateEnd(DateTime::fromDate(CaptionDate(*lblDateEnd)));
    s.setInvNum(txtInvoiceNum->text());
    s.setRemarks(txtRemarks->text());
    s.setDurationCharged(money(txtDurationCharged->text()));
    s.setPriceListCode(m_rateCode);
    s.setGroupNum(lblGroupOrReservationNum->text());
    if (!txtOverridePrice->text().isEmpty()) {
        s.setOverride(true);
        s.setAmountDue(money(txtOverridePrice->text()));
    }
    // A new sub-hire is saved under 0 and a stored one under the number in the label, which is why
    // that label must hold either kNew or a number.
    s.Save(isNew() ? 0 : Variant(lblSubhireNumber->text()).toInt32());
}

// Opens the window for a stored sub-hire, or for a new one if the number is zero or negative. No
// booking is handed over, so setSubhireNumber finds the one served or uses a blank one. The window
// lives on the stack, so its result is read before it is destroyed.
bool ShowSubhire(std::int32_t subhireNumber, QWidget* parent)
{
    frmSubhire window(parent);
    window.setSubhireNumber(subhireNumber > 0 ? QString::number(subhireNumber) : u"New"_s);
    showModal(window);
    return window.Accepted();
}

} // namespace qb
