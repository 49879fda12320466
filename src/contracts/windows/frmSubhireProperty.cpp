/*
 * Builds and runs the window that edits one sub-hire: the rent due to the proprietor, the rental
 * income, the charged duration, additional costs, maintenance and a summary tab with linked
 * journals. A caller loads a record with setSubhireNumber and may then attach a booking;
 * LoadSubhire writes the record into the boxes, and their change signals carry the values on to
 * the paired price, the totals and the commission. The tax-inclusive price boxes lead: they are
 * loaded, filled from the price list and saved, while the exclusive ones are derived unless the
 * user types in them. Because writing a box or caption starts calculations, the order of the
 * writes matters throughout. Nothing reaches the record's own fields until SaveSubhire copies the
 * boxes back, except the additional costs, which the grid and the copy button work on directly.
 */
#include "contracts/windows/frmSubhireProperty.h"

#include "accounting/PackageLookups.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/PropertySubhirePricing.h"
#include "contracts/SubhirePricing.h"
#include "contracts/windows/SubhireWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/system/Globals.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Empty until a caller assigns it through JournalReportOpener; while it is empty, btnJournal_Click
// does nothing.
std::function<void(std::int32_t)> g_journalReport;

// Registers a function that empties both process-wide hooks, so that a reset does not leave them
// holding callables from earlier use.
const globals::ResetRegistrar reset([] {
    modalHook<frmSubhireProperty>() = nullptr;
    g_journalReport = nullptr;
});

// Returns the widget with its own type, so a control can be created, named and assigned to its
// member in one expression.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Writes an amount with two decimals and no grouping, the form in which this window keeps amounts
// in boxes, labels and list cells and later reads them back through money().
QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that does not read as a number counts as zero instead of raising an error, so a half-typed
// amount does not stop a calculation or a save.
Currency money(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString reformatted(const QString& text) { return twoDecimals(money(text)); }

const QString kRule = u"----------------------"_s;

// Read at each call and not cached, so a changed tax rate applies from the next recalculation.
double taxPercentage() { return GlobalTaxPercentage().toDouble(); }

} // namespace

// Hands out the variable itself by reference, so the caller installs a journal report by assigning
// to the result.
std::function<void(std::int32_t journalId)>& JournalReportOpener() { return g_journalReport; }

