/*
 * Turns an item and the contract's header into an unsaved contract line. Build copies the
 * identifying fields and the item's charge flags, has SetChargedDays work out the days, and then
 * prices the line from the customer's tariff or from the item. The order matters, as later steps
 * read what earlier ones put on the line. The contract is changed in one respect: its
 * UseItemTariff may be cleared.
 */
#include "contracts/ContractLineBuilder.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPricing/LinePricing.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"

using namespace Qt::StringLiterals;

namespace qb {

// The line's charge flags must be set before this is called, since the uncharged weekend days and
// holidays are counted from them and the contract's own flags. The special cases return early with
// those counts at zero.
void SetChargedDays(clsReservation& line, const clsItem& item, const clsGroupReservation& contract,
                    const ContractLineHeader& header, LineDayRule rule, bool monthlyFixedRate)
{
    const std::int16_t days = DaysBetween(header.StartDate, header.EndDate);
    const QString type = item.ItemType();
    const auto wholeDays = [&line](Currency charged) {
        line.setHoliday(Currency());
        line.setSunday(0);
        line.setSaturday(Currency());
        line.setDurationCharged(charged);
    };
    // Both ends are counted: 9 days between the dates make 10 charged days here, while the
    // ordinary calculation below starts from 9.
    const Currency everyDay = Currency::fromInt(days + 1);
    // This case comes before the rule is looked at, so it holds for added lines and kit components
    // alike.
    if (type == u"Container"_s && monthlyFixedRate) {
        wholeDays(everyDay);
        return;
    }
    if (rule == LineDayRule::AddedLine) {
        if (type == u"Recovery"_s || contract.MonthlyBilled() || IsFixedTerm(header.Pricing)) {
            wholeDays(everyDay);
            return;
        }
    } else {
        if (type == u"Recovery"_s) {
            wholeDays(Currency::fromInt(days));
            return;
        }
        if (contract.MonthlyBilled() && item.MonthlyBilledItem()) {
            wholeDays(everyDay);
            return;
        }
    }
    const HireDayFlags lineFlags = line.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    line.setHoliday(UnchargedHolidays(&lineFlags, &contractFlags, header.StartDate, header.EndDate));
    line.setSunday(UnchargedSundays(&lineFlags, &contractFlags, header.StartDate, header.EndDate, false));
    line.setSaturday(UnchargedSaturdays(&lineFlags, &contractFlags, header.StartDate, header.EndDate, false));
    // With 9 days between the dates, one uncharged Saturday, one uncharged Sunday and nothing
    // else, 7 are charged. Rain days lower the count and the two adjustments are added to it; a
    // result below zero becomes zero, so a short hire never gives a negative charge.
    Currency charged = Currency::fromInt(days) - Currency::fromInt(line.Sunday()) - line.Saturday() - line.Holiday() -
                       line.NumberOfRainDay() + line.AdjustQTY() + line.AdjustTimeQTY();
    if (charged < Currency())
        charged = Currency();
    line.setDurationCharged(charged);
}

// A monthly or fixed-term line gets a supplier price of zero, as does a line while supplier
// pricing is off. The tax is set in either case, from the same source the price would use.
void SetSupplierPrice(clsReservation& line, const clsItem& item, bool useSupplierPricing, bool fromSubCategory)
{
    Currency price;
    if (useSupplierPricing && !line.MonthlyBilled() && !line.MonthlyContainer() && !line.FixedTerm())
        price = fromSubCategory ? GetSubCategorySupplierPrice(item.ItemCategoryCode(), item.ItemSubCategoryCode())
                                : item.SuppPriceIncl();
    line.setSupplierPrice(price);
    line.setSupplierTax(fromSubCategory ? GetSubCategorySupplierTax(item.ItemCategoryCode(), item.ItemSubCategoryCode())
                                        : item.SuppTax());
}

// The contract is kept by reference and must outlive the builder; the header is a copy, so later
// changes in the window do not reach it.
ContractLineBuilder::ContractLineBuilder(clsGroupReservation& contract, ContractLineHeader header, LineDayRule rule)
    : m_contract(contract), m_header(std::move(header)), m_rule(rule)
{
}

std::shared_ptr<clsReservation> ContractLineBuilder::Build(clsItem& item)
{
    const ContractPricingOptions& boxes = m_header.Pricing;
    auto line = std::make_shared<clsReservation>();
    line->setBookingNumber(0);
    line->setContractID(m_header.ContractID);
    line->setClientCode(m_header.ClientCode.trimmed());
    line->setClientDescription(m_header.ClientDescription.trimmed());
    line->setSiteNumber(m_contract.siteNumber());
    line->setSiteDescription(m_contract.SiteDescription());
    line->setArrivalDate(m_header.StartDate);
    line->setDepartureDate(m_header.EndDate);
    line->setItemCode(item.Code());
    line->setTaxCode(item.TaxCode());
    line->setTaxPerc(Currency::fromDouble(TaxRate(item.TaxCode())));
    line->setQtyMain(Currency::fromInt(1));
    line->setQtyTotal(1);
    line->setUseQtyPrice(false);
    line->setChargeSaturday(item.Saturday());
    line->setChargeSaturdayHalf(item.SaturdayHalfDay());
    line->setChargeSunday(item.Sunday());
    line->setChargeHoliday(item.Holiday());
    // This needs the four charge flags set just above, and comes before the pricing, which is
    // handed the line itself.
    SetChargedDays(*line, item, m_contract, m_header, m_rule, Parameters()->MonthlyFixedRate());

    if (boxes.monthlyContainer == 1 || boxes.monthlyBilled == 1 || boxes.monthlyRecovery == 1 || IsFixedTerm(boxes))
        m_contract.setUseItemTariff(false);
    if (m_contract.UseItemTariff()) {
        const QString tariff =
            GetRateCategoryName(m_header.ClientCode.trimmed(), item.ItemCategoryCode(), item.ItemSubCategoryCode());
        // With the tariff not required, the empty category is carried on and priced like any
        // other.
        if (tariff.isEmpty() && m_tariffRequired)
            return nullptr;
        line->setCategory(tariff);
        line->setItemPrice(GetCategoryLinePrice(*line));
    } else {
        line->setCategory(QString());
        line->setItemPrice(PriceContractLine(*line, false, boxes).charge);
    }

    line->setNBW(u"Y"_s);
    line->setWebUpdate(u"Y"_s);
    line->setAgentCode(m_header.AgentCode);
    line->setBranchID(m_header.BranchID);
    line->setRainDay(false);
    line->setRainDayDate(DateTime());
    line->setIssued(m_contract.Issued());
    line->setGroupNumber(m_header.GroupNumber);
    line->setIncrementDate(m_header.IncrementDate);
    line->setMonthlyBilled(boxes.monthlyBilled != 0);
    line->setMonthlyContainer(boxes.monthlyContainer != 0);
    line->setMonthlyRecovery(boxes.monthlyRecovery != 0);
    line->setFixedTerm(boxes.fixedTerm != 0);
    line->setFixedTermUnit(boxes.fixedTermUnit);
    line->setWeight(item.Details().Weight());
    line->setOHDStatus(1);
    line->setOHDNote(QString());
    // SetSupplierPrice reads the line's monthly and fixed-term flags, so it has to follow the
    // lines that set them.
    if (m_withSupplierPrice)
        SetSupplierPrice(*line, item, Parameters()->UseSupplierPricing(), Parameters()->GetSuppPriceFromSubCat());
    return line;
}

} // namespace qb
