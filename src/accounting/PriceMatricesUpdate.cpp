/*
 * Walks the package's store records and joins each one's prices of the chosen set to the unblocked
 * charges of its item. The same walk feeds two visitors: the update writes a matrix row per
 * charge, the report turns the differing charges into table rows. Both work on a copy of the
 * inputs and leave the Rates table alone. Each matrix row is committed by itself, while the sync
 * flag is raised once, after the walk.
 */
#include "accounting/PriceMatricesUpdate.h"

#include "accounting/PastelRecordset.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

std::optional<QString> ShownCategoryCode(const QString& pickedCode)
{
    const Variant code(pickedCode.trimmed());
    // The test comes before the conversion, so text such as "A1" gives nothing and never a made-up
    // number. Two digits is a minimum width: "5" becomes "05" and "123" stays "123".
    if (pickedCode.trimmed().isEmpty() || !code.isNumeric())
        return std::nullopt;
    return u"%1"_s.arg(code.toInt32(), 2, 10, QChar(u'0'));
}

QString CategoryKeyOf(const QString& shownCode, bool evolution)
{
    if (evolution)
        return shownCode;
    // Going through the number drops the padding that ShownCategoryCode added: "05" becomes 5 and
    // then "5", the form in which the matrix rows are keyed.
    return QString::number(Variant(shownCode).toInt32());
}

namespace {

struct StorePrices {
    Currency Inclusive, Exclusive;
};

// Calls the visitor once per record and charge, so a charge that two records reach is visited
// twice, in the package's order. The third argument is the store to show on the report.
void walkCharges(const PriceMatricesInputs& inputs, const ProgressStep& step,
                 const std::function<void(const PricedCharge&, const StorePrices&, const QString& store)>& visit)
{
    const QString inclColumn = SellInclColumn(inputs.PriceSet);
    const QString exclColumn = SellExclColumn(inputs.PriceSet);
    WalkStoreRecords(
        inputs.Store,
        [&](PastelRecordset& record, const QString& recordStore, const QString& item,
            const std::optional<QString>& chargeStore) {
            const StorePrices prices{CentsOf(record.GetFields(inclColumn)), CentsOf(record.GetFields(exclColumn))};
            // With all stores there is no selected store to show, so the record's own store stands
            // in.
            const QString shown = inputs.Store.Mode == StoreMode::AllStores ? recordStore : inputs.Store.SelectedStore;
            for (const PricedCharge& charge : UnblockedChargesOfItem(item, chargeStore))
                visit(charge, prices, shown);
        },
        step);
}

// A category and charge with several rows has them all set alike.
void writeRow(const QString& key, const QString& rateCode, const StorePrices& prices)
{
    // The update and the insert that may follow belong to one transaction. The insert runs only
    // when the update touched no row, which keeps a second run from adding a duplicate row for the
    // same category and charge.
    db::TransactionGuard guard(CompanyConnection());
    const std::int32_t updated = ExecuteCompanySql(
        u"UPDATE CustomerCategoryRatePrices SET ExclUnitPrice = ?, InclUnitPrice = ? WHERE CustomerCategory = ? "
        "AND RateCode = ?"_s,
        {Variant(prices.Exclusive), Variant(prices.Inclusive), Variant(key), Variant(rateCode)});
    if (updated == 0)
        ExecuteCompanySql(u"INSERT INTO CustomerCategoryRatePrices (CustomerCategory, RateCode, ExclUnitPrice, "
                          "InclUnitPrice) VALUES (?, ?, ?, ?)"_s,
                          {Variant(key), Variant(rateCode), Variant(prices.Exclusive), Variant(prices.Inclusive)});
    guard.commit();
}

} // namespace

PriceRunResult UpdatePriceMatrices(const PriceMatricesInputs& given, const ProgressStep& step)
{
    const PriceMatricesInputs inputs = given;   // read once: an edit during the run changes nothing
    PriceRunResult result;
    walkCharges(inputs, step, [&](const PricedCharge& charge, const StorePrices& prices, const QString&) {
        // Both prices must be there: with 115.00 inclusive and 0.00 exclusive nothing is written
        // or counted, and an older row stays as it was.
        if (prices.Inclusive == Currency() || prices.Exclusive == Currency())
            return;
        writeRow(inputs.CategoryKey, charge.Code, prices);
        // Counts writes, not distinct charges: a charge reached by two records counts twice and
        // ends with the later record's prices.
        ++result.Written;
    });
    if (SyncMasterOn())
        FlagSyncChange(12);
    return result;
}

void ClearPriceMatrices(const QString& categoryKey)
{
    ExecuteCompanySql(u"DELETE FROM CustomerCategoryRatePrices WHERE CustomerCategory = ?"_s, {Variant(categoryKey)});
    if (SyncMasterOn())
        FlagSyncChange(12);
}

QStringList PriceMatricesReportLines(const PriceMatricesInputs& given, const ProgressStep& step)
{
    const PriceMatricesInputs inputs = given;
    QStringList out;
    // The thirteen headings and the cells pushed for each charge below must keep the same order,
    // since only their position ties them together.
    PreUpdatePageHead(out, u"SELLING PRICE PRE-UPDATE REPORT"_s,
                      {{"CODE", "12%", true}, {"DESCRIPTION", "24%", true}, {"EXTERNAL", "12%", true},
                       {"MSC", "4%", true}, {"COST", "5%", false}, {"MARKUP %", "5%", false},
                       {"NEW MU %", "5%", false}, {"SEL excl", "5%", false}, {"NEW SEL", "5%", false},
                       {"TAX", "4%", false}, {"NEW TAX", "4%", false}, {"SEL incl", "5%", false},
                       {"NEW SEL i", "5%", false}});
    walkCharges(inputs, step, [&](const PricedCharge& charge, const StorePrices& prices, const QString& store) {
        // A charge already selling at the package's inclusive price has nothing to show here,
        // though the update still writes its matrix row.
        if (prices.Exclusive == Currency() || charge.Rate == prices.Inclusive)
            return;
        // ExclusiveOf fails on a code outside the tax table, so the code is looked up first.
        // Without a known code the whole rate counts as exclusive and the TAX cell shows 0.00. At
        // 15 percent a rate of 115.00 gives 100.00 and a tax of 15.00.
        const Currency exclusive = TaxPercentageOf(charge.TaxCode) ? ExclusiveOf(charge.Rate, charge.TaxCode) : charge.Rate;
        out << u"<tr>"_s << PageTextCell(charge.Code.trimmed()) << PageTextCell(charge.Description.trimmed())
            << PageCodeCell(charge.PastelCode) << PageCodeCell(store) << PageAmountCell(charge.CostPrice)
            << PageAmountCell(charge.Markup) << PageAmountCell(MarkupOver(prices.Exclusive, charge.CostPrice))
            << PageAmountCell(exclusive) << PageAmountCell(prices.Exclusive)
            << PageAmountCell(charge.Rate - exclusive) << PageAmountCell(prices.Inclusive - prices.Exclusive)
            << PageAmountCell(charge.Rate) << PageAmountCell(prices.Inclusive) << u"</tr>"_s;
    });
    PreUpdatePageEnd(out);
    return out;
}

void ShowPriceMatricesReport(const PriceMatricesInputs& inputs, const ProgressStep& step)
{
    ShowPreUpdatePage(PriceMatricesReportLines(inputs, step));
}

} // namespace qb
