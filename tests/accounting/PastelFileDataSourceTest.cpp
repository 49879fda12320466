#include "accounting/PastelDataSource.h"
#include "accounting/PastelRecordset.h"

#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using ledgerlink::test::errorOf;

constexpr std::uint16_t kLength = 1092; // a version 8 customer

std::vector<std::uint8_t> customer(std::int16_t category, const char* code, const char* name)
{
    std::vector<std::uint8_t> r(kLength, 0);
    r[0] = static_cast<std::uint8_t>(category);
    std::fill_n(r.begin() + 2, 46, ' ');
    std::copy(code, code + std::strlen(code), r.begin() + 2);
    std::copy(name, name + std::strlen(name), r.begin() + 8);
    return r;
}

class PastelFileDataSource : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(linkBuiltFile(QDir(m_build).filePath(u"libledgerlink.so"_s),
                                QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        m_folder = scratchFolder() + u"/company"_s;
        ledgerlink::test::CompanyFolder company(m_folder, 8);
        ledgerlink::test::InsertRecords(company.file(u"accmasd.dat"_s), kLength,
                                        {customer(1, "A001", "Alpha"), customer(2, "B002", "Beta"),
                                         customer(2, "C003", "Gamma"), customer(2, "D004", "Delta"),
                                         customer(1, "E005", "Epsilon")});
        m_file.setDdfPath(m_build + u"/DDF/Ver8"_s);
        m_file.setTableName(u"CustomerMaster"_s);
        EXPECT_EQ(m_file.Location(), u"accmasd.dat"_s);
        m_file.setLocation(m_folder + u"/"_s + m_file.Location());
        m_file.Open();
    }

    QStringList codes()
    {
        QStringList out;
        for (; m_file.Status() != 9 && m_file.Status() != 8; m_file.GetNext())
            out << m_file.FieldValue(u"CustomerCode"_s).toString();
        return out;
    }

    QString m_build;
    QString m_folder;
    PastelDataSource m_file;
};

TEST_F(PastelFileDataSource, BatchesFollowEachOtherAndAWalkSeesEveryPassingRecordOnce)
{
    m_file.setBatchMode(true);
    m_file.setMaxBatchRecords(2);
    m_file.setFieldList(u"CustomerDesc, CustomerCode"_s);
    m_file.setFilter(u"Category = 2 & CustomerDesc = \"Gamma\" | CustomerDesc = \"Alpha\" | Category = 2"_s);
    EXPECT_EQ(m_file.FieldCount(), 2);
    m_file.RestartBatches();
    m_file.ReadBatch();
    ASSERT_EQ(m_file.BatchCount(), 2);
    EXPECT_EQ(m_file.BatchValue(2, 2).toString(), u"B002"_s);
    EXPECT_EQ(m_file.BatchValue(1, 1).toString(), u"Alpha"_s);
    EXPECT_EQ(errorOf([&] { m_file.BatchValue(3, 1); }), err::SubscriptOutOfRange);
    // A field outside the list reads as empty; the position is the list's.
    EXPECT_EQ(m_file.FieldValue(u"Category"_s).toInt32(), 0);
    m_file.FieldValue(u"customercode"_s);
    EXPECT_EQ(m_file.FieldPosition(), 2);
    EXPECT_EQ(codes(), (QStringList{u"A001"_s, u"B002"_s, u"C003"_s, u"D004"_s}));
    EXPECT_EQ(m_file.Status(), 9);

    // Batch by batch from the start again: two, two, then none.
    m_file.RestartBatches();
    std::vector<int> counts;
    for (m_file.ReadBatch(); m_file.Status() == 0; m_file.ReadBatch())
        counts.push_back(m_file.BatchCount());
    EXPECT_EQ(counts, (std::vector<int>{2, 2}));
    EXPECT_EQ(m_file.RecordCount(), 5);
}

