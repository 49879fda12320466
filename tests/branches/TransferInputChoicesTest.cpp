/*
 * Checks the choices offered when a transfer is entered: which transfer types may be picked, which
 * quantities are accepted and which item codes at the receiving branch can be chosen. The first
 * two are decided from plain values and need no database. The codes are read from the Item table,
 * so that test first fills it with items that each differ from the wanted ones in one respect.
 */
#include "branches/TransferInputChoices.h"

#include "BranchesFixture.h"
#include "branches/ConfirmTransfers.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(TransferInputChoices, TheFirstRuleThatHoldsDecidesTheTypes)
{
    struct Case {
        const char* name;
        TransferTypeScope scope;
        QStringList entries;
        bool locked;
    };
    // The rows follow the order of the rules, and several flags are set at once to show that the
    // earlier rule wins. The first row has all six set and still gives only the maintenance
    // transfer. Only the plain administrator gets two types and an open choice.
    const Case cases[] = {
        {"to a maintenance branch", {true, true, true, true, true, true}, {MaintenanceTransfer}, true},
        {"administrator, sub-hired, to the sub-hire branch", {false, true, true, true, false, false}, {PermanentTransfer}, true},
        {"administrator, sub-hired elsewhere", {false, true, true, false, false, false}, {TemporaryTransfer}, true},
        {"administrator", {false, true, false, false, true, true}, {PermanentTransfer, TemporaryTransfer}, false},
        {"user at a maintenance branch", {false, false, true, true, true, true}, {TemporaryTransfer}, true},
        {"sub-hired to the sub-hire branch", {false, false, true, true, false, false}, {PermanentTransfer}, true},
        {"only permanent", {false, false, false, false, false, true}, {PermanentTransfer}, true},
        {"otherwise", {}, {TemporaryTransfer}, true},
    };
    for (const Case& c : cases) {
        const TransferTypeChoice choice = TransferTypesOffered(c.scope);
        EXPECT_EQ(choice.entries, c.entries) << c.name;
        EXPECT_EQ(choice.locked, c.locked) << c.name;
    }
}

TEST(TransferInputChoices, QuantityRules)
{
    // Text that is not a number becomes "0", which the bulk rule below refuses.
    EXPECT_EQ(TransferQtyText(u"abc"_s), u"0"_s);
    EXPECT_EQ(TransferQtyText(u"12"_s), u"12"_s);
    for (const char* refused : {"0", "-3", "", "abc"})
        EXPECT_FALSE(BulkTransferQtyAllowed(QString::fromLatin1(refused))) << refused;
    EXPECT_TRUE(BulkTransferQtyAllowed(u"5"_s));
}

class BranchToCodesTest : public test::BranchesDatabase {};

TEST_F(BranchToCodesTest, OnlyTheReceivingBranchsLinesOfTheSameSubCategory)
{
    // BLK2 is added before BLK1, so the expected order has to come from sorting.
    for (const char* code : {"BLK2", "BLK1", "ZGR9", "LNK9", "OTH1", "CPT1"})
        item(QString::fromLatin1(code), u"Chairs "_s + QString::fromLatin1(code), u"Non-Serial"_s,
             code[0] == 'C' ? CapeTown : Durban);
    ExecuteCompanySql(u"UPDATE Item SET ItemCategoryCode = 4, ItemSubCategoryCode = 2"_s);
    ExecuteCompanySql(u"UPDATE Item SET ItemSubCategoryCode = 3 WHERE Code = 'OTH1'"_s);
    ExecuteCompanySql(u"UPDATE Item SET IsLinkCode = True WHERE Code = 'LNK9'"_s);
    QStringList codes;
    for (const BranchToCodeEntry& c : BranchToCodes(Durban, 4, 2))
        codes << c.code;
    // LNK9 is left out as a link code, OTH1 for its sub-category and CPT1 for its branch. ZGR9
    // matches in all of these, so only its code keeps it out.
    EXPECT_EQ(codes, (QStringList{u"BLK1"_s, u"BLK2"_s}));
    EXPECT_TRUE(BranchToCodes(Workshop, 4, 2).empty());
}

} // namespace
} // namespace qb
