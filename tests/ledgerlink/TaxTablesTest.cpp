/*
 * Checks tax rates, texts and ids read from Pastel files, an Evolution company and a Xero store,
 * first through the file readers and then through facades that pick the package from registry
 * settings. For the facades the order of calls matters: the settings are written, the object is
 * made, its company path is set, the Xero context is handed over, and only then is it loaded. The
 * same tax type numbers are asked of each package, so the case table shows where the answers
 * differ. The last test makes the objects through the built library.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "ledgerlink/evolution/ConnectedEvoCompany.h"
#include "ledgerlink/xero/XeroStoreFixture.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/pastel/GUIDGenerator.h"
#include "ledgerlink/pastel/clsTaxParametersLegacy.h"

#include "core/LoadLedgerlink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Rates of tax types 1, 2 and 99: 0 %, 15 % and 14 %.
RecordBytes taxRates()
{
    // The rate of type n is the two-byte value at 16 + 2n, in hundredths of a percent: type 2 is
    // at byte 20, and 1500 means 15 %. The 777 lies just past type 99, so a reader without an
    // upper limit would return it for type 100.
    RecordBytes r(2757);
    r.int16(18, 0).int16(20, 1500).int16(214, 1400).int16(216, 777);
    return r;
}

// Box 1 and 32, tax types 1, 2 and 33, and a type of twenty blanks.
RecordBytes taxTexts()
{
    // Each text takes 20 bytes. Box n starts at (n - 1) * 20 and tax type n at 640 + (n - 1) * 20,
    // so box 32 is at 620, type 33 at 1280, and type 99 ends the record at 2620.
    RecordBytes r(2620, ' ');
    r.text(0, "  Output tax        ").text(620, "Last box").text(640, "Zero rated").text(660, " Standard ");
    r.text(640 + 32 * 20, "Thirty-three").text(640 + 3 * 20, "                    ");
    return r;
}

QString pastelCompany(const QString& name)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, 10);
    InsertRecords(company.file(u"accprmtx.dat"_s), 2757, {taxRates().bytes()});
    InsertRecords(company.file(u"acctdesc.dat"_s), 2620, {taxTexts().bytes()});
    return folder;
}

TEST(TaxRecordsLegacy, RatesByTaxType)
{
    lib::clsTaxParametersLegacy tax;
    EXPECT_EQ(tax.RecordLength(), 2757);
    // A reader that has loaded nothing gives a rate of 0, not an error.
    EXPECT_EQ(tax.TaxPercentage(2), 0);
    tax.setCompanyPath(pastelCompany(u"rates"_s));
    tax.Load();
    struct Case {
        std::int32_t taxType;
        std::int16_t rate;
        std::int32_t error;
    };
    // Type 0 is accepted and has a rate of 0, while 100 and -1 lie outside the table and raise.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 1500, 0}, Case{99, 1400, 0}, Case{100, 0, 9},
                         Case{-1, 0, 9}}) {
        // Reset for each case, so that a call that raises leaves 0 and not the rate of the case
        // before.
        std::int16_t rate = 0;
        EXPECT_EQ(errorOf([&] { rate = tax.TaxPercentage(c.taxType); }), c.error) << c.taxType;
        EXPECT_EQ(rate, c.rate) << c.taxType;
    }
    // A folder without the file keeps the rates.
    tax.setCompanyPath(qb::test::scratchFolder() + u"/none"_s);
    tax.Load();
    EXPECT_EQ(tax.TaxPercentage(2), 1500);
}

TEST(TaxRecordsLegacy, TextsOfTheBoxesAndTaxTypes)
{
    lib::TaxDescriptionLegacy texts;
    EXPECT_EQ(texts.RecordLength(), 2620);
    // A record not read holds NULs, which trimming keeps.
    EXPECT_EQ(texts.TaxDesc(1), QString(20, QChar(0)));
    const QString folder = pastelCompany(u"texts"_s);
    texts.setCompanyPath(folder);
    EXPECT_EQ(texts.CompanyPath(), folder);
    texts.Load();
    // Number 0 is accepted and has no text, while -1 and numbers past the last box or type raise.
    EXPECT_EQ(texts.TaxBoxDesc(0), QString());
    EXPECT_EQ(texts.TaxBoxDesc(1), u"Output tax"_s);
    EXPECT_EQ(texts.TaxBoxDesc(32), u"Last box"_s);
    EXPECT_EQ(texts.TaxDesc(0), QString());
    EXPECT_EQ(texts.TaxDesc(2), u"Standard"_s);
    EXPECT_EQ(texts.TaxDesc(33), u"Thirty-three"_s);
    // A text of blanks only is trimmed to nothing.
    EXPECT_EQ(texts.TaxDesc(4), QString());
    EXPECT_EQ(errorOf([&] { texts.TaxBoxDesc(33); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { texts.TaxDesc(100); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { texts.TaxBoxDesc(-1); }), err::SubscriptOutOfRange);

    // The same bytes handed over give the same texts.
    lib::TaxDescriptionLegacy fromBytes;
    // The array handed over here starts at index 1, so the reader can't take 0 as its first byte.
    fromBytes.LoadFromByteArray(ByteArray(1, taxTexts().bytes()));
    for (std::int32_t n = 1; n <= 99; ++n)
        EXPECT_EQ(fromBytes.TaxDesc(n), texts.TaxDesc(n)) << n;
    for (std::int32_t n = 1; n <= 32; ++n)
        EXPECT_EQ(fromBytes.TaxBoxDesc(n), texts.TaxBoxDesc(n)) << n;
}

// One company of each package: the Pastel Partner folder, the Evolution company (rates with ids
// 1, 4 and 7) and the Xero store (the second rate deleted).
class TaxLinks : public ConnectedEvoCompany {
protected:
    void SetUp() override
    {
        // The base class has to run first, because the inserts below use its company connection.
        ConnectedEvoCompany::SetUp();
        // The ids have gaps so that an id and its place in the list can't be confused: type 2 is
        // id 4, and id 7 is type 3. The blanks around S check that codes are trimmed.
        for (const auto& [id, code, description, rate] :
             {std::tuple{1, "Z", "Zero", 0}, std::tuple{4, " S ", "Standard", 15}, std::tuple{7, "L", "Lower", 14}})
            m_company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (%1, '%2', '%3', %4)"_s
                                   .arg(id)
                                   .arg(QLatin1String(code), QLatin1String(description))
                                   .arg(rate));
        ASSERT_TRUE(m_xeroDir.isValid());
        m_store = CreateXeroStoreIn(m_xeroDir.path());
        m_info = XeroStoreContext(m_xeroDir.path());
        // The deleted rate sits between the other two, so leaving it out would move the third rate
        // to type 2.
        for (const auto& [code, name, rate, deleted] : {std::tuple{"NONE", "No tax", 0.0, false},
                                                        std::tuple{"OLD", "Old rate", 15.0, true},
                                                        std::tuple{" OUT ", " Output ", 12.5, false}})
            m_store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent) "
                             "VALUES ('T-1', ?, ?, ?, ?, False)"_s,
                             {Variant(QLatin1String(code)), Variant(QLatin1String(name)), Variant(rate), Variant(deleted)});
        m_pastel = pastelCompany(u"pastel"_s);
    }
    // Writes the settings that decide which package a facade serves. They stay in the registry
    // after a test, so each test here sets them before it makes its tax objects.
    void link(const char* evoInt, const char* xeroInt)
    {
        const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, QLatin1String(evoInt));
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
        SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, QLatin1String(xeroInt));
    }
    std::int32_t firstXeroId()
    {
        // The store assigns the ids itself, so the lowest one is looked up; it belongs to the rate
        // inserted first, which is tax type 1.
        return m_store->openRecordset(u"SELECT MIN(taxRateID) AS id FROM TaxRates"_s)->value(u"id"_s).toInt32();
    }

    // Members are destroyed in reverse order, so being declared before the store and its context
    // keeps the directory in place until both have been released.
    QTemporaryDir m_xeroDir;
    db::ConnectionPtr m_store;
    std::shared_ptr<XeroInfo> m_info;
    QString m_pastel;
};

TEST_F(TaxLinks, TheFacadesServeTheLinkedPackage)
{
    struct Case {
        const char* name;
        const char* evoInt;
        const char* xeroInt;
        std::int32_t rates[3];
        std::int32_t rate100; // -1: error 9
        const char* desc2;
        const char* box1;
        // In order: the Evolution ids of types 0 and 2, then the types found for Evolution ids 7
        // and 5. -1 means there is no such id or type.
        std::int32_t evoId0, evoId2, fromEvo7, fromEvo5;
        bool deleted2;
        const char* xeroCode3;
    };
    // With both settings at 1 Evolution is served, so Xero needs EvoInt at 0. The databases give
    // whole percentages or fractions, and the facade returns hundredths: 15 becomes 1500 and 12.5
    // becomes 1250.
    const Case cases[] = {
        {"pastel", "0", "0", {0, 1500, 0}, -1, "Standard", "Output tax", -1, -1, -1, -1, false, ""},
        {"evolution", "1", "1", {0, 1500, 1400}, 0, "Standard", "", 0, 4, 3, -1, false, ""},
        {"xero", "0", "1", {0, 1500, 1250}, 0, "Old rate", "", -1, -1, -1, -1, true, "OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link(c.evoInt, c.xeroInt);
        lib::clsTaxParameters tax;
        lib::TaxDescription texts;
        // Before CompanyPath the rates' load does nothing; the texts' load has nothing to call.
        EXPECT_EQ(errorOf([&] { tax.Load(); }), 0);
        EXPECT_EQ(errorOf([&] { texts.Load(); }), err::ObjectNotSet);
        // The object that answers is made when the company path is set, so asking for a rate
        // before that raises.
        EXPECT_EQ(errorOf([&] { tax.TaxPercentage(1); }), err::ObjectNotSet);

        // Evolution and Xero take their data from a connection, so an empty path is enough; it
        // still has to be set.
        const QString folder = std::string(c.name) == "pastel" ? m_pastel : QString();
        tax.setCompanyPath(folder);
        texts.setCompanyPath(folder);
        tax.SetXeroInfo(m_info);
        texts.SetXeroInfo(m_info);
        tax.Load();
        texts.Load();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(tax.TaxPercentage(n), c.rates[n - 1]) << n;
        std::int32_t rate100 = -1;
        // Type 100 raises for Pastel, whose record has a fixed table, while the databases answer 0
        // for a type past their last row.
        EXPECT_EQ(errorOf([&] { rate100 = tax.TaxPercentage(100); }), c.rate100 < 0 ? err::SubscriptOutOfRange : 0);
        if (c.rate100 >= 0) {
            EXPECT_EQ(rate100, c.rate100);
        }
        EXPECT_EQ(texts.TaxDesc(2), QLatin1String(c.desc2));
        EXPECT_EQ(texts.TaxBoxDesc(1), QLatin1String(c.box1));
        EXPECT_EQ(tax.EvoTaxId(0), c.evoId0);
        EXPECT_EQ(tax.EvoTaxId(2), c.evoId2);
        EXPECT_EQ(texts.EvoTaxCode(2), std::string(c.name) == "evolution" ? u"S"_s : QString());
        EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(7), c.fromEvo7);
        EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(5), c.fromEvo5);
        // A deleted Xero rate keeps its type number, name and percentage and is only marked as
        // deleted.
        EXPECT_EQ(tax.XeroDeleted(2), c.deleted2);
        EXPECT_EQ(texts.XeroTaxCode(3), QLatin1String(c.xeroCode3));
        const bool xero = std::string(c.name) == "xero";
        EXPECT_EQ(tax.XeroTaxId(1), xero ? firstXeroId() : -1);
        EXPECT_EQ(tax.GetKestraTaxIDFromXeroTaxID(firstXeroId()), xero ? 1 : -1);

        // A new CompanyPath drops what was loaded.
        tax.setCompanyPath(folder);
        // The same folder is given again, and the rate still falls back to 0 until the next load.
        EXPECT_EQ(tax.TaxPercentage(2), 0);
        // This helper gets no Xero context, so it finds no rates there; the other two packages
        // load as usual.
        EXPECT_EQ(lib::LoadTaxParameters(folder)->TaxPercentage(2), xero ? 0 : 1500) << "no Xero context";
    }
}

TEST_F(TaxLinks, XeroNeedsTheImplementationBeforeItsContext)
{
    link("0", "1");
    lib::clsTaxParameters tax;
    // With Xero linked, the context needs an object to go to, and no company path has been set to
    // make one. Without the link the same call passes and does nothing that raises.
    EXPECT_EQ(errorOf([&] { tax.SetXeroInfo(m_info); }), err::ObjectNotSet);
    link("0", "0");
    lib::clsTaxParameters pastel;
    EXPECT_EQ(errorOf([&] { pastel.SetXeroInfo(m_info); }), 0);
}

// The program makes the tax classes and the identifier generator through the library's entry,
// loaded from its folder.
TEST(TaxTables, TheLibraryMakesThemByClassId)
{
    // The library has to be in place before it is loaded, and nothing below can work without it,
    // so both steps stop the test on failure.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Microsoft\\Windows\\CurrentVersion"_s, u"EvoInt"_s, u"0"_s);
    const QString folder = pastelCompany(u"made"_s);

    const auto tax = CreateLedgerlinkObject<ledgerlink::clsTaxParameters>();
    ASSERT_NE(tax, nullptr);
    tax->setCompanyPath(folder);
    tax->Load();
    EXPECT_EQ(tax->TaxPercentage(99), 1400);
    const auto texts = CreateLedgerlinkObject<ledgerlink::TaxDescription>();
    ASSERT_NE(texts, nullptr);
    texts->setCompanyPath(folder);
    // The texts come from the array here, without a call to Load.
    texts->LoadFromByteArray(ByteArray(1, taxTexts().bytes()));
    EXPECT_EQ(texts->TaxDesc(1), u"Zero rated"_s);

    // The identifier generator of new records, by its class id.
    std::unique_ptr<ComponentObject> generator(static_cast<ComponentObject*>(
        CreateLedgerlinkObject(lib::GUIDGeneratorClassId, ComponentObjectInterfaceId)));
    // The library's entry returns an untyped pointer. Asking for the ComponentObject interface is
    // what makes the cast above valid, and the unique_ptr then owns the object.
    ASSERT_NE(generator, nullptr);
    // Member 1 is called by number and returns a new identifier each time: 32 upper-case
    // hexadecimal digits with no hyphens or braces.
    const QString first = generator->Invoke(1, {}).toString();
    const QString second = generator->Invoke(1, {}).toString();
    EXPECT_NE(first, second);
    for (const QString& id : {first, second})
        EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{32}$"_s).match(id).hasMatch()) << id.toStdString();
}

} // namespace
} // namespace qb::ledgerlink::test
