/*
 * Checks how new customer codes are made, from the company database alone or together with a
 * shared central one, and how failures reach the user and the error log. openCompany sets the
 * process-wide connection, parameters, user and branch table, so it runs before any code is made;
 * makeCentral copies that company database and has to come after it. Expected message boxes are
 * queued before the call that raises them. The last two tests belong together: one starts helper
 * processes which run the other against a single central file.
 */
#include "customers/CustomerCodes.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "customers/clsCustomer.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The user and the entry in the branch table must carry the same id, or the adjective set by a
// test would not belong to the user's branch.
constexpr std::int32_t UserBranch = 301;

// The error log is emptied as well, so that tests can count its rows from zero.
void clearCustomers(db::Connection& connection)
{
    connection.execute(u"DELETE FROM CustomerMaster"_s);
    connection.execute(u"DELETE FROM ErrorLog"_s);
}

void addCodes(db::Connection& connection, const QStringList& codes)
{
    // One transaction covers the whole batch, which matters for the test that adds 5001 codes; the
    // rows count as stored only after commit.
    db::TransactionGuard guard(connection);
    for (const QString& c : codes)
        connection.execute(u"INSERT INTO CustomerMaster (Number) VALUES (?)"_s, {Variant(c)});
    guard.commit();
}

// Both ends are included, and the number is padded with zeros to a code of six characters: AN with
// 1 gives AN0001, and with 5001 gives AN5001. A number too long for the space is not cut.
QStringList series(const QString& prefix, int from, int to)
{
    QStringList codes;
    for (int i = from; i <= to; ++i)
        codes << prefix + QString::number(i).rightJustified(6 - prefix.size(), u'0');
    return codes;
}

// The company database for the codes, with a user at a branch whose adjective the test sets.
void openCompany(const QString& adjective)
{
    // The path is kept apart from the connection because makeCentral copies the file by it and
    // reservations record it.
    CompanyDatabasePath() = test::freshCompanyDatabase();
    CompanyConnection() = db::openFileDatabase(CompanyDatabasePath(), test::companyDatabasePassword());
    clearCustomers(*CompanyConnection());
    // New objects keep settings such as the sync path or the forced adjective from carrying over
    // out of an earlier test.
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->setBranchID(UserBranch);
    // The table is rebuilt with the user's branch last, so tests can change its adjective through
    // back().
    BranchTable() = {AllBranchesEntry()};
    BranchEntry branch;
    branch.Id = UserBranch;
    branch.BranchAdjective = adjective;
    BranchTable().push_back(branch);
}

// A central customer database: a company database of its own, as the schema makes it.
QString makeCentral()
{
    const QString path = test::scratchFolder() + u"/Central.mdb"_s;
    // A copy has the same tables and fields, but also the customers stored so far; these are
    // cleared next, as they would count as central codes.
    db::copyDatabase(CompanyDatabasePath(), path, test::companyDatabasePassword());
    const db::ConnectionPtr central = db::openFileDatabase(path, test::companyDatabasePassword());
    clearCustomers(*central);
    central->close();
    return path;
}

// Only the fields that differ between the cases; the fixed ones are checked while the rows are
// read.
struct ErrorRow {
    QString reference, description, internal;
};

// Returns the log in the order of its IDs, oldest first, and checks on the way that every row
// carries the same error number, reference type, form name and FTP mark.
std::vector<ErrorRow> errorRows()
{
    std::vector<ErrorRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription, FTP "
        u"FROM ErrorLog ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        EXPECT_EQ(rs->value(u"ErrorNumber"_s).toInt32(), 88);
        EXPECT_EQ(rs->value(u"ReferenceType"_s).toString(), u"Customer Code"_s);
        EXPECT_EQ(rs->value(u"ErrorDescription"_s).toString(), u"frmAddCustomer"_s);
        EXPECT_EQ(rs->value(u"FTP"_s).toString(), u"N"_s);
        rows.push_back({rs->value(u"ReferenceNumber"_s).toString(), rs->value(u"Description"_s).toString(),
                        rs->value(u"InternalError"_s).toString()});
    }
    return rows;
}

