/*
 * Checks the documents of the grid's shifts for blocked customers and unknown cost codes, and
 * builds report pages of what it finds. The customer check asks the package, and its test and its
 * page each walk the documents afresh. The cost-code check collects faults in a list that its page
 * merely reads, so HasMissingCostCodes has to run before the page is built. While shifts are
 * walked, the progress callback gets a count per shift and then a 0 per document or line.
 */
#include "shifts/CustomerAndCostCodeChecks.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "shifts/ShiftQueries.h"
#include "transactions/clsTransaction.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Nothing when the shift cannot be read: it is passed over, as any failing step of these checks.
std::shared_ptr<collTransactions> shiftDocuments(const QString& shiftNumber)
{
    try {
        return ShiftQueries::GetShiftTransactionsToCashUp(shiftNumber);
    } catch (const std::exception&) {
        // Callers test for null and go on to the next shift, so an unreadable one adds no finding
        // and no progress.
        return nullptr;
    }
}
} // namespace

// The package is held by reference and has to outlive this object. The progress callback may be
// left empty.
CustomerAndCostCodeChecks::CustomerAndCostCodeChecks(CashUpPackage& package, CashUpInterface link,
                                                     CheckProgress progress)
    : m_package(package), m_link(link), m_progress(std::move(progress))
{
}

// The test is needed because calling an empty std::function throws.
void CustomerAndCostCodeChecks::step(std::int16_t count) const
{
    if (m_progress)
        m_progress(count);
}

bool CustomerAndCostCodeChecks::blocked(const QString& customerCode)
{
    const auto known = m_blocked.constFind(customerCode);
    if (known != m_blocked.constEnd())
        return *known;
    bool answer = true;   // a question that fails counts as blocked
    try {
        answer = m_package.CustomerBlocked(customerCode);
    } catch (const std::exception&) {
    }
    // A failed question is remembered as well, so that customer is not asked again in the same
    // run.
    m_blocked.insert(customerCode, answer);
    return answer;
}

bool CustomerAndCostCodeChecks::HasBlockedCustomers(const CashUpShiftChoice& shifts)
{
    // Answers last for one run only; a customer unblocked in the package since then is asked about
    // again.
    m_blocked.clear();
    // Follows the batch option, whereas the page covers every closed row. The page can therefore
    // list documents of shifts this test did not look at.
    for (const CashUpShiftChoice::Row& row : shifts.Checked()) {
        const std::shared_ptr<collTransactions> documents = shiftDocuments(row.ShiftNumber);
        if (!documents)
            continue;
        step(ProgressCount(documents->Count()));
        for (const auto& document : *documents) {
            // A document without a customer code is skipped before the package is asked. The first
            // blocked customer ends the search, leaving the remaining progress steps untaken.
            if (!document->CustCode().isEmpty() && blocked(document->CustCode()))
                return true;
            step(0);
        }
    }
    return false;
}

CheckReportPage CustomerAndCostCodeChecks::BlockedCustomersPage(const CashUpShiftChoice& shifts)
{
    CheckReportPage page(u"Transactions in Shift with Customers blocked in "_s + CashUpInterfaceName(m_link),
                         {u"Customer Code"_s, u"Description"_s, u"Trn ID"_s});
    m_blocked.clear();
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed()) {
        const std::shared_ptr<collTransactions> documents = shiftDocuments(row.ShiftNumber);
        if (!documents)
            continue;
        step(ProgressCount(documents->Count()));
        for (const auto& document : *documents) {
            const QString code = document->CustCode();
            if (!code.isEmpty() && blocked(code)) {
                QString description;
                // A description that cannot be read leaves that cell blank; the blocked customer
                // is still reported.
                try {
                    description = GetCustomerDescription(code);
                } catch (const std::exception&) {
                }
                page.addRow({code, description, QString::number(document->Id())});
            }
            step(0);
        }
    }
    return page;
}

bool CustomerAndCostCodeChecks::CostCodeExists(const QString& code)
{
    return CompanyRowExists(u"SELECT Code FROM CostCodes WHERE Code = "_s + SqlString(code));
}

void CustomerAndCostCodeChecks::AddCostCodeFault(const QString& costCode, const QString& itemCode,
                                                 std::int32_t transactionId, const QString& description)
{
    m_costCodeFaults.push_back({costCode, itemCode, transactionId, description});
}

bool CustomerAndCostCodeChecks::HasMissingCostCodes(const CashUpShiftChoice& shifts)
{
    // Comes before the Xero return, so that faults from an earlier run do not remain in the list.
    ClearCostCodeFaults();
    if (m_link == CashUpInterface::Xero)
        return false;
    // The keys compare exactly, so "AB1" and "ab1" are looked up separately and the database
    // decides on each.
    QHash<QString, bool> exists;   // each code looked up once per run
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed()) {
        // The lines of the documents still to be cashed up, one read per shift.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT TL.TransID, TL.Rate, TL.LineCostCode FROM TransactionLines AS TL INNER JOIN TransactionHeader AS TH "
            u"ON TL.TransID = TH.ID WHERE TH.ShiftNumber = ? AND TH.SupervisorDelete = False AND "
            u"TH.SupervisorCashupStatus = False ORDER BY TH.CustCode, TH.ID, TL.ID"_s,
            {Variant(row.ShiftNumber)}, db::CursorType::Static, db::LockType::ReadOnly);
        // The total is wanted before the loop starts, hence the static cursor in the query above.
        step(ProgressCount(rs->recordCount()));
        for (; !rs->eof(); rs->moveNext()) {
            const QString code = fields::readText(rs->field(u"LineCostCode"_s).value());
            if (!code.isEmpty()) {
                auto known = exists.find(code);
                if (known == exists.end())
                    known = exists.insert(code, CostCodeExists(code));
                // Faults are per line, not per code: a missing code on three lines costs one
                // lookup but gives three faults, each with its own item and transaction.
                if (!*known)
                    AddCostCodeFault(code, fields::readText(rs->field(u"Rate"_s).value()),
                                     fields::readInt32(rs->field(u"TransID"_s).value()), u"Cost Code not in Pastel"_s);
            }
            step(0);
        }
        rs->close();
    }
    return !m_costCodeFaults.empty();
}

CheckReportPage CustomerAndCostCodeChecks::MissingCostCodesPage() const
{
    CheckReportPage page(u"Cost Codes not in Pastel"_s, {u"Cost Code"_s, u"Item Code"_s, u"Trans Id"_s, u"Description"_s});
    // Works from the list as it stands, with no new lookup, including faults put in through
    // AddCostCodeFault.
    step(ProgressCount(static_cast<std::int64_t>(m_costCodeFaults.size())));
    for (const CostCodeFault& f : m_costCodeFaults) {
        page.addRow({f.CostCode, f.ItemCode, QString::number(f.TransactionId), f.Description});
        step(0);
    }
    return page;
}

void CustomerAndCostCodeChecks::ReportMissingCostCodes() const
{
    if (m_link != CashUpInterface::Xero)
        MissingCostCodesPage().show();
}

} // namespace qb
