/*
 * Checks a kit's components and stores picked items as contract lines. The two store functions
 * each hand a build callback to storeLines, which opens the transaction, gives the callback a
 * store function that saves one line under the overlap check, and commits when the outcome is
 * Stored. On a refusal or an exception a ContractMemory snapshot puts the contract object back as
 * it was. List rows, reloaded lines and fixed costs are worked out after the commit, so they
 * describe what was really saved.
 */
#include "contracts/ContractItemLines.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsResOverlapChecker.h"
#include "contracts/BulkAccept.h"
#include "contracts/BulkIssueLine.h"
#include "contracts/LinkItemCodes.h"
#include "contracts/clsLCHV.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractLineBuilder.h"
#include "contracts/ContractLineRows.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractPricing/PricingOptions.h"
#include "contracts/ContractSideTables.h"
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

// Components are tested one after another in the order the query gives them, and the result names
// the first test that fails. A master code without component rows passes, and the contract's flag
// is then left alone.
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
        // Only a bulk component can raise the question: with a kit quantity of 5, 6 in stock and 3
        // available, the InStock test passes and the user is asked. Yes goes on to the tariff
        // test; another answer ends the check.
        if (text(rs->value(u"Type"_s)) == u"Non-Serial"_s && quantity > money(rs->value(u"Available"_s)) &&
            ui::prompts().msgBox(u"Available Stock less than Item quantity required.\r\n\r\nDo you wish to continue?"_s,
                                 ui::vbYesNo | ui::vbInformation) != ui::vbYes)
            return KitCheck::ShortAvailable;
        // The flag has to be cleared before the test below reads it, or a monthly or fixed-term
        // contract would be refused for a tariff it does not use.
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

// A bulk component's issue of its kit quantity, accepted as the bulk window accepts one: the issue,
// its line on the link item and its opening movement.
void CreateBulkIssue(clsGroupReservation& contract, const QString& itemCode, Currency quantity)
{
    // The entry carries its figures as text: a kit quantity of 4 goes in as issued "4" and balance
    // "4", with "0" for the other three. The date is the contract's start, while the time is the
    // present one.
    collLCHV issues;
    const collLCHV::Member issue = issues.AddNew();
    BulkAcceptEntry entry;
    entry.itemCode = itemCode;
    entry.clientCode = contract.ClientCode();
    entry.groupNum = contract.Number();
    entry.contractId = contract.ContractID();
    entry.issuedText = entry.balanceText = Variant(quantity).toString();
    entry.returnedText = entry.inProcessText = entry.returnText = u"0"_s;
    entry.transDate = contract.dateStart();
    entry.transTime = DateTime::fromTime(clock::now().time());
    AcceptBulkEntry(*issue, contract, entry);
}

// Saves the kit's components inside the caller's transaction: a serial one as a line of quantity 1
// under the overlap check, a bulk one as a bulk issue of its kit quantity with its line and
// movement. False when a serial one is refused (store has the message).
bool storeComponents(clsGroupReservation& contract, const QString& masterCode, ContractLineBuilder& componentLines,
                     const std::function<bool(const std::shared_ptr<clsReservation>&)>& store)
{
    struct Component {
        QString code;
        bool bulk;
        Currency quantity;
    };
    // The whole list is read before the first save, so the query on Item is finished by the time
    // lines and bulk issues are written.
    std::vector<Component> components;
    for (auto rs = readOnly(u"SELECT Code, Type, KitItemQty FROM Item WHERE KitItemMaster = "_s + SqlString(masterCode));
         !rs->eof(); rs->moveNext())
        components.push_back({text(rs->value(u"Code"_s)), text(rs->value(u"Type"_s)) == u"Non-Serial"_s,
                              money(rs->value(u"KitItemQty"_s))});
    for (const Component& c : components) {
        if (c.bulk) {
            CreateBulkIssue(contract, c.code, c.quantity);
            continue;
        }
        clsItem component;
        component.LoadFromId(c.code);
        // Build gives no line only while a tariff is required and missing; the kit then stops as
        // it does when store refuses. Components already saved are not undone here: returning
        // false leaves that to storeLines.
        const std::shared_ptr<clsReservation> line = componentLines.Build(component);
        if (!line || !store(line))
            return false;
    }
    return true;
}