TEST(CustomerCodes, TheLocalGeneratorFollowsTheHighestCodeOfThePrefix)
{
    struct Case {
        const char* adjective;
        const char* description;
        QStringList stored;
        const char* expected;
    };
    // The prefix is the branch adjective and one letter of the description, or two letters when
    // there is no adjective. The highest stored code is raised by one: AN0041 gives AN0042, and
    // the lower AN0007 has no effect. A full series goes on with a letter more or the next letter
    // and counts from 1 again: an9999 gives ANA001, ANC999 gives AND001, ANZ999 gives ANZA01. When
    // ANCDZ9 is used up too, the XA series begins.
    const Case cases[] = {
        {"", "Anderson Hire", {}, "AN0001"},
        {"", "Anderson Hire", {u"AN0041"_s, u"AN0007"_s}, "AN0042"},
        {"", "Anderson Hire", {u"an9999"_s}, "ANA001"},
        {"", "Ancient Tools", {u"ANC999"_s}, "AND001"},
        {"", "Anzio", {u"ANZ999"_s}, "ANZA01"},
        {"", "Ancd", {u"ANCD99"_s}, "ANCE01"},
        {"", "Ancz", {u"ANCZ99"_s}, "ANCZA1"},
        {"", "Ancd", {u"ANCDE9"_s}, "ANCDF1"},
        {"", "Ancd", {u"ANCDZ9"_s}, "XA0001"},
        {"", "Anything", {u"ANY999"_s}, "ANA001"},
        {"", "Anything", {u"ANY999"_s, u"ANA001"_s}, "ANA002"},
        {"", "Anderson", {u"ANDERS"_s}, "AN0001"},
        // The search is repeated with the first three letters, which find nothing.
        {"", "Abcorp", {u"ABX123"_s}, "AB0001"},
        {"", "Abcorp", {u"ABX123"_s, u"ABC007"_s}, "ABC008"},
        // Without letters or digits the prefix is empty and every code takes part.
        {"", "!!!", {u"ZZ0005"_s, u"AB0009"_s}, "ZZ0006"},
        {"J", "O'Brien Tools", {}, "JO0001"},
        // A longer prefix starts in the series that keeps the code within six characters.
        {"JH", "Smith", {}, "JHS001"},
        {"JH", "Smith", {u"JHS001"_s}, "JHS002"},
        {"JHB", "Smith", {}, "JHBS01"},
        {"JHB", "Smith", {u"JHBS99"_s}, "JHBT01"},
    };
    openCompany(QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The last entry is the user's branch, the one whose adjective goes into the code.
        BranchTable().back().BranchAdjective = QString::fromLatin1(c.adjective);
        // Codes of the case before would otherwise count towards the highest one.
        clearCustomers(*CompanyConnection());
        addCodes(*CompanyConnection(), c.stored);
        clsCustomer customer;
        CustomerCodes codes(customer);
        codes.Description = QString::fromLatin1(c.description);
        const QString code = codes.CreateNewCustCode();
        EXPECT_EQ(code, QString::fromLatin1(c.expected));
        // Holds for every case, also where a long adjective leaves room for only two digits, as in
        // JHBS01.
        EXPECT_LE(code.size(), 6);
    }
}

TEST(CustomerCodes, AssignmentReportsWhatStopsIt)
{
    openCompany(QString());
    // This stored code makes the generator fail for descriptions that begin with AN; Zebra further
    // down has another prefix and is not affected.
    addCodes(*CompanyConnection(), {u"AN1X"_s});
    clsCustomer customer;
    CustomerCodes codes(customer);
    codes.Number = u"TYPED"_s;
    codes.Description = u"Anderson"_s;
    // Two boxes in this order: the generator points to the error log, then the assignment reports
    // that there is no code.
    test::prompts().expectMsgBox(u"Details on this error available from the Error Log"_s).withTitle(u"Quellbay"_s);
    test::prompts().expectMsgBox(u"Unable to create Customer Code!"_s);
    EXPECT_FALSE(codes.AssignNewCustomerCode(u"btnAccept"_s));
    // The typed code is not kept when the generator fails.
    EXPECT_TRUE(codes.Number.isEmpty());
    const std::vector<ErrorRow> rows = errorRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].reference, QString());
    EXPECT_EQ(rows[0].description, u"Unable to create Unique Customer Code"_s);
    EXPECT_EQ(rows[0].internal, u"CreateNewCustCode"_s);

    // The user's branch has an empty adjective, so once an adjective is demanded the assignment
    // stops with a message of its own.
    Parameters()->setForceCustCodeAdjective(true);
    test::prompts()
        .expectMsgBox(u"The Customer Code Adjective At Branches Must Be Selected For The Branch."_s)
        .withTitle(u"Quellbay"_s);
    test::prompts().expectMsgBox(u"Unable to create Customer Code!"_s);
    EXPECT_FALSE(codes.AssignNewCustomerCode(u"SaveInterim"_s));
    // Index 2 is the third box of the test; the first two belong to the attempt before.
    EXPECT_EQ(test::prompts().recorded()[2].icon, ui::Icon::Exclamation);

    Parameters()->setForceCustCodeAdjective(false);
    codes.Description = u"Zebra"_s;
    EXPECT_TRUE(codes.AssignNewCustomerCode(u"btnAccept"_s));
    EXPECT_EQ(codes.Number, u"ZE0001"_s);
}

