// The line's price from the item, a tariff or the seasons; the two price boxes, the tax code,
// the discount, the service charge and the totals. The arithmetic is HireLinePricing's; here the
// boxes are read and written.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/AddCostEditing.h"
#include "bookings/HireLinePricing.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Tells whether a box holds something that can be counted; the handlers below test it before they
// price or compare.
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not a number counts as zero, so a blank price or discount box can go straight into
// a sum without raising an error.
Currency number(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

} // namespace

// The price sources below end here. They write only the including price; the excluding price and
// the tax label are worked out from it in txtPriceIncl_Change.
void frmDetailsRoom::setPriceIncl(const QString& text) { txtPriceIncl->setText(text); }

// ---- Price sources ----

void frmDetailsRoom::ApplyItemPrice()
{
    // The per-person button stands for the PerHour basis, and whenever it is off the line is
    // priced PerDay. The other price sources map it the same way.
    const PriceBasis basis = radPricePerPerson->isChecked() ? PriceBasis::PerHour : PriceBasis::PerDay;
    // Works from the two item prices the window already holds, where PriceFromItem asks by item
    // code. No result means the price box keeps what it shows.
    if (const std::optional<Currency> p = CachedItemPrice(m_itemPrice, m_itemPricePerQty, basis,
                                                          txtDurationCharged->text(), txtQtyMain->text()))
        setPriceIncl(money(*p));
}

void frmDetailsRoom::PriceFromItem()
{
    // Same basis rule as ApplyItemPrice, but the price is found from the item code in the combo
    // box, so it follows a newly chosen item.
    const PriceBasis basis = radPricePerPerson->isChecked() ? PriceBasis::PerHour : PriceBasis::PerDay;
    if (const std::optional<Currency> p =
            ItemRowPrice(cboItems->currentText(), basis, txtDurationCharged->text(), txtQtyMain->text()))
        setPriceIncl(money(*p));
}

void frmDetailsRoom::PriceFromTariff()
{
    // Besides the tariff box, duration and quantity, the tariff price is given the zero-rate price
    // that cboTaxCode_Click holds during a tax change. The result comes back as finished text, so
    // it is not put through money().
    const PriceBasis basis = radPricePerPerson->isChecked() ? PriceBasis::PerHour : PriceBasis::PerDay;
    if (const std::optional<QString> p =
            TariffLinePrice(txtCategory->text(), basis, txtDurationCharged->text(), txtQtyMain->text(),
                            {m_taxChangePriceExcl, m_taxPercentage}, txtPriceExcl->text()))
        setPriceIncl(*p);
}

void frmDetailsRoom::CategorySplitDetails()
{
    // Splits the hire over the seasons from the arrival date, fills one grid column for each
    // season and makes the grand total the line's price. It reads m_taxCode, so a new tax code
    // must be stored before this runs.
    const PriceBasis basis = radPricePerPerson->isChecked() ? PriceBasis::PerHour : PriceBasis::PerDay;
    const std::optional<SeasonSplit> split = SeasonSplitDetails(cboItems->currentText(), dateArrival(), basis,
                                                                m_taxCode, txtQtyMain->text(),
                                                                txtDurationCharged->text());
    // Without a split the grid, the season totals and the price all stay as they were; clearing
    // starts only after this test.
    if (!split)
        return;
    fgSplit->Clear();
    // Twenty rows are laid out although only rows 0 to 8 are formatted, because fgSplit_Click
    // later reads a value from row 15.
    fgSplit->setRows(20);
    fgSplit->setCols(1);
    for (TextBox* b : {txtSeasonTotalDays, txtSeasonTotalExcl, txtSeasonTotalTax, txtSeasonTotalIncl})
        b->clear();
    // The warnings may still be showing from the last split, so they are hidden before the new
    // result decides whether they are needed.
    for (QWidget* w :
         std::initializer_list<QWidget*>{shpNoSeasonWarning, lblNoSeasonWarning, shpSeasonWarning2, lblNoSeasonWarning2})
        w->hide();
    // With no season found, the emptied grid and the warnings are shown and the price box is left
    // alone, so the line keeps its earlier price.
    if (split->noSeason()) {
        for (QWidget* w : std::initializer_list<QWidget*>{shpNoSeasonWarning, shpSeasonWarning2, lblNoSeasonWarning2,
                                                           lblNoSeasonWarning})
            w->show();
        return;
    }
    const auto columns = static_cast<std::int32_t>(split->seasons.size());
    fgSplit->setCols(columns);
    for (std::int32_t c = 0; c < columns; ++c) {
        FormatSplitRows(c);
        const QStringList rows = SeasonSplit::ColumnRows(split->seasons[static_cast<std::size_t>(c)], basis);
        // Empty texts can be skipped because the grid was cleared above; no older value can show
        // through.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (!rows[i].isEmpty())
                fgSplit->setTextMatrix(i, c, rows[i]);
    }
    txtSeasonTotalExcl->setText(money(split->totalExcl));
    txtSeasonTotalTax->setText(money(split->totalTax));
    txtSeasonTotalIncl->setText(money(split->totalIncl));
    txtSeasonTotalDays->setText(txtDurationCharged->text());
    // Comes last, once the season totals are in place: the including total, not the excluding one,
    // becomes the line's price.
    setPriceIncl(money(split->totalIncl));
}

