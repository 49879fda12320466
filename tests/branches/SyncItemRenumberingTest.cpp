// Item code changes made at head office, applied once per run to every table of the branch that
// names the item, each as a whole or not at all.

#include "branches/SyncItemsFixture.h"

#include "branches/SyncItemRenumbering.h"
#include "core/WorkstationSettings.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Where the branch names an item by code, beyond Item.Code itself.
const char* const kReferences[] = {
    "Rates.Code", "Item.KitItemMaster", "ItemDetailsVehicle.Code", "ItemFixedAdditionalCosts.ItemCode",
    "Bookings.ItemCode", "TransactionLines.Rate", "LCHVMain.ItemCode", "LCHVMain.LinkCode",
    "LCHVTransactions.ItemCode", "ContractItems.ItemCode", "Subhires.OwnItem"};

std::string text(const QStringList& list) { return list.join(u" / "_s).toStdString(); }

// The renumbering tests write an item and its references in the branch file, the renamed item in
// the central file and the change itself in the central ItemRenumberHistory, then call
// SyncItemRenumbering() directly or through a whole run. They check the result by listing which
// columns of kReferences hold the old or the new code. The picture folder test calls
// ApplyItemRenumber() alone.
class SyncItemRenumberingTest : public test::SyncItemsDatabases {
protected:
    void SetUp() override
    {
        test::SyncItemsDatabases::SetUp();
        for (const char* table : {"TransactionLines", "LCHVMain", "LCHVTransactions", "ContractItems", "Subhires"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }

    // A non-serial item with its link item and a row in every table naming either.
    void localItem(const QString& code, const QString& link)
    {
        // For OLD with link OLDL this makes three items, KITOLD, OLD and OLDL, the item and its
        // link naming each other. With an empty link there is no link item and no booking for one,
        // and LCHVMain.LinkCode is empty.
        db::Connection& c = *CompanyConnection();
        item(c, {.code = code, .description = u"Old name"_s, .type = u"Non-Serial"_s, .linkCode = link});
        if (!link.isEmpty())
            item(c, {.code = link, .description = u"Old link"_s, .linkCode = code, .isLink = true});
        item(c, {.code = u"KIT"_s + code});
        c.execute(u"UPDATE Item SET KitItemMaster = ? WHERE Code = ?"_s, {Variant(code), Variant(u"KIT"_s + code)});
        c.execute(u"INSERT INTO Rates (Code, Description) VALUES (?, 'Old name')"_s, {Variant(code)});
        vehicle(c, code, u"t"_s);
        cost(c, code, u"FUEL"_s, 1);
        for (const QString& booked : {code, link})
            if (!booked.isEmpty())
                c.execute(u"INSERT INTO Bookings (ItemCode) VALUES (?)"_s, {Variant(booked)});
        c.execute(u"INSERT INTO TransactionLines (Rate) VALUES (?)"_s, {Variant(code)});
        c.execute(u"INSERT INTO LCHVMain (ItemCode, LinkCode) VALUES (?, ?)"_s, {Variant(code), Variant(link)});
        c.execute(u"INSERT INTO LCHVTransactions (ItemCode) VALUES (?)"_s, {Variant(code)});
        c.execute(u"INSERT INTO ContractItems (ItemCode) VALUES (?)"_s, {Variant(code)});
        c.execute(u"INSERT INTO Subhires (OwnItem) VALUES (?)"_s, {Variant(code)});
    }
    void centralItem(const QString& code, const QString& link)
    {
        // Only the item itself is written centrally, not its link item. The expected rows in the
        // tests show the branch's link item taking its new description, Pastel code and category
        // from this row as well.
        item(*central, {.code = code, .description = u"Central name"_s, .type = u"Non-Serial"_s, .linkCode = link});
        central->execute(u"UPDATE Item SET PastelCode = 'P-NEW', ItemCategoryCode = 3, ItemSubCategoryCode = 4"_s);
    }
    // The default time, 10:00 on 1 April, lies between the 08:00 and 10:30 stamps of the
    // once-per-run test, which decides there whether the change is applied.
    void renumbered(const QString& from, const QString& to, const DateTime& at = DateTime::fromDate(QDate(2024, 4, 1), QTime(10, 0)))
    {
        central->execute(u"INSERT INTO ItemRenumberHistory (ExistingCode, NewCode, TimeStmp) VALUES (?, ?, ?)"_s,
                         {Variant(from), Variant(to), Variant(at)});
    }
    // "<table.column>" for each reference that holds the code.
    static QStringList referencesTo(const QString& code)
    {
        // The results keep the order of kReferences, so they compare directly with
        // everyReference(). The code is put into the SQL text and compared with =, so % and _
        // count as plain characters, and a code must not contain an apostrophe.
        QStringList out;
        for (const char* ref : kReferences) {
            const QStringList parts = QString::fromLatin1(ref).split(u'.');
            const Variant n = companyValue(u"SELECT COUNT(*) FROM "_s + parts[0] + u" WHERE "_s + parts[1] + u" = '"_s +
                                           code + u"'"_s);
            if (n.toInt32() > 0)
                out << QString::fromLatin1(ref);
        }
        return out;
    }
    static QStringList everyReference()
    {
        QStringList out;
        for (const char* ref : kReferences)
            out << QString::fromLatin1(ref);
        return out;
    }
    static QStringList items() { return rows(*CompanyConnection(), u"SELECT Code, Description, PastelCode, ItemCategoryCode, LinkCode FROM Item ORDER BY Code"_s); }
    static int errorRows() { return companyValue(u"SELECT COUNT(*) FROM ErrorLog"_s).toInt32(); }
    static QStringList history()
    {
        return rows(*CompanyConnection(), u"SELECT ExistingCode, NewCode, TimeStmp FROM ItemRenumberHistory"_s);
    }
};

TEST_F(SyncItemRenumberingTest, EveryReferenceTheItemAndItsLinkItemTakeTheNewCodes)
{
    localItem(u"OLD"_s, u"OLDL"_s);
    centralItem(u"NEW"_s, u"NEWL"_s);
    renumbered(u"OLD"_s, u"NEW"_s);
    SyncRunState state = capeTown();
    SyncItemRenumbering(state);
    EXPECT_TRUE(state.RenumberDone);
    EXPECT_TRUE(referencesTo(u"OLD"_s).isEmpty()) << referencesTo(u"OLD"_s).join(u' ').toStdString();
    EXPECT_TRUE(referencesTo(u"OLDL"_s).isEmpty());
    QStringList expected = everyReference();
    // LCHVMain.LinkCode holds the link item's code, so it now has NEWL and does not belong among
    // the places that name NEW.
    expected.removeAll(u"LCHVMain.LinkCode"_s);
    EXPECT_EQ(text(referencesTo(u"NEW"_s)), text(expected));
    // NEW takes its description, Pastel code, category and link code from the central row. NEWL
    // takes the same values, but its link code points back to NEW. KITOLD keeps its own code and
    // values; only its KitItemMaster changed.
    EXPECT_EQ(text(items()), text(QStringList{u"KITOLD|Item|<null>|<null>|<null>"_s, u"NEW|Central name|P-NEW|3|NEWL"_s,
                                    u"NEWL|Central name|P-NEW|3|NEW"_s}));
    EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'NEWL'"_s).toInt32(), 1);
    // The clock is pinned, so the renamed item's stamp can be compared exactly with the time of
    // the run.
    EXPECT_EQ(companyValue(u"SELECT ChangeTimeStamp FROM Item WHERE Code = 'NEW'"_s).toDate(), clock::now());
    EXPECT_EQ(history().size(), 1);
    EXPECT_EQ(errorRows(), 0);
}

TEST_F(SyncItemRenumberingTest, EdgeCases)
{
    // Each case starts from OLD with its link OLDL in the branch and NEW with NEWL centrally;
    // `arrange` then adds the renumbering and whatever differs. `itemsAfter` is in the form
    // items() gives, and `historyRows` counts the branch's own history, not the central one.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool firstSync;
        QStringList itemsAfter;
        int historyRows;
    };
    const QString renamed = u"NEW|Central name|P-NEW|3|NEWL"_s;
    const std::vector<Case> cases = {
        {"first synchronisation applies nothing", [this] { renumbered(u"OLD"_s, u"NEW"_s); }, true,
         {u"KITOLD|Item|<null>|<null>|<null>"_s, u"OLD|Old name|<null>|<null>|OLDL"_s, u"OLDL|Old link|<null>|<null>|OLD"_s}, 0},
        {"a repeated renumbering refreshes its history row",
         [this] {
             renumbered(u"OLD"_s, u"NEW"_s);
             // The pair is already noted with a January time; the count staying at 1 shows that
             // the row is reused, not added a second time.
             ExecuteCompanySql(u"INSERT INTO ItemRenumberHistory (ExistingCode, NewCode, TimeStmp) VALUES ('OLD', 'NEW', #1 January 2024#)"_s);
         },
         false, {u"KITOLD|Item|<null>|<null>|<null>"_s, renamed, u"NEWL|Central name|P-NEW|3|NEW"_s}, 1},
        {"an old code gone changes nothing and is recorded", [this] { renumbered(u"GONE"_s, u"NEW"_s); }, false,
         {u"KITOLD|Item|<null>|<null>|<null>"_s, u"OLD|Old name|<null>|<null>|OLDL"_s, u"OLDL|Old link|<null>|<null>|OLD"_s}, 1},
        {"a new code missing centrally empties the names and skips the link item",
         [this] {
             renumbered(u"OLD"_s, u"NEW"_s);
             // With no central row for NEW the item is still renamed, but its description and
             // Pastel code become empty text and its category 0. It keeps OLDL as link code, and
             // the link item stays as it was.
             central->execute(u"DELETE FROM Item"_s);
         },
         false, {u"KITOLD|Item|<null>|<null>|<null>"_s, u"NEW|||0|OLDL"_s, u"OLDL|Old link|<null>|<null>|OLD"_s}, 1},
        {"no link code centrally leaves the link item",
         [this] {
             renumbered(u"OLD"_s, u"NEW"_s);
             // A null central link code leaves the item's link code at OLDL and the link item
             // unchanged, while the other central values are still taken.
             central->execute(u"UPDATE Item SET LinkCode = NULL"_s);
         },
         false, {u"KITOLD|Item|<null>|<null>|<null>"_s, u"NEW|Central name|P-NEW|3|OLDL"_s, u"OLDL|Old link|<null>|<null>|OLD"_s}, 1},
        {"pattern characters match only themselves",
         [this] {
             // Read as a pattern, O%D would match OLD. Compared as plain text it names no item
             // here, so the result is that of an old code gone: no item changes and one history
             // row.
             renumbered(u"O%D"_s, u"N_W"_s);
             central->execute(u"UPDATE Item SET Code = 'N_W', LinkCode = NULL"_s);
         },
         false, {u"KITOLD|Item|<null>|<null>|<null>"_s, u"OLD|Old name|<null>|<null>|OLDL"_s, u"OLDL|Old link|<null>|<null>|OLD"_s}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (db::Connection* side : {CompanyConnection().get(), central.get()})
            for (const char* table : {"Item", "Rates", "ItemDetailsVehicle", "ItemFixedAdditionalCosts", "Bookings",
                                      "TransactionLines", "LCHVMain", "LCHVTransactions", "ContractItems", "Subhires",
                                      "ItemRenumberHistory"})
                side->execute(u"DELETE FROM "_s + QString::fromLatin1(table));
        localItem(u"OLD"_s, u"OLDL"_s);
        centralItem(u"NEW"_s, u"NEWL"_s);
        // Runs after the standard rows are in place, because some cases change or delete the
        // central ones.
        c.arrange();
        SyncRunState state = capeTown(c.firstSync);
        SyncItemRenumbering(state);
        EXPECT_TRUE(state.RenumberDone);
        EXPECT_EQ(text(items()), text(c.itemsAfter));
        EXPECT_EQ(history().size(), c.historyRows);
        EXPECT_EQ(errorRows(), 0);
    }
}

TEST_F(SyncItemRenumberingTest, PatternCharactersRenumberTheirOwnItemOnly)
{
    localItem(u"A%1"_s, QString());
    // AB1 would match A%1 read as a pattern, so it must keep its references while A%1 is
    // renumbered.
    localItem(u"AB1"_s, QString());
    centralItem(u"B_1"_s, QString());
    renumbered(u"A%1"_s, u"B_1"_s);
    SyncRunState state = capeTown();
    SyncItemRenumbering(state);
    // Without a link code the bulk-issue records stay where they were.
    const QStringList bulk{u"LCHVMain.ItemCode"_s, u"LCHVTransactions.ItemCode"_s};
    EXPECT_EQ(text(referencesTo(u"A%1"_s)), text(bulk));
    QStringList all = everyReference();
    all.removeAll(u"LCHVMain.LinkCode"_s);
    EXPECT_EQ(text(referencesTo(u"AB1"_s)), text(all));
    // Of the eleven references, LinkCode is empty for these items, which leaves AB1 ten; B_1 has
    // two fewer, the bulk-issue ones still under A%1, so eight.
    for (const QString& r : bulk)
        all.removeAll(r);
    EXPECT_EQ(text(referencesTo(u"B_1"_s)), text(all));
}

TEST_F(SyncItemRenumberingTest, ANewCodeAnotherItemHoldsRenamesNothing)
{
    localItem(u"OLD"_s, u"OLDL"_s);
    // The branch already has an item under the new code. Renaming OLD would give two items one
    // code, so the whole change is refused, logged once and left out of the history.
    item(*CompanyConnection(), {.code = u"NEW"_s, .description = u"Someone else"_s});
    centralItem(u"NEW"_s, u"NEWL"_s);
    renumbered(u"OLD"_s, u"NEW"_s);
    SyncRunState state = capeTown();
    SyncItemRenumbering(state);
    QStringList all = everyReference();
    all.removeAll(u"LCHVMain.LinkCode"_s);
    EXPECT_EQ(text(referencesTo(u"OLD"_s)), text(all));
    EXPECT_TRUE(referencesTo(u"NEW"_s).isEmpty());
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT InternalError FROM ErrorLog WHERE Description = 'Item Renumber Not Applied'"_s),
              QStringList{u"OLD to NEW"_s});
    EXPECT_EQ(errorRows(), 1);
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(SyncItemRenumberingTest, AFailingStatementLeavesEveryTableWithTheOldCode)
{
    localItem(u"OLD"_s, u"OLDL"_s);
    centralItem(u"NEW"_s, u"NEWL"_s);
    renumbered(u"OLD"_s, u"NEW"_s);
    // Two changes in one run: both appear in the error log below, which shows that the first
    // failure does not keep the second from being tried.
    renumbered(u"KITOLD"_s, u"KITNEW"_s);
    // The last table of the walk is missing: its statement fails after every other has run.
    ExecuteCompanySql(u"DROP TABLE SeasonalPrices"_s);
    SyncRunState state = capeTown();
    SyncItemRenumbering(state);
    EXPECT_TRUE(state.RenumberDone);
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code FROM Item ORDER BY Code"_s),
              (QStringList{u"KITOLD"_s, u"OLD"_s, u"OLDL"_s}));
    // Their updates ran before the failing one, so finding OLD here shows that they were rolled
    // back together with it.
    for (const char* ref : {"Rates.Code", "Item.KitItemMaster", "Bookings.ItemCode", "TransactionLines.Rate",
                            "LCHVMain.ItemCode", "ContractItems.ItemCode"})
        EXPECT_TRUE(referencesTo(u"OLD"_s).contains(QString::fromLatin1(ref))) << ref;
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT InternalError FROM ErrorLog WHERE Description = 'Item Renumber Failed'"_s),
              (QStringList{u"OLD to NEW"_s, u"KITOLD to KITNEW"_s}));
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(SyncItemRenumberingTest, TheFirstDueBranchsStampAppliesOncePerRun)
{
    localItem(u"OLD"_s, u"OLDL"_s);
    centralItem(u"NEW"_s, u"NEWL"_s);
    renumbered(u"OLD"_s, u"NEW"_s);
    // Of no branch here, so that no items pull brings it in under its new code between the runs.
    central->execute(u"UPDATE Item SET Branch = 999"_s);
    const auto schedule = [](std::int32_t branch, const char* time) {
        ExecuteCompanySql(u"INSERT INTO SyncSchedule (BranchId, SyncDate, SyncTime) VALUES (?, #1 April 2024#, #"_s +
                              QString::fromLatin1(time) + u"#)"_s,
                          {Variant(branch)});
    };
    // "All Branches" comes first: its stamp, after the renumbering, is the one the step uses.
    schedule(BranchTable().front().Id, "10:30:00");
    schedule(CapeTown, "08:00:00");
    runSync();
    // Two branches are on the schedule, but step 2.0 is recorded once, for the first of them. Its
    // stamp, 10:30, is later than the change at 10:00, so nothing is applied, although Cape Town's
    // 08:00 would have let it through.
    EXPECT_EQ(ran.filter(u":2.0"_s), QStringList{QString::number(BranchTable().front().Id) + u":2.0"_s});
    EXPECT_TRUE(history().isEmpty());
    EXPECT_FALSE(referencesTo(u"OLD"_s).isEmpty());

    // Every schedule row goes back to 08:00, before the change at 10:00, so whichever branch comes
    // first now applies it.
    ExecuteCompanySql(u"UPDATE SyncSchedule SET SyncDate = #1 April 2024#, SyncTime = #08:00:00#"_s);
    runSync();
    EXPECT_EQ(history().size(), 1);
    EXPECT_TRUE(referencesTo(u"OLD"_s).isEmpty());
    EXPECT_EQ(errorRows(), 0);
}

TEST_F(SyncItemRenumberingTest, ThePictureFolderFollowsAndAFailureIsShownOnce)
{
    QDir images(test::scratchFolder() + u"/images"_s);
    // `folders` exist before the call, `after` lists those expected in name order, and `message`
    // says whether the folder rename is expected to fail with a prompt.
    struct Case {
        const char* name;
        bool imagesPath;
        QStringList folders;
        QStringList after;
        bool message;
    };
    const std::vector<Case> cases = {
        {"no images folder set", false, {u"OLD"_s}, {u"OLD"_s}, false},
        {"renamed", true, {u"OLD"_s}, {u"NEW"_s}, false},
        {"no old folder", true, {}, {}, false},
        {"a new folder already there", true, {u"OLD"_s, u"NEW"_s}, {u"NEW"_s, u"OLD"_s}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString oldCode = u"OLD"_s, newCode = u"NEW"_s;
        images.removeRecursively();
        QDir().mkpath(images.path());
        for (const QString& f : c.folders)
            images.mkdir(f);
        // The value 0 stands for no images folder set; the OLD folder on disk must then stay
        // untouched.
        WriteWorkstationValue(u"ImagesPath"_s, c.imagesPath ? images.path() : u"0"_s);
        ExecuteCompanySql(u"DELETE FROM Item"_s);
        item(*CompanyConnection(), {.code = oldCode});
        if (c.message)
            test::prompts()
                .expectMsgBox(ui::TextMatch(u"Error encountered while attempting to rename the Image folder for this item :\n"
                                            u"Error 58 - File already exists"_s))
                .withTitle(ui::TextMatch(u"Item Image Folder Rename Operation Failed"_s));
        // True in each case: the item takes its new code even when the folder cannot be renamed.
        EXPECT_TRUE(ApplyItemRenumber(oldCode, newCode));
        EXPECT_EQ(images.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), c.after);
        EXPECT_EQ(companyValue(u"SELECT Code FROM Item"_s).toString(), newCode);
        // recorded() grows over the cases, so the expected number is a running total: 0 for the
        // first three cases, 1 after the fourth.
        n += c.message ? 1 : 0;
        EXPECT_EQ(static_cast<int>(test::prompts().recorded().size()), n);
    }
}

} // namespace
} // namespace qb
