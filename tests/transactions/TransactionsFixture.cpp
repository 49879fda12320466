/*
 * Builds the state the transaction tests start from, plus small helpers for amounts, lines and row
 * counts. SetUp opens the new database on the shared company connection first, because the inserts
 * after it run through that connection. The tax table and the signed-in user are global, so SetUp
 * overwrites them for the next test.
 */
#include "TransactionsFixture.h"

#include "transactions/clsTransactionShift.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {

void fillTaxTable()
{
    TaxTypes()[0].TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    TaxTypes()[2].TaxPercentage = u"14"_s;
}

void TransactionsTest::SetUp()
{
    path = freshCompanyDatabase();
    CompanyConnection() = db::openFileDatabase(path, companyDatabasePassword());
    fillTaxTable();
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('BEER', 'Beer', True, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('FEE', 'Fee', False, 0)"_s);
    CurrentUser() = std::make_shared<clsUser>();
    auto shift = std::make_shared<clsTransactionShift>();
    shift->setShiftNumber(u"SFT00007"_s);
    CurrentUser()->setActiveShift(shift);
}

// The parse result is dereferenced directly, so the text must be a valid amount.
Currency TransactionsTest::money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

TransactionLinePtr TransactionsTest::line(const QString& code, const char* amount, bool allowTax)
{
    auto l = std::make_shared<clsTransactionLine>();
    l->setRate(std::make_shared<FixedRate>(code, allowTax));
    l->setInclAmount(money(amount));
    l->setTaxCode(allowTax ? 1 : 0);
    return l;
}

int TransactionsTest::count(const QString& sql)
{
    // Counts the rows returned, so a SELECT COUNT(*) would give 1 here, not the value it holds.
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    return rs->recordCount();
}

} // namespace qb::test
