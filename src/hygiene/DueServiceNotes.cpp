/*
 * Turns texts typed for checked due rows into database writes, one row at a time. Two builders
 * make a DueNoteRow from the column texts of the item view or the site view. The two Add functions
 * hand such rows to eachAnswered, which asks for a text and then calls their write step. One
 * updates the service history directly; the other finds the contract behind a site and stores the
 * note under it.
 */
#include "hygiene/DueServiceNotes.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "hygiene/HygieneServiceStates.h"
#include "hygiene/ServiceMoves.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Goes last in a WHERE clause, after the caller's own "AND ". The branch is part of the text, so
// callers bind no value for it.
QString dueOfBranch(std::int32_t branchId)
{
    return DueServiceCondition() + u" AND "_s + ServiceBranchCondition(branchId);
}

// Asks each row in turn and writes it before the next is asked.
template <typename Write>
bool eachAnswered(const std::vector<DueNoteRow>& rows, const DueNotePrompt& ask, Write write)
{
    const auto total = static_cast<std::int16_t>(rows.size());
    std::int16_t position = 0;
    for (const DueNoteRow& row : rows) {
        // The position is raised before the call, so three rows are asked as 1 of 3, 2 of 3 and 3
        // of 3.
        const std::optional<QString> text = ask(row, ++position, total);
        if (!text)
            return false;
        write(row, *text);
    }
    return true;
}

} // namespace

// QStringList::value gives an empty text for a column past the end, so a short row yields blanks,
// and a booking that is not a number becomes 0.
DueNoteRow DueItemNoteRow(const QStringList& texts)
{
    return {texts.value(0) + u" - "_s + texts.value(1), texts.value(0), texts.value(2).toInt(), texts.value(8),
            ListedDay(texts.value(6))};
}

// Item and booking stay empty and 0 here, so such a row suits AddTempSiteNotes, which reads site
// and date, but not AddServiceInstructions.
DueNoteRow DueSiteNoteRow(const QStringList& texts)
{
    return {texts.value(4) + u" - "_s + texts.value(3) + u" - "_s + texts.value(9), QString(), 0, texts.value(0),
            ListedDay(texts.value(8))};
}

bool AddServiceInstructions(const std::vector<DueNoteRow>& rows, std::int32_t branchId, const DueNotePrompt& ask)
{
    return eachAnswered(rows, ask, [branchId](const DueNoteRow& row, const QString& text) {
        ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET Instructions = ? WHERE ItemCode = ? AND "
                          "BookingNumber = ? AND ServiceDueDate = ? AND "_s +
                              dueOfBranch(branchId),
                          {Variant(text), Variant(row.ItemCode), Variant(row.Booking), Variant(row.DueDate)});
    });
}

bool AddTempSiteNotes(const std::vector<DueNoteRow>& rows, std::int32_t branchId, const DueNotePrompt& ask)
{
    return eachAnswered(rows, ask, [branchId](const DueNoteRow& row, const QString& text) {
        // The look-up and the write in one guard: two workstations never both insert a note.
        db::TransactionGuard guard(CompanyConnection());
        const auto rs = OpenCompanyRecordset(u"SELECT GroupNumber FROM HygieneServiceHistory WHERE SiteNumber = ? "
                                             "AND ServiceDueDate = ? AND "_s +
                                                 dueOfBranch(branchId) + u" ORDER BY ID"_s,
                                             {Variant(row.SiteNumber), Variant(row.DueDate)},
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Leaves just this row's write step, without a commit; the next row is still asked.
        if (rs->eof())
            return;
        const Variant contract(rs->value(u"GroupNumber"_s).toInt32());
        rs->close();
        // An update that touches no row means the contract has no note yet, so one is inserted.
        if (ExecuteCompanySql(u"UPDATE HygieneTempSiteNotes SET TempNote = ? WHERE GroupNum = ?"_s,
                              {Variant(text), contract}) == 0)
            ExecuteCompanySql(u"INSERT INTO HygieneTempSiteNotes (GroupNum, TempNote) VALUES (?, ?)"_s,
                              {contract, Variant(text)});
        guard.commit();
    });
}

} // namespace qb