// The controls get their starting texts before any signal is connected, and Form_Load runs last.
// With the signals connected earlier, writing "0.00" or "0" would run CalculateTotals, which reads
// m_subhire, and that object does not exist until Form_Load has made it.
frmSubhireProperty::frmSubhireProperty(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSubhireProperty"_s);
    setWindowIcon(MainWindowIcon());
    // The window is only the first parent. When a control's layout is installed on a frame or tab
    // page, Qt moves the control to that frame or page, so it is hidden and disabled together with
    // it.
    const auto label = [this](const QString& text, const char* name) { return named(new QLabel(text, this), name); };
    const auto box = [this](const char* name, int maxLength) {
        auto* b = named(new TextBox(this), name);
        b->setMaxLength(maxLength);
        return b;
    };
    const auto amountBox = [&box](const char* name, int maxLength) {
        TextBox* b = box(name, maxLength);
        b->setText(u"0.00"_s);
        b->setAlignment(Qt::AlignRight);
        return b;
    };

    lblSubhireNumH = label({}, "lblSubhireNumH");
    lblSubhireNumber = label({}, "lblSubhireNumber");
    lblOwnItemH = label({}, "lblOwnItemH");
    lblOwnItem = label({}, "lblOwnItem");
    lblOwnItemDesc = label({}, "lblOwnItemDesc");
    lblGroupOrReservationNumH = label({}, "lblGroupOrReservationNumH");
    lblGroupOrReservationNum = label({}, "lblGroupOrReservationNum");
    lblCustomerH = label({}, "lblCustomerH");
    lblCustomerCode = label({}, "lblCustomerCode");
    lblCustomerDescription = label({}, "lblCustomerDescription");
    lblSupplierH = label({}, "lblSupplierH");
    txtSupplierCode = box("txtSupplierCode", 0);
    btnSelectSupplier = named(new QPushButton(this), "btnSelectSupplier");
    lblSupplierDesc = label({}, "lblSupplierDesc");
    lblDateStart = label({}, "lblDateStart");
    lblDateEnd = label({}, "lblDateEnd");
    auto* header = new QGridLayout;
    header->addWidget(lblSubhireNumH, 0, 0);
    header->addWidget(lblSubhireNumber, 0, 1);
    header->addWidget(lblOwnItemH, 1, 0);
    header->addWidget(lblOwnItem, 1, 1);
    header->addWidget(lblOwnItemDesc, 1, 2);
    header->addWidget(lblGroupOrReservationNumH, 2, 0);
    header->addWidget(lblGroupOrReservationNum, 2, 1);
    header->addWidget(lblCustomerH, 0, 3);
    header->addWidget(lblCustomerCode, 0, 4);
    header->addWidget(lblCustomerDescription, 0, 5, 1, 2);
    header->addWidget(lblSupplierH, 1, 3);
    header->addWidget(txtSupplierCode, 1, 4);
    header->addWidget(btnSelectSupplier, 1, 5);
    header->addWidget(lblSupplierDesc, 1, 6);
    header->addWidget(label(u"Date Start :"_s, "lblDateStartH"), 2, 3);
    header->addWidget(lblDateStart, 2, 4);
    header->addWidget(label(u"Date End :"_s, "lblDateEndH"), 2, 5);
    header->addWidget(lblDateEnd, 2, 6);

    const SubhireTabs tabs = MakeSubhireTabs(*this, u"Maintenance"_s);
    ssTab1 = tabs.tabs;
    frameTabFinancial = tabs.financial;
    frameTabAddCosts = tabs.addCosts;
    frameTabMaintenance = tabs.maintenance;
    frameTabQuickView = tabs.quickView;

    // Financial tab.
    const auto priceFrame = [this, &label, &amountBox](const QString& caption, const char* name, const char* exclH,
                                                       const char* inclH, const char* taxH, TextBox*& excl,
                                                       TextBox*& incl, QLabel*& tax, const char* exclName,
                                                       const char* inclName, const char* taxName, QLabel*& exclHead,
                                                       QLabel*& inclHead, QLabel*& taxHead) {
        // One routine builds both price groups and hands the new controls back through the
        // reference parameters. The members it fills are also the ones ApplyNoTaxLayout hides or
        // renames, so a control left local here would stay visible without tax.
        auto* frame = named(new QGroupBox(caption, this), name);
        auto* grid = new QGridLayout(frame);
        exclHead = label(u"Price (Excl)"_s, exclH);
        inclHead = label(u"Price (Incl)"_s, inclH);
        taxHead = label(u"Tax"_s, taxH);
        excl = amountBox(exclName, 10);
        incl = amountBox(inclName, 10);
        tax = label(u"0.00"_s, taxName);
        grid->addWidget(exclHead, 0, 0);
        grid->addWidget(inclHead, 0, 1);
        grid->addWidget(taxHead, 0, 2);
        grid->addWidget(excl, 1, 0);
        grid->addWidget(incl, 1, 1);
        grid->addWidget(tax, 1, 2);
        return frame;
    };
    frameBuyingPrice = priceFrame(u"Rent Due To Proprietor"_s, "frameBuyingPrice", "lblBuyingPriceExclH",
                                  "lblBuyingPriceInclH", "lblBuyingTaxH", txtBuyingPriceExcl, txtBuyingPriceIncl,
                                  lblBuyingTax, "txtBuyingPriceExcl", "txtBuyingPriceIncl", "lblBuyingTax",
                                  lblBuyingPriceExclH, lblBuyingPriceInclH, lblBuyingTaxH);
    frameSellingPrice = priceFrame(u"Rental Income"_s, "frameSellingPrice", "lblSellingPriceExclH",
                                   "lblSellingPriceInclH", "lblSellingTaxH", txtSellingPriceExcl, txtSellingPriceIncl,
                                   lblSellingTax, "txtSellingPriceExcl", "txtSellingPriceIncl", "lblSellingTax",
                                   lblSellingPriceExclH, lblSellingPriceInclH, lblSellingTaxH);
    txtDurationCharged = box("txtDurationCharged", 5);
    txtDurationCharged->setAlignment(Qt::AlignRight);
    txtDurationCharged->setText(u"0"_s);
    UpDownChargedDuration = named(new QSpinBox(this), "UpDownChargedDuration");
    // 32767 is the largest value of the 16-bit number in which SaveSubhire holds the duration, so
    // the spinner cannot go past what can be stored.
    UpDownChargedDuration->setRange(0, 32767);
    lblRentalTotalExclH = label(u"Rental Total (Excl)"_s, "lblRentalTotalExclH");
    lblRentalTotalExcl = label(u"0.00"_s, "lblRentalTotalExcl");
    lblRentalTotalTaxH = label(u"Rental Total Tax "_s, "lblRentalTotalTaxH");
    lblRentalTotalTax = label(u"0.00"_s, "lblRentalTotalTax");
    lblRentalTotalInclH = label(u"Rental Total (Incl)"_s, "lblRentalTotalInclH");
    lblRentalTotalIncl = label(u"0.00"_s, "lblRentalTotalIncl");
    txtPriceList = box("txtPriceList", 0);
    btnSearchPriceList = named(new QPushButton(this), "btnSearchPriceList");
    lblRemarksH = label(u"Remarks"_s, "lblRemarksH");
    txtRemarks = box("txtRemarks", 255);
    txtInvoiceNum = box("txtInvoiceNum", 10);
    lblSupplierResNum = label({}, "lblSupplierResNum");
    txtResNum = box("txtResNum", 30);
    txtContact = box("txtContact", 30);
    lblSupplierSerial = label({}, "lblSupplierSerial");
    txtSerialNum = box("txtSerialNum", 20);
    txtOrderNum = box("txtOrderNum", 50);
    lblCustomerInvTotalH = label({}, "lblCustomerInvTotalH");
    lblCustomerInvTotal = label(u"0.00"_s, "lblCustomerInvTotal");
    lblSupplierInvTotalH = label({}, "lblSupplierInvTotalH");
    lblSupplierInvTotal = label(u"0.00"_s, "lblSupplierInvTotal");
    lblGrossProfitLossH = label(u"Commission"_s, "lblGrossProfitLossH");
    lblGrossProfit = label(u"0.00"_s, "lblGrossProfit");

    auto* fields = new QGridLayout;
    const auto row = [&fields](int r, int c, QWidget* caption, QWidget* field) {
        fields->addWidget(caption, r, c);
        fields->addWidget(field, r, c + 1);
    };
    row(0, 0, label(u"Duration Charged"_s, "lblCostMain"), txtDurationCharged);
    fields->addWidget(UpDownChargedDuration, 0, 2);
    row(1, 0, lblRentalTotalExclH, lblRentalTotalExcl);
    row(2, 0, lblRentalTotalTaxH, lblRentalTotalTax);
    row(3, 0, lblRentalTotalInclH, lblRentalTotalIncl);
    row(4, 0, label(u"Price Lists"_s, "lblPriceList"), txtPriceList);
    fields->addWidget(btnSearchPriceList, 4, 2);
    row(5, 0, lblRemarksH, txtRemarks);
    row(0, 3, label(u"Supplier Invoice Number"_s, "lblInvoiceNumH"), txtInvoiceNum);
    row(1, 3, lblSupplierResNum, txtResNum);
    row(2, 3, label(u"Contact Person"_s, "lblContact"), txtContact);
    row(3, 3, lblSupplierSerial, txtSerialNum);
    row(4, 3, label(u"Order Number"_s, "lblOrderNum"), txtOrderNum);
    QGroupBox* FrameTotals = MakeTotalsFrame(*this, "FrameTotals", {lblCustomerInvTotalH, lblCustomerInvTotal,
                                                                     lblSupplierInvTotalH, lblSupplierInvTotal,
                                                                     lblGrossProfitLossH, lblGrossProfit});
    auto* prices = new QHBoxLayout;
    prices->addWidget(frameBuyingPrice);
    prices->addWidget(frameSellingPrice);
    auto* financial = new QVBoxLayout(frameTabFinancial);
    financial->addLayout(prices);
    financial->addLayout(fields);
    financial->addWidget(FrameTotals);

    btnCopyFromCustomer = named(new QPushButton(frameTabAddCosts), "btnCopyFromCustomer");
    fgAddCosts = named(new ctlAddCosts(frameTabAddCosts), "fgAddCosts");
    auto* costs = new QVBoxLayout(frameTabAddCosts);
    costs->addWidget(fgAddCosts);
    costs->addWidget(btnCopyFromCustomer, 0, Qt::AlignLeft);
    lvMaintenance = named(new ListView(frameTabMaintenance), "lvMaintenance");
    auto* maintenance = new QVBoxLayout(frameTabMaintenance);
    maintenance->addWidget(named(new QLabel(u"Maintenance"_s, frameTabMaintenance), "lblMaintenanceH"));
    maintenance->addWidget(lvMaintenance);
    lvSummary = named(new ListView(frameTabQuickView), "lvSummary");
    // The column order is a contract with addSummaryLine: the line's own text fills Description,
    // and its sub-items 1 to 4 fill Qty, Tax, Excl Price and Incl Price. Moving a column means
    // reordering the string lists in LoadQuickView, AddMaintenanceSummary and addJournals.
    lvSummary->AddColumnHeader(u"Description"_s, 5389);
    lvSummary->AddColumnHeader(u"Qty"_s, 1200, ListView::ColumnCenter);
    for (const QString& head : {u"Tax"_s, u"Excl Price"_s, u"Incl Price"_s})
        lvSummary->AddColumnHeader(head, 2117, ListView::ColumnRight);
    auto* quick = new QHBoxLayout(frameTabQuickView);
    quick->addWidget(lvSummary);
    // Keeps free the strip for the journal buttons, which addJournals places by hand 4 pixels to
    // the right of the list and 28 pixels wide: 4 + 28 = 32.
    quick->addSpacing(32);
    // The first journal button lives as long as the window: it lends its icon to the later ones
    // and serves the first journal found. It is left out of the layout because addJournals sets
    // its position beside a list row.
    btnJournal.push_back(named(new QPushButton(frameTabQuickView), "btnJournal"));
    btnJournal[0]->setVisible(false);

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

    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) { ssTab1_Click(tab); });
    connect(btnSelectSupplier, &QPushButton::clicked, this, [this] { btnSelectSupplier_Click(); });
    connect(btnSearchPriceList, &QPushButton::clicked, this, [this] { btnSearchPriceList_Click(); });
    connect(btnCopyFromCustomer, &QPushButton::clicked, this, [this] { btnCopyFromCustomer_Click(); });
    connect(btnJournal[0], &QPushButton::clicked, this, [this] { btnJournal_Click(0); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // This runs for texts written by the window as well as for typing, so LoadSubhire also sets
    // off the price lookup when it fills in the code.
    connect(txtPriceList, &QLineEdit::textChanged, this, [this] { txtPriceList_Change(); });
    // The box the user types in leads its pair; a box written by the window follows.
    const auto follow = [this](TextBox* b, const std::function<void()>& changed) {
        // Qt sends textEdited only for the user's own edits, and before textChanged, so the marker
        // is already set when the recalculation starts. A setText call sends textChanged alone and
        // leaves the marker as it was.
        connect(b, &QLineEdit::textEdited, this, [this, b] { m_userSource = b; });
        connect(b, &QLineEdit::textChanged, this, [this, b, changed] {
            changed();
            // The marker is cleared by the box that set it, after its whole chain has run. Typing
            // in the exclusive box writes the inclusive one, whose handler runs nested and must
            // still see the exclusive box as leader; otherwise it would calculate backwards and
            // overwrite what the user is typing. The chain ends because writing an unchanged text
            // sends no signal.
            if (m_userSource == b)
                m_userSource = nullptr;
        });
        b->onGotFocus = [b] { SelectAllText(*b); };
        b->onValidate = [b](bool& cancel) { cancel = !ValidateAmountBox(*b); };
    };
    // The prices are synchronised before the totals, since CalculateTotals reads both boxes and
    // the tax label.
    follow(txtBuyingPriceExcl, [this] {
        SynchroniseBuyingPrices(m_userSource);
        CalculateTotals();
    });
    follow(txtBuyingPriceIncl, [this] {
        // Text that is not a number leaves the exclusive price, the tax and the totals at their
        // last values. The return leaves just this inner function, so the marker is still cleared
        // afterwards.
        if (!numeric(txtBuyingPriceIncl->text()))
            return;
        // Without tax the exclusive box is hidden and the inclusive one holds the plain price, so
        // there is no pair to keep in step, but the totals still have to follow.
        if (taxAllow())
            SynchroniseBuyingPrices(m_userSource);
        CalculateTotals();
    });
    // The selling prices do not touch the totals: CalculatePropertyTotals is given the buying
    // side, the additional costs and the maintenance, and no selling price.
    follow(txtSellingPriceExcl, [this] { SynchroniseSellingPrices(m_userSource); });
    follow(txtSellingPriceIncl, [this] {
        if (taxAllow())
            SynchroniseSellingPrices(m_userSource);
    });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] {
        if (numeric(txtDurationCharged->text()))
            CalculateTotals();
    });
    // Two tests in turn: the general number check, then the whole-number and 16-bit range check,
    // which runs only when the first has passed. A value such as 40000 is a number but lies above
    // 32767, so the focus stays in the box. SaveSubhire repeats the second test because a save
    // must not depend on focus having left the box.
    txtDurationCharged->onValidate = [this](bool& cancel) {
        cancel = !ValidateNumberBox(*txtDurationCharged);
        if (!cancel && !WholeDuration(txtDurationCharged->text())) {
            ui::prompts().msgBox(u"The duration charged must be a whole number from -32768 to 32767."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            cancel = true;
        }
    };
    // Writing the text sends textChanged, which recalculates the totals, so the spinner needs no
    // calculation of its own.
    connect(UpDownChargedDuration, &QSpinBox::valueChanged, this,
            [this](int value) { txtDurationCharged->setText(QString::number(value)); });
    txtOrderNum->onGotFocus = [this] { txtOrderNum->selectAll(); };
    txtSerialNum->onGotFocus = [this] { SelectAllText(*txtSerialNum); };
    // These validators never refuse the input; they move the cursor to the start, so that a text
    // longer than its box shows its beginning once the user has left it.
    for (TextBox* b : {txtOrderNum, txtContact, txtSerialNum})
        b->onValidate = [b](bool&) { b->setCursorPosition(0); };

    // The size is set after Form_Load because that call may hide controls and change captions,
    // which alters the room the layout needs.
    Form_Load();
    SetFirstSize(*this);
}

