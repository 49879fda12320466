/*
 * Checks how the two maintenance lists, parts and damage types, are read, extended, renamed and
 * pruned in the company database the fixture supplies. The tests write through the maintenance
 * calls and read back through LoadMaintenanceEntries, so the outcome code and the list left behind
 * are judged together. Direct SQL stands in for what happens outside those calls: rows deleted
 * elsewhere and damages that refer to an entry.
 */
#include "workorders/MaintenanceEntries.h"

#include "WorkOrderFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MaintenanceEntriesTest : public test::WorkOrderDatabase {
protected:
    // The order is kept as loaded, so comparing the result also checks sorting: "Body" is added
    // after "Brake Pads" below and still has to come first.
    static QStringList descriptions(MaintenanceList list)
    {
        QStringList texts;
        for (const MaintenanceEntry& e : LoadMaintenanceEntries(list))
            texts << e.Description;
        return texts;
    }
    // Matching is exact, so pass the text as stored, already trimmed. A description that is not in
    // the list gives 0.
    static std::int32_t codeOf(MaintenanceList list, const QString& description)
    {
        for (const MaintenanceEntry& e : LoadMaintenanceEntries(list))
            if (e.Description == description)
                return e.Code;
        return 0;
    }
    // Rows share DamageID 1 and ReservationNum 10 and differ only in the part and type they name
    // and in their state, which is what the in-use check is tested on.
    static void damage(std::int32_t part, std::int32_t type, bool repaired, std::int32_t billStatus)
    {
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Repaired, BillStatus) "
                          "VALUES (1, 10, ?, ?, ?, ?)"_s,
                          {Variant(part), Variant(type), Variant(repaired), Variant(billStatus)});
    }
};

TEST_F(MaintenanceEntriesTest, EntriesAreStoredTrimmedAndBlankOnesRefused)
{
    struct Case {
        const char* typed;
        MaintenanceWrite result;
    };
    const Case cases[] = {
        {"  Brake Pads  ", MaintenanceWrite::Done},
        {"Body", MaintenanceWrite::Done},
        {"O'Neill's bracket", MaintenanceWrite::Done},
        {"", MaintenanceWrite::Refused},
        {"    ", MaintenanceWrite::Refused},
    };
    // The cases build on one table: three are stored, and the two refused ones must leave no row
    // for the list read afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(AddMaintenanceEntry(MaintenanceList::Parts, QString::fromUtf8(c.typed)), c.result);
    }
    EXPECT_EQ(descriptions(MaintenanceList::Parts), (QStringList{u"Body"_s, u"Brake Pads"_s, u"O'Neill's bracket"_s}));
    EXPECT_TRUE(descriptions(MaintenanceList::DamageTypes).isEmpty()) << "each list has its own table";

    const std::int32_t body = codeOf(MaintenanceList::Parts, u"Body"_s);
    EXPECT_EQ(RenameMaintenanceEntry(MaintenanceList::Parts, body, u"   "_s), MaintenanceWrite::Refused);
    // Runs on the same code as the refused blank rename, so it also needs that refusal to have
    // left the entry in place.
    EXPECT_EQ(RenameMaintenanceEntry(MaintenanceList::Parts, body, u"  Windscreen "_s), MaintenanceWrite::Done);
    EXPECT_EQ(descriptions(MaintenanceList::Parts), (QStringList{u"Brake Pads"_s, u"O'Neill's bracket"_s, u"Windscreen"_s}));
    EXPECT_EQ(codeOf(MaintenanceList::Parts, u"Windscreen"_s), body) << "a rename keeps the code damages refer to";
}

TEST_F(MaintenanceEntriesTest, AnEntryRemovedElsewhereIsReportedAsVanished)
{
    AddMaintenanceEntry(MaintenanceList::DamageTypes, u"Scratch"_s);
    const std::int32_t scratch = codeOf(MaintenanceList::DamageTypes, u"Scratch"_s);
    // Removing the row directly leaves scratch holding a code with no row behind it, as when
    // another user deletes the entry first.
    ExecuteCompanySql(u"DELETE FROM TypeDamage"_s);
    EXPECT_EQ(RenameMaintenanceEntry(MaintenanceList::DamageTypes, scratch, u"Dent"_s), MaintenanceWrite::Vanished);
    EXPECT_EQ(DeleteMaintenanceEntry(MaintenanceList::DamageTypes, scratch), MaintenanceWrite::Vanished);
    EXPECT_TRUE(descriptions(MaintenanceList::DamageTypes).isEmpty()) << "the rename inserts nothing";
}

TEST_F(MaintenanceEntriesTest, AnEntryAnyDamageNamesIsKeptWhateverTheDamagesState)
{
    for (const char* name : {"Body", "Door", "Roof"})
        AddMaintenanceEntry(MaintenanceList::Parts, QString::fromLatin1(name));
    for (const char* name : {"Dent", "Scratch", "Crack"})
        AddMaintenanceEntry(MaintenanceList::DamageTypes, QString::fromLatin1(name));
    const std::int32_t body = codeOf(MaintenanceList::Parts, u"Body"_s);
    const std::int32_t door = codeOf(MaintenanceList::Parts, u"Door"_s);
    const std::int32_t roof = codeOf(MaintenanceList::Parts, u"Roof"_s);
    const std::int32_t dent = codeOf(MaintenanceList::DamageTypes, u"Dent"_s);
    const std::int32_t scratch = codeOf(MaintenanceList::DamageTypes, u"Scratch"_s);
    const std::int32_t crack = codeOf(MaintenanceList::DamageTypes, u"Crack"_s);
    damage(body, dent, false, 0);     // still open
    damage(door, scratch, true, 3);   // repaired and billed

    struct Case {
        MaintenanceList list;
        std::int32_t code;
        bool used;
    };
    const Case cases[] = {
        {MaintenanceList::Parts, body, true},
        {MaintenanceList::Parts, door, true},
        {MaintenanceList::Parts, roof, false},
        {MaintenanceList::DamageTypes, dent, true},
        {MaintenanceList::DamageTypes, scratch, true},
        {MaintenanceList::DamageTypes, crack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MaintenanceEntryInUse(c.list, c.code), c.used);
    }
    // Door's only damage is repaired and billed, yet it blocks deletion just as Dent's open one
    // does. Roof, named by no damage so far, can go.
    EXPECT_EQ(DeleteMaintenanceEntry(MaintenanceList::Parts, door), MaintenanceWrite::Refused);
    EXPECT_EQ(DeleteMaintenanceEntry(MaintenanceList::DamageTypes, dent), MaintenanceWrite::Refused);
    EXPECT_EQ(DeleteMaintenanceEntry(MaintenanceList::Parts, roof), MaintenanceWrite::Done);
    EXPECT_EQ(descriptions(MaintenanceList::Parts), (QStringList{u"Body"_s, u"Door"_s}));

    // A damage recorded after the window's own check still keeps its kind.
    EXPECT_FALSE(MaintenanceEntryInUse(MaintenanceList::DamageTypes, crack));
    // Crack was free a moment ago. Deletion has to look for damages again when it runs, or this
    // row would point to a missing kind.
    damage(roof, crack, false, 0);
    EXPECT_EQ(DeleteMaintenanceEntry(MaintenanceList::DamageTypes, crack), MaintenanceWrite::Refused);
    EXPECT_EQ(descriptions(MaintenanceList::DamageTypes), (QStringList{u"Crack"_s, u"Dent"_s, u"Scratch"_s}));
}

} // namespace
} // namespace qb
