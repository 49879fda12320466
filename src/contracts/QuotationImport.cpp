/*
 * Turns a stored quotation into kit lines, checks them against a contract and books them onto it.
 * The ItemType set by QuotationKitLines later decides a line's path: "Non-Serial" goes out as a
 * bulk issue, "POS" becomes a contract cost, and any other type becomes a reservation.
 * ImportKitLines makes two passes, pricing and asking the user first and writing in one
 * transaction afterwards, so that no price question waits while that transaction is open. The
 * contract in memory changes along the way, and ContractLinesMemory puts it back when the database
 * work is undone.
 */
#include "contracts/QuotationImport.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "contracts/BulkAccept.h"
#include "contracts/BulkIssueLine.h"
#include "contracts/ContractItemLines.h"
#include "contracts/ContractLineRows.h"
#include "contracts/ContractSideTables.h"
#include "contracts/LinkItemCodes.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "contracts/clsQuotationLines.h"
#include "core/CompanyConnection.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

QString QuotationListSql(bool fixedTerm, int fixedTermUnitIndex)
{
    QString sql = u"SELECT * FROM QuotationHeader WHERE WONumber = 0"_s;
    // The unit narrows the list only for 0, 1 or 2; an index such as -1, from a list with nothing
    // picked, leaves the query as it is.
    if (fixedTerm && fixedTermUnitIndex >= 0 && fixedTermUnitIndex <= 2)
        sql += u" AND HireQuotationUnit = "_s + QString::number(fixedTermUnitIndex);
    return sql;
}

