/*
 * Checks the public supplier under the Pastel, Xero and Evolution links. The link values are
 * written first, then SetDataPathResult or SetDataPath picks the class, and only then are members
 * used. The Pastel cases write a supplier, partly through the ISupplier interface, save it and
 * read it back with a second object. The others show which members a link keeps, ignores or
 * refuses.
 */
#include "RecordFixtures.h"
#include "evolution/EvoAccountCompany.h"

#include "ledgerlink/Supplier.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

const QString LinkKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

// The Evolution version is the second argument and the Xero flag the third, so a call with the two
// swapped would still compile.
void linkTo(const char* evoInt, const char* evoVer, const char* xeroInt)
{
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, QLatin1String(evoInt));
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoVer"_s, QLatin1String(evoVer));
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"XeroInt"_s, QLatin1String(xeroInt));
}

// A company folder the detector reads as the version, with the supplier file of its layout.
QString pastelCompany(const QString& name, int filesOf, std::vector<std::uint8_t> versionBytes = {},
                      std::vector<const char*> markers = {})
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, filesOf);
    for (const char* m : markers)
        Touch(folder, m);
    // Without version bytes the folder keeps the system record it was made with. With them that
    // record is replaced, so the bytes decide the version.
    if (!versionBytes.empty()) {
        QFile::remove(folder + u"/accprmsy.dat"_s);
        NewerCompany(folder, versionBytes);
    }
    return folder;
}

class PublicSupplier : public ::testing::Test {
protected:
    // Every test of this fixture starts on Pastel, so one that switches the link need not put it
    // back.
    void SetUp() override { linkTo("0", "0", "0"); }
};

TEST_F(PublicSupplier, ThePastelClassFollowsTheCompanyAndSavesThroughIt)
{
    struct Case {
        const char* name;
        int files;
        std::vector<std::uint8_t> version;
        std::vector<const char*> markers;
        bool banking;
    };
    // Only the last layout has the banking fields. Its version comes from the two bytes and not
    // from the file set, which is that of 14.
    const Case cases[] = {
        {"six", 6, {}, {}, false},
        {"nine", 9, {}, {"accgaap.dat"}, false},
        {"twelve16", 14, {0x78, 0xC0}, {}, true}, // from release 12.15
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString folder = pastelCompany(u"supplier-"_s + QLatin1String(k.name), k.files, k.version, k.markers);
        lib::Supplier s;
        EXPECT_EQ(s.SetDataPathResult(folder), 0);
        // Starts a new record before any field is set.
        s.NewSupplier();
        s.setNumber(u"SUP1"_s);
        s.setDescription(u"Hire Supplies"_s);
        s.setStatements(3);
        s.setBankingName(u"Ann"_s);
        s.setSoleProprietor(1);
        s.setBankAccType(2);
        s.setBankBranch(u"250655"_s); // never reaches a Pastel record
        EXPECT_EQ(s.Statements(), 3);
        // The name comes back padded to its field width of 50, so Ann is followed by 47 blanks.
        // Layouts without the field drop the write and answer empty or 0.
        EXPECT_EQ(s.BankingName(), k.banking ? u"Ann"_s.leftJustified(50) : QString());
        EXPECT_EQ(s.SoleProprietor(), k.banking ? 1 : 0);
        EXPECT_EQ(s.BankAccType(), k.banking ? 2 : 0);
        EXPECT_EQ(s.BankBranch().trimmed(), QString());
        EXPECT_EQ(s.EvoTaxCode(), -1);
        // The tax code belongs to Evolution, so it reads -1 both before and after the write.
        s.setEvoTaxCode(4);
        EXPECT_EQ(s.EvoTaxCode(), -1);
        EXPECT_EQ(s.PrintRemittance(), false);

        // The interface works on the same supplier: what is set through it is read through the
        // public members, where Mobile is called CellPhone and UserDefined is UserField. Its Save
        // also writes the fields set on the public object.
        ISupplier& i = s.AsISupplier();
        i.setDeliveryAddress(2, u"Dock 2"_s);
        i.setMobile(u"082 555"_s);
        i.setUserDefined(5, u"Fifth"_s);
        EXPECT_EQ(s.DeliveryAddress(2), u"Dock 2"_s);
        EXPECT_EQ(s.CellPhone(), u"082 555"_s);
        EXPECT_EQ(s.UserField(5), u"Fifth"_s);
        i.Save();

        // A fresh object holds none of the values set above, so what it returns was read from the
        // file.
        lib::Supplier again;
        again.SetDataPath(folder);
        again.LoadFromID(u"SUP1"_s);
        EXPECT_EQ(again.Description(), u"Hire Supplies"_s);
        EXPECT_EQ(again.AsISupplier().DeliveryAddress(2), u"Dock 2"_s);
        EXPECT_EQ(again.AsISupplier().Mobile(), u"082 555"_s);
        EXPECT_EQ(again.AsISupplier().UserDefined(5), u"Fifth"_s);
        again.setDescription(u"Changed"_s);
        again.Refresh();
        EXPECT_EQ(again.Description(), u"Hire Supplies"_s) << "read again from the file";
    }
}

