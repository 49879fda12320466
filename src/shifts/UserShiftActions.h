#pragma once
// What the supervisor does to one user shift of the list: close it once every document is
// settled, or re-open a closed one while its user has no other open shift under the supervisor
// shift. Each check runs in the write transaction of its write, so a till or another
// workstation cannot slip in between.

#include <QString>

namespace qb {

enum class ShiftCloseOutcome {
    NoDocuments,    // nothing was written; the shift may be cancelled instead
    DocumentOpen,   // a document is still open; nothing was written
    Closed,
    NotOpen,        // closed already, elsewhere; nothing was written
};

enum class ShiftReopenOutcome {
    Reopened,
    OtherShiftOpen,      // the user has an open shift under the supervisor shift; nothing was written
    PostingUnfinished,   // its posting to a package was begun and not finished; nothing was written
};

class UserShiftActions {
public:
    // Stores the end, the computed total and a short/over of 0.
    static ShiftCloseOutcome CloseUserShift(const QString& shiftNumber);
    // Whether the re-open would be refused: the listed user already has an open shift under
    // the supervisor shift.
    static bool ReopenBlocked(const QString& userName, const QString& superShiftNumber);
    // Sets the shift open again; its end, total and short/over stay as they were.
    static ShiftReopenOutcome ReopenUserShift(const QString& shiftNumber, const QString& userName,
                                              const QString& superShiftNumber);
};

} // namespace qb