TEST(CustomerCodes, TheCentralGeneratorReservesItsCodeAndSkipsLocalOnes)
{
    openCompany(QString());
    const QString central = makeCentral();
    // Setting a central path is what makes the assignment reserve its code in the central
    // database.
    Parameters()->setSyncDataBasePath(central);
    // The central table is empty and would begin with AN0001; that code and AN0002 exist locally,
    // so AN0003 is the first one free in both.
    addCodes(*CompanyConnection(), {u"AN0001"_s, u"AN0002"_s});
    clsCustomer customer;
    CustomerCodes codes(customer);
    codes.Description = u"Anderson"_s;
    codes.IdNumber = u"8001015009087"_s;
    codes.IdNumberValid = true;
    ASSERT_TRUE(codes.AssignNewCustomerCode(u"btnAccept"_s));
    EXPECT_EQ(codes.Number, u"AN0003"_s);
    // The central connection is let go once the assignment is over.
    EXPECT_FALSE(codes.mcnnCentral);

    const db::ConnectionPtr c = db::openFileDatabase(central, test::companyDatabasePassword());
    const db::RecordsetPtr rs = c->openRecordset(
        u"SELECT Number, Description, FromPath, New, IsValidID, IdNumber FROM CustomerMaster"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 1);   // the codes of the company database were skipped, not reserved
    EXPECT_EQ(rs->value(u"Number"_s).toString(), u"AN0003"_s);
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Anderson"_s);
    // The reservation records the company database it was made from.
    EXPECT_EQ(rs->value(u"FromPath"_s).toString(), CompanyDatabasePath());
    EXPECT_TRUE(rs->value(u"New"_s).toBool());
    EXPECT_TRUE(rs->value(u"IsValidID"_s).toBool());
    EXPECT_EQ(rs->value(u"IdNumber"_s).toString(), u"8001015009087"_s);
    rs->close();

    // The next code follows the central reservation.
    codes.Number.clear();
    // AN0003 exists only as a central row, since nothing was saved locally. Getting AN0004
    // therefore shows that the reservation itself is counted.
    ASSERT_TRUE(codes.AssignNewCustomerCode(u"btnAccept"_s));
    EXPECT_EQ(codes.Number, u"AN0004"_s);
}

TEST(CustomerCodes, TheCentralSearchGoesOnPastCodesTheCompanyDatabaseHas)
{
    struct Case {
        const char* adjective;
        const char* description;
        const char* centralHighest;
        QStringList local;
        const char* expected;
    };
    // The search starts after the highest central code and passes over local ones, changing series
    // where one ends. After AN0041 it finds AN0042 and AN0043 taken and ends at AN0044; after
    // JHBS98 it finds JHBS99 taken, moves to JHBT01, finds that taken as well and ends at JHBT02.
    const Case cases[] = {
        {"", "Anderson", "AN0041", {u"AN0042"_s, u"AN0043"_s}, "AN0044"},
        {"", "Anderson", "AN9998", {u"AN9999"_s}, "ANA001"},
        {"JH", "Smith", "JHS998", {u"JHS999"_s}, "JHT001"},
        {"JH", "Zed", "JHZ998", {u"JHZ999"_s}, "JHZA01"},
        {"JHB", "Smith", "JHBS98", {u"JHBS99"_s, u"JHBT01"_s}, "JHBT02"},
        {"JHB", "Zed", "JHBZ98", {u"JHBZ99"_s}, "JHBZA1"},
        // No pass for a one-digit series: a taken one goes on in the XA series.
        {"", "Anderson", "ANZZA0", {u"ANZZA1"_s, u"XA0001"_s}, "XA0002"},
    };
    openCompany(QString());
    const QString central = makeCentral();
    Parameters()->setSyncDataBasePath(central);
    // Kept open for the whole loop to reset the central table between cases.
    const db::ConnectionPtr c = db::openFileDatabase(central, test::companyDatabasePassword());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.centralHighest);
        BranchTable().back().BranchAdjective = QString::fromLatin1(k.adjective);
        clearCustomers(*CompanyConnection());
        // The reservation made by the last case has to go, or it would take part in the search for
        // the highest central code.
        clearCustomers(*c);
        addCodes(*c, {QString::fromLatin1(k.centralHighest)});
        addCodes(*CompanyConnection(), k.local);
        clsCustomer customer;
        CustomerCodes codes(customer);
        codes.Description = QString::fromLatin1(k.description);
        ASSERT_TRUE(codes.AssignNewCustomerCode(u"btnAccept"_s));
        EXPECT_EQ(codes.Number, QString::fromLatin1(k.expected));
    }
}