std::vector<KitLine> QuotationKitLines(std::int32_t quotationId, std::int32_t userBranch)
{
    collQuotationLines stored;
    stored.GetQuotationLines(quotationId, true);
    std::vector<KitLine> lines;
    // The collection counts from 1, so the loop runs up to and including Count().
    for (int i = 1; i <= stored.Count(); ++i) {
        const clsQuotationLines& q = stored.Item(i);
        KitLine line;
        line.ItemCode = q.RateCode();
        line.Qty = q.LineQty();
        line.QuotationPrice = q.UnitAmountInc();
        if (q.IsItem()) {
            clsItem item;
            item.LoadFromId(q.RateCode());
            line.Description = item.Description();
            line.BranchID = item.Branch();
            line.QtyInStock = item.Available();
            line.ItemType = item.ItemType();
        } else {
            // A charge has no stock and no branch of its own: QtyInStock keeps its default, and
            // the "POS" type makes CheckKitLines skip the line.
            clsRate charge;
            charge.LoadFromId(q.RateCode());
            line.Description = charge.Description();
            line.BranchID = userBranch;
            line.ItemType = u"POS"_s;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ItemTariffsOff(bool monthlyContainer, bool monthlyBilled, bool monthlyRecovery, bool fixedTerm,
                    int fixedTermUnitIndex)
{
    // A fixed-term contract keeps item tariffs only with unit 0; any other unit, including a
    // negative index, switches them off.
    return monthlyContainer || monthlyBilled || monthlyRecovery || (fixedTerm && fixedTermUnitIndex != 0);
}

QStringList BookedItemsInPeriod(const DateTime& start, const DateTime& end)
{
    const auto code = [](int entry) { return SqlString(StatusTable()[static_cast<std::size_t>(entry)].Code); };
    // Two periods overlap when each starts no later than the other ends. Both comparisons include
    // the day itself: a booking from 1 to 5 March counts as booked for a period from 5 to 8 March,
    // but not for one from 6 to 8 March.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DISTINCT ItemCode FROM Bookings WHERE ArrivalDate <= #"_s + DateToText(end, false) +
            u"# AND DepartureDate >= #"_s + DateToText(start, false) + u"# AND Status <> "_s + code(4) +
            u" AND Status <> "_s + code(11) + u" AND Status <> "_s + code(0) + u" ORDER BY ItemCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList items;
    for (; !rs->eof(); rs->moveNext())
        items << NzTyped(rs->value(u"ItemCode"_s), u"STRING"_s).toString();
    rs->close();
    return items;
}

// Failures are collected rather than stopping at the first, so one line can appear several times.
// Serial items are tested for being on the contract or booked elsewhere, bulk items for quantity
// against stock.
KitFailureList CheckKitLines(const KitLineBuffer& buffer, const KitCheckFacts& facts)
{
    KitFailureList failures;
    for (const KitLine& line : buffer.lines()) {
        if (line.Removed || line.ItemType == u"POS"_s)
            continue;
        const QString& code = line.ItemCode;
        if (line.BranchID != facts.UserBranch)
            failures.Add(code, u"Item branch not the same as User branch"_s);
        // TariffName is called only when item tariffs are in use, so it may stay unset otherwise.
        if (facts.UseItemTariff && facts.TariffName(code).isEmpty())
            failures.Add(code, u"Item Tariff not setup for this Item"_s);
        if (line.ItemType != u"Non-Serial"_s) {
            if (facts.ContractHasItem(code))
                failures.Add(code, u"Existing Item"_s);
            if (facts.BookedItems.contains(code))
                failures.Add(code, u"Item not available for selected date range"_s);
        } else {
            // The question is put once for each short line, and accepting it does not skip the
            // quantity test below. With 5 in stock, a quantity of 5 passes unasked and 6 asks.
            if (line.Qty > line.QtyInStock && !facts.AcceptShortStock())
                failures.Add(code, u"Available Stock less than Kit Item quantity required"_s);
            if (line.Qty < Currency::fromInt(1))
                failures.Add(code, u"Item quantity zero"_s);
        }
    }
    return failures;
}

void AddRateToContractCosts(collGroupAddCosts& costs, const QString& rateCode, Currency unitPrice, Currency qty)
{
    auto charge = std::make_shared<clsRate>();
    charge->LoadFromId(rateCode);
    AddCostPtr cost = costs.FindAddCostWithCode(charge->Code());
    if (!cost) {
        cost = std::make_shared<clsAddCost>();
        cost->setRate(charge);
        costs.Add(cost);
    }
    // The amount is read before setQty, so the sum does not depend on what setQty does to it. A
    // cost of 2 for 20.00 joined by 3 at 8.00 becomes 5 for 44.00, so one cost can mix unit
    // prices.
    const Currency before = cost->Amount();
    cost->setQty(cost->Qty() + qty);
    cost->setAmount(before + qty * unitPrice);
}

QString QuotationPriceQuestion(const QString& itemCode, Currency master, Currency quotation)
{
    return u"Item "_s + itemCode + u" master price "_s + master.toFixed(2) + u" different from Quotation price "_s +
           quotation.toFixed(2) + u" Use Quotation price?"_s;
}

void UseQuotationPrice(clsReservation& line, bool plant, Currency price)
{
    // A plant line takes the hourly price alone; its ItemPrice is left as it was.
    if (plant) {
        line.setPricePerHour(price);
        return;
    }
    line.setPricePerItem(price);
    // The line's charge has to follow the new unit price: 12.50 for 3 charged periods and 2 items
    // gives 75.00.
    line.setItemPrice((line.PricePerItem() * line.DurationCharged() * line.QtyMain()).roundedAwayFromZero(2));
}

namespace {

// A line booked meanwhile ends the import; the transaction is rolled back on the way out.
struct BookedMeanwhile {};

// The contract's lines and costs in memory before the import, put back when it is rolled back.
class ContractLinesMemory {
public:
    // Lines are remembered by count alone, costs by value as well, because an import appends lines
    // but may also raise the amount of a cost already there. The contract is held by reference and
    // must outlive this object.
    explicit ContractLinesMemory(clsGroupReservation& contract)
        : m_contract(contract), m_lineCount(contract.Reservations().Count()),
          m_quotationNumber(contract.QuotationNumber())
    {
        for (const auto& cost : contract.AddCosts())
            m_costs.emplace_back(cost, *cost);
    }
    void restore() const
    {
        collReservations& lines = m_contract.Reservations();
        // Lines are removed from the end, which is right only while new ones are appended. This
        // collection counts from 1, whereas the costs below count from 0.
        while (lines.Count() > m_lineCount)
            lines.Remove(lines.Count());
        collGroupAddCosts& costs = m_contract.AddCosts();
        while (costs.Count() > static_cast<std::int16_t>(m_costs.size()))
            costs.Remove(static_cast<std::int16_t>(costs.Count() - 1));
        // The old values are written back into the same cost objects, so other holders of those
        // pointers see them too.
        for (const auto& [cost, kept] : m_costs)
            *cost = kept;
        m_contract.setQuotationNumber(m_quotationNumber);
    }

private:
    clsGroupReservation& m_contract;
    std::int16_t m_lineCount;
    std::int32_t m_quotationNumber;
    std::vector<std::pair<std::shared_ptr<clsAddCost>, clsAddCost>> m_costs;
};

BulkAcceptEntry bulkEntry(const clsGroupReservation& contract, const KitLine& kit, const DateTime& start)
{
    BulkAcceptEntry entry;
    entry.itemCode = kit.ItemCode;
    entry.clientCode = contract.ClientCode();
    entry.groupNum = contract.Number();
    entry.contractId = contract.ContractID();
    // The whole quantity goes out at once: issued and balance are equal, and nothing is returned
    // or in process.
    entry.issuedText = entry.balanceText = kit.Qty.toString();
    entry.returnedText = entry.inProcessText = entry.returnText = u"0"_s;
    entry.transDate = start;
    entry.transTime = DateTime::fromTime(clock::now().time());
    return entry;
}

// Finds the contract line an issue was booked on by its booking number; null when the contract
// holds none, which callers must check.
std::shared_ptr<clsReservation> issueLine(clsGroupReservation& contract, const clsLCHV& issue)
{
    for (const auto& line : contract.Reservations())
        if (line->BookingNumber() == issue.BookingNum())
            return line;
    return nullptr;
}

// The unit price a bulk line gets as the bulk window prices it: the issue is made in a
// transaction that is rolled back, so that the price can be asked about before anything is kept.
Currency TrialBulkLinePrice(clsGroupReservation& contract, const KitLine& kit, const DateTime& start)
{
    const ContractLinesMemory before(contract);
    Currency price;
    try {
        // The guard lives inside the try block, so it has ended, and the trial is rolled back,
        // before restore() runs on either path.
        db::TransactionGuard trial(CompanyConnection());
        collLCHV issues;
        const collLCHV::Member issue = issues.AddNew();
        AcceptBulkEntry(*issue, contract, bulkEntry(contract, kit, start));
        if (const auto line = issueLine(contract, *issue))
            price = line->PricePerItem();
        // Not committed: the trial leaves nothing behind.
    } catch (...) {
        before.restore();
        throw;
    }
    before.restore();
    return price;
}

bool askQuotationPrice(const QString& itemCode, Currency master, Currency quotation)
{
    // Equal prices ask nothing and answer false, which leaves the master price in place.
    return master != quotation && ui::prompts().msgBox(QuotationPriceQuestion(itemCode, master, quotation),
                                                       ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) == ui::vbYes;
}

} // namespace

KitImportResult ImportKitLines(clsGroupReservation& contract, const KitLineBuffer& buffer,
                               const KitImportSettings& settings, const std::function<void()>& saveContract)
{
    KitImportResult result;
    // Every serial line priced, and its quotation price asked for, before anything is written.
    struct Planned {
        // Points into the buffer, which must therefore stay unchanged until the import has
        // finished.
        const KitLine* kit = nullptr;
        std::shared_ptr<clsReservation> line;   // a serial line's
        bool quotationPrice = false;             // a bulk line's price taken from the quotation
    };
    std::vector<Planned> plan;
    ContractLineBuilder builder(contract, settings.Header, LineDayRule::ItemLine);
    builder.setTariffRequired(false);
    try {
        for (const KitLine& kit : buffer.lines()) {
            if (kit.Removed)
                continue;
            Planned p{&kit, nullptr, false};
            if (kit.ItemType == u"Non-Serial"_s) {
                // Outside quotation mode no trial issue is made, and the line keeps the price
                // AcceptBulkEntry gives it.
                if (settings.QuotationMode)
                    p.quotationPrice = askQuotationPrice(
                        kit.ItemCode, TrialBulkLinePrice(contract, kit, settings.Header.StartDate), kit.QuotationPrice);
            } else if (kit.ItemType != u"POS"_s) {
                clsItem item;
                item.LoadFromId(kit.ItemCode);
                // The reservation is built and priced in memory here and saved in the second pass,
                // so a quotation price accepted below is stored with it.
                p.line = builder.Build(item);
                const bool plant = kit.ItemType == u"Plant"_s;
                if (settings.QuotationMode &&
                    askQuotationPrice(item.Code(), plant ? p.line->PricePerHour() : p.line->PricePerItem(),
                                      kit.QuotationPrice))
                    UseQuotationPrice(*p.line, plant, kit.QuotationPrice);
            }
            plan.push_back(p);
        }
    } catch (const NoLinkItemCode& e) {
        // An item without its link code ends the import before the writing pass; the result has
        // Imported false and no Failures.
        ReportLCHVItemFailure(e.masterCode);
        return result;
    }

    // Taken outside the try block so that the handlers can reach it, and before the first change
    // of the writing pass.
    const ContractLinesMemory before(contract);
    try {
        db::TransactionGuard guard(CompanyConnection());
        for (const Planned& p : plan) {
            const KitLine& kit = *p.kit;
            if (kit.ItemType == u"Non-Serial"_s) {
                collLCHV issues;
                const collLCHV::Member issue = issues.AddNew();
                // The trial issue was rolled back, so the bulk line is issued again here, this
                // time to be kept.
                AcceptBulkEntry(*issue, contract, bulkEntry(contract, kit, settings.Header.StartDate));
                if (p.quotationPrice) {
                    if (const auto line = issueLine(contract, *issue)) {
                        // The issue has priced its line from the master again, so the accepted
                        // quotation price is set afterwards and the line saved a second time.
                        UseQuotationPrice(*line, false, kit.QuotationPrice);
                        line->Save();
                    }
                }
            } else if (kit.ItemType == u"POS"_s) {
                // A charge takes the kit line's QuotationPrice without a question, whether or not
                // quotation mode is on.
                AddRateToContractCosts(contract.AddCosts(), kit.ItemCode, kit.QuotationPrice, kit.Qty);
            } else {
                // A nonzero result means the item was booked since the checks. The throw also
                // undoes the lines saved earlier in this loop.
                if (SaveUnlessOverlapping(*p.line) != 0) {
                    result.Failures.Add(kit.ItemCode, ItemBookedMessage(kit.ItemCode, *p.line));
                    throw BookedMeanwhile{};
                }
                // The contract receives the reservation as read back from the database, not the
                // object built in the first pass.
                auto fresh = std::make_shared<clsReservation>();
                fresh->LoadFromId(p.line->BookingNumber());
                AddLineRow(contract, fresh);
                AddItemFixedCosts(contract.AddCosts(), kit.ItemCode);
            }
        }
        // A contract that already carries a quotation number keeps it.
        if (settings.QuotationMode && settings.QuotationNumber != 0 && contract.QuotationNumber() == 0)
            contract.setQuotationNumber(settings.QuotationNumber);
        // The contract is saved before the commit, so a failure in the callback undoes the lines
        // as well.
        saveContract();
        guard.commit();
    } catch (const BookedMeanwhile&) {
        before.restore();
        return result;
    } catch (const NoLinkItemCode& e) {
        before.restore();
        // Reported once the guard has rolled back, so the message does not hold the transaction
        // open.
        ReportLCHVItemFailure(e.masterCode);
        return result;
    } catch (...) {
        before.restore();
        throw;
    }
    result.Imported = true;
    return result;
}

} // namespace qb
