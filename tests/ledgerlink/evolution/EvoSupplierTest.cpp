/*
 * Loads, changes and saves supplier accounts through clsSupplierEvoVer6 and compares the Vendor
 * columns with what the members should have produced. The fixture adds the supplier PLANT as row
 * 3, with settings that make a lost or defaulted value visible. Save needs an account from a
 * successful LoadFromID or from NewSupplier; otherwise it fails with error 91. The last test makes
 * a statement late in Save fail and checks that the earlier ones were undone.
 */
#include "EvoAccountCompany.h"
#include "ledgerlink/evolution/clsSupplierEvoVer6.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoSupplier : public EvoAccountCompany {
protected:
    void SetUp() override
    {
        EvoAccountCompany::SetUp();
        // PLANT: neither remittance flag, bank type 7, term 8 at interval 2, in currency 2.
        sql(u"INSERT INTO Vendor (DCLink, Account, Name, DefTaxTypeID, Tax_Number, Post1, iAgeingTermID, "_s
            u"AccountTerms, iBalanceBroughtForward, iCurrencyID, Credit_Limit, bRemittancePrint, bRemittanceEmail, "_s
            u"bSourceDocPrint, bSourceDocEmail, iBankAccType, Contact_Person, Fax1, cBankAccHolder, ucVNHireRef, "_s
            u"ucVNSite, ucVNNotes) VALUES (3, 'PLANT', 'Plant Hire', 4, 'VAT-1', ' Yard 1 ', 8, 2, 1, 2, 500, 0, "_s
            u"0, 0, -1, 7, ' Bo ', '082', 'Holder', 'R-1', 'South', 'kept')"_s);
        // After this, user fields 1 and 2 stand for ucVNHireRef and ucVNSite. ucVNNotes has no
        // user field number, so number 3 reads as empty and is not written.
        twoUserFields(u"Vendor"_s, u"ucVN"_s);
    }
};

TEST_F(EvoSupplier, LoadReadsTheAccountAndAMissingCodeChangesNothing)
{
    lib::clsSupplierEvoVer6 s;
    s.LoadFromID(u"NOBODY"_s);
    EXPECT_NE(s.Number(), u"NOBODY"_s);
    // A code that is not found leaves no account behind the object, so there is nothing for Save
    // to write.
    expectError([&] { s.Save(); }, 91, "fresh");

    s.LoadFromID(u"PLANT"_s);
    EXPECT_EQ(s.Number(), u"PLANT"_s);
    EXPECT_EQ(s.Address(1), u"Yard 1"_s);
    EXPECT_EQ(s.Contact(), u"Bo"_s);  // trimmed, unlike a customer's
    EXPECT_EQ(s.CellPhone(), u"082"_s);
    EXPECT_EQ(s.PaymentTerms(), 8);
    EXPECT_FALSE(s.MonthOrDay());
    // AccountTerms counts intervals of 30 days, so the stored 2 reads as 60.
    EXPECT_EQ(s.PaymentTermPeriod(), u"60"_s);
    // The column has the opposite sense of the member: iBalanceBroughtForward 1 means not open
    // item.
    EXPECT_FALSE(s.OpenItem());
    // Both remittance flags are off, which reads as 4. The documents have e-mail on and print off,
    // which reads as 2.
    EXPECT_EQ(s.StatPrintOrEmail(), 4);
    EXPECT_EQ(s.DocPrintOrEmail(), 2);
    EXPECT_EQ(s.BankType(), 7);
    EXPECT_EQ(s.UserField(1), u"R-1"_s);
    EXPECT_EQ(s.UserField(2), u"South"_s);
    EXPECT_EQ(s.UserField(3), QString());
    // The member gives the program's own tax type, 1, for the package's rate id 4.
    EXPECT_EQ(s.TaxCode(), 1);
    EXPECT_EQ(s.BalancePerPeriod(DateTime()), qb::Currency());
    expectError([&] { s.Address(6); }, 9, "Address(6)");

    // A miss after a successful load keeps the old members readable but drops the account, so Save
    // cannot write PLANT's values by mistake.
    s.LoadFromID(u"NOBODY"_s);
    EXPECT_EQ(s.Number(), u"PLANT"_s);
    expectError([&] { s.Save(); }, 91, "after a miss");
}

