#include "contracts/ContractItemLines.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractLineBuilder.h"
#include "contracts/ContractLineRows.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPricing/PricingOptions.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
Currency money(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }

QString dateText(const DateTime& d) { return d.date().toString(regional().shortDateFormat); }

} // namespace

void AddItemFixedCosts(clsGroupReservation& contract, const QString& itemCode)
{
    for (auto rs = readOnly(u"SELECT ItemFixedAdditionalCosts.RateCode, ItemFixedAdditionalCosts.Qty, "_s
                            u"Rates.Rate FROM ItemFixedAdditionalCosts INNER JOIN Rates ON "_s
                            u"ItemFixedAdditionalCosts.RateCode = Rates.Code WHERE ItemFixedAdditionalCosts.ItemCode = "_s +
                            SqlString(itemCode));
         !rs->eof(); rs->moveNext()) {
        const QString rateCode = text(rs->value(u"RateCode"_s));
        collGroupAddCosts& costs = contract.AddCosts();
        std::shared_ptr<clsAddCost> line = costs.FindAddCostWithCode(rateCode);
        if (!line) {
            std::shared_ptr<clsRate> rate = GetRateByCode(rateCode);
            if (!rate)
                continue;
            line = std::make_shared<clsAddCost>();
            line->setRate(rate);
            line->setQty(Currency());
            line->setAmount(Currency());
            costs.Add(line);
        }
        const Currency qty = money(rs->value(u"Qty"_s));
        const Currency before = line->Amount();
        line->setQty(line->Qty() + qty);
        line->setAmount(money(rs->value(u"Rate"_s)) * qty + before);
    }
}

KitCheck CheckKitAvailability(const QString& masterCode, clsGroupReservation& contract,
                              const ContractPricingOptions& boxes, const QString& customerCode,
                              std::int32_t branchId)
{
    for (auto rs = readOnly(u"SELECT Code, Branch, InStock, Available, KitItemQty, ItemCategoryCode, "_s
                            u"ItemSubCategoryCode, Type FROM Item WHERE KitItemMaster = "_s +
                            SqlString(masterCode));
         !rs->eof(); rs->moveNext()) {
        if (NzTyped(rs->value(u"Branch"_s), u"LONG"_s).toInt32() != branchId)
            return KitCheck::OtherBranch;
        const Currency quantity = money(rs->value(u"KitItemQty"_s));
        if (quantity == Currency())
            return KitCheck::ZeroQuantity;
        if (quantity > money(rs->value(u"InStock"_s)))
            return KitCheck::ShortInStock;
        if (text(rs->value(u"Type"_s)) == u"Non-Serial"_s && quantity > money(rs->value(u"Available"_s)) &&
            ui::prompts().msgBox(u"Available Stock less than Item quantity required.\r\n\r\nDo you wish to continue?"_s,
                                 ui::vbYesNo | ui::vbInformation) != ui::vbYes)
            return KitCheck::ShortAvailable;
        if (boxes.monthlyContainer == 1 || boxes.monthlyBilled == 1 || boxes.monthlyRecovery == 1 ||
            IsFixedTerm(boxes))
            contract.setUseItemTariff(false);
        if (contract.UseItemTariff() &&
            GetRateCategoryName(customerCode.trimmed(), NzTyped(rs->value(u"ItemCategoryCode"_s), u"LONG"_s).toInt32(),
                                NzTyped(rs->value(u"ItemSubCategoryCode"_s), u"LONG"_s).toInt32())
                .isEmpty())
            return KitCheck::NoTariff;
    }
    return KitCheck::Passed;
}

QString ItemBookedMessage(const QString& itemCode, const clsReservation& line)
{
    return u"Item "_s + itemCode + u" is booked between "_s + dateText(line.ArrivalDate()) + u" and "_s +
           dateText(line.DepartureDate()) + u". It was not added."_s;
}

namespace {

// Saves the kit's serial components' lines under the overlap check, inside the caller's
// transaction; false with the message when one is refused.
bool storeComponents(const QString& masterCode, ContractLineBuilder& componentLines,
                     const std::function<bool(const std::shared_ptr<clsReservation>&)>& store, QString& message)
{
    QStringList components;
    for (auto rs = readOnly(u"SELECT Code, Type FROM Item WHERE KitItemMaster = "_s + SqlString(masterCode));
         !rs->eof(); rs->moveNext()) {
        const QString code = text(rs->value(u"Code"_s));
        if (text(rs->value(u"Type"_s)) == u"Non-Serial"_s) {
            message = u"Kit item "_s + code + u" is a bulk item: issue the kit from the Non-Serial tab. It was not added."_s;
            return false;
        }
        components << code;
    }
    for (const QString& code : components) {
        clsItem component;
        component.LoadFromId(code);
        const std::shared_ptr<clsReservation> line = componentLines.Build(component);
        if (!line || !store(line))
            return false;
    }
    return true;
}

// Stores the lines that build() gives in one transaction; the stored lines then join the contract.
StoredItemLines storeLines(clsGroupReservation& contract,
                           const std::function<StoredItemLines::Outcome(
                               const std::function<bool(const std::shared_ptr<clsReservation>&)>&, QString&)>& build)
{
    StoredItemLines result;
    std::vector<std::shared_ptr<clsReservation>> saved;
    QStringList costCodes;
    {
        db::TransactionGuard guard(CompanyConnection());
        // Saved under the overlap check: a booking made on another workstation since the list was
        // read refuses the item.
        const auto store = [&](const std::shared_ptr<clsReservation>& l) {
            if (SaveUnlessOverlapping(*l) != 0) {
                result.message = ItemBookedMessage(l->ItemCode(), *l);
                return false;
            }
            saved.push_back(l);
            costCodes << l->ItemCode();
            return true;
        };
        result.outcome = build(store, result.message);
        if (result.outcome != StoredItemLines::Outcome::Stored)
            return result;
        guard.commit();
    }
    for (const std::shared_ptr<clsReservation>& l : saved) {
        auto fresh = std::make_shared<clsReservation>();
        fresh->LoadFromId(l->BookingNumber());
        result.rows.push_back(AddLineRow(contract, fresh));
        result.lines.push_back(fresh);
    }
    for (const QString& code : costCodes)
        AddItemFixedCosts(contract, code);
    return result;
}

} // namespace

StoredItemLines StoreItemLines(clsGroupReservation& contract, clsItem& item, bool kitMaster,
                               ContractLineBuilder& itemLines, ContractLineBuilder& componentLines)
{
    return storeLines(contract, [&](const auto& store, QString& message) {
        const std::shared_ptr<clsReservation> line = itemLines.Build(item);
        if (!line)
            return StoredItemLines::Outcome::NoTariff;
        if (!store(line))
            return StoredItemLines::Outcome::Refused;
        if (kitMaster && !storeComponents(item.Code(), componentLines, store, message))
            return StoredItemLines::Outcome::Refused;
        return StoredItemLines::Outcome::Stored;
    });
}

StoredItemLines StoreKitComponentLines(clsGroupReservation& contract, const QString& masterCode,
                                       ContractLineBuilder& componentLines)
{
    return storeLines(contract, [&](const auto& store, QString& message) {
        return storeComponents(masterCode, componentLines, store, message) ? StoredItemLines::Outcome::Stored
                                                                           : StoredItemLines::Outcome::Refused;
    });
}

} // namespace qb