TEST_F(PublicSupplier, APastelCodeOfMoreThanSixCharactersIsRefused)
{
    lib::Supplier s;
    s.SetDataPath(pastelCompany(u"supplier-codes"_s, 6));
    s.setNumber(u"ABCDEF"_s);
    // Returns the text of the error after checking its number and source. If nothing is raised it
    // returns an empty string, which fails the comparison below.
    const auto message = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 23101);
            EXPECT_EQ(e.source(), u"Ledgerlink"_s);
            return e.description();
        }
        return QString();
    };
    // Seven blanks are refused as well, so the length is checked before any trimming. Setting and
    // loading word their messages differently.
    for (const QString& code : {u"ABCDEFG"_s, QString(7, u' ')}) {
        EXPECT_EQ(message([&] { s.setNumber(code); }), u"The Pastel Supplier Code cannot be longer than 6 characters."_s);
        EXPECT_EQ(message([&] { s.LoadFromID(code); }),
                  u"The Pastel Supplier Code provided cannot be longer than 6 characters."_s);
    }
    EXPECT_EQ(s.Number(), u"ABCDEF"_s) << "the record is unchanged";
}

TEST_F(PublicSupplier, XeroAnswersItsOwnMembers)
{
    linkTo("0", "0", "1");
    lib::Supplier s;
    EXPECT_EQ(s.SetDataPathResult(u"ignored"_s), 0);
    // This code has 13 characters, more than twice the Pastel limit.
    s.setNumber(u"SUPPLIER-0001"_s);
    EXPECT_EQ(s.Number(), u"SUPPLIER-0001"_s) << "no length rule";
    s.setPaymentTermPeriod(u"Monthly"_s);
    EXPECT_EQ(s.PaymentTermPeriod(), QString());
    s.setPrintRemittance(true);
    EXPECT_FALSE(s.PrintRemittance());
    s.setPassport(u"P123"_s);
    EXPECT_EQ(s.Passport(), u"P123"_s);
    EXPECT_EQ(s.EvoTaxCode(), -1);
    EXPECT_EQ(errorOf([&] { s.LoadFromByteArray(ByteArray(1, std::vector<std::uint8_t>(10))); }), 0);
}

// Gives the Evolution company fixture its own suite name, with nothing added.
class PublicSupplierEvo : public EvoAccountCompany {};

TEST_F(PublicSupplierEvo, TheEvolutionClassAndItsVersions)
{
    // The ten-character account shows that the Pastel limit does not apply here. The default tax
    // type 9 is read back as the tax code.
    sql(u"INSERT INTO Vendor (DCLink, Account, Name, DefTaxTypeID) VALUES (4, 'LONGCODE10', 'Long Co', 9)"_s);
    lib::Supplier s; // version 7
    EXPECT_EQ(s.SetDataPathResult(u"ignored"_s), 0);
    s.LoadFromID(u"LONGCODE10"_s);
    EXPECT_EQ(s.Description(), u"Long Co"_s);
    EXPECT_EQ(s.EvoTaxCode(), 9);
    s.setPrintRemittance(true);
    EXPECT_TRUE(s.PrintRemittance());
    s.setBankBranch(u"250655"_s);
    EXPECT_EQ(s.BankBranch(), u"250655"_s);

    // Only the version changes, and a new object is made to pick it up. Its path call still
    // returns 0, and the first read raises because version 8 has no class.
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoVer"_s, u"8"_s);
    lib::Supplier none;
    EXPECT_EQ(none.SetDataPathResult(u"ignored"_s), 0);
    EXPECT_EQ(errorOf([&] { none.Number(); }), err::ObjectNotSet);
}

} // namespace
} // namespace qb::ledgerlink::test