TEST_F(EvoSupplier, SaveWritesTheMembersBackWithTheirRules)
{
    // A case makes one change to a freshly loaded PLANT and names the one column to look at. An
    // empty function checks that a plain load and save keeps the value.
    struct Case {
        const char* what;
        std::function<void(lib::clsSupplierEvoVer6&)> set;
        const char* column;
        Variant expected;
    };
    // Period 30 is stored as interval 1, while 45 is no multiple of 30 and becomes 0. A remittance
    // value drives the e-mail flag alone, as the print flag follows setPrintRemittance; a document
    // value drives both of its flags. Tax type 0 means no change, whereas a type without a rate is
    // stored as -1.
    const std::vector<Case> cases{
        {"period 30 is the first interval", [](auto& s) { s.setPaymentTermPeriod(u"30"_s); }, "AccountTerms", 1},
        {"period 45 is no interval", [](auto& s) { s.setPaymentTermPeriod(u"45"_s); }, "AccountTerms", 0},
        {"period 0", [](auto& s) { s.setPaymentTermPeriod(u"0"_s); }, "AccountTerms", 0},
        {"remittance 4 clears e-mail", [](auto& s) { s.setStatPrintOrEmail(4); }, "bRemittanceEmail", false},
        {"remittance 0 clears e-mail", [](auto& s) { s.setStatPrintOrEmail(0); }, "bRemittanceEmail", false},
        {"remittance 3 sets e-mail", [](auto& s) { s.setStatPrintOrEmail(3); }, "bRemittanceEmail", true},
        {"remittance 3 prints only by the member", [](auto& s) { s.setStatPrintOrEmail(3); }, "bRemittancePrint",
         false},
        {"print member", [](auto& s) { s.setPrintRemittance(true); }, "bRemittancePrint", true},
        {"remittance 5 clears e-mail", [](auto& s) { s.setStatPrintOrEmail(5); }, "bRemittanceEmail", false},
        {"documents 5 clear print", [](auto& s) { s.setDocPrintOrEmail(5); }, "bSourceDocPrint", false},
        {"documents 5 clear e-mail", [](auto& s) { s.setDocPrintOrEmail(5); }, "bSourceDocEmail", false},
        {"documents 3", [](auto& s) { s.setDocPrintOrEmail(3); }, "bSourceDocPrint", true},
        {"bank type 7 kept", [](auto&) {}, "iBankAccType", 7},
        {"bank type 9 leaves it", [](auto& s) { s.setBankType(9); }, "iBankAccType", 7},
        {"tax type 0 changes nothing", [](auto& s) { s.setTaxCode(0); }, "DefTaxTypeID", 4},
        {"package rate 0 changes nothing", [](auto& s) { s.setEvoTaxCode(0); }, "DefTaxTypeID", 4},
        {"tax type without a rate", [](auto& s) { s.setTaxCode(5); }, "DefTaxTypeID", -1},
        {"tax number kept", [](auto&) {}, "Tax_Number", u"VAT-1"_s},
        {"currency of an existing account", [](auto& s) { s.setCurrencyCode(3); }, "iCurrencyID", 2},
        {"open item", [](auto& s) { s.setOpenItem(true); }, "iBalanceBroughtForward", 0},
        {"cell phone", [](auto& s) { s.setCellPhone(u"083"_s); }, "Fax1", u"083"_s},
        {"holder with an apostrophe", [](auto& s) { s.setBankName(u"D'Arcy"_s); }, "cBankAccHolder", u"D'Arcy"_s},
        {"passport with an apostrophe", [](auto& s) { s.setPassport(u"'P"_s); }, "cPassportNumber", u"'P"_s},
        {"user field 2", [](auto& s) { s.setUserField(2, u"East"_s); }, "ucVNSite", u"East"_s},
        {"user field 3 is not stored", [](auto& s) { s.setUserField(3, u"x"_s); }, "ucVNNotes", u"kept"_s},
    };
    for (const Case& k : cases) {
        // The cases save into the same row, so the columns with a "kept" expectation are put back
        // first. Other columns carry over, which makes the order of the cases matter:
        // bRemittancePrint is expected to be false before the case that sets it.
        sql(u"UPDATE Vendor SET iBankAccType = 7, DefTaxTypeID = 4, iCurrencyID = 2, ucVNNotes = 'kept'"_s);
        lib::clsSupplierEvoVer6 s;
        s.LoadFromID(u"PLANT"_s);
        k.set(s);
        s.Save();
        // Comparing the debug texts lets one check serve numbers, flags and strings.
        EXPECT_EQ(column(u"Vendor"_s, QString::fromLatin1(k.column), 3).debugString(), k.expected.debugString())
            << k.what;
    }
}