// ---- Duration, basis, quantity, tariff ----

void frmDetailsRoom::txtDurationCharged_Change()
{
    // The central repricing step: the basis, quantity and tax code handlers all call it. It
    // chooses one price source, refreshes the service charge, then the totals.
    const QString duration = txtDurationCharged->text();
    if (numeric(duration)) {
        // A filled tariff box wins whatever the setting. With the box empty, the PrintHygieneSlips
        // setting decides: on prices by season, off prices from the item.
        if (txtCategory->text().isEmpty() && Parameters()->PrintHygieneSlips())
            CategorySplitDetails();
        else if (!txtCategory->text().isEmpty())
            PriceFromTariff();
        else
            PriceFromItem();
    }
    // Done before the numeric test below, so the service charge is refreshed even while the
    // duration box holds no number.
    if (ServiceCharge() > Currency())
        ServiceChargeRefresh();
    if (!numeric(duration))
        return;
    // A duration under one overrides the price just found: 0.5 gives 0.00, while 1 keeps the price
    // and goes on to the totals.
    if (Variant(duration).toDouble() < 1)
        setPriceIncl(u"0.00"_s);
    else
        ShowTotals();
}

bool frmDetailsRoom::txtDurationCharged_Validate()
{
    // Returning false reports the entry as not valid, and the uncharged days are then left
    // untouched.
    if (!ValidateNumberBox(*txtDurationCharged))
        return false;
    // Keeps the gap between the dates and the typed duration, which the date handlers subtract
    // when they count the days again. Without a result the earlier value stays.
    if (const std::optional<Currency> days =
            qb::UnchargedDays(dateArrival(), dateDeparture(), txtDurationCharged->text()))
        m_unchargedDays = *days;
    return true;
}

void frmDetailsRoom::radPricePerItem_Click()
{
    // With the setting on, a discount survives the change of basis; with it off, both discount
    // boxes go back to zero before the line is repriced.
    if (!Parameters()->PrintHygieneSlips()) {
        txtDiscountPerc->setText(u"0"_s);
        txtDiscountAmount->setText(u"0"_s);
    }
    txtDurationCharged_Change();
    // As the boxes were zeroed above when the setting is off, a discount can normally be left here
    // only when it is on.
    if (numeric(txtDiscountAmount->text()) && number(txtDiscountAmount->text()) != Currency()) {
        chkTax_Click();
        chkTax->setChecked(false);
    }
    // Under a zero rate the fresh price has to go through the zero-rate conversion again, and
    // cboTaxCode_Click is what does that.
    if (m_taxPercentage == Currency())
        cboTaxCode_Click();
}