TEST_F(PastelFileDataSource, RefusesWhatItCannotRead)
{
    // A quote that no joiner or end follows, a field the table lacks, a table the dictionary lacks.
    for (const QString& filter : {u"CustomerDesc = \"Alpha"_s, u"Colour = 2"_s, u"= 2"_s}) {
        SCOPED_TRACE(filter.toStdString());
        EXPECT_NE(errorOf([&] { m_file.setFilter(filter); }), 0);
    }
    EXPECT_NE(errorOf([&] { m_file.setFieldList(u"CustomerCode, Colour"_s); }), 0);
    EXPECT_NE(errorOf([&] { m_file.FieldValue(u"Colour"_s); }), 0);
    PastelDataSource other;
    other.setDdfPath(m_build + u"/DDF/Ver8"_s);
    EXPECT_NE(errorOf([&] { other.setTableName(u"Nowhere"_s); }), 0);
    other.setTableName(u"Inventory"_s);
    EXPECT_NE(errorOf([&] { other.KeyTable(); }), 0);
    other.setLocation(m_folder + u"/missing.dat"_s);
    EXPECT_NE(errorOf([&] { other.Open(); }), 0);
    EXPECT_FALSE(other.IsOpen());

    // A key that no record has: status 4, the position kept.
    m_file.GetFirst();
    m_file.GetNext();
    m_file.SetFieldValue(u"CustomerCode"_s, u"B000"_s);
    EXPECT_EQ(m_file.GetEqual(), 4);
    m_file.GetNext();
    EXPECT_EQ(m_file.FieldValue(u"CustomerCode"_s).toString(), u"C003"_s);
}

// Writes through the recordset: a record set in a batch is read again whole by its key first,
// so that the fields outside the list are written back as they were.
TEST_F(PastelFileDataSource, RecordsetWritesKeepTheFieldsOutsideTheList)
{
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->setUsePastel(true);
    PervasiveEngineAvailable() = true;
    PastelCompanyVersion() = 8;
    QDir().mkpath(programFolder() + u"/DDF/Ver8"_s);
    ASSERT_TRUE(QFile::copy(m_build + u"/DDF/Ver8/File.DDF"_s, programFolder() + u"/DDF/Ver8/File.DDF"_s));
    m_file.Close();

    {
        PastelRecordset rs;
        rs.setPastelInterface(true);
        rs.setPastelPath(m_folder);
        rs.OpenRS(u"SELECT CustomerDesc FROM CustomerMaster WHERE Category = 2"_s, 1);
        rs.MoveNext();
        rs.SetFields(u"CustomerDesc"_s, u"Gee"_s);
        rs.Update();
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.GetFields(u"CustomerCode"_s).toString(), u"C003"_s);
        rs.CloseRS();
    }
    {
        // Record by record: a new record (from the current one), and a change of the one found.
        PastelRecordset rs;
        rs.setPastelInterface(true);
        rs.setPastelPath(m_folder);
        rs.OpenRS(u"SELECT * FROM CustomerMaster"_s, 1);
        rs.AddNew();
        rs.SetFields(u"CustomerCode"_s, u"F006"_s);
        rs.SetFields(u"CustomerDesc"_s, u"Zeta"_s);
        rs.Update();
        rs.Find(u"CustomerCode = 'A001'"_s);
        rs.SetFields(u"Category"_s, std::int16_t{7});
        rs.Update();
        rs.CloseRS();
    }

    m_file.Open();
    QStringList rows;
    for (m_file.GetFirst(); m_file.Status() == 0; m_file.GetNext())
        rows << m_file.FieldValue(u"CustomerCode"_s).toString() + u" "_s + m_file.FieldValue(u"CustomerDesc"_s).toString() +
                    u" "_s + m_file.FieldValue(u"Category"_s).toString();
    EXPECT_EQ(rows, (QStringList{u"A001 Alpha 7"_s, u"B002 Beta 2"_s, u"C003 Gee 2"_s, u"D004 Delta 2"_s,
                                 u"E005 Epsilon 1"_s, u"F006 Zeta 1"_s}));
}

} // namespace
} // namespace qb::test
