#pragma once
// The month's work-order stock movements for the accounting package, without the window: the
// listing, the date pattern and its formatting, the export number, the file's name and lines, and
// the export that marks the rows and writes the file.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// One movement as the export list shows it, with its charge.
struct StockMovementRow {
    std::int32_t ExportID = 0;
    std::int32_t WONumber = 0;
    QString PastelCode;
    QString Description;
    DateTime TransDate;
    QString MultiStoreCode;
    Currency QtyOut;
    Currency QtyIn;
    // The charge holds no stock (or no longer exists): listed red, never written, still marked.
    bool Service = false;
};

enum class DateSequence { DMY, MDY, YMD };

struct StockExportRequest {
    QString folder;              // the accounting settings' export folder, as stored
    bool newMovements = true;    // false: a re-export of exported movements
    QString yearText;
    QString monthName;           // the month's English name
    QString account;             // the inventory adjustment account
    QString datePattern;         // empty: the workstation's short date
    std::int16_t userId = 0;
    // The export ids of the list's rows, in list order, with their ticks.
    QList<std::pair<std::int32_t, bool>> rows;
};

struct StockExportResult {
    std::int32_t number = 0;
    QString fileName;
    int written = 0;   // lines in the file
    int marked = 0;    // rows given the export number
};

class StockExport {
public:
    static QStringList MonthNames();
    // The eight years from five before the given one to two after it, oldest first.
    static QStringList YearTexts(int currentYear);

    // "dd", "mm", "YY" or "YYYY" in the chosen order with the separator between them.
    static QString BuildDateFormat(DateSequence sequence, const QString& separator, bool longYear);
    // The date in the pattern; "/" is the workstation's date separator. An empty pattern gives
    // the workstation's short date.
    static QString FormatExportDate(const DateTime& date, const QString& pattern);

    // The movements of the month that are new (export number 0) or exported, in stored order.
    static std::vector<StockMovementRow> ListMovements(std::int16_t month, std::int16_t year, bool newMovements);
    // The highest stored export number plus one; 1 for an empty table.
    static std::int32_t NextExportNumber();
    static QString ExportFileName(const QString& folder, bool newMovements, const QString& yearText,
                                  const QString& monthName, std::int32_t number);
    // The nine quoted fields of one file line, without its line end.
    static QString ExportLine(const StockMovementRow& row, const QString& datePattern, const QString& account);

    // The export: the number taken, every ticked row that still exists re-read and marked with
    // the number and the user, and the lines of its stock rows written, in one write transaction,
    // so that two exports never share a number. The file is written under a temporary name and
    // put in place once the marks are committed; a file that cannot be written leaves every row
    // unmarked. progress is called once for each row of the list. Errors reach the caller.
    static StockExportResult ExportMovements(const StockExportRequest& request, const std::function<void()>& progress);
};

} // namespace qb