void frmDetailsRoom::txtQtyMain_Change()
{
    // Only the per-person basis reprices when the quantity changes; otherwise the handler leaves
    // the price as it is.
    if (numeric(txtQtyMain->text()) && radPricePerPerson->isChecked())
        txtDurationCharged_Change();
}

void frmDetailsRoom::btnSelectCategory_Click()
{
    // Lets the user pick a tariff, reads its row and prices the line from it. The picker's
    // ItemType is set after Form_Load and before the window is shown.
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    // An empty code means nothing was picked, so the current tariff and price stay.
    if (pick.Code.isEmpty())
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CategoryName, Description, BuyingPrice1 FROM Categories WHERE CategoryName = "_s +
            SqlString(pick.Code) + u" ORDER BY CategoryName"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // At most the first row is used, and if the code has no row the tariff box and the price do
    // not change.
    if (!rs->eof()) {
        const QString name = NzTyped(rs->value(u"CategoryName"_s), u"STRING"_s).toString();
        const QString description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        const Currency price = NzTyped(rs->value(u"BuyingPrice1"_s), u"CURRENCY"_s).toCurrency();
        // The name must lead this text, since SaveReservation stores only what stands before the
        // first space as the line's category. PriceFromTariff reads the same box, so the box is
        // filled before it is called.
        txtCategory->setText(TariffBoxText(name, description, price));
        PriceFromTariff();
        txtCategory->setToolTip(txtCategory->text());
    }
    rs->close();
}

void frmDetailsRoom::btnClearCategory_Click()
{
    // No price source is called here. Once the box is empty, the next duration change prices from
    // the seasons or the item instead.
    txtCategory->clear();
    txtCategory->setFocus();
}

// A change of tariff is passed on as if the service charge box had been clicked, which
// recalculates the additional costs when a service charge is set.
void frmDetailsRoom::txtCategory_Change() { chkApplyServiceCharge_Click(); }

void frmDetailsRoom::btnSplit_Click()
{
    // The frame is fitted to the tab each time it opens, four pixels in from every edge, so it
    // follows a resized window; raising it puts it above the tab's other controls.
    frameSeasonSplit->setGeometry(frameTabFinancial->rect().adjusted(4, 4, -4, -4));
    frameSeasonSplit->raise();
    frameSeasonSplit->show();
}

void frmDetailsRoom::btnFClose_Click() { frameSeasonSplit->hide(); }

void frmDetailsRoom::FormatSplitRows(std::int32_t col)
{
    // The rows must run upwards from 0, because row 0 chooses the grid column that rows 1 and 2
    // then rely on.
    for (std::int16_t row = 0; row <= 8; ++row)
        FormatSplitCell(row, static_cast<std::int16_t>(col));
}

void frmDetailsRoom::FormatSplitCell(std::int16_t row, std::int16_t col)
{
    constexpr std::int16_t Centred = 4;
    // The grid formats whichever cell is current, so the row is chosen before any of the settings
    // below.
    fgSplit->setRow(row);
    const bool heading = row == 0 || row == 3;
    // Only the bold rows choose the column; the rows between keep the one row 0 chose.
    if (heading)
        fgSplit->setCol(col);
    fgSplit->setCellAlignment(Centred);
    fgSplit->setCellFontBold(heading);
    // Row 4 is the one fgSplit_Click answers to. The colour is in blue-green-red order, so
    // 0xFF0000 is blue.
    if (row == 4)
        fgSplit->setCellForeColor(0xFF0000);
}

void frmDetailsRoom::fgSplit_Click(int row, int col)
{
    // Only row 4 reacts, and only in a column that has text in row 1, so a click on the empty grid
    // left by a missing season does nothing.
    if (row != 4 || fgSplit->TextMatrix(1, col).isEmpty())
        return;
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    // Row 15, below the formatted rows, supplies the value that goes with the item and the chosen
    // tariff. The split is then rebuilt so that the grid and the price show the override.
    OverrideSeasonTariff(cboItems->currentText(), fgSplit->TextMatrix(15, col), pick.Code);
    CategorySplitDetails();
}

