/*
 * Checks how a customer is loaded from the package's tables, changed and saved. The object holds a
 * package account beside its own members: a load fills the members, a save writes them back, and
 * without a held account a save raises error 91. Most tests start from the one account HIRE and
 * read the columns after the save. The others cover new customers with their defaults and the
 * undoing of a save that fails halfway.
 */
#include "EvoAccountCompany.h"
#include "ledgerlink/evolution/clsCustomerEvoVer6.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoCustomer : public EvoAccountCompany {
protected:
    void SetUp() override
    {
        EvoAccountCompany::SetUp();
        // Customers store the representative's id but show the code, so both rows are needed to
        // test the change from REP2 to REP5.
        sql(u"INSERT INTO SalesRep (idSalesRep, Code, Name) VALUES (2, 'REP2', 'Rep two')"_s);
        sql(u"INSERT INTO SalesRep (idSalesRep, Code, Name) VALUES (5, 'REP5', 'Rep five')"_s);
        // HIRE: e-mail statements only, bank type 6, credit limit 1000.5, term 7 at interval 3.
        sql(u"INSERT INTO Client (DCLink, Account, Name, iClassID, DefTaxTypeID, Post1, PostPC, Physical1, "_s
            u"iAgeingTermID, AccountTerms, iAgeingMethod, iCurrencyID, Credit_Limit, bStatPrint, bStatEmail, "_s
            u"bSourceDocPrint, bSourceDocEmail, iBankAccType, RepID, Contact_Person, cBankAccHolder, "_s
            u"cPassportNumber, ucCLHireRef, ucCLSite, ucCLNotes) VALUES (4, 'HIRE', ' Hire Co ', 3, 9, "_s
            u"' 1 Dock Rd ', '8001', '2 Quay St', 7, 3, 0, 2, 1000.5, 0, -1, -1, 0, 6, 2, ' Ann ', 'A Holder', "_s
            u"'P1', 'H-7', 'North', 'secret')"_s);
        sql(u"INSERT INTO CCDetail (DebtorLink, TypeofBus) VALUES (4, 'Sole Proprietor')"_s);
        twoUserFields(u"CLIENT"_s, u"ucCL"_s);
    }
};

