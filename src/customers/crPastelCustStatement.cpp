/*
 * Fills the statement layout in one pass: header texts from the package's customer, then a
 * recordset built in memory from the statement lines, then the footer total. The detail section
 * draws its rows from that recordset, while header and footer are set as plain text. The total is
 * summed in the same loop that writes the rows, so the footer agrees with the lines shown.
 */
#include "customers/crPastelCustStatement.h"

#include "core/AccountingLink.h"
#include "core/modDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

crPastelCustStatement::crPastelCustStatement()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crPastelCustStatement.json"_s))
{
}

void crPastelCustStatement::GenerateCustomerStatement(const QString& pstrCustomerCode)
{
    report::Section& header = Sections(u"ReportHeaderSection1"_s);
    const std::unique_ptr<ledgerlink::Customer> customer = ledgerlink::NewCustomer();
    customer->SetDataPath(PastelPath());
    customer->LoadFromID(pstrCustomerCode);
    const QString shortDate = regional().shortDateFormat;
    header.Controls(u"txtCustomerCode"_s).SetText(customer->Number());
    header.Controls(u"txtDate"_s).SetText(clock::now().date().toString(shortDate));
    header.Controls(u"txtCustomerDescription"_s).SetText(customer->Description());
    // The same number, 1 to 5, picks the package's address line and the control that shows it.
    for (std::int16_t i = 1; i <= 5; ++i)
        header.Controls(u"txtCustomerAddress"_s + QString::number(i)).SetText(customer->Address(i));

    const std::unique_ptr<ledgerlink::CustomerStatement> statement = ledgerlink::NewCustomerStatement();
    statement->SetDataPath(PastelPath());
    statement->GenerateStatement(pstrCustomerCode, 1, 13);
    // This set has no query behind it: its columns are declared first, then it is opened and
    // filled by hand. It is shared because the report's database is given it as its data source.
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"TransactionDate"_s, db::DataType::VarChar, 20);
    rs->appendField(u"Reference"_s, db::DataType::VarChar, 8);
    rs->appendField(u"Description"_s, db::DataType::VarChar, 60);
    rs->appendField(u"Debit"_s, db::DataType::Currency);
    rs->appendField(u"Credit"_s, db::DataType::Currency);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    Currency total;
    for (const ledgerlink::CustomerStatementLine& line : statement->StatementLines()) {
        rs->addNew();
        rs->setValue(u"TransactionDate"_s, Variant(line.TransactionDate.date().toString(shortDate)));
        // Cut to the 8 characters declared for the column above, as the description is cut to its
        // 60.
        rs->setValue(u"Reference"_s, Variant(line.Reference.left(8)));
        rs->setValue(u"Description"_s, Variant(line.Description.left(60)));
        // The sign picks the column and the amount is shown without it: 150.00 goes to Debit,
        // -40.00 to Credit as 40.00, and the total is 110.00. A zero line falls to Credit.
        if (line.Amount > Currency())
            rs->setValue(u"Debit"_s, Variant(line.Amount));
        else
            rs->setValue(u"Credit"_s, Variant(-line.Amount));
        total = total + line.Amount;
        rs->update();
    }
    // Adding rows leaves the set on the last one, so it is put back to the start; an empty set has
    // no first row to go to.
    if (rs->recordCount() > 0)
        rs->moveFirst();
    Database().SetDataSource(rs);

    report::Section& footer = Sections(u"ReportFooterSection1"_s);
    footer.Controls(u"txtTotalH"_s).SetText(u"TOTAL DUE"_s);
    footer.Controls(u"txtTotal"_s).SetText(vbFormat(Variant(total), u"0.00"_s));
}

QStringList crPastelCustStatement::SectionNames()
{
    return {u"ReportHeaderSection1"_s, u"DetailSection1"_s, u"ReportFooterSection1"_s};
}

QStringList crPastelCustStatement::ObjectNames()
{
    QStringList names{u"ReportHeaderSection1.txtCustomerCode"_s, u"ReportHeaderSection1.txtDate"_s,
                      u"ReportHeaderSection1.txtCustomerDescription"_s, u"ReportFooterSection1.txtTotalH"_s,
                      u"ReportFooterSection1.txtTotal"_s};
    for (int i = 1; i <= 5; ++i)
        names << u"ReportHeaderSection1.txtCustomerAddress"_s + QString::number(i);
    // Detail objects are named after their columns, so Debit gives DetailSection1.fldDebit.
    for (const char* field : {"TransactionDate", "Reference", "Description", "Debit", "Credit"})
        names << u"DetailSection1.fld"_s + QString::fromLatin1(field);
    return names;
}

} // namespace qb