// ---- Price boxes and tax ----

void frmDetailsRoom::txtPriceExcl_Change()
{
    // The including price is worked out only while the user is typing in this box. Without the
    // test, a value written here by txtPriceIncl_Change would be converted back and overwrite the
    // price it came from.
    if (isVisible() && ActiveFormName() == objectName() && ActiveControlName() == u"txtPriceExcl"_s) {
        if (const std::optional<PriceBoxes> boxes = PricesFromExcl(txtPriceExcl->text(), m_taxPercentage)) {
            txtPriceIncl->setText(boxes->priceIncl);
            lblTax->setText(money(number(txtPriceIncl->text()) - number(txtPriceExcl->text())));
            ShowTotals();
            // Keeps the price before discount: 90 in the box with a discount of 10 gives 100, the
            // amount later discounts are taken from.
            m_lastPriceExcl = number(txtPriceExcl->text()) + number(txtDiscountAmount->text());
        }
    }
    // Outside the typing test, so the additional costs also follow a price that the program wrote.
    if (ServiceCharge() > Currency())
        fgAddCosts_Changed();
}

void frmDetailsRoom::txtPriceIncl_Change()
{
    const QString active = ActiveControlName();
    // While the excluding price is being typed, txtPriceExcl_Change owns both boxes; going on here
    // would rewrite the text under the user's cursor.
    if (active == u"txtPriceExcl"_s || !numeric(txtPriceIncl->text()))
        return;
    // True only while a change to a zero rate is under way: with no tax, the including price must
    // equal the excluding one.
    if (m_taxChangePriceExcl != Currency() && m_taxPercentage == Currency())
        txtPriceIncl->setText(txtPriceExcl->text());
    // A discount has already set the excluding price itself. With a service charge in force that
    // price is kept and not worked out again from the including one.
    const bool discountTyped = active == u"txtDiscountAmount"_s || active == u"txtDiscountPerc"_s;
    if (ServiceCharge() > Currency() && discountTyped) {
        // The excluding price keeps its amount, written as a plain number.
        const Currency own = number(txtPriceExcl->text());
        txtPriceExcl->setText(Variant(own != m_lastPriceExcl ? own : m_lastPriceExcl).toString());
    } else if (const std::optional<PriceBoxes> boxes = PricesFromIncl(txtPriceIncl->text(), m_taxCode)) {
        txtPriceExcl->setText(boxes->priceExcl);
    }
    lblTax->setText(money(number(txtPriceIncl->text()) - number(txtPriceExcl->text())));
    ShowTotals();
    // While a discount amount is typed the base must stand still: on a price of 100, typing 1 and
    // then 10 has to give 99 and then 90, both taken from 100.
    if (active != u"txtDiscountAmount"_s)
        m_lastPriceExcl = number(txtPriceExcl->text()) + number(txtDiscountAmount->text());
}

void frmDetailsRoom::FillTaxCodes()
{
    const TaxList list = TaxCodeLines(m_taxCode);
    // Signals are held back while the list is rebuilt, so clearing and selecting cannot start a
    // repricing on a half-filled list. One direct call below does it once, and only if a line was
    // selected.
    cboTaxCode->blockSignals(true);
    cboTaxCode->clear();
    cboTaxCode->addItems(list.lines);
    cboTaxCode->setCurrentIndex(list.selected);
    cboTaxCode->blockSignals(false);
    if (list.selected >= 0)
        cboTaxCode_Click();
}