TEST_F(EvoSupplier, ANewSupplierInAForeignCurrencyIsOpenItem)
{
    // The default term for new suppliers comes from this row and shows up in PaymentTerms straight
    // after NewSupplier.
    sql(u"INSERT INTO VenDef (iDefaultTermID) VALUES (7)"_s);
    lib::clsSupplierEvoVer6 s;
    s.NewSupplier();
    EXPECT_EQ(s.PaymentTerms(), 7);
    EXPECT_TRUE(s.MonthOrDay());
    EXPECT_EQ(s.PaymentTermPeriod(), u"0"_s);
    s.setNumber(u"TOOLS"_s);
    s.setCurrencyCode(3);
    // The foreign currency overrides this: the row is stored with iBalanceBroughtForward 0, which
    // is open item.
    s.setOpenItem(false);
    s.Save();
    EXPECT_EQ(column(u"Vendor"_s, u"iCurrencyID"_s, 4).toInt32(), 3);
    EXPECT_EQ(column(u"Vendor"_s, u"iBalanceBroughtForward"_s, 4).toInt32(), 0);
    EXPECT_EQ(column(u"Vendor"_s, u"iAgeingTermID"_s, 4).toInt32(), 7);
}

TEST_F(EvoSupplier, AFailingStatementAfterThePackagesSaveLeavesTheAccountUnsaved)
{
    // The trigger fires when the passport column is updated, so the failure comes after the
    // package's own save has already written the name or the new row.
    m_company->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE OF cPassportNumber ON Vendor "_s
                             u"WHEN NEW.cPassportNumber = 'FAIL' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    lib::clsSupplierEvoVer6 s;
    s.LoadFromID(u"PLANT"_s);
    s.setDescription(u"Renamed"_s);
    s.setPassport(u"FAIL"_s);
    EXPECT_ANY_THROW(s.Save());
    // The new name had been written before the failure, so finding the old one shows that the
    // whole save was rolled back.
    EXPECT_EQ(column(u"Vendor"_s, u"Name"_s, 3).toString(), u"Plant Hire"_s);

    s.NewSupplier();
    s.setNumber(u"NEWSUP"_s);
    s.setPassport(u"FAIL"_s);
    EXPECT_ANY_THROW(s.Save());
    EXPECT_TRUE(column(u"Vendor"_s, u"Account"_s, 4).isEmpty());
    // The object stays usable after the failure: with a passport the trigger accepts, the same new
    // account is saved without another NewSupplier and takes id 4.
    s.setPassport(u"OK"_s);
    s.Save();
    EXPECT_EQ(column(u"Vendor"_s, u"Account"_s, 4).toString(), u"NEWSUP"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
