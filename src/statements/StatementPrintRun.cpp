#include "statements/StatementPrintRun.h"

#include "customers/clsCustomer.h"
#include "platform/ui/Prompts.h"
#include "statements/CustomerStatementReports.h"

using namespace Qt::StringLiterals;

namespace qb {

void SetStatementOptions(CustomerStatementReport& statement, const StatementOptions& options)
{
    statement.ZeroBalance = options.ZeroBalance;
    statement.DisplayDetail = true;
    statement.dateFrom = StatementDateFrom(options);
    statement.dateTo = StatementDateTo(options);
    statement.DisplayOrderNumber = options.DisplayOrderNumber;
}

void PrintStatements(const StatementOptions& options)
{
    const CustomerStatementMaker& maker = CustomerStatementReports();
    if (!maker) {
        ui::prompts().msgBox(StatementReportMissingText(), ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    const bool onScreen = options.Printer == u"Screen Print"_s;
    for (const QString& code : StatementCustomers(options)) {
        clsCustomer customer;
        customer.LoadFromId(code);
        const std::unique_ptr<CustomerStatementReport> statement = maker();
        SetStatementOptions(*statement, options);
        statement->GenerateReport(customer);
        if (!statement->DisplayReport())
            continue;
        statement->PrintOut(options.Printer);
        if (onScreen && customer.Number() != options.To &&
            ui::prompts().msgBox(u"Stop process?"_s, ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) == ui::vbYes)
            break;
    }
}

} // namespace qb
