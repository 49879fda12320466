/*
 * Follows the notes of a contract's items from loading, through picking and composing, to saving.
 * LoadContractItems fills Available, Forward and Back move checked rows into and out of Selected,
 * and Allocate, AddToChecked and Override change the texts in memory. Nothing composed is expected
 * in HygieneItemMessage until Accept writes it, which it must do for all the items or for none.
 */
#include "hygiene/ContractItemNotes.h"

#include "core/modDataAccess.h"
#include "hygiene/HygieneFixture.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract 40 holds T1 on two lines, T2 and T3 of one description, and its container line.
class ContractItemNotesTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        for (const auto& [code, text] : {std::pair{"T1", "Towel"}, {"T2", "Soap"}, {"T3", "Soap"}})
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES (?, ?)"_s,
                              {Variant(QString::fromLatin1(code)), Variant(QString::fromLatin1(text))});
        int number = 1;
        // Group 41 holds nothing but its container line, so its list must come out empty.
        for (const auto& [group, code] : {std::pair{40, "T1"}, {40, "T2"}, {40, "T1"}, {40, "T3"}, {40, "ZGR40"}, {41, "ZGR41"}})
            ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ItemCode) VALUES (?, ?, ?)"_s,
                              {Variant(number++), Variant(group), Variant(QString::fromLatin1(code))});
    }
    static ContractItemNotes loaded(int contract, int group)
    {
        ContractItemNotes n;
        n.ContractID = contract;
        n.GroupNumber = group;
        // Both keys are set before the load, because they decide which items and which notes it
        // finds.
        n.LoadContractItems();
        return n;
    }
    static QStringList codes(const ContractItemNotes& n)
    {
        QStringList out;
        for (const auto& r : n.Available)
            out << r.ItemCode + u"="_s + r.Notes;
        // Sorted so that the comparisons do not depend on the order in which the items were
        // loaded.
        out.sort();
        return out;
    }
    // Gives the row itself, so a test can tick it or edit its note in place. The code must be in
    // the list, since the search result is dereferenced at once.
    static ContractItemNoteRow& row(ContractItemNotes& n, const QString& code)
    {
        return *std::find_if(n.Available.begin(), n.Available.end(), [&](const auto& r) { return r.ItemCode == code; });
    }
    // ItemDesc is not given and stays null, which later tells an updated row from an inserted one.
    static void stored(int contract, int group, const char* code, const char* note)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneItemMessage (ContractID, GroupNumber, ItemCode, Notes) VALUES (?, ?, ?, ?)"_s,
                          {Variant(contract), Variant(group), Variant(QString::fromLatin1(code)),
                           Variant(QString::fromLatin1(note))});
    }
};

TEST_F(ContractItemNotesTest, ListsEachItemOnceWithTheNoteItsContractShares)
{
    EXPECT_TRUE(loaded(0, 41).Available.empty());
    stored(9, 39, "T1", "Carried");
    stored(0, 39, "T2", "Someone else's");
    stored(0, 40, "T3", "Own");
    // T1's note was stored under group 39 but carries contract 9, so group 40 of that contract
    // sees it. With contract 0 there is nothing to share: T2's note from group 39 stays out and
    // group 40 finds just its own.
    EXPECT_EQ(codes(loaded(9, 40)), (QStringList{u"T1=Carried"_s, u"T2="_s, u"T3="_s}));
    EXPECT_EQ(codes(loaded(0, 40)), (QStringList{u"T1="_s, u"T2="_s, u"T3=Own"_s}));
    ContractItemNotes own = loaded(0, 40);
    EXPECT_EQ(row(own, u"T2"_s).Description, u"Soap"_s);
}

