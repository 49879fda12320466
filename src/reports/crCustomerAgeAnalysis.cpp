/*
 * Builds a report of what each customer owes, from the money documents of a code range on one
 * billing interval. GenerateReport fills the header texts, reads the documents with one query
 * ordered by customer code, sums them per customer into debits and credits, over all stores and
 * for MultiStoreCode alone, and then writes a row for each customer that passes the balance tests.
 * The range, the interval, the store code and dateTo must be set before the call. The finished
 * rows go both to data() and to the report's own data source.
 */
#include "reports/crCustomerAgeAnalysis.h"

#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportRows.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr report::ReportField kFields[] = {
    {"Code", db::DataType::VarChar, 50},     {"Customer", db::DataType::VarChar, 255},
    {"KestraDue", db::DataType::Currency, 0}, {"BranchDue", db::DataType::Currency, 0},
    {"AllDeposits", db::DataType::Currency, 0}, {"Deposits", db::DataType::Currency, 0},
};

// Types not named here count as credits, so this list must stay in step with the IN list of the
// query: of the types read there, 1, 2, 3, 7 and 15 land on the credit side.
bool isDebit(std::int32_t type)
{
    switch (type) {
    case 0: case 6: case 9: case 10: case 11: case 14: case 16: case 17: case 18: case 19: return true;
    default: return false;
    }
}

// One customer's running totals. The flags record that a debit document was seen, which the sum
// can't tell: a debit of 0.00 still sets hasDebit.
struct Balance {
    QString code;
    QString name;
    Currency debit, credit;
    bool hasDebit = false;
    Currency storeDebit, storeCredit;
    bool hasStoreDebit = false;
};

// Cuts spaces at the end only; leading spaces stay, and a text of nothing but spaces comes back
// empty.
QString trimEnd(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

} // namespace

crCustomerAgeAnalysis::crCustomerAgeAnalysis()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustomerAgeAnalysis.json"_s))
{
    ReportTitle = u"Customer Outstanding Balances"_s;
}

QStringList crCustomerAgeAnalysis::FieldNames() { return report::ReportFieldNames(kFields); }

void crCustomerAgeAnalysis::GenerateReport()
{
    // Dropped first, so that a run that throws leaves no rows of an earlier run in data().
    m_data.reset();
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    report::Section& header = Sections(u"ReportHeaderSection1"_s);
    header.object(u"txtHeading"_s)
        .SetText((u" "_s + GetBranchName(branch) + u" Balances ending "_s + vbFormat(Variant(dateTo), u"mmmm yyyy"_s))
                     .toUpper());
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    header.object(u"txtPeriod"_s).SetText(QString());
    header.object(u"txtSearch"_s).SetText(SearchCondition);

    // Each document once, its amount unsigned; the side comes from its type. A code without a
    // customer row has no interval and stays out.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.CustCode, TransactionHeader.TransactionType, TransactionHeader.Price1, "
        u"TransactionHeader.MultiStoreCode, CustomerMaster.Description FROM TransactionHeader INNER JOIN CustomerMaster "
        u"ON CustomerMaster.Number = TransactionHeader.CustCode WHERE CustomerMaster.BillingInterval = ? AND "
        u"TransactionHeader.CustCode <> '' AND TransactionHeader.CustCode >= ? AND TransactionHeader.CustCode <= ? AND "
        u"TransactionHeader.TransactionType IN (0, 6, 9, 10, 11, 14, 16, 17, 18, 19, 1, 2, 3, 7, 15) "
        u"ORDER BY TransactionHeader.CustCode"_s,
        {Variant(BillingInterval), Variant(CustomerFrom), Variant(CustomerTo)}, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    std::vector<Balance> balances;
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = fields::readPlain(rs->field(0).value());
        // Relies on the ORDER BY: a customer's rows follow one another, so comparing with the last
        // balance is enough. Codes that differ only in case share one balance, under the first
        // spelling read.
        if (balances.empty() || balances.back().code.compare(code, Qt::CaseInsensitive) != 0)
            balances.push_back({code, fields::readPlain(rs->field(4).value())});
        Balance& b = balances.back();
        const bool debit = isDebit(fields::readInt32(rs->field(1).value()));
        Currency amount = fields::readMoney(rs->field(2).value());
        if (amount < Currency())
            amount = -amount;
        const bool inStore = fields::readPlain(rs->field(3).value()) == MultiStoreCode;
        (debit ? b.debit : b.credit) += amount;
        b.hasDebit = b.hasDebit || debit;
        if (inStore) {
            (debit ? b.storeDebit : b.storeCredit) += amount;
            b.hasStoreDebit = b.hasStoreDebit || debit;
        }
    }
    rs->close();

    const db::RecordsetPtr data = report::NewReportRows(kFields);
    for (const Balance& b : balances) {
        // Credits alone give no row, however large they are.
        if (!b.hasDebit)
            continue;
        const Currency all = b.debit - b.credit;
        const Currency store = b.storeDebit - b.storeCredit;
        // Debits of 500 against credits of 200 leave 300 due. If the store's share is a debit of
        // 100 and a credit of 100, its balance is nothing and the customer is left out despite the
        // 300.
        if (all == Currency() || (b.hasStoreDebit && store == Currency()))
            continue;
        data->addNew();
        data->setValue(u"Code"_s, Variant(trimEnd(b.code)));
        if (!trimEnd(b.name).isEmpty())
            data->setValue(u"Customer"_s, Variant(trimEnd(b.name)));
        data->setValue(u"KestraDue"_s, Variant(all));
        // Store credits without a store debit leave the column unset instead of showing a negative
        // balance.
        if (b.hasStoreDebit)
            data->setValue(u"BranchDue"_s, Variant(store));
        data->setValue(u"AllDeposits"_s, Variant(Currency()));
        data->setValue(u"Deposits"_s, Variant(Currency()));
        data->update();
    }
    if (data->recordCount() > 0)
        data->moveFirst();
    m_data = data;
    Database().SetDataSource(data);
}

} // namespace qb