TEST(CustomerCodes, TheCentralLoopGivesUpWhenEveryCodeOfTheSeriesIsTaken)
{
    openCompany(QString());
    Parameters()->setSyncDataBasePath(makeCentral());
    // The loop narrows from both ends: after AN0001 it tries AN0002 to AN5001.
    addCodes(*CompanyConnection(), series(u"AN"_s, 1, 5001));
    clsCustomer customer;
    CustomerCodes codes(customer);
    codes.Description = u"Anderson"_s;
    test::prompts().expectMsgBox(u"Details on this error available from the Error Log"_s);
    test::prompts().expectMsgBox(u"Unable to create Customer Code!"_s);
    EXPECT_FALSE(codes.AssignNewCustomerCode(u"btnAccept"_s));
    const std::vector<ErrorRow> rows = errorRows();
    ASSERT_EQ(rows.size(), 1u);
    // The log names the last code tried, which is where the loop gave up.
    EXPECT_EQ(rows[0].reference, u"AN5001"_s);
    EXPECT_EQ(rows[0].internal, u"CreateNewSyncCustCode"_s);

    // Frees only the last code the loop reaches. The assignment now succeeds, so AN5001 is still
    // tried before the loop gives up.
    ExecuteCompanySql(u"DELETE FROM CustomerMaster WHERE Number = 'AN5001'"_s);
    EXPECT_TRUE(codes.AssignNewCustomerCode(u"btnAccept"_s));
    EXPECT_EQ(codes.Number, u"AN5001"_s);
}

TEST(CustomerCodes, ACentralDatabaseThatFailsStopsTheAssignment)
{
    openCompany(QString());
    clsCustomer customer;
    CustomerCodes codes(customer);
    codes.Description = u"Anderson"_s;
    codes.Number = u"TYPED"_s;
    // The same text is shown whether the central file cannot be opened or the reservation cannot
    // be written.
    const QString failure = u"Please contact the IT service desk. \rCustomer Synchronisation database not open or "
                            u"incorrect Path selected."_s;

    // No file at the path.
    Parameters()->setSyncDataBasePath(test::scratchFolder() + u"/Missing.mdb"_s);
    test::prompts().expectMsgBox(failure).withTitle(u"Customer Synchronisation database error"_s);
    EXPECT_FALSE(codes.AssignNewCustomerCode(u"SaveInterim"_s));

    // A central table that refuses the reservation for another reason than a taken code: the
    // code is not handed out as free.
    const QString broken = test::scratchFolder() + u"/Broken.mdb"_s;
    // The table has only the Number column, so a reservation that also writes a description and a
    // path cannot be stored. The file opens normally and the failure comes at the insert.
    db::createFileDatabase(broken, test::companyDatabasePassword())->executeNative(
        u"CREATE TABLE CustomerMaster (Number TEXT PRIMARY KEY)"_s);
    Parameters()->setSyncDataBasePath(broken);
    test::prompts().expectMsgBox(failure);
    EXPECT_FALSE(codes.AssignNewCustomerCode(u"btnAccept"_s));
    // Unlike a failure of the generator, a central failure leaves the typed code as it was.
    EXPECT_EQ(codes.Number, u"TYPED"_s);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);

    const std::vector<ErrorRow> rows = errorRows();
    // One row for each failed attempt. The reference is the typed code, and the internal field is
    // the caller's name as passed to the assignment.
    ASSERT_EQ(rows.size(), 2u);
    for (const ErrorRow& row : rows) {
        EXPECT_EQ(row.reference, u"TYPED"_s);
        EXPECT_EQ(row.description, u"Customer Synchronisation database error"_s);
    }
    EXPECT_EQ(rows[0].internal, u"SaveInterim"_s);
    EXPECT_EQ(rows[1].internal, u"btnAccept"_s);
}

