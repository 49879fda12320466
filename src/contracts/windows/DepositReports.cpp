/*
 * Builds the report of out-of-date contract deposits and previews it, with a lookup that finds
 * customer names in the accounting package's CustomerMaster table.
 */
#include "contracts/windows/DepositReports.h"

#include "accounting/PastelRecordset.h"
#include "contracts/crOutOfDateContractDeposits.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Output.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

CustomerNameFinder PackageCustomerNames()
{
    static const clsPastelFields none;
    const clsPastelFields& f = PastelFields() ? *PastelFields() : none;
    auto customers = std::make_shared<PastelRecordset>();
    customers->setPastelInterface(UsePastelInterface());
    customers->OpenRS(u"SELECT "_s + f.CustCode() + u", "_s + f.CustDesc() + u" FROM CustomerMaster"_s);
    const QString codeColumn = f.CustCode(), nameColumn = f.CustDesc();
    // The finder shares ownership of the recordset, so the rows opened once above serve each
    // lookup for as long as a copy of the finder exists.
    return [customers, codeColumn, nameColumn](const QString& code) -> std::optional<QString> {
        // Compared as a value: a code holding a wildcard finds only its own customer.
        customers->Find(codeColumn + u" = "_s + SqlString(code));
        if (customers->Eof())
            return std::nullopt;
        // A customer whose name is null gives an empty string, while an unknown code gives
        // nullopt, so the caller can tell the two apart.
        const Variant name = customers->GetFields(nameColumn);
        return name.isNull() ? QString() : name.toString();
    };
}

void OpenOutOfDateContractDeposits()
{
    crOutOfDateContractDeposits report;
    report.GenerateReport(PackageCustomerNames());
    // Emptiness is known only after generation; an empty report opens no preview.
    if (report.IsReportEmpty())
        return;
    report::showPreview({&report, u"Out Of Date Contract Deposits"_s, false});
}

} // namespace qb