TEST_F(EvoCustomer, LoadReadsTheAccountAndAMissingCodeChangesNothing)
{
    lib::clsCustomerEvoVer6 c;
    c.LoadFromID(u"NONE"_s);
    EXPECT_EQ(c.Number(), QString());
    EXPECT_FALSE(c.Exclusive());
    // Nothing is held yet, because the miss on NONE created no account to save or to take a
    // balance from.
    expectError([&] { c.Save(); }, 91, "fresh");
    expectError([&] { c.CurrentBalance(); }, 91, "balance");

    // Set so that the check further down can show that a successful load clears it.
    c.setExclusive(true);
    c.LoadFromID(u"HIRE"_s);
    EXPECT_EQ(c.Number(), u"HIRE"_s);
    EXPECT_EQ(c.Description(), u"Hire Co"_s);
    EXPECT_EQ(c.Category(), 3);
    EXPECT_EQ(c.Address(1), u"1 Dock Rd"_s);
    EXPECT_EQ(c.DeliveryAddress(1), u"2 Quay St"_s);
    EXPECT_EQ(c.Contact(), u" Ann "_s);  // kept as stored
    EXPECT_EQ(c.PaymentTerms(), 7);
    EXPECT_TRUE(c.MonthOrDay());
    // Term 7 at interval 3 gives the text "60"; the period is text, which matters when it is
    // saved.
    EXPECT_EQ(c.PaymentTermPeriod(), u"60"_s);
    // An ageing method of 0 means open item; switching open item off stores 1.
    EXPECT_TRUE(c.OpenItem());
    EXPECT_TRUE(c.TaxExempt());
    // The account has package rate 9, which the tax table maps to type 2.
    EXPECT_EQ(c.TaxCode(), 2);
    // 1 stands for print and 2 for e-mail. The row has statements with e-mail only and documents
    // with print only.
    EXPECT_EQ(c.StatPrintOrEmail(), 2);
    EXPECT_EQ(c.DocPrintOrEmail(), 1);
    EXPECT_EQ(c.BankType(), 6);
    // The stored 1000.5 is rounded to a whole number, and a half goes to the even neighbour.
    EXPECT_EQ(c.CreditLimit(), 1000);
    EXPECT_EQ(c.SalesAnalysisCode(), u"REP2"_s);
    EXPECT_EQ(c.SoleProprietor(), 1);
    EXPECT_EQ(c.BankName(), u"A Holder"_s);
    EXPECT_EQ(c.BankAccRelation(), 1);
    EXPECT_FALSE(c.Exclusive());
    // Names 1 and 2 are the page-0 text fields in dictionary order; the others are unnamed.
    EXPECT_EQ(c.UserField(1), u"H-7"_s);
    EXPECT_EQ(c.UserField(2), u"North"_s);
    EXPECT_EQ(c.UserField(3), QString());
    // An address has five lines, so 6 is the first index out of range.
    expectError([&] { c.Address(6); }, 9, "Address(6)");

    // A look-up that fails reads the held account again.
    c.setDescription(u"changed"_s);
    // With the table renamed the look-up fails instead of finding nothing, and these two outcomes
    // are handled differently.
    m_company->executeNative(u"ALTER TABLE Client RENAME TO ClientGone"_s);
    c.LoadFromID(u"OTHER"_s);
    EXPECT_EQ(c.Description(), u"Hire Co"_s);
    // Put back before the next load, which has to find no row rather than fail.
    m_company->executeNative(u"ALTER TABLE ClientGone RENAME TO Client"_s);

    // One that finds nothing keeps the members but holds no account.
    c.LoadFromID(u"NONE"_s);
    EXPECT_EQ(c.Number(), u"HIRE"_s);
    // Number still answers HIRE, so the members alone do not show whether a save is possible.
    expectError([&] { c.Save(); }, 91, "after a miss");
}

