#pragma once
// The lines of a contract's check list and the tenant files analysis written from them.

#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct CheckListLine {
    std::int16_t ID = 0;
    QString Description;
    bool YesNo = false;
    QString Memo;
    Variant DateValue;  // a date, or Null
    std::int16_t UserID = 0;
    DateTime EditTimeStamp;
    std::int16_t DataType = 0;  // 0 tick, 1 tick with memo, 2 date
    bool Changed = false;       // edited since loaded or saved
};

// The sign-in name of the user with the id; the grid form gives "" for no user, the HTML form
// "&nbsp;".
QString UserNameText(std::int16_t userId, bool html);
// The time stamp in the general date format; never edited gives "" or "&nbsp;".
QString EditStampText(const DateTime& stamp, bool html);
// The status cell of a line; values are escaped.
QString CheckStatusHtml(const CheckListLine& line);

struct TenantFilesReport {
    std::int32_t ContractID = 0;
    QString Property;
    QString Customer;
    QString UserName;
    QString ItemWord;
    QString CustomerWord;
    DateTime Generated;
};

// The page's lines, every value escaped.
QStringList TenantFilesReportLines(const TenantFilesReport& header, const std::vector<CheckListLine>& lines);
// Writes the page into TempReport.html, one line each ended by CR LF, and shows it.
void WriteTenantFilesReport(const TenantFilesReport& header, const std::vector<CheckListLine>& lines);

} // namespace qb
