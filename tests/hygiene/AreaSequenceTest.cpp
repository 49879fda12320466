/*
 * Fills a fresh company database with seven delivery sites in two areas, then checks the order in
 * which LoadAreaSites lists an area and what SaveAreaSequence stores for it. Both tests start from
 * the same rows and judge a save by loading the area again, so the sequence numbers written matter
 * through the order they give.
 */
#include "hygiene/AreaSequence.h"

#include "core/modDataAccess.h"
#include "hygiene/HygieneFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class AreaSequenceTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        // Runs on across the sites so that each contract has its own number: A takes 1, B takes 2
        // and 3, and G ends at 7, clear of the 99 used below.
        int contract = 1;
        // site, area, stored sequence, contracts on hire
        for (const auto& [id, area, sequence, onHire] : std::vector<std::tuple<const char*, const char*, int, int>>{
                 {"A", "N", 2, 1}, {"B", "N", 0, 2}, {"C", "N", 5, 1}, {"D", "N", 1, 1}, {"E", "N", 3, 1},
                 {"F", "N", 4, 0}, {"G", "S", 1, 1}}) {
            // A sequence of 0 goes in as null, which makes B the site without a number.
            ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode, DeliverySequence, "
                              u"DelAddress2) VALUES (?, 'C1', ?, ?, ?, 'Suburb')"_s,
                              {Variant(QString::fromLatin1(id)), Variant(u"Site "_s + QString::fromLatin1(id)),
                               Variant(QString::fromLatin1(area)),
                               sequence ? Variant(std::int32_t(sequence)) : Variant::null()});
            for (int i = 0; i < onHire; ++i)
                ExecuteCompanySql(u"INSERT INTO Groups (Number, SiteNumber, Status) VALUES (?, ?, 'L')"_s,
                                  {Variant(std::int32_t(contract++)), Variant(QString::fromLatin1(id))});
        }
        // F does have a contract, but its status is not 'L', so a listing that ignored the status
        // would show F.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, SiteNumber, Status) VALUES (99, 'F', 'R')"_s);
    }
    static QStringList ids(const std::vector<AreaSiteRow>& rows)
    {
        QStringList out;
        for (const AreaSiteRow& r : rows)
            out << r.ID;
        return out;
    }
};

TEST_F(AreaSequenceTest, ListsOnHireSitesOnceInTheirOrderAndNumbersANewOne)
{
    const auto listed = LoadAreaSites(u"N"_s);
    // B has no sequence and two contracts; F has none on hire
    EXPECT_EQ(ids(listed), (QStringList{u"B"_s, u"D"_s, u"A"_s, u"E"_s, u"C"_s}));
    EXPECT_EQ(listed[0].Sequence, QString());
    EXPECT_EQ(listed[1].Sequence, u"1"_s);
    EXPECT_EQ(listed[1].Site, u"Site D"_s);
    EXPECT_EQ(listed[1].Suburb, u"Suburb"_s);
    // The area is matched as a plain code: a percent sign must not act as a wildcard, and an empty
    // area lists nothing.
    EXPECT_TRUE(LoadAreaSites(u"%"_s).empty());
    EXPECT_TRUE(LoadAreaSites(QString()).empty());

    SaveAreaSequence({u"C"_s, u"A"_s, u"E"_s, u"B"_s, u"D"_s});
    EXPECT_EQ(ids(LoadAreaSites(u"N"_s)), (QStringList{u"C"_s, u"A"_s, u"E"_s, u"B"_s, u"D"_s}));
    // F shares the area but is not on hire and G lies in another area, so the save must leave both
    // numbers alone.
    EXPECT_EQ(rows(u"SELECT ID, DeliverySequence FROM CustDeliveryAddresses WHERE ID IN ('F', 'G') ORDER BY ID"_s),
              (QStringList{u"F|4"_s, u"G|1"_s}));
}

TEST_F(AreaSequenceTest, AFailedSaveKeepsTheOldOrder)
{
    refuse(u"CREATE TRIGGER no_e BEFORE UPDATE ON CustDeliveryAddresses WHEN NEW.ID = 'E' BEGIN "
           u"SELECT RAISE(ABORT, 'disk full'); END"_s);
    // E is last of the three, so other rows may already be updated when the trigger aborts; the
    // old order shows them undone.
    EXPECT_ANY_THROW(SaveAreaSequence({u"C"_s, u"A"_s, u"E"_s}));
    EXPECT_EQ(ids(LoadAreaSites(u"N"_s)), (QStringList{u"B"_s, u"D"_s, u"A"_s, u"E"_s, u"C"_s}));
}

} // namespace
} // namespace qb