// Defined here so that the destructors of the owned members are generated where their types are
// fully known.
frmSubhireProperty::~frmSubhireProperty() = default;

// Creates the empty record and the empty own item first, because the change handlers use both
// without testing for null.
void frmSubhireProperty::Form_Load()
{
    m_subhire = std::make_unique<clsSubhire>();
    m_ownItem = std::make_unique<clsItem>();
    SetCaptions();
    ssTab1->setCurrentIndex(0);
    SetUpMaintenanceList(*lvMaintenance);
    for (QPushButton* b : {btnSelectSupplier, btnSearchPriceList, btnJournal[0]})
        b->setIcon(Picture(u"Search"_s));
    // Has to follow SetCaptions: it replaces the captions of the two invoice totals, which
    // SetCaptions would otherwise write over again.
    if (!taxAllow())
        ApplyNoTaxLayout();
    lblGroupOrReservationNumH->setText((Captions() ? Captions()->ReservationCaption() : QString()) + u" :"_s);
    fgAddCosts->setAllowNegativeQuantities(false);
}

// When no parameters are loaded, tax counts as allowed and the full layout with exclusive,
// inclusive and tax figures is kept.
bool frmSubhireProperty::taxAllow() const { return !Parameters() || Parameters()->TaxAllow(); }

// Writes a caption and runs its change handler, but only when the text differs. Writing the same
// date again therefore does not replace a duration the user has typed. A null handler means that
// the text alone is changed.
void frmSubhireProperty::setCaption(QLabel* label, const QString& text, void (frmSubhireProperty::*changed)())
{
    if (label->text() == text)
        return;
    label->setText(text);
    if (changed)
        (this->*changed)();
}