void frmDetailsRoom::cboTaxCode_Click()
{
    // Takes over the chosen tax code, then reprices the whole line. Any discount is dropped, since
    // it belonged to the price under the old code.
    m_taxChangePriceExcl = Currency();
    m_taxChangePriceIncl = Currency();
    txtDiscountPerc->setText(u"0"_s);
    txtDiscountAmount->setText(u"0"_s);
    const TaxCodeChoice choice = ChooseTaxCode(chkTax->isChecked(), cboTaxCode->currentText(), m_lineItem->TaxCode());
    m_taxCode = choice.taxCode;
    m_taxPercentage = choice.taxPercentage;
    if (m_taxPercentage == Currency()) {
        // The including price is read before either box is overwritten, as the zero-rate price is
        // derived from it and the item's own tax code. Both boxes then show that one amount.
        m_taxChangePriceIncl = number(txtPriceIncl->text());
        m_taxChangePriceExcl = ZeroRatePrice(m_taxChangePriceIncl, m_lineItem->TaxCode());
        txtPriceIncl->setText(money(m_taxChangePriceExcl));
        txtPriceExcl->setText(money(m_taxChangePriceExcl));
    }
    // The order matters: the price source runs first with the new code and rate, then the two
    // price handlers bring the boxes, the tax and the totals into line.
    txtDurationCharged_Change();
    txtPriceExcl_Change();
    txtPriceIncl_Change();
    if (txtCategory->text().isEmpty() && Parameters()->PrintHygieneSlips())
        CategorySplitDetails();
    // Cleared only after the handlers above have used them. Left filled, they would make
    // txtPriceIncl_Change go on copying the excluding price over later entries.
    m_taxChangePriceExcl = Currency();
    m_taxChangePriceIncl = Currency();
}

void frmDetailsRoom::chkTax_Click()
{
    // Loaded before the list is filled, because cboTaxCode_Click reads this item's tax code. A
    // saved booking uses its stored item, a new one the item in the combo box.
    m_lineItem->LoadFromId(m_reservation->BookingNumber() != 0 ? m_reservation->ItemCode() : cboItems->currentText());
    if (chkTax->isChecked()) {
        cboTaxCode->setEnabled(true);
        FillTaxCodes();
        return;
    }
    cboTaxCode->setEnabled(false);
    FillTaxCodes();
    // A selected line means the code was found and the line is already repriced; -1 means the list
    // has no line for it.
    if (cboTaxCode->currentIndex() >= 0)
        return;
    const int answer = ui::prompts().msgBox(u"Connection to the TAX table not successful or interrupted!  "_s,
                                            ui::vbAbortRetryIgnore | ui::vbExclamation, u"Quellbay"_s);
    // Only Abort stops here; Retry and Ignore both go on to fill the list again.
    if (answer == ui::vbAbort)
        return;
    FillTaxCodes();
    // One rebuild of the tax table: a table that still lists no line for the code will not
    // gain one by asking again, so the list is left unselected.
    if (cboTaxCode->currentIndex() < 0) {
        clsPastelTax::TaxConnectionError();
        FillTaxCodes();
    }
}

// ---- Discount ----

void frmDetailsRoom::radDiscountPerc_Click()
{
    // Only one of the two discount boxes takes input at a time. In this mode the amount is still
    // filled in, but from the percentage.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDiscountPerc, txtDiscountPerc, upDownDiscountPerc})
        w->setEnabled(true);
    lblDiscountAmount->setEnabled(false);
    txtDiscountAmount->setEnabled(false);
}

void frmDetailsRoom::radDiscountAmount_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblDiscountPerc, txtDiscountPerc, upDownDiscountPerc})
        w->setEnabled(false);
    lblDiscountAmount->setEnabled(true);
    txtDiscountAmount->setEnabled(true);
}

void frmDetailsRoom::txtDiscountPerc_Change()
{
    // The percentage is turned into an amount on the price before discount, and the amount handler
    // does the rest, so both modes share one calculation.
    if (const std::optional<QString> amount = DiscountAmountFromPercent(txtDiscountPerc->text(), m_lastPriceExcl))
        txtDiscountAmount->setText(*amount);
    txtDiscountAmount_Change();
}