// What the contract holds in memory before the lines are stored: a bulk component's accept adds
// its line and may change the cost lines, which a rollback must take back.
class ContractMemory {
public:
    // Each cost is kept as its shared pointer together with a copy of its values, because counting
    // alone would not reveal a cost that was changed in place.
    explicit ContractMemory(clsGroupReservation& contract)
        : m_contract(contract), m_useItemTariff(contract.UseItemTariff()), m_lineCount(contract.Reservations().Count())
    {
        for (const auto& cost : contract.AddCosts())
            m_costs.emplace_back(cost, *cost);
    }
    void restore() const
    {
        m_contract.setUseItemTariff(m_useItemTariff);
        collReservations& lines = m_contract.Reservations();
        while (lines.Count() > m_lineCount)
            lines.Remove(lines.Count());
        collGroupAddCosts& costs = m_contract.AddCosts();
        while (costs.Count() > static_cast<std::int16_t>(m_costs.size()))
            costs.Remove(static_cast<std::int16_t>(costs.Count() - 1));
        // The old values are written into the same objects, so other holders of these pointers see
        // them restored too.
        for (const auto& [cost, kept] : m_costs)
            *cost = kept;
    }

private:
    clsGroupReservation& m_contract;
    bool m_useItemTariff;
    std::int16_t m_lineCount;
    std::vector<std::pair<std::shared_ptr<clsAddCost>, clsAddCost>> m_costs;
};

// Stores the lines that build() gives in one transaction; the stored lines then join the contract.
StoredItemLines storeLines(clsGroupReservation& contract,
                           const std::function<StoredItemLines::Outcome(
                               const std::function<bool(const std::shared_ptr<clsReservation>&)>&, QString&)>& build)
{
    // The snapshot below must come before build runs, since a bulk accept changes the contract at
    // once.
    StoredItemLines result;
    std::vector<std::shared_ptr<clsReservation>> saved;
    QStringList costCodes;
    const ContractMemory before(contract);
    // A bulk component's line joins the contract in its accept; the others join below.
    const std::int16_t linesBefore = contract.Reservations().Count();
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Saved under the overlap check: a booking made on another workstation since the list was
        // read refuses the item.
        const auto store = [&](const std::shared_ptr<clsReservation>& l) {
            // A non-zero result means the line was not saved; the message is filled here because
            // only this point knows which item collided.
            if (SaveUnlessOverlapping(*l) != 0) {
                result.message = ItemBookedMessage(l->ItemCode(), *l);
                return false;
            }
            saved.push_back(l);
            costCodes << l->ItemCode();
            return true;
        };
        result.outcome = build(store, result.message);
        // Returning without the commit abandons the lines saved so far, and the contract in memory
        // is brought back to match.
        if (result.outcome != StoredItemLines::Outcome::Stored) {
            before.restore();
            return result;
        }
        guard.commit();
    } catch (const NoLinkItemCode& e) {
        // The failure is reported to the user here, so the outcome is Refused with no message for
        // the caller to show again.
        before.restore();
        ReportLCHVItemFailure(e.masterCode);
        result.outcome = StoredItemLines::Outcome::Refused;
        return result;
    } catch (...) {
        before.restore();
        throw;
    }
    // This must run before AddLineRow below, while the lines past linesBefore are still just the
    // bulk ones. Their rows therefore come first, and they have no entry in result.lines, so the
    // indexes of rows and lines differ for a kit with bulk components.
    for (std::int16_t i = linesBefore + 1; i <= contract.Reservations().Count(); ++i)
        result.rows.push_back(LineRowCells(*contract.Reservations().Item(i)));
    // The lines are loaded again by booking number, so the contract holds them as the database
    // does and not as the builder left them.
    for (const std::shared_ptr<clsReservation>& l : saved) {
        auto fresh = std::make_shared<clsReservation>();
        fresh->LoadFromId(l->BookingNumber());
        result.rows.push_back(AddLineRow(contract, fresh));
        result.lines.push_back(fresh);
    }
    // Fixed costs are added only now, when no refusal can follow. The codes are those of lines
    // saved through store; bulk components are not among them.
    for (const QString& code : costCodes)
        AddItemFixedCosts(contract.AddCosts(), code);
    return result;
}

} // namespace

// The item's own line is stored first, which makes it the first of the result's lines. The
// components share its transaction, so one refused component also takes back the master's line.
StoredItemLines StoreItemLines(clsGroupReservation& contract, clsItem& item, bool kitMaster,
                               ContractLineBuilder& itemLines, ContractLineBuilder& componentLines)
{
    return storeLines(contract, [&](const auto& store, QString&) {
        const std::shared_ptr<clsReservation> line = itemLines.Build(item);
        if (!line)
            return StoredItemLines::Outcome::NoTariff;
        if (!store(line))
            return StoredItemLines::Outcome::Refused;
        if (kitMaster && !storeComponents(contract, item.Code(), componentLines, store))
            return StoredItemLines::Outcome::Refused;
        return StoredItemLines::Outcome::Stored;
    });
}

// No line is built for the master here, so a kit with only bulk components gives rows but no
// lines.
StoredItemLines StoreKitComponentLines(clsGroupReservation& contract, const QString& masterCode,
                                       ContractLineBuilder& componentLines)
{
    return storeLines(contract, [&](const auto& store, QString&) {
        return storeComponents(contract, masterCode, componentLines, store) ? StoredItemLines::Outcome::Stored
                                                                           : StoredItemLines::Outcome::Refused;
    });
}

} // namespace qb
