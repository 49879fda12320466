/*
 * Checks the texts and codes offered at sign-in and who counts as a branch manager. The code and
 * text cases need no setup; the manager case builds the permission table first, because it reads
 * bits from it by index.
 */
#include "core/SignInChoices.h"

#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/PermissionTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(SignInChoicesTest, ABranchGivesItsStoreCodeWithAtLeastThreeDigits)
{
    const struct {
        QString code;
        QString taken;
    } cases[] = {{u"1"_s, u"001"_s}, {u"42"_s, u"042"_s}, {u"1234"_s, u"1234"_s},
                 {u"ABC"_s, u"ABC"_s}, {QString(), u"001"_s}, {u"007"_s, u"007"_s}};
    // A null code is treated as 1 and gives 001; text that is no number stays as it is.
    for (const auto& c : cases)
        EXPECT_EQ(BranchMultiStoreCode(c.code), c.taken) << c.code.toStdString();
}

TEST(SignInChoicesTest, BranchEntriesAndDepartmentEntriesReadAsShown)
{
    BranchEntry branch;
    branch.City = u"Durban"_s;
    EXPECT_EQ(BranchEntryText(branch), u"Durban"_s);
    branch.Country = u"South Africa"_s;
    EXPECT_EQ(BranchEntryText(branch), u"Durban,  South Africa"_s);
    EXPECT_EQ(BranchEntryText(AllBranchesEntry()), u"All Branches,  All Branches"_s);
    // The id is the leading number, so the hyphen in the name does no harm.
    EXPECT_EQ(DepartmentEntryUserId(u"12 - Shop : Ann Smith-Jones"_s), 12);
}

TEST(SignInChoicesTest, TheDefaultUserIsNeverAManager)
{
    BusinessType() = 2;
    Captions() = std::make_unique<clsCaptions>();
    BuildPermissionTable();
    clsUser user;
    user.setPermission(PermissionTable()[18].Bit);
    user.setUserName(u"Meg"_s);
    EXPECT_TRUE(IsBranchManager(user));
    user.setUserName(u"Default User"_s);
    EXPECT_FALSE(IsBranchManager(user));
    user.setUserName(u"Meg"_s);
    // Replaces the earlier permission, so right 18 is gone.
    user.setPermission(PermissionTable()[17].Bit);
    EXPECT_FALSE(IsBranchManager(user));
}

} // namespace
} // namespace qb
