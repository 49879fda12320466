/*
 * Compares the customers of closed shifts with the accounting package and rebuilds the company's
 * CostCodes table from it. Both methods ask the package through CashUpPackage and write to the
 * company database, and neither uses a result of the other.
 */
#include "shifts/ShiftCustomerVerification.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "shifts/ShiftQueries.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {

ShiftCustomerVerification::ShiftCustomerVerification(CashUpPackage& package, CashUpInterface link,
                                                     CheckProgress progress)
    : m_package(package), m_link(link), m_progress(std::move(progress))
{
}

bool ShiftCustomerVerification::VerifyShiftCustomers(const CashUpShiftChoice& shifts)
{
    const bool xero = m_link == CashUpInterface::Xero;
    // Once true it stays true, yet the loop goes on so that each missing customer is marked. Under
    // Xero the import check is skipped from then on, as the answer is already known.
    bool found = false;
    for (const CashUpShiftChoice::Row& row : shifts.AllClosed()) {
        const auto documents = ShiftQueries::GetShiftTransactionsToCashUp(row.ShiftNumber);
        // The first call gives the number of documents; a call with 0 then follows for each one,
        // including those without a customer code.
        if (m_progress)
            m_progress(ProgressCount(documents->Count()));
        for (const auto& document : *documents) {
            const QString code = document->CustCode();
            if (!code.isEmpty()) {
                if (!m_package.CustomerExists(code)) {
                    // The next sign-in sends the customer to the package.
                    ExecuteCompanySql(u"UPDATE CustomerMaster SET ToPastel = False WHERE Number = ?"_s, {Variant(code)});
                    found = true;
                }
                if (xero && !found)
                    found = m_package.CustomerImportedXero(code);
            }
            if (m_progress)
                m_progress(0);
        }
    }
    return found;
}

void ShiftCustomerVerification::RefreshCostCodes()
{
    // Read before the copy is emptied, so that a package that cannot answer leaves it as it was.
    std::vector<CashUpPackage::CostCode> codes;
    if (m_link != CashUpInterface::Xero)
        codes = m_package.PackageCostCodes();
    // The commit is reached only after the last insert, so the emptied table and its new rows take
    // effect together.
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE * FROM CostCodes"_s);
    for (const CashUpPackage::CostCode& c : codes)
        ExecuteCompanySql(u"INSERT INTO CostCodes (Code, Description) VALUES (?, ?)"_s,
                          {Variant(c.Code), Variant(c.Description.trimmed())});
    guard.commit();
}

} // namespace qb
