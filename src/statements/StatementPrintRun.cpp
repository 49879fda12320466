/*
 * Produces the statements of a range of customers, one after another. The selection SQL is built
 * once and taken apart, so that its condition limits the reads of the side tables and its
 * condition and order together drive the read of the customer rows. In the loop each customer is
 * put together from the current master row and the side rows held in memory, then passed to a new
 * report. Side rows and master rows meet on the case-folded customer code, so both ends have to
 * fold it alike.
 */
#include "statements/StatementPrintRun.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "customers/clsCustomer.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "statements/CustomerStatementReports.h"
#include "statements/StatementSelection.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The side rows of the range's customers, each table read once, the first row of a code kept as a
// customer's own load would take it; codes compare without regard to case.
struct SideRows {
    // Only the presence of a code counts; the stored value is not read.
    QHash<QString, bool> monthly;
    QHash<QString, QString> taxRef;
    // The access-suspended flag, then the payment reference number.
    QHash<QString, std::pair<bool, QString>> details;
};

// The range is a bare condition on CustomerMaster columns, which is why each query joins that
// table even though it selects nothing from it.
SideRows ReadSideRows(const QString& range)
{
    SideRows side;
    // Takes the key from the first column, so every query passed in has to select the customer
    // code first; the callback reads the other columns by position.
    const auto each = [&](const QString& sql, const auto& take) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            take(NzTyped(rs->field(0).value(), u"STRING"_s).toString().toCaseFolded(), *rs);
        rs->close();
    };
    each(u"SELECT CustomerMonthlyBillingDetails.Number FROM CustomerMonthlyBillingDetails INNER JOIN CustomerMaster ON "_s
         u"CustomerMonthlyBillingDetails.Number = CustomerMaster.Number WHERE "_s + range,
         [&](const QString& code, db::Recordset&) { side.monthly.insert(code, true); });
    each(u"SELECT CustomerTaxRef.Number, CustomerTaxRef.RefNum FROM CustomerTaxRef INNER JOIN CustomerMaster ON "_s
         u"CustomerTaxRef.Number = CustomerMaster.Number WHERE "_s + range,
         [&](const QString& code, db::Recordset& rs) {
             // Without this test a later row would replace the first one.
             if (!side.taxRef.contains(code))
                 side.taxRef.insert(code, fields::readText(rs.field(1).value()));
         });
    each(u"SELECT CustomerDetails.CustCode, CustomerDetails.AccessSuspended, CustomerDetails.PaymentReferenceNumber FROM "_s
         u"CustomerDetails INNER JOIN CustomerMaster ON CustomerDetails.CustCode = CustomerMaster.Number WHERE "_s + range,
         [&](const QString& code, db::Recordset& rs) {
             if (!side.details.contains(code))
                 side.details.insert(code, {NzTyped(rs.field(1).value(), u"BOOLEAN"_s).toBool(),
                                            NzTyped(rs.field(2).value(), u"STRING"_s).toString()});
         });
    return side;
}

} // namespace

// Has to run before GenerateReport(), which is to work with these settings. Detail is switched on
// whatever the options say.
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
    // The range's customers with their side rows, one read per table, in code order.
    const QString codes = StatementCustomersSql(options.From, options.To, options.BillingIntervalText);
    // Relies on the text StatementCustomersSql() builds, with " WHERE " and " ORDER BY " written
    // just so. The first is 7 characters long, hence the offset of 7. Searching for the order from
    // the end keeps the same words inside a customer code from cutting the condition short.
    const qsizetype where = codes.indexOf(u" WHERE "_s);
    const qsizetype order = codes.lastIndexOf(u" ORDER BY "_s);
    const QString range = codes.mid(where + 7, order - where - 7);
    const SideRows side = ReadSideRows(range);
    const db::RecordsetPtr master = OpenCompanyRecordset(u"SELECT CustomerMaster.* FROM CustomerMaster"_s + codes.mid(where),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Column positions are looked up once, before the loop, instead of by name for each customer.
    const clsCustomerKestra::RowColumns columns = clsCustomerKestra::ColumnsOf(*master);
    const int numberColumn = master->fieldIndex(u"Number"_s);
    for (; !master->eof(); master->moveNext()) {
        const QString code = NzTyped(master->field(numberColumn).value(), NzType::String).toString().toCaseFolded();
        clsCustomer customer;
        // A customer without a details row gets false and an empty reference.
        const std::pair<bool, QString> details = side.details.value(code);
        customer.LoadFromRows(*master, columns, side.monthly.contains(code), side.taxRef.value(code), details.first,
                              details.second);
        const std::unique_ptr<CustomerStatementReport> statement = maker();
        SetStatementOptions(*statement, options);
        statement->GenerateReport(customer);
        // A report that declines to be displayed is neither printed nor followed by the question.
        if (!statement->DisplayReport())
            continue;
        statement->PrintOut(options.Printer);
        // The question is left out after the customer whose number equals the end code exactly. If
        // the range ends at "M999" and the last customer is "M120", it is still asked after that
        // one.
        if (onScreen && customer.Number() != options.To &&
            ui::prompts().msgBox(u"Stop process?"_s, ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) == ui::vbYes)
            break;
    }
}

} // namespace qb
