#pragma once
// What a contract's return note holds: the returns not yet on a note, numbered from the company's
// counter and marked in one write, or an earlier note found again by its number or its date.
// Container lines are never on a note; a bulk line's returns are its negative movements; a serial
// line is returned whole once its main quantity is 0.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

class clsGroupReservation;
class clsReservation;

enum class ReturnLineKind { Container, Bulk, Serial };

struct ReturnNoteRow {
    QString Code;
    QString Description;
    QString Qty;
    bool operator==(const ReturnNoteRow&) const = default;
};

struct ReturnNoteContent {
    std::int32_t Number = 0;
    DateTime NoteDate;
    std::vector<ReturnNoteRow> Rows;
};

ReturnLineKind ReturnLineKindOf(clsReservation& line);

// Numbers and marks the contract's unnoted returns in one transaction: the counter is moved by one
// update, a serial line is taken only while still on no note, a bulk line's printed movements are
// the ones marked. Nothing to note (or everything taken meanwhile by another workstation): no
// rows, no number taken. The line objects take the number after the commit.
ReturnNoteContent MakeNewReturnNote(clsGroupReservation& group);
// The earlier note with this number; with number 0 the notes of that day.
ReturnNoteContent FindReturnNote(clsGroupReservation& group, std::int32_t number, const DateTime& day);

// Runs inside the new note's transaction once the number is taken (tests make it fail).
std::function<void()>& returnNoteAfterNumberHook();

// "RN " and the number.
QString ReturnNoteDocumentNumber(std::int32_t number);

} // namespace qb
