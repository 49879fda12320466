/*
 * Builds and stores the contract line that carries a bulk issue. CreateIssueBooking finds or makes
 * the master's link item, fills the line from contract and master, counts its days, prices it by
 * tariff or by the master's own prices, and saves it. The bulk row then takes the booking number
 * and the contract takes the line. The days must be set before the price, which is worked out from
 * them. Several records are written one after another with no transaction opened here, so the
 * caller has to hold one.
 */
#include "contracts/BulkIssueLine.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/BulkCharges.h"
#include "contracts/BulkItemChecks.h"
#include "contracts/BulkMovements.h"
#include "contracts/ContractLineRepricing.h"
#include "contracts/LinkItemCodes.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "core/CompanySetupRules.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/MatrixLookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void setPrices(clsReservation& line, const BulkLinePricing& p)
{
    line.setPricePerItem(p.PricePerItem);
    line.setPricePerService(p.PricePerService);
}

} // namespace

Currency BulkTariffLinePrice(clsReservation& line)
{
    if (const auto total = TariffLinePrice(line))
        return *total;
    // Without a tariff price both prices are cleared, so the line cannot keep values from an
    // earlier pricing.
    setPrices(line, {});
    return Currency();
}

// Works from values already on the line: item, quantity, tax code and charged days must be set
// before the call. It writes the unit prices to the line and returns the total, which the caller
// stores.
Currency ItemLinePrice(clsReservation& line, const clsGroupReservation& contract)
{
    using namespace fields;
    // The line carries the link item, whose own LinkCode leads back to the master, and the prices
    // are read from the master's record.
    const QString masterCode = line.Item() ? QString(line.Item()->LinkCode()) : QString();
    const auto rs = OpenCompanyRecordset(u"SELECT Price1, Price2, Price3, PricePerQty, PricePerService, "
                                         u"DayLimitRateItem FROM Item WHERE Code = ?"_s,
                                         {masterCode}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        setPrices(line, {});
        return Currency();
    }
    const BulkItemPrices prices{readMoney(rs->value(u"Price1"_s)), readMoney(rs->value(u"Price2"_s)),
                                readMoney(rs->value(u"Price3"_s)), readMoney(rs->value(u"PricePerQty"_s)),
                                readMoney(rs->value(u"PricePerService"_s)), readBool(rs->value(u"DayLimitRateItem"_s))};
    rs->close();

    const clsPOSParameter& pos = *POSParameter();
    // Filled by position, like the prices above, so the order here must stay that of the struct's
    // fields.
    const DayLimitRates limits{pos.DayLimitRate(), pos.DayLimitRateItem(), contract.DayLimit(),
                               pos.Rental1Start(), pos.Rental1End(), pos.Rental2Start(), pos.Rental2End(),
                               pos.Rental3Start(), pos.Rental3End(), pos.Rental4Start()};
    const BulkBilling billing = BillingOf(contract);
    const QDate start = contract.dateStart().date();
    BulkLineInput in;
    in.durationCharged = line.DurationCharged();
    in.qty = line.QtyMain();
    in.daysInStartMonth = DaysInMonthOf(static_cast<std::int16_t>(start.month()), static_cast<std::int16_t>(start.year()));
    in.taxCode = line.TaxCode();
    // The matrix discount belongs to ordinary hire; the other kinds keep 0 and skip the lookup.
    if (!billing.byCalendar())
        in.matrixPercent = GetBookingMatrixPrice(line).toCurrency();
    if (pos.AllowContractDiscount())
        in.contractDiscount = contract.Discount();
    const BulkLinePricing p = ItemLinePriceOf(billing, prices, limits, in);
    setPrices(line, p);
    line.setMonthlyFixedAmount(p.MonthlyFixedAmount);
    line.setPricePerItemMX(p.PricePerItemMX);
    line.setDiscountPercMX(p.DiscountPercMX);
    if (billing.fixedTerm())
        line.setFixedTermRate(p.FixedTermRate);
    return p.total;
}

// Keeps the master's code beside the message, so a handler can tell which item had no link.
NoLinkItemCode::NoLinkItemCode(const QString& code)
    : Error(88, u"Unable to create Unique LCHV Item Code"_s, u"CreateLCHVItem"_s), masterCode(code)
{
}

namespace {

// The master's new link item; the bulk row carries its code.
QString CreateLinkItem(clsLCHV& row, const QString& masterCode)
{
    // No value means that no code could be made. Throwing here ends the issue before a contract
    // line exists.
    const std::optional<QString> made = WriteLCHVItem(masterCode);
    if (!made)
        throw NoLinkItemCode(masterCode);
    row.setLinkCode(*made);
    row.Save();
    return *made;
}

// The master's link item, repaired or made; the row carries its code.
QString linkCodeOf(clsLCHV& row, const clsItem& master)
{
    const QString code = master.LinkCode().trimmed();
    if (code.isEmpty())
        return CreateLinkItem(row, master.Code());
    row.setLinkCode(code);
    row.Save();
    return code;
}

// Counts over the contract's whole period, from start to end. Calendar kinds store zero counters,
// in keeping with BulkLineDuration, which does not subtract them there.
void setChargedDays(clsReservation& line, const clsGroupReservation& contract, const BulkBilling& billing)
{
    const BulkPeriodDays period = BulkPeriodDaysOf(line, contract, contract.dateStart(), contract.dateEnd());
    line.setHoliday(billing.byCalendar() ? Currency() : period.holiday);
    line.setSunday(billing.byCalendar() ? 0 : period.sunday);
    line.setSaturday(billing.byCalendar() ? Currency() : period.saturday);
    line.setDurationCharged(
        BulkLineDuration(billing, period, line.AdjustQTY(), line.AdjustTimeQTY(), line.NumberOfRainDay()));
}

// Sub-hired items, monthly billed contracts and fixed terms get no supplier price. Both values are
// written in any case, so a line that does not qualify ends with 0 and false.
void setSupplierPrice(clsReservation& line, const clsItem& master, const BulkBilling& billing, bool subhireItem)
{
    const clsParameters& params = *Parameters();
    Currency price;
    bool tax = false;
    if (params.UseSupplierPricing() && !subhireItem && !billing.MonthlyBilled && !billing.fixedTerm()) {
        if (params.GetSuppPriceFromSubCat()) {
            price = GetSubCategorySupplierPrice(master.ItemCategoryCode(), master.ItemSubCategoryCode());
            tax = GetSubCategorySupplierTax(master.ItemCategoryCode(), master.ItemSubCategoryCode());
        } else {
            price = master.SuppPriceIncl();
            tax = master.SuppTax();
        }
    }
    line.setSupplierPrice(price);
    line.setSupplierTax(tax);
}

} // namespace

