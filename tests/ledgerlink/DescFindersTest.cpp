/*
 * Checks that the customer and supplier finders turn an account code into its name, from data
 * files or from the Contacts table. Each test first calls linkTo to choose the source, then gives
 * the finder a folder or a Xero context. FindDescription answers from the cache that
 * CacheAllDescriptions builds, so it finds nothing before that call, while LoadDescriptionFromDB
 * works without a cache.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "xero/XeroStoreFixture.h"

#include "ledgerlink/DescFinders.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// The choice lies in registry values that outlast the call, so each test sets both itself and does
// not depend on what the one before it left.
void linkTo(const char* xero)
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, QLatin1String(xero));
}

// A company of the version whose file holds accounts with the code and name at `at`.
QString company(const QString& name, int version, const QString& file, std::uint16_t length, std::size_t at,
                const std::vector<std::pair<QString, QString>>& accounts, const char* marker)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, version);
    if (marker)
        Touch(folder, marker);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const auto& [code, description] : accounts) {
        RecordBytes r(length, ' ');
        // The name follows the six bytes of the code. The temporary Latin-1 arrays live until the
        // end of the whole statement, so the pointers into them stay valid.
        r.text(at, code.toLatin1().constData()).text(at + 6, description.toLatin1().constData());
        rows.push_back(r.bytes());
    }
    lib::RecordTransaction writes;
    InsertRecords(c.file(file), length, rows);
    EXPECT_EQ(writes.commit(), lib::btr::Success);
    return folder;
}

// "C" and five digits fill the six bytes of the code exactly, and the zeros keep text order equal
// to number order.
std::vector<std::pair<QString, QString>> numbered(int n)
{
    std::vector<std::pair<QString, QString>> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(u"C%1"_s.arg(i, 5, 10, QChar(u'0')), u"Name %1"_s.arg(i));
    return out;
}

TEST(DescFinders, TheCacheOfTheCustomersAndItsLookUps)
{
    linkTo("0");
    lib::CustomerDescFinder finder;
    EXPECT_EQ(finder.FindDescription(u"AB"_s), QString()) << "no cache yet";
    const QString folder = company(u"finder"_s, 9, u"accmasd.dat"_s, 1096, 2,
                                   {{u"AB"_s, u"Able Hire"_s}, {QString(), QString()}, {u"CD"_s, u"Cole"_s}},
                                   "accgaap.dat");
    EXPECT_EQ(finder.SetDataPath(folder), 0);
    finder.CacheAllDescriptions();
    EXPECT_EQ(finder.FindDescription(u"ab"_s), u"Able Hire"_s);
    EXPECT_EQ(finder.FindDescription(u"CD"_s), u"Cole"_s) << "after a blank record";
    EXPECT_EQ(finder.FindDescription(u"AB "_s), QString()) << "compared as given";
    EXPECT_EQ(finder.FindDescription(QString()), QString()) << "the blank record left no entry";
    // The direct read returns the field at its full 40 characters, padded with blanks, whereas the
    // cached name above came back trimmed.
    EXPECT_EQ(finder.LoadDescriptionFromDB(u"AB"_s), u"Able Hire"_s.leftJustified(40));
    EXPECT_EQ(finder.LoadDescriptionFromDB(u"ZZ"_s), QString());

    finder.SetDataPath(company(u"finderempty"_s, 9, u"accmasd.dat"_s, 1096, 2, {}, "accgaap.dat"));
    finder.CacheAllDescriptions();
    EXPECT_EQ(finder.FindDescription(u"AB"_s), QString()) << "a second build replaces";
}

TEST(DescFinders, BatchesOfTheExtendedReads)
{
    linkTo("0");
    int extended = 0;
    lib::setRecordManagerObserver([&extended](const lib::RecordManagerCall& c) {
        if (c.operation == lib::btr::GetNextExtended)
            ++extended;
    });
    for (const auto& [n, calls] : {std::pair{2500, 3}, std::pair{2460, 3}}) {
        SCOPED_TRACE(n);
        lib::CustomerDescFinder finder;
        finder.SetDataPath(company(u"finder%1"_s.arg(n), 9, u"accmasd.dat"_s, 1096, 2, numbered(n), "accgaap.dat"));
        // The count is cleared after the file is built and just before the build of the cache, so
        // the reads of the previous round are not added in.
        extended = 0;
        finder.CacheAllDescriptions();
        EXPECT_EQ(extended, calls);
        EXPECT_EQ(finder.FindDescription(u"C00000"_s), u"Name 0"_s);
        EXPECT_EQ(finder.FindDescription(u"C%1"_s.arg(n - 1, 5, 10, QChar(u'0'))), u"Name %1"_s.arg(n - 1));
        EXPECT_EQ(finder.FindDescription(u"C01231"_s), u"Name 1231"_s);
    }
    // The observer above holds a reference to the local counter, so it has to be replaced before
    // the test returns and the counter is gone.
    lib::setRecordManagerObserver([](const lib::RecordManagerCall&) {});
}

TEST(DescFinders, SupplierOffsetsFollowTheVersion)
{
    linkTo("0");
    // Version 9 keeps the supplier code at offset 0 of 1337 bytes, version 10 at offset 2 of 1614.
    // The cast gives both tuples one type, which the braced list needs; a bare nullptr would have
    // its own.
    for (const auto& [version, at, marker] : {std::tuple{9, std::size_t{0}, "accgaap.dat"}, std::tuple{10, std::size_t{2}, static_cast<const char*>(nullptr)}}) {
        SCOPED_TRACE(version);
        const QString folder = company(u"supplierfinder%1"_s.arg(version), version, u"accmasc.dat"_s,
                                       version == 9 ? 1337 : 1614, at, {{u"S1"_s, u"Supplies"_s}}, marker);
        if (version == 10) {
            QFile::remove(folder + u"/accprmsy.dat"_s);
            NewerCompany(folder, {0x78, 0x41});
        }
        lib::SupplierDescFinder finder;
        finder.SetDataPath(folder);
        finder.CacheAllDescriptions();
        EXPECT_EQ(finder.FindDescription(u"s1"_s), u"Supplies"_s);
        EXPECT_EQ(finder.LoadDescriptionFromDB(u"S1"_s).trimmed(), u"Supplies"_s);
    }
}

class XeroFinders : public XeroStoreFixture {};

TEST_F(XeroFinders, BothFindersReadTheTenantsContacts)
{
    linkTo("1");
    // Doubled quotes are SQL's way to write one, so the stored code is O'B. Looking it up shows
    // that a quote in a code does not break the finder's query.
    m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, ContactStatus, Deleted, importPending, "
                     "updatePending) VALUES ('T-1', 'O''B', 'O''Brien', 1, False, False, False)"_s);
    lib::SupplierDescFinder suppliers;
    // Choosing Xero is not enough: until SetXeroInfo is called, the look-up returns an empty
    // string and raises nothing.
    EXPECT_EQ(suppliers.LoadDescriptionFromDB(u"O'B"_s), QString()) << "no context";
    suppliers.SetXeroInfo(m_info);
    EXPECT_EQ(suppliers.LoadDescriptionFromDB(u"O'B"_s), u"O'Brien"_s);
    lib::CustomerDescFinder customers;
    customers.SetXeroInfo(m_info);
    customers.CacheAllDescriptions();
    EXPECT_EQ(customers.FindDescription(u"o'b"_s), u"O'Brien"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
