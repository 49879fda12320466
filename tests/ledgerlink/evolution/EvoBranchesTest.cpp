/*
 * Checks the branch list and the single branch against three rows of the package's branch table.
 * The fixture sets two registry values that link the program to a package version, and the loads
 * pick their implementation by them. A list is loaded whole and then read by position or by id. A
 * single branch loads by id or code and is cleared when nothing matches.
 */
#include "ConnectedEvoCompany.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/EvoBranches.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoBranchesTest : public ConnectedEvoCompany {
protected:
    void SetUp() override
    {
        ConnectedEvoCompany::SetUp();
        // Follows the base SetUp, since the inserts below need the company connection. Version 7
        // has an implementation, version 9 has none.
        link(u"1"_s, u"7"_s);
        // Ids out of code order, one inactive.
        branch(12, "BFN", "Bloemfontein", true);
        branch(3, "CPT", "Cape Town", false);
        branch(7, "ALX", "Alexandria", true);
    }
    void TearDown() override
    {
        // The registry values are shared with later tests, so the link is switched off here even
        // after a test that changed the version.
        link(u"0"_s, u"0"_s);
        ConnectedEvoCompany::TearDown();
    }
    static void link(const QString& evoInt, const QString& evoVer)
    {
        const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, evoInt);
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, evoVer);
    }
    // The package's bit columns hold 1 for true, as its own database does.
    void branch(int id, const char* code, const char* description, bool active)
    {
        // The values are bound as parameters in column order. Branch 7 is the one marked global.
        m_company->execute(u"INSERT INTO _etblBranch (idBranch, cBranchCode, cBranchDescription, bBranchActive, "_s
                           u"bIsGlobal) VALUES (?, ?, ?, ?, ?)"_s,
                           {Variant(id), Variant(code), Variant(description), Variant(active ? 1 : 0), Variant(id == 7 ? 1 : 0)});
    }
    // Lists the codes in the order of the enumeration, so one comparison checks both content and
    // sorting.
    static QStringList codes(const lib::EvoBranches& branches)
    {
        QStringList out;
        for (const auto& b : branches.NewEnum())
            out << b->Code();
        return out;
    }
};

TEST_F(EvoBranchesTest, LoadListsAllOrActiveBranchesInCodeOrderAndReplacesTheEarlierLoad)
{
    lib::EvoBranches branches;
    branches.LoadBranches(false);
    EXPECT_EQ(codes(branches), (QStringList{u"ALX"_s, u"BFN"_s, u"CPT"_s}));
    // The same object goes from three branches to two: the inactive CPT disappears because the
    // second load starts afresh instead of adding.
    branches.LoadBranches(true);
    EXPECT_EQ(branches.Count(), 2);
    EXPECT_EQ(codes(branches), (QStringList{u"ALX"_s, u"BFN"_s}));

    // A text key is a branch id and a number is a position counted from 1. So "12" finds
    // Bloemfontein, while 1 finds ALX, first by code, whose id is 7.
    ASSERT_NE(branches.Item(u"12"_s), nullptr);
    EXPECT_EQ(branches.Item(u"12"_s)->Description(), u"Bloemfontein"_s);
    EXPECT_EQ(branches.Item(1)->ID(), 7);
    EXPECT_TRUE(branches.Item(1)->IsGlobal());
    EXPECT_TRUE(branches.Item(1)->Active());
    // With two branches loaded, positions 0 and 3 are out of range, "3" is the inactive branch
    // left out by the load, and "x" is no id. Each answers null instead of raising.
    for (const auto& key : std::vector<std::variant<std::int32_t, QString>>{0, 3, u"3"_s, u"x"_s})
        EXPECT_EQ(branches.Item(key), nullptr);
}

TEST_F(EvoBranchesTest, ABranchLoadsByIdOrCodeAndAnUnknownOneResetsEverything)
{
    lib::EvoBranch branch;
    branch.SetDataPath(QString());
    branch.LoadFromCode(u"CPT"_s);
    EXPECT_EQ(branch.ID(), 3);
    EXPECT_FALSE(branch.Active());
    branch.LoadFromID(7);
    EXPECT_EQ(branch.Code(), u"ALX"_s);
    EXPECT_TRUE(branch.IsGlobal());
    // A miss clears the values of branch 7 loaded just before, flags included, so ID 0 tells a
    // caller that nothing was found.
    branch.LoadFromCode(u"NONE"_s);
    EXPECT_EQ(branch.ID(), 0);
    EXPECT_EQ(branch.Code(), QString());
    EXPECT_EQ(branch.Description(), QString());
    EXPECT_FALSE(branch.IsGlobal());
    EXPECT_FALSE(branch.Active());
}

TEST_F(EvoBranchesTest, WithoutAnImplementationForTheVersionLoadingFailsWith91)
{
    // Overrides the version set in SetUp. The list object can still be created; the error comes
    // with the load.
    link(u"1"_s, u"9"_s);
    lib::EvoBranches branches;
    try {
        branches.LoadBranches(false);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

} // namespace
} // namespace qb::ledgerlink::test
