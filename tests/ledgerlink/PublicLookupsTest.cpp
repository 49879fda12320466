/*
 * Checks the smaller public lookup classes: users, ledger accounts, transaction codes, currencies,
 * customer categories, company defaults and cost codes. Most tests write the link to the registry,
 * build a Pastel folder with hand-made records where one is needed, and read it back through the
 * public class. The statement tests pass link flags directly and compare the SQL text, so they
 * need no database. Where a link has no class for a version, SetDataPath still succeeds and the
 * error comes from the first member that needs the class.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/AccountUser.h"
#include "ledgerlink/LedgerAccounts.h"
#include "ledgerlink/PackageDefaults.h"
// Last: the public currency shadows the amount type.
#include "ledgerlink/CurrencyCategory.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Evolution version 7 is the default. Tests that want a version without a class pass 8.
void linkTo(const char* evoInt, const char* xeroInt, const char* evoVer = "7")
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, QLatin1String(evoInt));
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, QLatin1String(evoVer));
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, QLatin1String(xeroInt));
}

// Flags made in memory let a statement be checked for a version without touching the registry.
lib::BackEndFlags evolution(std::int16_t version)
{
    lib::BackEndFlags f;
    f.IsEvolution = true;
    f.EvolutionVersion = version;
    return f;
}

TEST(PublicAccountUser, XeroGivesABlankUserOfTheDayItWasMade)
{
    linkTo("0", "1");
    // The clock stands at 2 May while the user is made and given its path, and moves to 3 May
    // before the loads. A last date of 2 May therefore shows that neither the loads nor
    // UpdateLastDate changed it.
    clock::pin(DateTime::fromDate(QDate(2024, 5, 2), QTime(9, 0)));
    lib::AccountUser user;
    EXPECT_EQ(errorOf([&] { user.ID(); }), err::ObjectNotSet) << "nothing before SetDataPath";
    EXPECT_EQ(user.SetDataPath(u"/nowhere"_s), 0);
    clock::pin(DateTime::fromDate(QDate(2024, 5, 3), QTime(9, 0)));
    user.LoadFromByteArray(ByteArray(1, std::vector<std::uint8_t>(717, 'x')));
    user.LoadFromID(3);
    user.UpdateLastDate();
    clock::unpin();
    EXPECT_EQ(user.ID(), 0);
    EXPECT_EQ(user.Description(), QString());
    EXPECT_EQ(user.Password(), QString());
    EXPECT_EQ(user.LastDate(), QDate(2024, 5, 2));
    // Index 10 is the highest that works here, as 11 raises. The Pastel version 6 record below
    // already fails at 10.
    user.setNextNumber(10, u"INV9"_s);
    EXPECT_EQ(user.NextNumber(10), u"INV9"_s);
    EXPECT_EQ(errorOf([&] { user.NextNumber(11); }), err::SubscriptOutOfRange);
}

TEST(PublicAccountUser, PastelTakesTheCompanysRecordClassAndTrimsTheName)
{
    linkTo("0", "0");
    const QString folder = qb::test::scratchFolder() + u"/Users"_s;
    const CompanyFolder company(folder, 6);
    // A version 6 user record is 706 bytes: password from 0, ID in byte 8, name from 9. The
    // password field is 8 wide, so PW comes back with six blanks, while the name is trimmed.
    RecordBytes r(706, ' ');
    r.text(0, "PW").byte(8, 4).text(9, "Carol");
    InsertRecords(company.file(u"accuser.dat"_s), 706, {r.bytes()});
    lib::AccountUser user;
    user.SetDataPath(folder);
    user.LoadFromID(4);
    EXPECT_EQ(user.ID(), 4);
    EXPECT_EQ(user.Description(), u"Carol"_s);
    EXPECT_EQ(user.Password(), u"PW      "_s) << "as stored";
    EXPECT_EQ(errorOf([&] { user.NextNumber(10); }), err::SubscriptOutOfRange) << "version 6 has ten entries";

    // A version without a class leaves none: the members fail.
    linkTo("1", "0", "8");
    lib::AccountUser evolution8;
    evolution8.SetDataPath(folder);
    EXPECT_EQ(errorOf([&] { evolution8.ID(); }), err::ObjectNotSet);
    // The link outlives the test in the registry, so it is put back to Pastel for whatever runs
    // next.
    linkTo("0", "0");
}

// Compares whole statements, so the spacing, the order of conditions and the sort column all count
// as part of the result.
TEST(LedgerStatements, AccountAndCodeListsByTypeAndBranch)
{
    using F = lib::EnumEvoBranchFilter;
    using T = lib::EnumEvoGLAccType;
    const lib::BackEndFlags pastel;
    struct Case {
        lib::BackEndFlags flags;
        T type;
        F branch;
        std::int32_t id;
        const char* sql;
    };
    // Versions 7 and 10 filter on the type number, Bank being 1 and Income 4, while version 6
    // filters on the type name. The branch condition opens with WHERE when no type is given and
    // with AND when one is. Global rows are those with a null or 0 branch, so GlobalOnly leaves
    // the ID 3 out, while GlobalAndBranchOnly adds its 5 to the same brackets.
    const Case cases[] = {
        {evolution(7), T::None, F::AllBranches, 0, "SELECT Master_Sub_Account FROM Accounts ORDER BY Master_Sub_Account"},
        {evolution(7), T::Bank, F::AllBranches, 0,
         "SELECT Master_Sub_Account FROM Accounts WHERE iAccountType = 1 ORDER BY Master_Sub_Account"},
        {evolution(10), T::Income, F::AllBranches, 0,
         "SELECT Master_Sub_Account FROM Accounts WHERE iAccountType = 4 ORDER BY Master_Sub_Account"},
        {evolution(6), T::Bank, F::AllBranches, 0,
         "SELECT Master_Sub_Account FROM Accounts WHERE Account_Type = 'Bank' ORDER BY Master_Sub_Account"},
        {evolution(7), T::Bank, F::BranchOnly, 3,
         "SELECT Master_Sub_Account FROM Accounts WHERE iAccountType = 1 AND Accounts_iBranchID = 3 ORDER BY "
         "Master_Sub_Account"},
        {evolution(7), T::None, F::BranchOnly, 3,
         "SELECT Master_Sub_Account FROM Accounts WHERE Accounts_iBranchID = 3 ORDER BY Master_Sub_Account"},
        {evolution(7), T::None, F::GlobalOnly, 3,
         "SELECT Master_Sub_Account FROM Accounts WHERE (Accounts_iBranchID IS NULL OR Accounts_iBranchID = 0) "
         "ORDER BY Master_Sub_Account"},
        {evolution(7), T::None, F::GlobalAndBranchOnly, 5,
         "SELECT Master_Sub_Account FROM Accounts WHERE (Accounts_iBranchID IS NULL OR Accounts_iBranchID = 0 OR "
         "Accounts_iBranchID = 5) ORDER BY Master_Sub_Account"},
        // Off Evolution a type filter adds nothing but still counts as a condition.
        {pastel, T::Bank, F::BranchOnly, 3,
         "SELECT Master_Sub_Account FROM Accounts AND Accounts_iBranchID = 3 ORDER BY Master_Sub_Account"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lib::GLAccountsStatement(c.flags, c.type, c.branch, c.id), QLatin1String(c.sql));
    // 32 lies outside the list of types, and version 6 has to turn the type into a name, so the
    // call raises instead of giving a statement.
    EXPECT_EQ(errorOf([&] { lib::GLAccountsStatement(evolution(6), static_cast<T>(32), F::AllBranches, 0); }),
              err::SubscriptOutOfRange);

    using M = lib::EnumEvolutionModule;
    // The module condition is present in all three statements, so a branch condition always joins
    // with AND here. The modules come out as 5, 4 and 11.
    EXPECT_EQ(lib::TransactionCodesStatement(M::AccountsReceivable, F::AllBranches, 0),
              u"SELECT idTrCodes, Code FROM TrCodes WHERE iModule = 5 ORDER BY idTrCodes"_s);
    EXPECT_EQ(lib::TransactionCodesStatement(M::GeneralLedger, F::BranchOnly, 2),
              u"SELECT idTrCodes, Code FROM TrCodes WHERE iModule = 4 AND TrCodes_iBranchID = 2 ORDER BY idTrCodes"_s);
    EXPECT_EQ(lib::TransactionCodesStatement(M::Inventory, F::GlobalOnly, 2),
              u"SELECT idTrCodes, Code FROM TrCodes WHERE iModule = 11 AND (TrCodes_iBranchID IS NULL OR "
              u"TrCodes_iBranchID = 0) ORDER BY idTrCodes"_s);
}

TEST(LedgerStatements, TypePositionsAndBranchContextByLink)
{
    using T = lib::EnumEvoGLAccType;
    // Positions are worked out for versions 7 and 10, while version 6 answers 0 for Bank.
    // Descriptions do work on version 6, and off Evolution they are empty.
    EXPECT_EQ(lib::GLAccount(evolution(7)).AccTypeToPos(T::Bank), 1);
    EXPECT_EQ(lib::GLAccount(evolution(10)).AccTypeToPos(T::UnallocatedIS), 13);
    EXPECT_EQ(lib::GLAccount(evolution(6)).AccTypeToPos(T::Bank), 0);
    EXPECT_EQ(lib::GLAccount(evolution(6)).AccTypeToDesc(T::ProfitLossOnExchange), u"Profit Loss On Exchange"_s);
    EXPECT_EQ(lib::GLAccount(lib::BackEndFlags()).AccTypeToDesc(T::Bank), QString());
    EXPECT_EQ(errorOf([] { lib::GLAccount(evolution(7)).AccTypeToPos(static_cast<T>(-1)); }), err::SubscriptOutOfRange);
    // Flags without a matching class can still make the object. The error comes on the first load
    // or read, both off Evolution and for version 8.
    EXPECT_EQ(errorOf([] { lib::GLAccount(lib::BackEndFlags()).LoadFromCode(u"1000"_s); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([] { lib::TransactionType(evolution(8)).Code(); }), err::ObjectNotSet);

    linkTo("0", "0");
    lib::GLAccounts accounts;
    // Off Evolution the branch context is ignored, so the filter stays at AllBranches whatever is
    // passed.
    accounts.SetEvoBranchContext(lib::EnumEvoBranchFilter::BranchOnly, 3);
    EXPECT_EQ(accounts.BranchFilter(), lib::EnumEvoBranchFilter::AllBranches);
    lib::TransactionTypes codes;
    codes.SetEvoBranchContext(lib::EnumEvoBranchFilter::GlobalOnly, 3);
    EXPECT_EQ(codes.BranchFilter(), lib::EnumEvoBranchFilter::AllBranches);
    // The statements fail off Evolution: nothing is loaded and nothing raised.
    auto filter = lib::EnumEvoGLAccType::None;
    accounts.LoadGLAccounts(filter);
    codes.LoadAllTransactionCodes(lib::EnumEvolutionModule::GeneralLedger);
    // Neither count can be negative, so a sum of 0 means both lists are empty. Looking up a code
    // or a position in an empty list gives a null pointer, not an error.
    EXPECT_EQ(accounts.Count() + codes.Count(), 0);
    EXPECT_EQ(accounts.FindCode(u"1000"_s), nullptr);
    EXPECT_EQ(accounts.Item(Variant(1)), nullptr);
}

// Builds a 253-byte currency record with the code at 0, the description from 2 and the entry
// method in the last byte. Bytes 22 to 229 are zeroed over the blank fill, because the test
// expects a rate of 0.
RecordBytes currencyRecord(std::int16_t code, const char* description, std::uint8_t entryMethod)
{
    RecordBytes r(253, ' ');
    r.int16(0, code).text(2, description).byte(252, entryMethod);
    for (std::size_t at = 22; at < 230; ++at)
        r.byte(at, 0);
    return r;
}

TEST(PublicCurrency, PastelDecodesTheRecordAndLeavesTheOtherLinksValues)
{
    linkTo("0", "0");
    lib::Currency c;
    // The loads of the other two links must do nothing under Pastel. The Xero values still read -1
    // and empty after all three loads.
    c.LoadFromIDEvo(3);
    c.LoadFromIDXero(3);
    c.LoadFromByteArray(ByteArray(1, currencyRecord(4, "Euro      ", 1).bytes()));
    EXPECT_EQ(c.CurrCode(), 4);
    EXPECT_EQ(c.CurrDesc(), u"Euro"_s);
    EXPECT_EQ(c.EntryMethod(), u"1"_s);
    EXPECT_EQ(c.RateThis(0), 0);
    EXPECT_EQ(c.XeroCurrID(), -1);
    EXPECT_EQ(c.XeroCurrCode(), QString());
    EXPECT_EQ(c.XeroEnumValue(), -1);
}

// Starts from the files of version 10 and then replaces the system record, so the version under
// test comes from the bytes given. The one category has ID 3 in its first two bytes and its name
// from offset 2.
QString categoryCompany(const QString& name, std::vector<std::uint8_t> versionBytes)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, 10);
    QFile::remove(folder + u"/accprmsy.dat"_s);
    NewerCompany(folder, std::move(versionBytes));
    RecordBytes r(32, ' ');
    r.int16(0, 3).text(2, "Retail");
    InsertRecords(company.file(u"accdcat.dat"_s), 32, {r.bytes()});
    return folder;
}

TEST(PublicCustomerCategory, PastelVersion18ReadsAndRefreshDiscardsAChangedName)
{
    linkTo("0", "0");
    lib::CustomerCategory c;
    EXPECT_EQ(errorOf([&] { c.Code(); }), err::ObjectNotSet);
    EXPECT_EQ(c.SetDataPath(categoryCompany(u"v18"_s, {0xB4})), 0);
    c.LoadFromID(3);
    EXPECT_EQ(c.Description(), u"Retail"_s);
    c.setDescription(u"Changed"_s);
    c.Refresh();
    EXPECT_EQ(c.Description(), u"Retail"_s);
    // The contact group belongs to Xero, so under Pastel the write is dropped and the read stays
    // empty.
    c.setXeroContactGroupID(u"G-1"_s);
    EXPECT_EQ(c.XeroContactGroupID(), QString());
    // 300 is too large for one byte and 70000 is too large for a signed 16-bit number, which ends
    // at 32767. The two limits raise different errors.
    EXPECT_EQ(errorOf([&] { c.LoadFromID(300); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { c.LoadFromID(70000); }), err::Overflow);

    // An Evolution version without a class: the members fail.
    linkTo("1", "0", "8");
    lib::CustomerCategory none;
    // Success here does not mean that a class was found. The missing class shows only when the
    // load below needs it.
    EXPECT_EQ(none.SetDataPath(QString()), 0);
    EXPECT_EQ(errorOf([&] { none.LoadFromID(3); }), err::ObjectNotSet);
    linkTo("0", "0");
}

// Writes both parameter files, so one folder serves the customer and supplier defaults as well as
// the inventory parameters. The second record is all zeros, which reads as false for DefaultFixed.
QString defaultsCompany(const QString& name, const char* category, std::uint8_t customerOpenItem,
                        std::uint8_t supplierOpenItem)
{
    // Version 6: the customer and supplier parameter record of 1636 bytes.
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, 6);
    RecordBytes r(1636);
    r.text(47, category).byte(617, customerOpenItem).byte(618, supplierOpenItem);
    InsertRecords(company.file(u"accprmdc.dat"_s), 1636, {r.bytes()});
    RecordBytes s(868);
    InsertRecords(company.file(u"accprmst.dat"_s), 868, {s.bytes()});
    return folder;
}

TEST(PublicDefaults, CategoryAsAWholeNumberAndOpenItemBySide)
{
    linkTo("0", "0");
    // The stored text is read as a whole number: 07 loses its leading zero, and blanks or letters
    // give 0.
    const std::pair<const char*, const char*> categories[] = {{"07", "7"}, {"  ", "0"}, {"AB", "0"}};
    int n = 0;
    for (const auto& [stored, read] : categories) {
        lib::CustSuppParam p;
        // The counter gives each case its own folder, d0 to d2, so no case reads the record of
        // another.
        p.SetDataPath(defaultsCompany(u"d"_s + QString::number(n++), stored, 1, 0));
        p.Load();
        EXPECT_EQ(p.DefaultCategory(), QLatin1String(read)) << stored;
        // Side 1 is the customer and side 2 the supplier. Storing 1 and 0 makes a swap of the two
        // bytes visible.
        EXPECT_EQ(p.DefaultOpenItem(1), 1);
        EXPECT_EQ(p.DefaultOpenItem(2), 0);
    }

    linkTo("0", "1");
    lib::CustSuppParam xero;
    // No company folder is made for this path, so the category 0 and the open item 1 are fixed
    // answers under Xero.
    xero.SetDataPath(u"/anywhere"_s);
    xero.Load();
    EXPECT_EQ(xero.DefaultCategory(), u"0"_s);
    EXPECT_EQ(xero.DefaultOpenItem(1), 1);
    linkTo("0", "0");
}

TEST(PublicDefaults, IntegratedOnlyWhereTheLayoutHasIt)
{
    linkTo("0", "0");
    lib::InventoryParameters pastel6;
    pastel6.SetDataPath(defaultsCompany(u"i6"_s, "0", 0, 0));
    pastel6.Load();
    // The version 6 layout has no such field, so asking for it raises an error instead of
    // answering false.
    EXPECT_EQ(errorOf([&] { pastel6.Integrated(); }), err::MemberNotSupported);
    EXPECT_FALSE(pastel6.DefaultFixed());

    // On Evolution it is false without asking any class, even where there is none.
    linkTo("1", "0", "8");
    lib::InventoryParameters evolution8;
    evolution8.SetDataPath(QString());
    EXPECT_FALSE(evolution8.Integrated());
    EXPECT_EQ(errorOf([&] { evolution8.DefaultFixed(); }), err::ObjectNotSet);
    linkTo("0", "0");
}

TEST(PublicCostCode, XeroIsSilentAndPastelTrimsThePaddedCode)
{
    linkTo("0", "1");
    lib::CostCode xero;
    // None of these calls may raise, and nothing they set or load may be kept: the code is still
    // empty after the write, both loads and the save.
    xero.SetDataPath(u"/anywhere"_s);
    xero.setCode(u"SITE"_s);
    xero.LoadFromCode(u"SITE"_s);
    xero.LoadFromByteArray(ByteArray(1, std::vector<std::uint8_t>(36, ' ')));
    xero.Save();
    EXPECT_EQ(xero.Code(), QString());
    EXPECT_EQ(xero.Description(), QString());
    EXPECT_FALSE(xero.Blocked());

    linkTo("0", "0");
    const QString folder = qb::test::scratchFolder() + u"/Costs"_s;
    const CompanyFolder company(folder, 6);
    // The code fills bytes 0 to 4 and the description starts at 5, so AB is stored with three
    // blanks that the read must trim. The last byte, 35, is the blocked flag.
    RecordBytes r(36, ' ');
    r.text(0, "AB").text(5, "Alpha").byte(35, 1);
    InsertRecords(company.file(u"accjcode.dat"_s), 36, {r.bytes()});
    lib::CostCode pastel;
    // Reading the code before SetDataPath gives an empty string, unlike the customer category,
    // which raises. Only the load raises here.
    EXPECT_EQ(pastel.Code(), QString()) << "no class yet";
    EXPECT_EQ(errorOf([&] { pastel.LoadFromCode(u"AB"_s); }), err::ObjectNotSet);
    pastel.SetDataPath(folder);
    pastel.LoadFromCode(u"AB"_s);
    EXPECT_EQ(pastel.Code(), u"AB"_s);
    EXPECT_EQ(pastel.Description(), u"Alpha"_s);
    EXPECT_TRUE(pastel.Blocked());
}

} // namespace
} // namespace qb::ledgerlink::test