// ---- public interface ---------------------------------------------------------------------------

void frmSubhireProperty::setCustomerCode(const QString& code)
{
    setCaption(lblCustomerCode, code, &frmSubhireProperty::lblCustomerCode_Change);
}

void frmSubhireProperty::setCustomerInvoiceTotal(Currency amount)
{
    setCaption(lblCustomerInvTotal, twoDecimals(amount), &frmSubhireProperty::CalculateCommission);
}

// Ties the window to a group: the heading says so, and the dates and customer come from the
// group's contract period. When no period is found, the dates and customer already shown stay. The
// two dates are written one after the other, so the duration may be worked out once from a new
// start and the old end before the second write settles it.
void frmSubhireProperty::setGroupNumber(std::int16_t number)
{
    m_groupNumber = number;
    lblGroupOrReservationNumH->setText(u"Group "_s + (Captions() ? Captions()->ReservationCaption() : QString()) +
                                       u" :"_s);
    lblGroupOrReservationNum->setText(QString::number(number));
    if (const std::optional<ContractPeriodCaptions> period = ReadContractPeriod(number)) {
        setDateStart(period->dateStart);
        setDateEnd(period->dateEnd);
        setCustomerCode(period->clientCode);
    }
}

// The pointer is dereferenced at once and must not be null. The window shares the object with its
// caller, so the commission type that SaveSubhire sets on it is seen by the caller too.
void frmSubhireProperty::setReservation(std::shared_ptr<clsReservation> booking)
{
    m_booking = std::move(booking);
    ShowReservation(*m_booking);
}

void frmSubhireProperty::setReservationNumber(std::int32_t number)
{
    auto booking = std::make_shared<clsReservation>();
    booking->LoadFromId(number);
    setReservation(std::move(booking));
}

// A numeric text loads that record; any other text, such as "New", loads number 0, which
// LoadSubhire shows as a new sub-hire.
void frmSubhireProperty::setSubhireNumber(const QString& text)
{
    lblSubhireNumber->setText(text);
    const Variant number(text);
    m_subhire->LoadFromId(number.isNumeric() ? number.toInt32() : 0);
    LoadSubhire();
    // Keeps the cost as it was at opening, for SaveSubhire to compare with. The price is first
    // rounded to two decimals because saving reads it back from a two-decimal box; without the
    // rounding, a stored price with more decimals would look changed although nobody had touched
    // it. A price of 100.00 over 12 gives 1200.00.
    m_costAtOpening = money(twoDecimals(m_subhire->Price())) * m_subhire->DurationCharged();
}

void frmSubhireProperty::setDateStart(const QString& caption)
{
    setCaption(lblDateStart, caption, &frmSubhireProperty::lblDates_Change);
}

void frmSubhireProperty::setDateEnd(const QString& caption)
{
    setCaption(lblDateEnd, caption, &frmSubhireProperty::lblDates_Change);
}

// Returns the buttons in use, not the whole vector: with no journals the first button still exists
// but is not included. The range is valid only while m_journalCount does not exceed the vector's
// size, which addJournals ensures by adding a button whenever the count outgrows it.
std::vector<QPushButton*> frmSubhireProperty::JournalButtons() const
{
    return {btnJournal.begin(), btnJournal.begin() + m_journalCount};
}

// ---- events -------------------------------------------------------------------------------------

void frmSubhireProperty::ssTab1_Click(int tab)
{
    // The summary is built anew each time its tab is opened, so it shows the boxes, costs and
    // maintenance as they stand at that moment.
    if (tab == 3)
        LoadQuickView();
}

void frmSubhireProperty::btnSelectSupplier_Click()
{
    frmSuppliersKestra& list = GetSupplierForm();
    list.Search = true;
    // The list window outlives this call, so a number left from an earlier search is cleared
    // first. An empty number afterwards means that nothing was chosen, and the proprietor shown is
    // kept.
    list.Number.clear();
    if (const auto& show = mainWindowTargets().showSupplierList)
        show(list);
    else
        showModal(list);
    const QString chosen = list.Number;
    list.Search = false;
    if (!chosen.isEmpty())
        ShowProprietor(chosen);
}

void frmSubhireProperty::btnSearchPriceList_Click()
{
    // Writing the code runs txtPriceList_Change, which fetches the prices that go with it.
    txtPriceList->setText(PickAgentCode(this, u"Pricelist"_s));
}

void frmSubhireProperty::btnCopyFromCustomer_Click()
{
    if (!m_booking)
        return;
    // The lines go into the record's own cost list. The grid was given that same list in
    // LoadSubhire, so a refresh is enough to show them.
    CopyCustomerCosts(*m_booking, m_subhire->AddCosts(), false);
    fgAddCosts->Refresh();
}

void frmSubhireProperty::btnJournal_Click(std::size_t index)
{
    if (index >= btnJournal.size() || !g_journalReport)
        return;
    // The journal's id travels in the button's "Tag" property, which addJournals sets anew
    // whenever it assigns the button to a journal.
    g_journalReport(btnJournal[index]->property("Tag").toInt());
}

void frmSubhireProperty::btnAccept_Click()
{
    // A refused save leaves the window open with the input intact. The accepted flag is set only
    // after a successful save, and ShowPropertySubhire returns it once the window has closed.
    if (!SaveSubhire())
        return;
    m_accepted = true;
    accept();
}

void frmSubhireProperty::btnCancel_Click() { reject(); }