void frmDetailsRoom::txtDiscountAmount_Change()
{
    const std::optional<PriceBoxes> boxes =
        PricesAfterDiscount(txtDiscountAmount->text(), m_lastPriceExcl, m_taxPercentage);
    // Without a result neither price box is touched.
    if (!boxes)
        return;
    txtPriceExcl->setText(boxes->priceExcl);
    txtPriceIncl->setText(boxes->priceIncl);
    if (ServiceCharge() > Currency()) {
        // Runs after the price boxes are written, because the service charge is based on the
        // excluding price read from its box.
        ServiceChargeRefresh();
        ShowTotals();
    }
}

// ---- Service charge and totals ----

void frmDetailsRoom::chkApplyServiceCharge_Click()
{
    if (ServiceCharge() <= Currency())
        return;
    // The tick is stored in the value ServiceChargeApplies() gives access to before the additional
    // costs are recalculated. With no service charge set, neither step happens.
    ServiceChargeApplies() = chkApplyServiceCharge->isChecked();
    fgAddCosts_Changed();
}

void frmDetailsRoom::ServiceChargeRefresh()
{
    // A contract line whose tariff is not charged to the line itself gives a base of zero; any
    // other line gives its excluding price. The base must be set before the grid refreshes from
    // it.
    ReservationServiceChargeBase() =
        shownOnContract() && !chkTariffToReservation->isChecked() ? Currency() : number(txtPriceExcl->text());
    fgAddCosts->setAddCostsServiceRes(m_reservation->AddCostsObject());
    fgAddCosts->RefreshServiceRes();
}

void frmDetailsRoom::ShowTotals()
{
    // Collects the price, costs, receipts, deposit amounts and the two charge-to-line ticks, and
    // lets HireLineTotals do the sum. It changes labels only.
    TotalsInputs in;
    in.priceInclText = txtPriceIncl->text();
    in.addCosts = m_reservation->AddCosts().TotalInc();
    in.receipts = m_receiptTotal;
    in.forfeit = m_reservation->ForfeitTotal();
    in.refund = m_reservation->RefundTotal();
    in.onContract = shownOnContract();
    in.tariffToReservation = chkTariffToReservation->isChecked();
    in.costToReservation = chkCostToReservation->isChecked();
    // Without a result all labels keep their last figures. The optional parts below are written
    // only when present, so the others keep their old text.
    const std::optional<LineTotals> t = HireLineTotals(in);
    if (!t)
        return;
    lblInvoiceTotal->setText(money(t->invoiceTotal));
    lblCurrentDue->setText(money(t->currentDue));
    if (t->amountRefunded)
        lblAmountRefundD->setText(money(*t->amountRefunded));
    if (t->amountForfeit)
        lblDepForfeitAmountD->setText(money(*t->amountForfeit));
    if (t->receiptTotal)
        lblReceiptTotal->setText(money(*t->receiptTotal));
}

void frmDetailsRoom::SetupSummaryGrid()
{
    fgQuickView->setToolTip(QString());
    fgQuickView->setCols(7);
    fgQuickView->setFixedCols(0);
    // One fixed row holds the headings; GenerateQuickView cuts the grid back to this single row
    // before it adds the statement.
    fgQuickView->setRows(1);
    fgQuickView->setFixedRows(1);
    struct Column {
        const char16_t* heading;
        std::int32_t width;
        std::int16_t alignment;   // flex grid: 1 left, 4 centre, 7 right
    };
    // Seven columns, in the same order as the seven cells of a summary row.
    const Column columns[] = {{u"", 300, 4},        {u"Description", 3200, 1}, {u"Item", 600, 4},
                              {u"Days", 600, 4},    {u"Tax", 1000, 7},         {u"Exclusive", 1000, 7},
                              {u"Inclusive", 1000, 7}};
    for (std::int32_t c = 0; c < 7; ++c) {
        fgQuickView->setTextMatrix(0, c, QString::fromUtf16(columns[c].heading));
        fgQuickView->setColWidth(c, columns[c].width);
        fgQuickView->setColAlignment(c, columns[c].alignment);
    }
    fgQuickView->setBackColor(vbcolour::Window);
    fgQuickView->setBackColorBkg(vbcolour::Window);
}

} // namespace qb