TEST_F(EvoCustomer, SaveWritesTheMembersBackWithTheirRules)
{
    struct Case {
        const char* what;
        std::function<void(lib::clsCustomerEvoVer6&)> set;
        const char* column;
        Variant expected;
    };
    // Periods are matched as text: "60" fits intervals 2 and 3 of the term and the first wins,
    // while "060" and " 60" fit none and store 0. Statements always keep e-mail unless print only
    // is chosen, so 4 saves it as well. Values with no counterpart differ: bank type 9 leaves the
    // column alone, while tax type 3 stores -1.
    const std::vector<Case> cases{
        {"period on two equal intervals", [](auto& c) { c.setPaymentTermPeriod(u"60"_s); }, "AccountTerms", 2},
        {"period with a leading zero", [](auto& c) { c.setPaymentTermPeriod(u"060"_s); }, "AccountTerms", 0},
        {"period with a blank", [](auto& c) { c.setPaymentTermPeriod(u" 60"_s); }, "AccountTerms", 0},
        {"period of no interval", [](auto& c) { c.setPaymentTermPeriod(u"0"_s); }, "AccountTerms", 0},
        {"e-mail only saves e-mail", [](auto&) {}, "bStatEmail", true},
        {"e-mail only saves print", [](auto&) {}, "bStatPrint", true},
        {"neither saves e-mail", [](auto& c) { c.setStatPrintOrEmail(4); }, "bStatEmail", true},
        {"print only", [](auto& c) { c.setStatPrintOrEmail(1); }, "bStatEmail", false},
        {"documents 5 as neither", [](auto& c) { c.setDocPrintOrEmail(5); }, "bSourceDocPrint", false},
        {"bank type 8", [](auto& c) { c.setBankType(8); }, "iBankAccType", 8},
        {"bank type 9 leaves it", [](auto& c) { c.setBankType(9); }, "iBankAccType", 6},
        {"credit limit", [](auto& c) { c.setCreditLimit(2500); }, "Credit_Limit", 2500.0},
        {"currency of an existing account", [](auto& c) { c.setCurrencyCode(5); }, "iCurrencyID", 2},
        {"tax type without a rate", [](auto& c) { c.setTaxCode(3); }, "DefTaxTypeID", -1},
        {"tax type 0 changes nothing", [](auto& c) { c.setTaxCode(0); }, "DefTaxTypeID", 9},
        {"negative package rate changes nothing", [](auto& c) { c.setEvoTaxCode(-4); }, "DefTaxTypeID", 9},
        {"tax type 1", [](auto& c) { c.setTaxCode(1); }, "DefTaxTypeID", 4},
        {"representative by code", [](auto& c) { c.setSalesAnalysisCode(u"REP5"_s); }, "RepID", 5},
        {"unknown representative", [](auto& c) { c.setSalesAnalysisCode(u"NOREP"_s); }, "RepID", 2},
        {"holder with an apostrophe", [](auto& c) { c.setBankName(u"O'Brien"_s); }, "cBankAccHolder",
         u"O'Brien"_s},
        {"passport with an apostrophe", [](auto& c) { c.setPassport(u"P'1 -- "_s); }, "cPassportNumber",
         u"P'1 -- "_s},
        {"payment term", [](auto& c) { c.setPaymentTerms(8); }, "iAgeingTermID", 8},
        {"user field 1", [](auto& c) { c.setUserField(1, u"H-9"_s); }, "ucCLHireRef", u"H-9"_s},
        {"user field 3 is not stored", [](auto& c) { c.setUserField(3, u"x"_s); }, "ucCLNotes", u"secret"_s},
        {"address", [](auto& c) { c.setAddress(5, u"Town"_s); }, "Post5", u"Town"_s},
    };
    for (const Case& k : cases) {
        // Puts back the columns that earlier cases changed. Columns not listed, such as the
        // statement flags and the credit limit, carry over from case to case, so a new case that
        // depends on one must add it here.
        sql(u"UPDATE Client SET iBankAccType = 6, iCurrencyID = 2, DefTaxTypeID = 9, RepID = 2, AccountTerms = 3, "_s
            u"ucCLNotes = 'secret', iAgeingTermID = 7"_s);
        // A new object for each case, so no member set by an earlier one is saved again.
        lib::clsCustomerEvoVer6 c;
        c.LoadFromID(u"HIRE"_s);
        k.set(c);
        c.Save();
        // Comparing the debug text lets one check serve numbers, flags and strings, and an unequal
        // pair is readable in the failure.
        EXPECT_EQ(column(u"Client"_s, QString::fromLatin1(k.column), 4).debugString(), k.expected.debugString())
            << k.what;
    }
}

TEST_F(EvoCustomer, CreditLimitsRoundHalvesToEven)
{
    lib::clsCustomerEvoVer6 c;
    c.LoadFromID(u"HIRE"_s);
    // A save without changes still alters the row: the limit was rounded on loading, so 1000.5 is
    // written back as 1000.
    c.Save();
    EXPECT_EQ(column(u"Client"_s, u"Credit_Limit"_s, 4).toDouble(), 1000.0);

    sql(u"UPDATE Client SET Credit_Limit = 1001.5"_s);
    c.LoadFromID(u"HIRE"_s);
    // 1001.5 goes up to 1002 where 1000.5 went down to 1000. Only rounding to even gives both;
    // cutting off would give 1001 here.
    EXPECT_EQ(c.CreditLimit(), 1002);
}