void frmSubhireProperty::txtPriceList_Change()
{
    // A tariff is named by its code alone, never by a pattern.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT BuyingPrice1, RentalPrice FROM Categories WHERE CategoryName = "_s +
                                 SqlString(txtPriceList->text()),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // While a code is being typed it mostly matches nothing, and then the present prices stay. On
    // a match both tariff amounts go into the inclusive boxes, a null amount counting as zero, and
    // the exclusive prices follow through the change handlers.
    if (!rs->eof()) {
        const Currency buying = NzTyped(rs->value(u"BuyingPrice1"_s), u"CURRENCY"_s).toCurrency();
        const Currency rental = NzTyped(rs->value(u"RentalPrice"_s), u"CURRENCY"_s).toCurrency();
        txtBuyingPriceIncl->setText(twoDecimals(buying));
        txtSellingPriceIncl->setText(twoDecimals(rental));
    }
    rs->close();
}

// Proposes the duration from the two dates and, through the box's change signal, renews the
// totals. While either caption does not hold a valid date, the present duration stays.
void frmSubhireProperty::lblDates_Change()
{
    const QDate start = CaptionDate(*lblDateStart);
    const QDate end = CaptionDate(*lblDateEnd);
    if (start.isValid() && end.isValid())
        txtDurationCharged->setText(DurationFromDates(DateTime::fromDate(start), DateTime::fromDate(end)));
}

void frmSubhireProperty::lblCustomerCode_Change()
{
    lblCustomerDescription->setText(CustomerNameOrNotFound(lblCustomerCode->text()));
}

// ---- working procedures -------------------------------------------------------------------------

void frmSubhireProperty::SetCaptions()
{
    SetSubhireCaptions({this, lblSubhireNumH, lblOwnItemH, lblCustomerH, lblSupplierH, lblSupplierSerial,
                        lblSupplierResNum, btnCopyFromCustomer, lblCustomerInvTotalH, lblSupplierInvTotalH},
                       u" :"_s);
    lblRemarksH->setText(u"Remarks for Landlord"_s);
}

// Hides the exclusive and tax controls and gives the inclusive ones neutral names. The hidden
// controls still exist, so the calculations may go on writing to them, and loading and saving use
// the inclusive boxes with or without tax.
void frmSubhireProperty::ApplyNoTaxLayout()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblBuyingPriceExclH, txtBuyingPriceExcl, lblRentalTotalExclH,
                                                      lblRentalTotalExcl, lblSellingPriceExclH, txtSellingPriceExcl,
                                                      lblBuyingTaxH, lblBuyingTax, lblRentalTotalTaxH,
                                                      lblRentalTotalTax, lblSellingTaxH, lblSellingTax})
        w->setVisible(false);
    lblBuyingPriceInclH->setText(u"Price"_s);
    lblRentalTotalInclH->setText(u"Rental Total"_s);
    lblSellingPriceInclH->setText(u"Price"_s);
    lblCustomerInvTotalH->setText(u"Customer Invoice Total"_s);
    lblSupplierInvTotalH->setText(u"Supplier Invoice Total"_s);
}

// Writes the record into the window in an order that lets stored values win over proposed ones:
// the dates before the duration, the price list before the prices, and the own item and
// maintenance before the price boxes whose handlers need them.
void frmSubhireProperty::LoadSubhire()
{
    clsSubhire& s = *m_subhire;
    lblSubhireNumber->setText(s.Number() == 0 ? u"New"_s : QString::number(s.Number()));
    fgAddCosts->setAddCosts(s.AddCostsPtr());
    fgAddCosts->Refresh();
    ShowProprietor(s.SupplierCode());
    // Has to come before the price boxes are filled, because their change handlers run
    // CalculateTotals, which deducts the maintenance sum collected here.
    LoadMaintenanceList();
    // Setting the dates writes a calculated duration into the box. The stored duration replaces it
    // near the end of this method, so a duration agreed with the proprietor survives reopening.
    setDateStart(Variant(s.dateStart()).toString());
    setDateEnd(Variant(s.dateEnd()).toString());
    // Loads the item whose tax flag decides how the buying price is split, so it must be in place
    // before that price is written.
    ShowOwnItem(s.OwnItem());
    txtContact->setText(s.Contact());
    txtSerialNum->setText(s.SerialNum());
    txtResNum->setText(s.ReservationNum());
    txtOrderNum->setText(s.OrderNum());
    txtInvoiceNum->setText(s.InvNum());
    // InvoiceNum and InvNum are separate fields: InvNum is the one shown in the invoice box and
    // edited by the user, while a filled InvoiceNum locks the window.
    if (!s.InvoiceNum().isEmpty())
        LockInvoicedSubhire();
    else
        UnlockSubhire();
    // A known code fills both price boxes from the tariff. The stored prices are written straight
    // after it, so a price that was changed by hand is not lost to the list price.
    txtPriceList->setText(s.PriceListCode());
    txtBuyingPriceIncl->setText(twoDecimals(s.Price()));
    txtSellingPriceIncl->setText(twoDecimals(s.SellingPrice()));
    txtRemarks->setText(s.Remarks());
    txtDurationCharged->setText(Variant(s.DurationCharged()).toString());
    // Called outright because the totals start the commission only when the supplier total changes
    // its text, which need not happen while loading.
    CalculateCommission();
}

void frmSubhireProperty::ShowReservation(clsReservation& booking)
{
    lblGroupOrReservationNumH->setText((Captions() ? Captions()->ReservationCaption() : QString()) + u" :"_s);
    lblGroupOrReservationNum->setText(QString::number(booking.BookingNumber()));
    ShowOwnItem(booking.ItemCode());
    setCustomerCode(booking.ClientCode());
    setCaption(lblCustomerInvTotal, twoDecimals(booking.GetInvoiceExclTotal(false)),
               &frmSubhireProperty::CalculateCommission);
    // The caption written above may already have worked out the commission with the previous item
    // price, so the price is stored and the commission calculated once more.
    m_bookingItemPrice = booking.ItemPrice();
    CalculateCommission();
}

// An empty code keeps the item already shown. For a new sub-hire the item's own supplier is
// proposed as the proprietor; a stored one keeps the supplier saved with it, which may differ.
void frmSubhireProperty::ShowOwnItem(const QString& code)
{
    if (code.isEmpty())
        return;
    m_ownItem = std::make_unique<clsItem>();
    m_ownItem->LoadFromId(code);
    lblOwnItem->setText(code);
    lblOwnItemDesc->setText(m_ownItem->Description());
    if (m_subhire->Number() == 0)
        ShowProprietor(m_ownItem->SupplierCode());
}

void frmSubhireProperty::ShowProprietor(const QString& supplierCode)
{
    // The box is also the source for saving: SaveSubhire takes the supplier code from it, so
    // showing a proprietor selects that proprietor.
    txtSupplierCode->setText(supplierCode);
    lblSupplierDesc->setText(GetSuppDesc(supplierCode, true));
}

