/*
 * Exercises the public customer class, which hands its calls to a class chosen by the registry
 * link and, on Pastel, by the version found in the company folder. Tests therefore set the
 * registry first, build a folder that reads as the wanted version, and call SetDataPath before
 * touching a field. They check which class was chosen, which members it answers, refuses or
 * ignores, and that values and errors pass through unchanged. The last tests repeat this for Xero
 * and Evolution, where the data path has no bearing.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "evolution/EvoAccountCompany.h"

#include "ledgerlink/Customer.h"
#include "ledgerlink/pastel/PastelCustomers.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

const QString LinkKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

// The three values together choose the package, so they are written as a set: all "0" means
// Pastel, and "1" for the last means Xero.
void linkTo(const char* evoInt, const char* evoVer, const char* xeroInt)
{
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, QLatin1String(evoInt));
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoVer"_s, QLatin1String(evoVer));
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"XeroInt"_s, QLatin1String(xeroInt));
}

// A company folder the detector reads as the version: the marker files of 7 to 9, or for the
// newer ones the system record's Version bytes; the customer files of the matching layout.
QString pastelCompany(const QString& name, int filesOf, std::vector<std::uint8_t> versionBytes = {},
                      std::vector<const char*> markers = {})
{
    // The layout of the files and the detected version are given separately, so a caller must pass
    // a pair that belongs together, such as layout 8 with the marker acctrnsn.dat.
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, filesOf);
    for (const char* m : markers)
        Touch(folder, m);
    if (!versionBytes.empty()) {
        // The system record that came with the folder is removed first, so that the one carrying
        // the wanted version bytes is the one detected.
        QFile::remove(folder + u"/accprmsy.dat"_s);
        NewerCompany(folder, versionBytes);
    }
    return folder;
}

// Turns the error of a class without contact documents into an empty optional. An empty string
// still counts as an answer, so has_value() tells support apart from lack of data.
std::optional<QString> contactDocs(lib::Customer& c)
{
    try {
        return c.ContactDocs();
    } catch (const Error&) {
        return std::nullopt;
    }
}

class PublicCustomer : public ::testing::Test {
protected:
    // Runs before each test because the registry outlives it: the Xero test below leaves its link
    // switched on.
    void SetUp() override { linkTo("0", "0", "0"); }
};

TEST_F(PublicCustomer, ThePastelClassFollowsTheCompanysVersion)
{
    // One row per version, with the two results that tell the classes apart. Record length alone
    // is not enough: "eleven" and "twelve" both give 1096, and only the contact documents separate
    // them.
    struct Case {
        const char* name;
        int files;
        std::vector<std::uint8_t> version;
        std::vector<const char*> markers;
        std::int16_t recordLength;
        bool contacts;
    };
    const Case cases[] = {
        {"six", 6, {}, {}, 1091, false},
        {"eight", 8, {}, {"acctrnsn.dat"}, 1092, false},
        {"nine", 9, {}, {"accgaap.dat"}, 1096, false},
        {"eleven", 10, {0x78, 0x41}, {}, 1096, false},     // without the four delivery fields
        {"twelve", 11, {0x78, 0xBE}, {}, 1096, true},      // with them, before 12.15
        {"twelve16", 11, {0x78, 0xC0}, {}, 1373, true},    // with them, from 12.15
        {"seventeen", 14, {0xAA}, {}, 1373, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        lib::Customer c;
        // The Pastel class is picked when the folder is set, so until then there is nothing to
        // pass the call to.
        EXPECT_EQ(errorOf([&] { c.Number(); }), err::ObjectNotSet) << "before a folder";
        c.SetDataPath(pastelCompany(QLatin1String(k.name), k.files, k.version, k.markers));
        EXPECT_EQ(c.RecordLength(), k.recordLength);
        EXPECT_EQ(contactDocs(c).has_value(), k.contacts);
        // Unsupported in all seven versions, for reading and for writing alike.
        EXPECT_EQ(errorOf([&] { c.PostalCode(); }), err::MemberNotSupported);
        EXPECT_EQ(errorOf([&] { c.setDeliveryPostalCode(u"8001"_s); }), err::MemberNotSupported);
    }
    // A version outside the known ones gives no class at all, even with both flags true.
    EXPECT_EQ(lib::PastelCustomerClass(12, true, true), nullptr);
    EXPECT_EQ(lib::PastelCustomerClass(15, true, true), nullptr);
}

TEST_F(PublicCustomer, APastelCodeOfMoreThanSixCharactersIsRefused)
{
    lib::Customer c;
    c.SetDataPath(pastelCompany(u"codes"_s, 9, {}, {"accgaap.dat"}));
    c.NewCustomer();
    c.setNumber(u"ABCDEF"_s);
    c.setDescription(u"Six Ltd"_s);
    c.Save();

    // Folds number and description into one string so that a single comparison covers both, and
    // returns "none" if the call raises nothing, which then fails that comparison.
    const auto refusal = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& e) {
            EXPECT_EQ(e.source(), u"Ledgerlink"_s);
            return QString::number(e.number()) + u' ' + e.description();
        }
        return u"none"_s;
    };
    EXPECT_EQ(refusal([&] { c.LoadFromID(u"ABCDEFG"_s); }),
              u"23100 The Pastel Customer Code provided cannot be longer than 6 characters."_s);
    // Seven characters with the trailing space, though only six after trimming.
    EXPECT_EQ(refusal([&] { c.setNumber(u"ABCDEF "_s); }),
              u"23100 The Pastel Customer Code cannot be longer than 6 characters."_s)
        << "counted untrimmed";
    EXPECT_EQ(refusal([&] { c.AsICustomer().setId(u"ABCDEFG"_s); }),
              u"23100 The Pastel Customer Code cannot be longer than 6 characters."_s);
    EXPECT_EQ(c.Number(), u"ABCDEF"_s) << "nothing forwarded";

    // Starts from a blank customer, so the description checked next can only come from the file.
    c.NewCustomer();
    c.LoadFromID(u"ABCDEF"_s);
    EXPECT_EQ(c.Description(), u"Six Ltd"_s);
    // Refresh reads the customer of its own number again.
    c.setDescription(u"changed"_s);
    c.Refresh();
    EXPECT_EQ(c.Description(), u"Six Ltd"_s);
}

// An older company ignores these setters and answers with blanks and zeros, without an error. From
// 12.15 on the values are kept and their range is checked.
TEST_F(PublicCustomer, TheBankingDetailsNeedRelease1215OnPastel)
{
    lib::Customer nine;
    nine.SetDataPath(pastelCompany(u"bank9"_s, 9, {}, {"accgaap.dat"}));
    nine.NewCustomer();
    nine.setBankingName(u"Ann"_s);
    // The same 300 that overflows on the newer company below; here it is dropped before any range
    // check.
    nine.setSoleProprietor(300);
    EXPECT_EQ(nine.BankingName(), QString());
    EXPECT_EQ(nine.SoleProprietor(), 0);
    EXPECT_EQ(nine.BankAccType(), 0);
    EXPECT_EQ(nine.BankBranch(), QString());

    lib::Customer c;
    c.SetDataPath(pastelCompany(u"bank14"_s, 14, {0x8C}));
    c.NewCustomer();
    // Both 300 and -1 lie outside 0 to 255, the range of an unsigned byte.
    EXPECT_EQ(errorOf([&] { c.setSoleProprietor(300); }), err::Overflow);
    EXPECT_EQ(errorOf([&] { c.setSoleProprietor(-1); }), err::Overflow);
    c.setSoleProprietor(1);
    c.setBankingName(u"Ann"_s);
    c.setBankAccHolderName(u"A Holder"_s);
    c.setBankAccType(3);
    EXPECT_EQ(c.SoleProprietor(), 1);
    EXPECT_EQ(c.BankingName().trimmed(), u"Ann"_s);
    EXPECT_EQ(c.BankAccHolderName().trimmed(), u"A Holder"_s);
    EXPECT_EQ(c.BankAccType(), 3);
    // Branch, account number and reference are set on Evolution only.
    const QString branch = c.BankBranch();
    c.setBankBranch(u"250655"_s);
    EXPECT_EQ(c.BankBranch(), branch);
    EXPECT_EQ(c.BankReference(), QString());

    // What the other packages alone have.
    EXPECT_EQ(c.EvoTaxCode(), -1);
    // Must pass without an error on Pastel, although there is no such code to set.
    c.setEvoTaxCode(4);
    EXPECT_EQ(c.PaymentTermPeriod(), QString());
    EXPECT_EQ(c.XeroContactID(), QString());
    EXPECT_FALSE(c.XeroContactGroupLinkExists(u"G1"_s));
    EXPECT_EQ(c.XeroContactGroupLinks(), nullptr);
}

TEST_F(PublicCustomer, FieldsAndBalancesPassThroughUnchanged)
{
    const QString folder = pastelCompany(u"fields"_s, 8, {}, {"acctrnsn.dat"});
    WriteDataFile(folder + u"\\accprmgl.dat"_s, 3944, {LedgerRecord(3944, true, QDate(2023, 3, 1))});
    RecordBytes bytes(1092, 0);
    // Copies the eight bytes of a double into the record at the given offset, in the machine's own
    // byte order.
    const auto amount = [&bytes](std::size_t at, double v) {
        std::uint8_t b[8];
        std::memcpy(b, &v, 8);
        for (std::size_t i = 0; i < 8; ++i)
            bytes.byte(at + i, b[i]);
    };
    // Thirteen amounts of 10 fill offsets 152 to 255, next to the single amounts of 100 at 48 and
    // 50 at 56.
    for (std::size_t p = 0; p < 13; ++p)
        amount(152 + 8 * p, 10);
    amount(48, 100);
    amount(56, 50);
    bytes.text(2, "HIRE01").int16(0, 300);

    lib::Customer c;
    c.SetDataPath(folder);
    c.LoadFromByteArray(ByteArray(1, bytes.bytes()));
    // The version 8 class reads the same bytes directly and serves as the yardstick for the public
    // class.
    lib::clsCustomerVer08 record;
    record.SetDataPath(folder);
    record.LoadFromByteArray(ByteArray(1, bytes.bytes()));
    EXPECT_EQ(c.BalancePerPeriodInt(3), record.BalanceForPeriod(3));
    // 280 is the sum of all amounts stored above: 100 + 50 + 13 * 10. The call by date gives 230,
    // which is 50 less.
    EXPECT_EQ(c.BalancePerPeriodInt(3), Currency::fromInt(280));
    EXPECT_EQ(errorOf([&] { c.BalancePerPeriodInt(14); }), err::SubscriptOutOfRange);
    EXPECT_EQ(c.AsICustomer().BalancePerPeriod(DateTime::fromDate(QDate(2023, 3, 10))), Currency::fromInt(230));
    EXPECT_EQ(c.Category(), 300);
    EXPECT_EQ(c.CategoryEvo(), 300);

    // A let whose value the record's field cannot hold is the overflow error.
    EXPECT_EQ(errorOf([&] { c.setSettlementTerms(40000); }), err::Overflow);
    c.setTaxExempt(true);
    c.setExclusive(false);
    c.setStatements(2);
    c.setDiscount(Currency::fromInt(5));
    EXPECT_TRUE(c.TaxExempt());
    EXPECT_FALSE(c.Exclusive());
    EXPECT_EQ(c.Statements(), 2);
    EXPECT_EQ(c.Discount(), Currency::fromInt(5));
    EXPECT_EQ(errorOf([&] { c.Address(6); }), err::SubscriptOutOfRange);

    // The customer lists' view of the same customer.
    ICustomer& listed = c.AsICustomer();
    // Both names refer to one object, so what is set through the list view must be read back
    // through the class.
    listed.setMobile(u"082 555"_s);
    EXPECT_EQ(c.CellPhone(), u"082 555"_s);
    // The list view holds the tax code as text and the class as a number: "3" becomes 3, while
    // "three" cannot be converted and raises a type mismatch.
    listed.setTaxCode(u"3"_s);
    EXPECT_EQ(c.TaxCode(), 3);
    EXPECT_EQ(listed.TaxCode(), u"3"_s);
    EXPECT_EQ(errorOf([&] { listed.setTaxCode(u"three"_s); }), err::TypeMismatch);
    listed.setUserDefined(2, u"north"_s);
    EXPECT_EQ(c.UserField(2).trimmed(), u"north"_s);
    EXPECT_EQ(listed.Id(), u"HIRE01"_s);
}

TEST_F(PublicCustomer, XeroAnswersItsOwnMembers)
{
    linkTo("0", "0", "1");
    lib::Customer c;
    c.SetDataPath(u"ignored"_s);
    auto link = std::make_shared<lib::xero::XeroContactGroupLinkModel>();
    link->xeroContactGroupID = u"G1"_s;
    // The empty first entry makes the lookup step over a null pointer before it reaches G1.
    c.setXeroContactGroupLinks({nullptr, link});
    EXPECT_TRUE(c.XeroContactGroupLinkExists(u"G1"_s));
    EXPECT_FALSE(c.XeroContactGroupLinkExists(u"g1"_s)) << "exact";
    EXPECT_EQ(c.PaymentTermPeriod(), QString());
    EXPECT_EQ(c.EvoTaxCode(), -1);
    // Codes of any length are forwarded.
    c.setNumber(u"CUSTOMER-0001"_s);
    EXPECT_EQ(c.Number(), u"CUSTOMER-0001"_s);
    c.setBankingName(u"Ann"_s);
    EXPECT_EQ(c.BankingName(), u"Ann"_s);
    c.setTaxExempt(true);
    c.setExclusive(true);
    c.setStatements(3);
    // Chosen above 32767, so CategoryEvo can hold it while Category, a 16-bit value, has to raise
    // an overflow.
    c.setCategoryEvo(70000);
    EXPECT_TRUE(c.TaxExempt());
    EXPECT_TRUE(c.Exclusive());
    EXPECT_EQ(c.Statements(), 3);
    EXPECT_EQ(c.CategoryEvo(), 70000);
    EXPECT_EQ(errorOf([&] { c.Category(); }), err::Overflow) << "no 16-bit category";
    // Zero means no error: a byte array far too short for a Pastel record is accepted here.
    EXPECT_EQ(errorOf([&] { c.LoadFromByteArray(ByteArray(1, std::vector<std::uint8_t>(10))); }), 0);
}

class PublicCustomerEvo : public EvoAccountCompany {};

TEST_F(PublicCustomerEvo, TheEvolutionClassAndItsVersions)
{
    // Account has ten characters, so loading it also shows that the Pastel limit of six does not
    // apply on Evolution.
    sql(u"INSERT INTO Client (DCLink, Account, Name, DefTaxTypeID, cBankAccHolder, PostPC) VALUES (4, "_s
        u"'LONGCODE10', 'Long Co', 9, 'A Holder', '8001')"_s);
    lib::Customer c; // version 7
    c.SetDataPath(u"ignored"_s);
    c.LoadFromID(u"LONGCODE10"_s);
    EXPECT_EQ(c.Description(), u"Long Co"_s);
    EXPECT_EQ(c.BankAccHolderName(), u"A Holder"_s);
    EXPECT_EQ(c.EvoTaxCode(), 9);
    EXPECT_EQ(c.ICustomer_PostalCode(), u"8001"_s);
    c.setBankBranch(u"250655"_s);
    EXPECT_EQ(c.BankBranch(), u"250655"_s);
    // Asking for a record length raises no error here, although the data comes from a database.
    EXPECT_EQ(errorOf([&] { c.RecordLength(); }), 0);

    // No class exists for version 9, so members that need one raise an error, while the Xero
    // members fall back to an empty string and false. The value is changed before the new customer
    // is made, so that it sees the new version.
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoVer"_s, u"9"_s);
    lib::Customer none;
    none.SetDataPath(u"ignored"_s);
    EXPECT_EQ(errorOf([&] { none.Number(); }), err::ObjectNotSet);
    EXPECT_EQ(none.XeroContactID(), QString()) << "answered without a class";
    EXPECT_FALSE(none.XeroContactGroupLinkExists(u"G1"_s));
}

} // namespace
} // namespace qb::ledgerlink::test