TEST_F(EvoCustomer, ANewCustomerTakesTheDefaultsAndAForeignCurrencyIsOpenItem)
{
    sql(u"INSERT INTO CliDef (iDefaultTermID) VALUES (7)"_s);
    sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription, bDefault) VALUES (3, 'Retail', 1)"_s);
    lib::clsCustomerEvoVer6 c;
    // HIRE is loaded first, so the checks below show that NewCustomer replaces its values instead
    // of leaving them.
    c.LoadFromID(u"HIRE"_s);
    c.NewCustomer();
    EXPECT_EQ(c.Number(), QString());
    EXPECT_EQ(c.PaymentTerms(), 7);
    EXPECT_TRUE(c.MonthOrDay());
    EXPECT_EQ(c.PaymentTermPeriod(), u"0"_s);
    EXPECT_EQ(c.PriceList(), 3);
    EXPECT_FALSE(c.OpenItem());
    EXPECT_EQ(c.SoleProprietor(), 0);

    c.setNumber(u"NEW1"_s);
    c.setCurrencyCode(3);
    // Only 1 writes the business type; -1 leaves it null, as the check after the save shows.
    c.setSoleProprietor(-1);
    c.Save();
    EXPECT_EQ(column(u"Client"_s, u"Account"_s, 5).toString(), u"NEW1"_s);
    EXPECT_EQ(column(u"Client"_s, u"iCurrencyID"_s, 5).toInt32(), 3);
    // Open item was false on the new customer, yet 0, open item, is stored because currency 3 is
    // foreign.
    EXPECT_EQ(column(u"Client"_s, u"iAgeingMethod"_s, 5).toInt32(), 0);
    EXPECT_EQ(column(u"Client"_s, u"iAgeingTermID"_s, 5).toInt32(), 7);
    // Opens a new recordset on each call, so the value after the second save is not one read
    // earlier.
    const auto business = [&] {
        const db::RecordsetPtr rs = m_company->openRecordset(u"SELECT TypeofBus FROM CCDetail WHERE DebtorLink = 5"_s);
        const Variant v = rs->field(0).value();
        rs->close();
        return v;
    };
    EXPECT_TRUE(business().isNull());

    // A second save updates the same account; 1 writes the business type.
    c.setSoleProprietor(1);
    c.setOpenItem(false);
    c.Save();
    EXPECT_EQ(business().toString(), u"Sole Proprietor"_s);
    // On this later save the choice of false is kept, although the account still has its foreign
    // currency.
    EXPECT_EQ(column(u"Client"_s, u"iAgeingMethod"_s, 5).toInt32(), 1);
    c.LoadFromID(u"NEW1"_s);
    EXPECT_EQ(c.SoleProprietor(), 1);

    // The package refuses a code another account has.
    c.NewCustomer();
    // Differs from NEW1 only in case, so the package ignores case when it looks for duplicates.
    c.setNumber(u"new1"_s);
    expectError([&] { c.Save(); }, err::AdoFail, "duplicate");
}

TEST_F(EvoCustomer, AFailureAfterThePackagesSaveLeavesTheAccountUnsaved)
{
    // The business type is written after the package's own save, so removing its table makes the
    // save fail between the two steps.
    sql(u"DROP TABLE CCDetail"_s);
    lib::clsCustomerEvoVer6 c;
    c.LoadFromID(u"HIRE"_s);
    c.setDescription(u"Renamed"_s);
    c.setBankName(u"New holder"_s);
    c.Save();  // no business type to write: the statement on the missing table does not run
    EXPECT_EQ(column(u"Client"_s, u"Name"_s, 4).toString(), u"Renamed"_s);

    c.setDescription(u"Again"_s);
    c.setBankName(u"Other holder"_s);
    c.setSoleProprietor(1);
    EXPECT_ANY_THROW(c.Save());
    // The name had already been saved by the package when the error came, so the old name shows
    // that the whole save was undone.
    EXPECT_EQ(column(u"Client"_s, u"Name"_s, 4).toString(), u"Renamed"_s);
    EXPECT_EQ(column(u"Client"_s, u"cBankAccHolder"_s, 4).toString(), u"New holder"_s);

    c.NewCustomer();
    c.setNumber(u"NEW2"_s);
    c.setSoleProprietor(1);
    EXPECT_ANY_THROW(c.Save());
    // The same holds for an insert: no account 5 is left behind.
    EXPECT_TRUE(column(u"Client"_s, u"Account"_s, 5).isEmpty());
    // Once the table is back the same object saves the account as new.
    sql(u"CREATE TABLE CCDetail (DebtorLink INTEGER, TypeofBus TEXT(60))"_s);
    // The object must not take the undone account for a saved one, or this call would update a row
    // that does not exist.
    c.Save();
    EXPECT_EQ(column(u"Client"_s, u"Account"_s, 5).toString(), u"NEW2"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