// Closes an invoiced sub-hire to editing apart from its remarks. Accept stays visible so that
// changed remarks can be saved, and Cancel reads Close.
void frmSubhireProperty::LockInvoicedSubhire()
{
    EnableWindowControls(*this, false, {btnAccept, btnCancel, frameTabQuickView, ssTab1});
    SetBackColour(*lvSummary, vbcolour::ButtonFace);
    btnCancel->setText(u"Close"_s);
    // In Qt a control inside a disabled page cannot be used, so the page has to be enabled as well
    // as the remarks box. Enabling the page does not revive children that were disabled
    // themselves.
    frameTabFinancial->setEnabled(true);
    txtRemarks->setEnabled(true);
    btnAccept->setVisible(true);
}

void frmSubhireProperty::UnlockSubhire()
{
    EnableWindowControls(*this, true, {btnAccept, btnCancel});
    SetBackColour(*lvSummary, vbcolour::Window);
    btnCancel->setText(u"Cancel"_s);
    btnAccept->setVisible(true);
}

bool frmSubhireProperty::SaveSubhire()
{
    // Stored through a 16-bit whole number: a duration beyond it is refused, never wrapped.
    const std::optional<std::int16_t> duration = WholeDuration(txtDurationCharged->text());
    // Checked before the first field is written, so a refused duration leaves the record exactly
    // as it was.
    if (!duration) {
        ui::prompts().msgBox(u"The duration charged must be a whole number from -32768 to 32767."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    clsSubhire& s = *m_subhire;
    s.setSupplierCode(txtSupplierCode->text());
    s.setOwnItem(m_ownItem->Code());
    s.setContact(txtContact->text());
    s.setReservationNum(txtResNum->text());
    s.setOrderNum(txtOrderNum->text());
    s.setSerialNum(txtSerialNum->text());
    // The inclusive amounts are the ones stored; the exclusive prices and the tax are worked out
    // again on loading. Text that is not a number is saved as zero.
    s.setPrice(money(txtBuyingPriceIncl->text()));
    s.setSellingPrice(money(txtSellingPriceIncl->text()));
    s.setDateStart(DateTime::fromDate(CaptionDate(*lblDateStart)));
    s.setDateEnd(DateTime::fromDate(CaptionDate(*lblDateEnd)));
    s.setInvNum(txtInvoiceNum->text());
    s.setRemarks(txtRemarks->text().trimmed());
    s.setDurationCharged(Currency::fromInt(*duration));
    s.setPriceListCode(txtPriceList->text());
    s.Save(0);
    m_commTypeChanged = false;
    // Compares the cost just saved with the one kept at opening. With 100.00 over 12 at opening, a
    // new duration of 10 gives 1000.00 against 1200.00, so the booking's commission type is set to
    // 0. Raising the price and shortening the duration to the same product counts as no change.
    // The flag is set even when no booking is attached, and is cleared before the test so that an
    // earlier save does not show through.
    if (s.Price() * s.DurationCharged() != m_costAtOpening) {
        if (m_booking)
            m_booking->setCommissionType(0);
        m_commTypeChanged = true;
    }
    return true;
}

// Derives one buying price from the other. Only the exclusive box as source makes it the leader;
// any other source, including null when the window itself wrote a box, takes the inclusive price
// as given. Code that wants to set a price must therefore write the inclusive box, since an
// exclusive price written by code is recalculated at once. Whether tax is included depends on the
// own item.
void frmSubhireProperty::SynchroniseBuyingPrices(const QLineEdit* source)
{
    const bool taxed = m_ownItem->AllowTax();
    if (source == txtBuyingPriceExcl)
        txtBuyingPriceIncl->setText(PropertyInclFromExcl(txtBuyingPriceExcl->text(), taxPercentage(), taxed));
    else
        txtBuyingPriceExcl->setText(PropertyExclFromIncl(txtBuyingPriceIncl->text(), taxPercentage(), taxed));
    // Written after both boxes agree, because CalculateTotals takes the tax from this label.
    lblBuyingTax->setText(TaxBetween(txtBuyingPriceIncl->text(), txtBuyingPriceExcl->text()));
}

// Follows the same leading rule as the buying prices, but the rental income is always treated as
// taxed, whatever the own item's flag says.
void frmSubhireProperty::SynchroniseSellingPrices(const QLineEdit* source)
{
    if (source == txtSellingPriceExcl)
        txtSellingPriceIncl->setText(PropertyInclFromExcl(txtSellingPriceExcl->text(), taxPercentage(), true));
    else
        txtSellingPriceExcl->setText(PropertyExclFromIncl(txtSellingPriceIncl->text(), taxPercentage(), true));
    lblSellingTax->setText(TaxBetween(txtSellingPriceIncl->text(), txtSellingPriceExcl->text()));
}

// Passes the texts of the buying boxes and the duration to the shared calculation, together with
// the exclusive sums of additional costs and maintenance. When that returns nothing, the last
// totals stay on screen.
void frmSubhireProperty::CalculateTotals()
{
    const std::optional<PropertyTotals> totals = CalculatePropertyTotals({
        .duration = txtDurationCharged->text(),
        .buyingExcl = txtBuyingPriceExcl->text(),
        .buyingIncl = txtBuyingPriceIncl->text(),
        .buyingTax = lblBuyingTax->text(),
        .addCostsExcl = m_subhire->AddCosts().TotalExcl(),
        .maintenanceExcl = m_maintenanceExcl,
        .taxAllow = taxAllow(),
    });
    if (!totals)
        return;
    lblRentalTotalExcl->setText(totals->rentalTotalExcl);
    lblRentalTotalTax->setText(totals->rentalTotalTax);
    lblRentalTotalIncl->setText(totals->rentalTotalIncl);
    // Written through setCaption so that the commission is renewed when the supplier total
    // changes, and only then.
    setCaption(lblSupplierInvTotal, totals->supplierInvTotal, &frmSubhireProperty::CalculateCommission);
}

// Works from the booking's item price and the record's own price and duration, not from the boxes
// or the total captions. m_bookingItemPrice is filled by ShowReservation.
void frmSubhireProperty::CalculateCommission()
{
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    const CommissionView view =
        qb::CalculateCommission(m_bookingItemPrice, m_subhire->Price(), m_subhire->DurationCharged());
    lblGrossProfit->setText(view.amount);
    SetForeColour(*lblGrossProfit, static_cast<std::int32_t>(view.colour));
}

namespace {

// The charges' tax flags, the first of each code in code order.
std::map<QString, bool> chargeTaxFlags()
{
    std::map<QString, bool> flags;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, AllowTax FROM Rates ORDER BY Code"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // emplace leaves an existing key alone, which is what makes the first row win. The codes are
    // case-folded, so two that differ only in case share one entry, and a lookup has to fold its
    // code in the same way.
    for (; !rs->eof(); rs->moveNext())
        flags.emplace(NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString().toCaseFolded(),
                      NzTyped(rs->value(u"AllowTax"_s), u"BOOLEAN"_s).toBool());
    rs->close();
    return flags;
}

} // namespace

void frmSubhireProperty::LoadMaintenanceList()
{
    // Both sums are cleared before the test for a new sub-hire, so a window that moves from a
    // stored record to a new one does not go on deducting the old maintenance.
    m_maintenanceIncl = m_maintenanceExcl = Currency();
    lvMaintenance->ClearListItems();
    if (m_subhire->Number() == 0)
        return;
    const std::map<QString, bool> charges = chargeTaxFlags();
    const db::RecordsetPtr rs = OpenSubhireMaintenance(m_subhire->Number());
    for (; !rs->eof(); rs->moveNext()) {
        const Currency amount = NzTyped(rs->field(4).value(), u"CURRENCY"_s).toCurrency();
        // AddMaintenanceSummary later compares this first column with the damage numbers, so it
        // has to keep holding the number and not a formatted text.
        ListItem* line = lvMaintenance->AddListItem(rs->field(0).value().toString());
        const Variant date = rs->field(1).value();
        line->setSubItems(1, date.isNull() ? QString() : Variant(date.toDate()).toString());
        line->setSubItems(2, NzTyped(rs->field(2).value(), u"STRING"_s).toString());
        line->setSubItems(3, NzTyped(rs->field(3).value(), u"STRING"_s).toString());
        const Variant category = rs->field(6).value();
        line->setSubItems(4, category.isNumeric() ? MaintenanceCategoryText(category.toInt32()) : QString());
        // The amount is read back from this cell by AddMaintenanceSummary, so both its position
        // and its plain two-decimal form matter.
        line->setSubItems(5, twoDecimals(amount));
        const auto charge = charges.find(NzTyped(rs->field(5).value(), u"STRING"_s).toString().toCaseFolded());
        // A line whose charge code has no row in Rates counts as untaxed.
        const bool taxed = charge != charges.end() && charge->second;
        m_maintenanceIncl += amount;
        m_maintenanceExcl += MaintenanceExclTax(amount, taxed, GlobalTaxPercentage());
    }
    rs->close();
}

// Sub-item k of the list lands in column k + 1, because column 0 holds the text. A shorter list
// leaves the remaining columns blank, which is how headings and blank rows are made.
void frmSubhireProperty::addSummaryLine(const QString& text, const QStringList& subItems, bool bold)
{
    ListItem* line = lvSummary->AddListItem(text);
    for (int k = 0; k < subItems.size(); ++k)
        line->setSubItems(k + 1, subItems.at(k));
    if (bold) {
        QFont font = line->font(0);
        font.setBold(true);
        line->setFont(0, font);
    }
}

void frmSubhireProperty::LoadQuickView()
{
    lvSummary->ClearListItems();
    // The item and cost lines show their tax and exclusive amounts when the tax percentage is
    // above zero; the rules and the Total line further down go by taxAllow() instead.
    const bool showTax = GlobalTaxPercentage() > Currency();
    const auto taxed = [showTax](const QString& tax, const QString& excl, const QString& incl) {
        return QStringList{showTax ? tax : QString(), showTax ? excl : QString(), incl};
    };
    addSummaryLine(lblOwnItemDesc->text(),
                   QStringList{txtDurationCharged->text()} +
                       taxed(reformatted(lblRentalTotalTax->text()), reformatted(lblRentalTotalExcl->text()),
                             reformatted(lblRentalTotalIncl->text())));
    const collSubhireAddCosts& costs = m_subhire->AddCosts();
    for (const AddCostPtr& line : costs) {
        // A cost line of type 1 is text only: it shows its description without quantity or
        // amounts.
        if (line->AddCostType() == 1) {
            addSummaryLine(line->Description(), {});
            continue;
        }
        // The linked rate supplies the code when there is one; otherwise the code kept on the line
        // itself is used.
        const QString code = line->Rate() ? line->Rate()->Code() : line->RateCode();
        addSummaryLine(code + u"  -  "_s + line->Description(),
                       QStringList{line->Qty().toString()} +
                           taxed(twoDecimals(line->Tax()), twoDecimals(line->Excl()), twoDecimals(line->Amount())));
    }
    AddMaintenanceSummary();
    const bool charges = taxAllow();
    const QStringList rule{QString(), charges ? kRule : QString(), charges ? kRule : QString(), kRule};
    addSummaryLine({}, rule);
    const Currency rentalTax = money(lblRentalTotalTax->text());
    const Currency rentalExcl = money(lblRentalTotalExcl->text());
    const Currency rentalIncl = money(lblRentalTotalIncl->text());
    // Maintenance is deducted from what the proprietor receives, and its tax is the difference
    // between its two sums. With a rental of 1000 plus 200 tax, costs of 50 plus 10 and
    // maintenance of 30 plus 6, the line shows tax 200 + 10 - 6 = 204, exclusive 1000 + 50 - 30 =
    // 1020 and inclusive 1200 + 60 - 36 = 1224, which is again 1020 + 204.
    addSummaryLine(u"Total"_s,
                   {QString(),
                    charges ? twoDecimals(rentalTax + costs.TotalTax() - (m_maintenanceIncl - m_maintenanceExcl))
                            : QString(),
                    charges ? twoDecimals(rentalExcl + costs.TotalExcl() - m_maintenanceExcl) : QString(),
                    twoDecimals(rentalIncl + costs.TotalInc() - m_maintenanceIncl)});
    addSummaryLine({}, rule);

    // The buttons of the previous build are hidden before the vector shrinks and the count returns
    // to zero, because JournalButtons needs the old count and a vector at least that long. The
    // first button is kept for its icon and its click connection; the others are deleted.
    for (QPushButton* b : JournalButtons()) {
        b->setEnabled(false);
        b->setVisible(false);
    }
    while (btnJournal.size() > 1) {
        delete btnJournal.back();
        btnJournal.pop_back();
    }
    m_journalCount = 0;
    // Credits come first and debits follow. Both calls share m_journalCount, so the buttons are
    // numbered through and the heading appears once.
    addJournals(true);
    addJournals(false);
}

void frmSubhireProperty::AddMaintenanceSummary()
{
    if (lvMaintenance->ListItemCount() > 0) {
        addSummaryLine({}, {});
        addSummaryLine(Captions() ? Captions()->MaintenanceCaptionPlural() : u"Maintenance"_s, {}, true);
    }
    struct DamageCharge {
        QString code, description;
        std::int32_t number;
        bool taxed;
    };
    // The charges are read once and searched in memory, which saves a query for each maintenance
    // line. The inner join leaves out a damage whose rate does not exist.
    std::vector<DamageCharge> damages;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code, Rates.Description, Number, AllowTax FROM Rates INNER JOIN Damages "
                             u"ON Rates.Code = Damages.Rate ORDER BY Code"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        damages.push_back({NzTyped(rs->field(0).value(), u"STRING"_s).toString(),
                           NzTyped(rs->field(1).value(), u"STRING"_s).toString(),
                           NzTyped(rs->field(2).value(), u"LONG"_s).toInt32(),
                           NzTyped(rs->field(3).value(), u"BOOLEAN"_s).toBool()});
    rs->close();
    const bool showTax = GlobalTaxPercentage() > Currency();
    const auto deduction = [](Currency v) { return u"- "_s + twoDecimals(v); };
    // The list counts from 1, so the loop includes the count itself.
    for (int i = 1; i <= lvMaintenance->ListItemCount(); ++i) {
        const ListItem* line = lvMaintenance->ListItems(i);
        const Variant damage(line->Text());
        const auto found = std::find_if(damages.begin(), damages.end(), [&damage](const DamageCharge& d) {
            // The numeric test comes first, so a cell that holds other text is never converted to
            // a number.
            return damage.isNumeric() && d.number == damage.toInt32();
        });
        // A line without a matching damage gets no row of its own in the summary.
        if (found == damages.end())
            continue;
        const Currency amount = money(line->SubItems(5));
        const Currency excl = MaintenanceExclTax(amount, found->taxed, GlobalTaxPercentage());
        addSummaryLine(found->code + u" - "_s + found->description,
                       {QString(), showTax ? deduction(amount - excl) : QString(), showTax ? deduction(excl) : QString(),
                        deduction(amount)});
    }
}

// Lists the journals posted to the proprietor for the own item within the sub-hire's period, both
// end dates included. The letter C or D is the prefix of the column names, so one query text
// serves both sides. Supplier, item and dates come from the record, so edits not yet saved do not
// change the selection.
void frmSubhireProperty::addJournals(bool credit)
{
    const QString side = credit ? u"C"_s : u"D"_s;
    const clsSubhire& s = *m_subhire;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM JournalProcessing WHERE "_s + side + u"AccountType = 2 AND "_s + side + u"AccountCode = "_s +
            SqlString(s.SupplierCode()) + u" AND Date >= "_s + SqlDate(s.dateStart()) + u" AND Date <= "_s +
            SqlDate(s.dateEnd()) + u" AND "_s + side + u"ItemCode = "_s + SqlString(s.OwnItem()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A blank row sets the debits apart when at least two credits have been listed before them.
    if (!credit && !rs->eof() && m_journalCount >= 2)
        addSummaryLine({}, {});
    for (; !rs->eof(); rs->moveNext()) {
        ++m_journalCount;
        // The heading is written with the first journal found on either side, so a sub-hire
        // without journals has no such section.
        if (m_journalCount == 1) {
            addSummaryLine({}, {});
            addSummaryLine(u"Journals:"_s, {});
            addSummaryLine({}, {});
        }
        const Variant reference = NzTyped(rs->value(side + u"AccountReference"_s), u"LONG"_s);
        // The tax type is padded to two digits, 1 becoming "01", for the split; the percentage
        // lookup turns it back into a number.
        const QString taxType = vbFormat(NzTyped(rs->value(side + u"TaxType"_s), u"LONG"_s), u"00"_s);
        const Currency amount = NzTyped(rs->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
        const JournalSplit split =
            SplitJournalAmount(amount, taxType, PackageTaxPercentage(Variant(taxType).toInt32()));
        addSummaryLine(u"RAZ"_s + vbFormat(reference, u"00000"_s) + (credit ? u" (Credit) - "_s : u" (Debit) - "_s) +
                           NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString().trimmed(),
                       {QString(), split.tax, split.excl, vbFormat(Variant(amount), u"##,##0.00"_s)});

        // The count runs from 1 and the vector from 0. The first journal takes index 0, the
        // permanent button; the second finds index 1 equal to the size of 1, so a new button is
        // made.
        const std::size_t index = static_cast<std::size_t>(m_journalCount - 1);
        if (index >= btnJournal.size()) {
            auto* b = named(new QPushButton(frameTabQuickView), "btnJournal");
            b->setIcon(btnJournal[0]->icon());
            // The click carries the position and not the id: the button can then serve another
            // journal, as its "Tag" is read at the moment of the click.
            connect(b, &QPushButton::clicked, this, [this, index] { btnJournal_Click(index); });
            btnJournal.push_back(b);
        }
        QPushButton* b = btnJournal[index];
        // The row just added is the last one. Its rectangle is measured from the list's viewport,
        // so the header height and the list's own position are added to get page coordinates, in
        // which the button is placed as a child of the same page.
        const QRect lineRect = lvSummary->visualItemRect(lvSummary->ListItems(lvSummary->ListItemCount()));
        const int top = lvSummary->y() + lvSummary->header()->height() + lineRect.top();
        b->setGeometry(lvSummary->x() + lvSummary->width() + 4, top, 28, lineRect.height() + 2);
        b->setProperty("Tag", NzTyped(rs->value(u"Id"_s), u"LONG"_s).toInt32());
        b->setVisible(true);
        b->setEnabled(true);
    }
    rs->close();
}

bool ShowPropertySubhire(std::int32_t subhireNumber, QWidget* parent)
{
    frmSubhireProperty window(parent);
    // Zero or a negative number opens a new sub-hire. The record is loaded before the booking so
    // that ShowReservation finds a stored number and leaves the saved proprietor in place; with
    // number 0 it would propose the item's supplier.
    window.setSubhireNumber(subhireNumber > 0 ? QString::number(subhireNumber) : u"New"_s);
    // No booking is looked up for a new sub-hire, and a result of 0 means there is none to attach;
    // the copy button then has no effect.
    if (const std::int32_t booking = subhireNumber > 0 ? BookingOfSubhire(subhireNumber) : 0)
        window.setReservationNumber(booking);
    showModal(window);
    return window.Accepted();
}

} // namespace qb