TEST(CustomerCodes, ATakenTypedCodeOffersTheNearestUnusedOne)
{
    openCompany(QString());
    addCodes(*CompanyConnection(), {u"AB0001"_s});
    clsCustomer customer;
    // The check applies to a new customer only; the end of the test shows the other case.
    customer.NewCustomer();
    CustomerCodes codes(customer);
    codes.Number = u"AB0009"_s;
    // AB0009 is not in use, so the answer is true and no question is asked.
    EXPECT_TRUE(codes.OfferNearestUnusedCode());

    const QString question = u"A similar account code already exists. Do want to use the nearest unused code ?"_s;
    int selected = 0;
    // Differs from the stored AB0001 only in case and still counts as taken.
    codes.Number = u"ab0001"_s;
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    // No keeps the typed code and Yes replaces it with AB0002, but both return false, so the
    // caller does not go on with the save in either case. The callback runs both times.
    EXPECT_FALSE(codes.OfferNearestUnusedCode([&] { ++selected; }));
    EXPECT_EQ(codes.Number, u"ab0001"_s);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    EXPECT_FALSE(codes.OfferNearestUnusedCode([&] { ++selected; }));
    EXPECT_EQ(codes.Number, u"AB0002"_s);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);

    // An existing customer keeps its code.
    customer.setNumber(u"AB0001"_s);
    codes.Number = u"AB0001"_s;
    // True although the code is in the table, because it is the customer's own.
    EXPECT_TRUE(codes.OfferNearestUnusedCode());
}

TEST(CustomerCodes, APersonsIdNumberFindsItsCustomer)
{
    openCompany(QString());
    // The doubled quote stores 80'01, so the search has to handle a quote within its value.
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, IdNumber) VALUES ('C1/001', 'C1', '80''01')"_s);
    EXPECT_EQ(CustomerCodes::FindPersonCustomerByIdNumber(u"80'01"_s), u"C1"_s);
    // The percent sign is compared as an ordinary character and not as a wildcard; no match gives
    // an empty string.
    EXPECT_EQ(CustomerCodes::FindPersonCustomerByIdNumber(u"80%"_s), QString());
}

// A helper of the test below: with the others, reserves codes in the shared central database
// and prints each one.
TEST(CustomerCodesReserver, ReservesCentralCodes)
{
    // In an ordinary run the index is negative and the test is skipped, as the variables it reads
    // are set only for helpers.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the cross-process reservation test";
    // Each helper has an empty company database of its own, so only the central table can keep
    // their codes apart.
    openCompany(QString());
    Parameters()->setSyncDataBasePath(qEnvironmentVariable("QB_TEST_CENTRAL"));
    clsCustomer customer;
    CustomerCodes codes(customer);
    codes.Description = u"Anderson"_s;
    // Waits until all the helpers have arrived, so that their reservations overlap. Without it an
    // early helper could be done before the last one started.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"go"_s,
                             qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
    const int rounds = qEnvironmentVariableIntValue("QB_TEST_ROUNDS");
    for (int i = 0; i < rounds; ++i) {
        codes.Number.clear();
        ASSERT_TRUE(codes.AssignNewCustomerCode(u"btnAccept"_s));
        // The other test looks for the word code at the start of a line; endl flushes each line as
        // it is written.
        std::cout << "code " << codes.Number.toStdString() << std::endl;
    }
}

TEST(CustomerCodes, ProcessesReservingCentralCodesNeverShareOne)
{
    openCompany(QString());
    const QString central = makeCentral();
    constexpr int helpers = 4;
    // Four helpers with 25 codes each make 100 reservations.
    constexpr int rounds = 25;
    QProcessEnvironment env;
    env.insert(u"QB_TEST_CENTRAL"_s, central);
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers));
    env.insert(u"QB_TEST_ROUNDS"_s, QString::number(rounds));
    // The filter has to match the suite name of the helper test above.
    test::HelperProcesses reservers(helpers, u"CustomerCodesReserver.*"_s, env);

    QSet<QString> seen;
    int handedOut = 0;
    for (const QStringList& lines : reservers.finish(180000)) {
        for (const QString& line : lines) {
            // Skips what the test framework prints among the codes.
            if (!line.startsWith(u"code "_s))
                continue;
            const QString code = line.mid(5).trimmed();
            EXPECT_FALSE(seen.contains(code)) << code.toStdString() << " was handed out twice";
            seen.insert(code);
            ++handedOut;
        }
    }
    // A repeated code would fail above; this count also catches a helper that stopped early.
    EXPECT_EQ(handedOut, helpers * rounds);
    const db::ConnectionPtr c = db::openFileDatabase(central, test::companyDatabasePassword());
    const db::RecordsetPtr rs = c->openRecordset(u"SELECT COUNT(*) FROM CustomerMaster"_s);
    // One central row for each code handed out: 100 in all, with none left behind by a lost
    // attempt.
    EXPECT_EQ(rs->field(0).value().toInt32(), helpers * rounds);
}

} // namespace
} // namespace qb
