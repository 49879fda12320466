/*
 * Drives lib::Invoice against scratch companies and stores to show how one public class hands its
 * members on to a Pastel, Evolution or Xero document. The registry values EvoInt, EvoVer and
 * XeroInt pick the link and SetDataPath picks the document object, so both come before the other
 * members are set. The tests fill header and line members, close a line with AddLines, call
 * ImportDocument and read the files or the document object back. ObservedInvoice watches the step
 * that moves the user's last date. The final test takes the longer route, from the core's
 * NewInvoice through the loaded library.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "evolution/EvoAccountCompany.h"
#include "pastel/DocumentFixture.h"
#include "xero/XeroStoreFixture.h"

#include "ledgerlink/AccountUser.h"
#include "ledgerlink/Invoice.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/documents/InvoiceImport.h"

#include "core/AccountingLink.h"
#include "core/LoadLedgerlink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

const QString LinkKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
// Differs from the document date of 15 April 2024, so a last date equal to Today can only come
// from the clock and not from the invoice.
const QDate Today(2026, 12, 29);

// Writes all three values on each call, so nothing of an earlier link stays behind. Three times
// "0" leaves Pastel as the link, and "1" for xeroInt selects Xero.
void linkTo(const char* evoInt, const char* evoVer, const char* xeroInt)
{
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, QLatin1String(evoInt));
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoVer"_s, QLatin1String(evoVer));
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"XeroInt"_s, QLatin1String(xeroInt));
}

// A folder the detector reads as a version: a marker of the older versions, or the system
// record's version bytes of the newer ones.
QString versionFolder(const QString& name, const char* marker, std::vector<std::uint8_t> versionBytes = {})
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    QDir().mkpath(folder);
    // With a null marker and no version bytes the folder stays empty, which the version table
    // below expects to be read as version 6.
    if (marker)
        Touch(folder, marker);
    if (!versionBytes.empty())
        NewerCompany(folder, versionBytes);
    return folder;
}

// Counts the last-date steps and, when told, fails after the user record was written.
class ObservedInvoice : public lib::Invoice {
public:
    int lastDateSteps = 0;
    bool failLastDate = false;

protected:
    // Counts first, then lets the base class write the user record, and throws only after that.
    // The failure therefore strikes when the document and the last date have both been written but
    // the import has not yet finished, which is the moment that shows whether one transaction
    // covers them.
    void UpdateUserLastDate(std::uint8_t user) override
    {
        ++lastDateSteps;
        lib::Invoice::UpdateUserLastDate(user);
        if (failLastDate)
            throw qb::Error(70, u"Permission denied"_s, u"Ledgerlink"_s);
    }
};

// C001's invoice of 15 April 2024 with one DRILL line: 2 at 114 inclusive, tax type 1.
void fill(lib::Invoice& d)
{
    d.setpCustomerCode(u"C001"_s);
    d.setpDate(DateTime::fromDate(QDate(2024, 4, 15)));
    d.setpLinesSearchType(4);
    d.setpLinesProductCode(u"DRILL"_s);
    d.setpLinesDescription(u"Hammer drill"_s);
    d.setpLinesQty(2);
    d.setpLinesInclusivePrice(114);
    d.setpLinesTaxType(1);
    // Turns the line members set so far into a line of the document. Without this call the values
    // would stay pending and the document would have no lines.
    d.AddLines();
}

// A version-14 company with user 3 (numbering from IN000001) beside users 1 and 255.
DocumentCompany company(const QString& name)
{
    DocumentCompany c = DocumentCompany::make(name, 14);
    RecordBytes user(717, ' ');
    // The user id sits at offset 8 and the name starts at offset 9. The rest of the 717 bytes
    // stays blank, so user 3 starts without a last date of Today.
    user.byte(8, 3).text(9, "CAROL     ");
    InsertRecords(c.file(u"accuser.dat"_s), 717, {user.bytes()});
    // Tests read this number back to see whether an import took it: after a rolled back import it
    // must still be IN000001.
    c.setNextNumber(3, 2, "IN000001");
    return c;
}

// Loads the user through a new AccountUser on each call, so the date comes from the data file and
// not from an object the import has used. The data path has to be set before the id is loaded.
QDate lastDate(const DocumentCompany& c, std::uint8_t id)
{
    lib::AccountUser user(lib::BackEndFlags{});
    user.SetDataPath(c.folder);
    user.LoadFromID(id);
    return user.LastDate();
}

class PublicInvoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Link and clock are both fixed before the test body makes a document, because the link
        // decides its class and the clock supplies the last date.
        linkTo("0", "0", "0");
        clock::pin(DateTime::fromDate(Today, QTime(9, 30)));
    }
    // The pinned clock outlives the fixture object, so it has to be released here or a later test
    // in the same process would still see it.
    void TearDown() override { clock::unpin(); }
};

// Each row builds a folder, checks what the detector makes of it, and then checks the document
// object that SetDataPath chose for the same folder.
TEST_F(PublicInvoice, TheCompanyVersionChoosesTheDocumentClassAndItsSettings)
{
    const struct {
        const char* name;
        const char* marker;
        std::vector<std::uint8_t> version;
        int detected;
        // Can be lower than the detected version: folders read as 17, 18 and 19 all get the class
        // of version 14.
        int classVersion;
        // The rows v11 and v11sync share their first version byte and differ in the second, so
        // version 11 alone does not settle this value.
        bool costSync;
        // True for 19 but false for 14, 17 and 18, which use the same class. The detected version
        // must therefore reach the document besides choosing its class.
        bool unposted;
    } cases[] = {
        {"v6", nullptr, {}, 6, 6, false, false},
        {"v7", "acctimeh.dat", {}, 7, 7, false, false},
        {"v8", "acctrnsn.dat", {}, 8, 8, false, false},
        {"v9", "accgaap.dat", {}, 9, 9, false, false},
        {"v10", nullptr, {0x20, 0x20}, 10, 10, false, false},
        {"v11", nullptr, {0x6E, 0x20}, 11, 11, false, false},
        {"v11sync", nullptr, {0x6E, 0x62}, 11, 11, true, false},
        {"v14", nullptr, {0x8C}, 14, 14, true, false},
        {"v17", nullptr, {0xAA}, 17, 14, true, false},
        {"v18", nullptr, {0xB4}, 18, 14, true, false},
        {"v19", nullptr, {0xBE}, 19, 14, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = versionFolder(QLatin1String(c.name), c.marker, c.version);
        // Checked ahead of the document, so that a wrong detection is reported as such and not as
        // a wrong choice of class.
        ASSERT_EQ(lib::GetCompanyVersion(folder), c.detected);
        lib::Invoice d;
        EXPECT_EQ(d.SetDataPath(folder), 0);
        const lib::PastelInvoiceImport* chosen = d.PastelDocument();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->variant().classVersion, c.classVersion);
        EXPECT_EQ(chosen->LinesHasCostSyncDoneField(), c.costSync);
        EXPECT_EQ(chosen->UpdateUnpostedQty(), c.unposted);
    }
    // The numbers between and around the supported versions give null instead of the nearest
    // class: 13 does not fall back to 11, nor 20 to 19.
    for (std::int16_t version : {0, 5, 12, 13, 15, 16, 20})
        EXPECT_EQ(lib::PastelInvoiceClass(version, u"ignored"_s), nullptr) << version;

    // Without SetDataPath there is no document object. A plain member then raises ObjectNotSet,
    // while the guarded Xero getter answers -1 before it needs one.
    lib::Invoice none;
    EXPECT_EQ(errorOf([&] { none.setpCustomerCode(u"C001"_s); }), err::ObjectNotSet);
    EXPECT_EQ(none.XeroInvoiceHeaderID(), -1) << "a guarded get needs no document class";
}

// Runs the same import twice, first with a failure after the user record was written and then
// without one. The first run must leave no trace, or the second would get another number or a
// second header.
TEST_F(PublicInvoice, APastelImportBringsTheUsersLastDateUpToTodayInTheSameTransaction)
{
    const DocumentCompany c = company(u"lastdate"_s);
    const QDate before = lastDate(c, 1);
    // Makes sure the later comparison with Today can prove something: the date must not be right
    // before the import.
    ASSERT_NE(lastDate(c, 3), Today);

    {
        ObservedInvoice failing;
        failing.failLastDate = true;
        failing.SetDataPath(c.folder);
        fill(failing);
        EXPECT_EQ(errorOf([&] { failing.ImportDocument(3, 3, QString()); }), 70);
        EXPECT_EQ(failing.lastDateSteps, 1);
    }
    EXPECT_TRUE(c.headers().empty()) << "the document went with the failed last date";
    EXPECT_TRUE(c.lines().empty());
    EXPECT_EQ(c.nextNumber(3, 2), u"IN000001"_s) << "no number taken";
    EXPECT_NE(lastDate(c, 3), Today);

    // A new document without the forced failure. It gets IN000001, the number the first attempt
    // had to give back.
    ObservedInvoice retry;
    retry.SetDataPath(c.folder);
    fill(retry);
    EXPECT_EQ(retry.ImportDocument(3, 3, QString()), u"Import Completed Successfully"_s);
    EXPECT_EQ(retry.pDocumentNumber(), u"IN000001"_s);
    EXPECT_EQ(retry.Error().Description, QString());
    EXPECT_EQ(c.headers().size(), 1U) << "the retry imported it once";
    EXPECT_EQ(lastDate(c, 3), Today);
    EXPECT_EQ(lastDate(c, 1), before) << "only the importing user";
}

// The two versions report the same failure in different ways. Version 8 returns an empty string
// and fills Error(), so its caller must look there, while version 10 raises.
TEST_F(PublicInvoice, AFailedImportSkipsTheLastDateOldClassesAnswerEmptyNewOnesRaise)
{
    for (int version : {8, 10}) {
        SCOPED_TRACE(version);
        const QString folder = qb::test::scratchFolder() + u"/failed"_s + QString::number(version);
        const CompanyFolder files(folder, version);
        if (version == 8) {
            Touch(folder, "acctrnsn.dat");
        } else {
            // The fixture's own accprmsy.dat goes first, so that the version bytes given on the
            // next line are the ones the detector finds.
            QFile::remove(folder + u"/accprmsy.dat"_s);
            NewerCompany(folder, {0x20, 0x20});
        }
        ASSERT_EQ(lib::GetCompanyVersion(folder), version);
        ObservedInvoice d;
        d.SetDataPath(folder);
        fill(d); // the customer is unknown to the empty company
        if (version == 8) {
            EXPECT_EQ(d.ImportDocument(3, 1, QString()), QString());
            EXPECT_NE(d.Error().Number, 0);
            EXPECT_FALSE(d.Error().Description.isEmpty());
        } else {
            EXPECT_NE(errorOf([&] { d.ImportDocument(3, 1, QString()); }), 0);
        }
        // The last date step follows a successful import only, so a refused document leaves the
        // count at zero in both versions.
        EXPECT_EQ(d.lastDateSteps, 0);
    }
}

// With Pastel as the link, the members of other links fall into two groups: some are accepted and
// ignored, others raise MemberNotSupported. The rest follows the header dates and the line values
// into the document object.
TEST_F(PublicInvoice, PastelGuardsDatesAndLinesCarriedOver)
{
    const DocumentCompany c = company(u"guards"_s);
    lib::Invoice d;
    d.SetDataPath(c.folder);
    // The members of the other links.
    d.setXeroCallbackGUID(u"G-1"_s);
    d.setXeroKestraSourceLogID(7);
    d.setEvoAmtInForeignCurrency(true);
    d.SetEvoBranchContext(4);
    d.SetXeroInfo(nullptr);
    // The setters above raised nothing, yet none of their values can be read back: the getters
    // answer with -1, an empty string or False.
    EXPECT_EQ(d.XeroInvoiceHeaderID(), -1);
    EXPECT_EQ(d.XeroCallbackGUID(), QString());
    EXPECT_EQ(d.XeroExternalDocRef(), QString());
    EXPECT_FALSE(d.EvoAmtInForeignCurrency());
    // Members no Pastel Partner class has.
    EXPECT_EQ(errorOf([&] { d.setpIsEvoWorksOrder(true); }), err::MemberNotSupported);
    EXPECT_EQ(errorOf([&] { d.setXeroLineTrackingCategoryID(2); }), err::MemberNotSupported);
    EXPECT_EQ(errorOf([&] { d.setpLinesTaxPercentage(14); }), err::MemberNotSupported);

    // The times of day must not reach the header. 15 April 18:45 is stored as 15 April, and 30
    // April 23:59:59 is not rounded up to 1 May.
    d.setpDate(DateTime::fromDate(QDate(2024, 4, 15), QTime(18, 45)));
    d.setpQuoteClosingDate(DateTime::fromDate(QDate(2024, 4, 30), QTime(23, 59, 59)));
    d.setpLinesSearchType(4);
    d.setpLinesProductCode(u"DRILL"_s);
    d.setpLinesDescription(u"Hammer drill"_s);
    d.setpLinesUnit(u"EA"_s);
    d.setpLinesQty(2);
    d.setpLinesInclusivePrice(114);
    d.setpLinesCostPrice(40);
    d.setpLinesTaxType(1);
    d.setpLinesMultiStore(u"001"_s);
    d.AddLines();
    // Only the code and the quantity change for the second line. The pending values survive
    // AddLines, so SAW takes over the price of 114, the cost of 40, the unit, the store and the
    // tax type from DRILL.
    d.setpLinesProductCode(u"SAW"_s);
    d.setpLinesQty(1);
    d.AddLines();

    const lib::PastelInvoiceImport& chosen = *d.PastelDocument();
    using I = lib::PastelInvoiceImport;
    EXPECT_EQ(I::numberOf<lib::PastelDateBytes>(chosen.header(), lib::hh::HeaderDate),
              lib::PastelDateBytesOf(QDate(2024, 4, 15)));
    EXPECT_EQ(I::numberOf<lib::PastelDateBytes>(chosen.header(), lib::hh::QuoteClosingDate),
              lib::PastelDateBytesOf(QDate(2024, 4, 30)));
    ASSERT_EQ(chosen.lines().size(), 2U);
    const auto& first = chosen.lines()[0].values;
    const auto& second = chosen.lines()[1].values;
    EXPECT_EQ(I::textOf(second, lib::hl::ItemCode).trimmed(), u"SAW"_s);
    EXPECT_EQ(I::numberOf<double>(second, lib::hl::Qty), 1);
    for (int f : {lib::hl::Description, lib::hl::UnitUsed, lib::hl::StoreCode})
        EXPECT_EQ(I::textOf(second, f), I::textOf(first, f)) << f;
    for (int f : {lib::hl::InclusivePrice, lib::hl::CostPrice})
        EXPECT_EQ(I::numberOf<double>(second, f), I::numberOf<double>(first, f)) << f;
    EXPECT_EQ(I::numberOf<std::int16_t>(second, lib::hl::TaxType), 1);

    // A new folder takes a new document object: what was set before is gone with the old one.
    d.setpCustomerCode(u"C001"_s);
    // The document object is replaced even though the folder is the same. The reference named
    // chosen belongs to the old object, so the checks below ask PastelDocument() again.
    d.SetDataPath(c.folder);
    EXPECT_EQ(I::textOf(d.PastelDocument()->header(), lib::hh::CustomerCode).trimmed(), QString());
    EXPECT_TRUE(d.PastelDocument()->lines().empty());
}

class PublicInvoiceXero : public XeroSaveFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first because the rows below go into m_store. They carry tenant
        // T-1, the one added here, and supply the contact C1 and the item MQ6 that the import
        // names.
        XeroSaveFixture::SetUp();
        linkTo("0", "0", "1");
        addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
        m_store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) "
                         "VALUES ('T-1', 'ZAR', 'Rand', 160, False)"_s);
        m_store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent, "
                         "CanApplyToRevenue, CanApplyToExpenses) VALUES "
                         "('T-1', 'OUTPUT', 'Standard', 15, False, False, True, False)"_s);
        m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, ContactStatus, Deleted, "
                         "importPending, updatePending) VALUES ('T-1', 'C1', 'Quay Events', 1, False, False, False)"_s);
        m_store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name, Deleted, IsSold, IsPurchased, "
                         "importPending) VALUES ('T-1', 'MQ6', 'Marquee', False, True, True, False)"_s);
    }
};

TEST_F(PublicInvoiceXero, XeroAnswersItsOwnMembersAndLeavesTheUserFileAlone)
{
    // A complete Pastel company is passed as the data path although Xero is the link. This gives
    // the test a real user record whose last date can be shown to stay as it was.
    const DocumentCompany c = company(u"xero"_s);
    const QDate before = lastDate(c, 3);
    ObservedInvoice d;
    EXPECT_EQ(d.SetDataPath(c.folder), 0);
    EXPECT_EQ(d.PastelDocument(), nullptr);
    d.SetXeroInfo(m_info);
    d.setXeroCallbackGUID(u"G-1"_s);
    d.setXeroExternalDocRef(u"EXT-9"_s);
    EXPECT_EQ(d.XeroCallbackGUID(), u"G-1"_s);
    EXPECT_EQ(d.XeroExternalDocRef(), u"EXT-9"_s);
    // Zero means a Xero document not yet saved, and the import below turns it into a positive id.
    // The other links answer -1.
    EXPECT_EQ(d.XeroInvoiceHeaderID(), 0);
    d.setEvoAmtInForeignCurrency(true);
    EXPECT_FALSE(d.EvoAmtInForeignCurrency());
    d.SetEvoBranchContext(4);
    d.setXeroKestraSourceOperationID(42);
    d.setXeroKestraSourceContactCode(u"C1"_s);
    d.setpCustomerCode(u"C1"_s);
    d.setpDate(DateTime::fromDate(QDate(2026, 3, 10)));
    d.setpLinesSearchType(4);
    d.setpLinesProductCode(u"MQ6"_s);
    d.setpLinesDescription(u"Marquee"_s);
    d.setpLinesQty(1);
    d.setpLinesInclusivePrice(115);
    d.setpLinesTaxType(1);
    d.setXeroLineTrackingCategoryID(0);
    d.AddLines();
    EXPECT_EQ(d.ImportDocument(103, 3, u"INV1"_s), u"Success"_s);
    EXPECT_GT(d.XeroInvoiceHeaderID(), 0);
    EXPECT_EQ(d.Error().Description, QString());
    EXPECT_EQ(d.lastDateSteps, 0);
    EXPECT_EQ(lastDate(c, 3), before);

    lib::Invoice empty;
    empty.SetDataPath(QString());
    empty.SetXeroInfo(m_info);
    empty.setpCustomerCode(u"C1"_s);
    // The error is caught by hand because its number and its text are both checked. The
    // ADD_FAILURE line covers an import that raises nothing.
    try {
        empty.ImportDocument(103, 3, u"INV2"_s);
        ADD_FAILURE() << "a document without lines was imported";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 23016);
        EXPECT_EQ(e.description(), u"No lines have been added to the invoice."_s);
        EXPECT_EQ(empty.Error().Source, u"Ledgerlink"_s);
    }
}

class PublicInvoiceEvo : public EvoAccountCompany {};

// Version 9 stands for a version without a document class. SetDataPath still returns 0 for it, so
// the gap shows only when the first unguarded member is used.
TEST_F(PublicInvoiceEvo, VersionsSixSevenAndTenHaveTheClassOthersNone)
{
    for (const char* version : {"6", "7", "10", "9"}) {
        SCOPED_TRACE(version);
        // Written before the Invoice is made, so that each round gets the class of its own
        // version.
        SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoVer"_s, QLatin1String(version));
        lib::Invoice d;
        EXPECT_EQ(d.SetDataPath(u"ignored"_s), 0);
        EXPECT_EQ(d.XeroInvoiceHeaderID(), -1);
        EXPECT_EQ(d.XeroCallbackGUID(), QString());
        if (QByteArray(version) == "9") {
            EXPECT_EQ(errorOf([&] { d.setpCustomerCode(u"C001"_s); }), err::ObjectNotSet);
            continue;
        }
        d.setEvoAmtInForeignCurrency(true);
        EXPECT_TRUE(d.EvoAmtInForeignCurrency());
        EXPECT_EQ(errorOf([&] { d.SetEvoBranchContext(4); }), 0);
        // Accepted here, whereas the Pastel classes refuse the same member. The two calls that
        // follow are refused by Evolution.
        EXPECT_EQ(errorOf([&] { d.setpIsEvoWorksOrder(true); }), 0);
        EXPECT_EQ(errorOf([&] { d.setXeroLineTrackingCategoryID(2); }), err::MemberNotSupported);
        EXPECT_EQ(errorOf([&] { d.setpLinesUserID(1); }), err::MemberNotSupported);
    }
}

// The program's road: the core maker reaches the library's class by its id.
TEST_F(PublicInvoice, TheProgramsDocumentReachesThePackageThroughTheLibrary)
{
    // The library file has to be in place before LoadLedgerlink looks for it, and NewInvoice
    // depends on that load.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    const DocumentCompany c = company(u"road"_s);

    Document doc;
    doc.DataPath = c.folder;
    doc.CustCode = u"C001"_s;
    doc.InvoiceDate = DateTime::fromDate(QDate(2024, 4, 15));
    doc.InclExcl = u"Y"_s;
    DocumentLine line;
    line.LineType = 4;
    line.Code = u"DRILL"_s;
    line.Description = u"Hammer drill"_s;
    line.Qty = Currency::fromInt(2);
    line.InclPrice = Currency::fromInt(114);
    line.PasTaxCode = 1;
    doc.Lines.push_back(line);

    const std::unique_ptr<Invoice> invoice = NewInvoice();
    // This interface returns the document number, where lib::Invoice returns a message and keeps
    // the number in pDocumentNumber().
    EXPECT_EQ(invoice->ImportDocument(doc, 3, 3, QString()), u"IN000001"_s);
    EXPECT_EQ(invoice->ErrorDescription(), QString());
    EXPECT_EQ(c.headers().size(), 1U);
    // The library keeps its own clock.
    EXPECT_EQ(lastDate(c, 3), QDate::currentDate());

    // Only the customer changes, so the refusal is due to that. It comes back as an empty number
    // with an error text, and the header count stays at 1.
    doc.CustCode = u"NOBODY"_s;
    const std::unique_ptr<Invoice> refused = NewInvoice();
    EXPECT_EQ(refused->ImportDocument(doc, 3, 3, QString()), QString());
    EXPECT_FALSE(refused->ErrorDescription().isEmpty());
    EXPECT_EQ(c.headers().size(), 1U);
}

} // namespace
} // namespace qb::ledgerlink::test