std::shared_ptr<clsReservation> CreateIssueBooking(clsLCHV& row, clsGroupReservation& contract,
                                                   const BulkIssueBooking& issue)
{
    const QString masterCode = issue.masterCode.trimmed();
    // Repairs the stored code before the master is loaded, so linkCodeOf reads the repaired one.
    // In the other order the object would still hold the old code.
    RepairMasterLinkCode(masterCode);
    clsItem master;
    master.LoadFromId(masterCode);
    const QString linkCode = linkCodeOf(row, master);

    auto line = std::make_shared<clsReservation>();
    line->setBookingNumber(0);
    line->setGroupNumber(issue.groupNum);
    line->setContractID(issue.contractId);
    line->setClientCode(contract.ClientCode());
    line->setClientDescription(contract.ClientDescription());
    line->setSiteNumber(contract.siteNumber());
    line->setSiteDescription(contract.SiteDescription());
    line->setChargeSaturday(master.Saturday());
    line->setChargeSaturdayHalf(master.SaturdayHalfDay());
    line->setChargeSunday(master.Sunday());
    line->setChargeHoliday(master.Holiday());
    line->setMonthlyBilled(contract.MonthlyBilled());
    line->setMonthlyContainer(false);
    // The line's own flag is off, but its days and price still follow the contract's recovery flag
    // through billing.
    line->setMonthlyRecovery(false);
    const BulkBilling billing = BillingOf(contract);
    // Comes after the charge flags, since the day count is handed the line, and before the
    // pricing, which reads DurationCharged.
    setChargedDays(*line, contract, billing);

    line->setArrivalDate(contract.dateStart());
    line->setDepartureDate(contract.dateEnd());
    line->setIncrementDate(contract.dateStart());
    line->setItemCode(linkCode);
    line->setTaxCode(master.TaxCode());
    line->setTaxPerc(Currency::fromDouble(TaxRate(master.TaxCode())));
    line->setQtyMain(issue.issued);
    line->setQtyTotal(static_cast<std::int16_t>(issue.issued.toDouble()));
    line->setUseQtyPrice(false);

    // Has to run before UseItemTariff is read, as it settles that choice on the contract.
    // AcceptBulkEntry keeps the old value for a failure.
    ApplyContractTariffChoice(contract);
    if (contract.UseItemTariff()) {
        // The category is set first because the tariff price is worked out from the line alone.
        line->setCategory(GetItemTariffName(contract.ClientCode(), master));
        line->setItemPrice(BulkTariffLinePrice(*line));
    } else {
        line->setCategory(QString());
        line->setItemPrice(ItemLinePrice(*line, contract));
    }
    if (Parameters()->ThisDatabaseManages() == company_setup::GasCylinderHire) {
        // Cylinders are priced by quantity without the days, so this replaces the total just set.
        // The sign is dropped: 5 or -5 at 12.00 both give 60.00.
        const Currency qty = line->QtyMain() < Currency() ? -line->QtyMain() : line->QtyMain();
        line->setItemPrice(qty * line->PricePerItem());
    }

    line->setIssued(contract.Issued());
    line->setNBW(u"Y"_s);
    line->setWebUpdate(u"Y"_s);
    line->setAgentCode(contract.AgentCode());
    line->setBranchID(contract.BranchID());
    line->setRainDay(false);
    line->setRainDayDate(DateTime());
    line->setWeight((master.Details().Weight() * issue.issued).roundedAwayFromZero(2));
    line->setFixedTerm(contract.FixedTerm());
    line->setFixedTermUnit(contract.FixedTermUnit());
    // Stands after the pricing because it copies the finished unit price. It covers tariff lines
    // too, and replaces the rate that ItemLinePrice may have set.
    line->setFixedTermRate(billing.fixedTerm() ? line->PricePerItem() : Currency());
    line->setOHDStatus(1);
    line->setOHDNote(QString());
    setSupplierPrice(*line, master, billing, issue.subhireItem);

    // The line starts with number 0, so its booking number is read only after the save, and the
    // row is stored again to keep it. The line joins the contract last, so a failed save leaves
    // the collection as it was.
    line->Save();
    row.setBookingNum(line->BookingNumber());
    row.Save();
    contract.Reservations().Add(line);
    return line;
}

} // namespace qb
