/*
 * Holds the notes of a contract's items in memory, changes them in bulk and stores them together.
 * LoadContractItems fills Available from the database; Forward and Back move items in and out of
 * Selected, which only decides where Allocate writes. The three editing methods share compose,
 * which applies a change to all its rows or to none. Accept then writes the notes in Available, so
 * set ContractID and GroupNumber before loading and keep them until then.
 */
#include "hygiene/ContractItemNotes.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QSet>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The line break counts as two characters towards the limit: a note of 250 plus a text of 4 makes
// 256 and is refused. An empty note takes the text without a break.
QString appended(const QString& note, const QString& text) { return note.isEmpty() ? text : note + u"\r\n"_s + text; }

} // namespace

// Rebuilds Available from the stored notes, so ticks and edits not yet accepted are lost. Codes
// starting with ZGR are left out, and a code booked several times is kept at its first place.
void ContractItemNotes::LoadContractItems()
{
    Available.clear();
    QStringList codes;
    {
        const auto rs = OpenCompanyRecordset(u"SELECT ItemCode FROM Bookings WHERE GroupNumber = ? AND ItemCode NOT LIKE 'ZGR%'"_s,
                                             QList<Variant>{Variant(GroupNumber)}, db::CursorType::ForwardOnly,
                                             db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            const QString code = fields::readText(rs->value(u"ItemCode"_s));
            if (!codes.contains(code))
                codes << code;
        }
        rs->close();
    }
    // Without a long-term contract every loose hire contract shares ContractID 0, so the note must
    // be this contract's own.
    const QString lookup = ContractID == 0
                               ? u"SELECT Notes FROM HygieneItemMessage WHERE ItemCode = ? AND ContractID = ? AND GroupNumber = ?"_s
                               : u"SELECT Notes FROM HygieneItemMessage WHERE ItemCode = ? AND ContractID = ?"_s;
    for (const QString& code : codes) {
        // The keys bind by position, so they must follow the order of the question marks in
        // lookup.
        QList<Variant> keys{Variant(code), Variant(ContractID)};
        if (ContractID == 0)
            keys << Variant(GroupNumber);
        const auto rs = OpenCompanyRecordset(lookup, keys, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QString note;
        if (!rs->eof()) {
            const Variant v = rs->value(u"Notes"_s);
            note = v.isNull() ? QString() : v.toString();
        }
        rs->close();
        Available.push_back({code, GetItemDescriptionByCode(code), note, false});
    }
}

void ContractItemNotes::Forward()
{
    for (const ContractItemNoteRow& row : Available) {
        if (!row.Checked)
            continue;
        const bool present = std::any_of(Selected.begin(), Selected.end(),
                                         [&](const ContractWorkingItem& s) { return s.ItemCode == row.ItemCode; });
        // Added unticked, so a following Back does not take the item straight out again.
        if (!present)
            Selected.push_back({row.ItemCode, GetItemDescriptionByCode(row.ItemCode), false});
    }
}

void ContractItemNotes::Back()
{
    Selected.erase(std::remove_if(Selected.begin(), Selected.end(), [](const ContractWorkingItem& s) { return s.Checked; }),
                   Selected.end());
}

QString ContractItemNotes::TooLongMessage(const QString& itemCode)
{
    return u"The notes of item "_s + itemCode + u" would be longer than "_s + QString::number(MaxNoteLength) +
           u" characters. Nothing was changed."_s;
}

// Edits a copy and moves it into Available only after the last row passes, so a refusal at the
// third item also discards the changes to the first two. The change returns nullopt to leave a row
// alone. A note of exactly 255 characters passes; an empty result means success.
template <typename Change>
QString ContractItemNotes::compose(Change change)
{
    std::vector<ContractItemNoteRow> next = Available;
    for (ContractItemNoteRow& row : next) {
        if (const auto note = change(row)) {
            if (note->size() > MaxNoteLength)
                return TooLongMessage(row.ItemCode);
            row.Notes = *note;
        }
    }
    Available = std::move(next);
    return QString();
}

// Membership of Selected decides here; the ticks in either list play no part.
QString ContractItemNotes::Allocate(const QString& text)
{
    QSet<QString> working;
    for (const ContractWorkingItem& s : Selected)
        working.insert(s.ItemCode);
    return compose([&](const ContractItemNoteRow& row) -> std::optional<QString> {
        if (!working.contains(row.ItemCode))
            return std::nullopt;
        return appended(row.Notes, text);
    });
}

QString ContractItemNotes::AddToChecked(const QString& text)
{
    return compose([&](const ContractItemNoteRow& row) -> std::optional<QString> {
        if (!row.Checked)
            return std::nullopt;
        return appended(row.Notes, text);
    });
}

// The old note is dropped, so the limit applies to the new text alone, and an empty text clears
// the note.
QString ContractItemNotes::Override(const QString& text)
{
    return compose([&](const ContractItemNoteRow& row) -> std::optional<QString> {
        if (!row.Checked)
            return std::nullopt;
        return text;
    });
}

// Rows are keyed by GroupNumber even when the note was loaded by ContractID alone. With ContractID
// 12, a note found under group 40 and accepted for group 41 is stored as group 41's own row, and
// group 40's row stays as it was.
void ContractItemNotes::Accept() const
{
    db::TransactionGuard guard(CompanyConnection());
    for (const ContractItemNoteRow& row : Available) {
        const QList<Variant> key{Variant(row.ItemCode), Variant(ContractID), Variant(GroupNumber)};
        const QString where = u" WHERE ItemCode = ? AND ContractID = ? AND GroupNumber = ?"_s;
        const auto rs = OpenCompanyRecordset(u"SELECT ItemCode FROM HygieneItemMessage"_s + where, key,
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool found = !rs->eof();
        rs->close();
        // The UPDATE's first question mark is Notes, so the note is bound ahead of the three keys.
        if (found)
            ExecuteCompanySql(u"UPDATE HygieneItemMessage SET Notes = ?"_s + where, QList<Variant>{Variant(row.Notes)} + key);
        else
            ExecuteCompanySql(u"INSERT INTO HygieneItemMessage (ItemCode, ItemDesc, ContractID, GroupNumber, Notes) "
                              "VALUES (?, ?, ?, ?, ?)"_s,
                              {Variant(row.ItemCode), Variant(row.Description), Variant(ContractID),
                               Variant(GroupNumber), Variant(row.Notes)});
    }
    guard.commit();
}

} // namespace qb
