#pragma once
// Instructions for due visits and temporary notes for their sites, typed row by row on the due
// list. Each row is written after its text is given, in a statement (or a guard) of its own, so
// no prompt is ever open while the database is being written.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// What the command reads of one checked due row.
struct DueNoteRow {
    QString Line;  // the row as the instructions dialog names it
    QString ItemCode;
    std::int32_t Booking = 0;
    QString SiteNumber;
    DateTime DueDate;
};

// The due list's item view and site view, their texts by column position.
DueNoteRow DueItemNoteRow(const QStringList& texts);
DueNoteRow DueSiteNoteRow(const QStringList& texts);

// The text accepted for a row, given its position among the checked rows; nullopt on Cancel.
using DueNotePrompt =
    std::function<std::optional<QString>(const DueNoteRow&, std::int16_t position, std::int16_t total)>;

// Both give false when a prompt was cancelled; the rows answered before it stay written.
// The instructions of the branch's due visits of the row's item, booking and due date.
bool AddServiceInstructions(const std::vector<DueNoteRow>& rows, std::int32_t branchId, const DueNotePrompt& ask);
// The site note of the contract of the site's first due visit of that date in the branch: one row
// per contract, replaced when there is one. A site with no such visit left is passed over.
bool AddTempSiteNotes(const std::vector<DueNoteRow>& rows, std::int32_t branchId, const DueNotePrompt& ask);

} // namespace qb