TEST_F(ContractItemNotesTest, ForwardComparesCodesAndBackDropsTheChecked)
{
    ContractItemNotes n = loaded(0, 40);
    row(n, u"T2"_s).Checked = row(n, u"T3"_s).Checked = true;
    n.Forward();
    n.Forward();
    ASSERT_EQ(n.Selected.size(), 2u);  // two items of one description both go over, once
    n.Selected[0].Checked = true;
    // The order within Selected is not assumed, so the row that should remain is remembered by its
    // code.
    const QString kept = n.Selected[1].ItemCode;
    n.Back();
    ASSERT_EQ(n.Selected.size(), 1u);
    EXPECT_EQ(n.Selected[0].ItemCode, kept);
}

TEST_F(ContractItemNotesTest, ComposingNotes)
{
    ContractItemNotes n = loaded(0, 40);
    row(n, u"T1"_s).Notes = u"Gate"_s;
    row(n, u"T1"_s).Checked = row(n, u"T2"_s).Checked = true;
    n.Forward();
    // An empty string returned means the change was made; a refusal returns the message instead.
    EXPECT_EQ(n.Allocate(QString()), QString());
    EXPECT_EQ(row(n, u"T1"_s).Notes, u"Gate\r\n"_s);  // a bare line break
    EXPECT_EQ(row(n, u"T2"_s).Notes, QString());
    EXPECT_EQ(n.AddToChecked(u"Ring"_s), QString());
    // The joining line break is added to a text that already ends in one, hence the blank line. T2
    // had no text and gets no break before its own.
    EXPECT_EQ(row(n, u"T1"_s).Notes, u"Gate\r\n\r\nRing"_s);
    EXPECT_EQ(row(n, u"T2"_s).Notes, u"Ring"_s);
    EXPECT_EQ(row(n, u"T3"_s).Notes, QString());
    EXPECT_EQ(n.Override(QString()), QString());
    EXPECT_EQ(row(n, u"T1"_s).Notes, QString());

    // One character too many anywhere refuses the whole change, naming the item.
    row(n, u"T2"_s).Notes = QString(249, u'x');
    EXPECT_EQ(n.AddToChecked(u"yyyy"_s), QString());  // 249, a line break and four: 255 fits
    EXPECT_EQ(n.AddToChecked(u"z"_s), ContractItemNotes::TooLongMessage(u"T2"_s));
    // T2 would reach 255 + 2 + 1 = 258 characters. T1 had room for the addition, yet stays as it
    // was because the change is refused as a whole.
    EXPECT_EQ(row(n, u"T1"_s).Notes, u"yyyy"_s);
    EXPECT_EQ(row(n, u"T2"_s).Notes.size(), 255);
    EXPECT_FALSE(n.Override(QString(256, u'o')).isEmpty());
}

TEST_F(ContractItemNotesTest, AcceptWritesEveryItemAllOrNone)
{
    stored(0, 40, "T1", "Old");
    ContractItemNotes n = loaded(0, 40);
    row(n, u"T1"_s).Notes = u"New"_s;
    n.Accept();
    // The second call finds the rows of the first and must update them; inserting again would show
    // as extra rows below.
    n.Accept();
    // T1 was stored beforehand and keeps its null description, while T2 and T3 are inserted with
    // theirs and with an empty note, not a null one.
    EXPECT_EQ(rows(u"SELECT ItemCode, Notes, ItemDesc FROM HygieneItemMessage WHERE GroupNumber = 40 ORDER BY ItemCode"_s),
              (QStringList{u"T1|New|<null>"_s, u"T2||Soap"_s, u"T3||Soap"_s}));

    for (auto& r : n.Available)
        r.Notes = u"Changed"_s;
    const QString third = n.Available[2].ItemCode;
    // The trigger fires on updates, which works here because the earlier calls left a row for
    // every item. Failing the third item in list order gives the first two the chance to be
    // written and then undone.
    refuse(u"CREATE TRIGGER no_third BEFORE UPDATE ON HygieneItemMessage WHEN NEW.ItemCode = '"_s + third +
           u"' BEGIN SELECT RAISE(ABORT, 'disk'); END"_s);
    EXPECT_ANY_THROW(n.Accept());
    EXPECT_EQ(count(u"SELECT * FROM HygieneItemMessage WHERE Notes = 'Changed'"_s), 0);
}

} // namespace
} // namespace qb
