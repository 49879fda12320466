/*
 * Checks the functions behind the supplier window's service list and the two code lists, without
 * opening a window. List entries are texts of the form "code - description"; the code is cut out
 * of them, compared with the service table and used to find an entry again. The code list
 * functions write to the company database and are read back through ReadSupplierCodeList. Blanks
 * matter here: some functions trim them, others hand them on exactly as cut.
 */
#include "statements/SupplierServiceLinks.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The two command lines stand at the top of the entries, so the first service in a list has index
// 2.
const QStringList Commands{u"Add To List..."_s, u"Remove From List..."_s};

class SupplierServiceLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The link table is emptied along with both code lists, so no code counts as listed or in
        // use when a test starts.
        for (const char* table : {"SupplierCategories", "SupplierServices", "SupplierCategoriesServices"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }
    static void addService(const QString& code, const QString& name)
    {
        ExecuteCompanySql(u"INSERT INTO SupplierServices (Code, Description) VALUES (?, ?)"_s,
                          {Variant(code), Variant(name)});
    }
    static QStringList rows(const std::vector<CodeListRow>& list)
    {
        QStringList out;
        for (const CodeListRow& r : list)
            out << r.code + u'|' + r.description;
        return out;
    }
};

// The separator is blank, dash, blank, and the first one counts. EntryCode stops before it, while
// StoredEntryCode takes one character more, its leading blank: "PL - Plumbing" gives "PL" and "PL
// ". Without a separator, as in "A-B", the first returns the whole entry and the second nothing.
TEST_F(SupplierServiceLinksTest, EntryCodesAreCutAtTheFirstSeparator)
{
    struct Case {
        QString entry, code, stored;
    };
    for (const Case& c : {Case{u"PL - Plumbing"_s, u"PL"_s, u"PL "_s},
                          Case{u"  PL  - Pipes - and drains"_s, u"  PL "_s, u"  PL  "_s},
                          Case{u"Add To List..."_s, u"Add To List..."_s, QString()},
                          Case{u"A-B"_s, u"A-B"_s, QString()}}) {
        EXPECT_EQ(EntryCode(c.entry), c.code) << c.entry.toStdString();
        EXPECT_EQ(StoredEntryCode(c.entry), c.stored) << c.entry.toStdString();
    }
    EXPECT_EQ(CodeEntry(u"PL"_s, u"Plumbing"_s), u"PL - Plumbing"_s);
}

// The entry "PL  - Plumbing" yields "PL " and the table holds " PL "; trimmed they agree, so that
// service is left out. Command lines match no service, so on their own they leave all four.
TEST_F(SupplierServiceLinksTest, AddableServicesSkipTheListedCodesWhateverTheirBlanks)
{
    addService(u"EL"_s, u"Electrical"_s);
    addService(u" PL "_s, u" Plumbing"_s);
    addService(u"RF"_s, u"Roofing "_s);
    addService(u"GD"_s, u"Garden"_s);
    const QStringList entries = Commands + QStringList{u"PL  - Plumbing"_s, u"  GD - Garden"_s};
    // Rows come as stored; only the comparison trims.
    EXPECT_EQ(rows(AddableServices(entries)), (QStringList{u"EL|Electrical"_s, u"RF|Roofing "_s}));
    EXPECT_EQ(rows(AddableServices(Commands)).size(), 4);
}

TEST_F(SupplierServiceLinksTest, RemovableServicesAreTheEntriesAndTheFirstMatchIsTaken)
{
    const QStringList entries = Commands + QStringList{u"PL - Plumbing"_s, u"EL - Electrical"_s, u"PL - Pipes"_s};
    EXPECT_EQ(rows(RemovableServices(entries)),
              (QStringList{u"PL |Plumbing"_s, u"EL |Electrical"_s, u"PL |Pipes"_s}));
    // The index counts the whole list, command lines included, and a repeated code gives its first
    // place: 2, not 4. The code must have its stored form, so "PL" without the blank finds
    // nothing. An empty code gives -1 and does not match the command lines, whose stored code is
    // empty too.
    EXPECT_EQ(RemovableEntryIndex(entries, u"PL "_s), 2);
    EXPECT_EQ(RemovableEntryIndex(entries, u"EL "_s), 3);
    EXPECT_EQ(RemovableEntryIndex(entries, u"PL"_s), -1);
    EXPECT_EQ(RemovableEntryIndex(entries, QString()), -1);
}

TEST_F(SupplierServiceLinksTest, TheCodeListsAreWrittenTrimmedByCodeAndACodeInUseIsRefused)
{
    // Both lists must follow the same rules, so the same steps run on each.
    for (SupplierCodeList list : {SupplierCodeList::Categories, SupplierCodeList::Services}) {
        EXPECT_TRUE(ReadSupplierCodeList(list).empty());
        EXPECT_TRUE(AddSupplierCodeListRow(list, u" B1 "_s, u"  Builders "_s));
        EXPECT_TRUE(AddSupplierCodeListRow(list, u"A1"_s, u"Agents"_s));
        // "B1  " and "b1" both count as the B1 already stored: neither trailing blanks nor case
        // make a new code.
        EXPECT_FALSE(AddSupplierCodeListRow(list, u"B1  "_s, u"Other"_s));
        EXPECT_FALSE(AddSupplierCodeListRow(list, u"b1"_s, u"Other"_s));
        ChangeSupplierCodeListDescription(list, u"B1"_s, u" Bricklayers "_s);
        EXPECT_EQ(rows(ReadSupplierCodeList(list)).size(), 2);
        EXPECT_TRUE(rows(ReadSupplierCodeList(list)).contains(u"B1|Bricklayers"_s));
        DeleteSupplierCodeListRow(list, u"A1"_s);
        EXPECT_EQ(rows(ReadSupplierCodeList(list)), QStringList{u"B1|Bricklayers"_s});
    }
    // Stored rows with blanks are shown trimmed.
    addService(u" X9 "_s, u" Extra "_s);
    EXPECT_TRUE(rows(ReadSupplierCodeList(SupplierCodeList::Services)).contains(u"X9|Extra"_s));
}

} // namespace
} // namespace qb
