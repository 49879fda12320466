#pragma once
// The booking chart laid out in a workbook: one row per item, one column per day, each booking a
// bordered band in its status colour. Built without widgets, so the layout is tested on its own.

#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

namespace sheet {
class ExcelWorkbook;
}

// The column letters of a column index counted from 0 for A; valid up to 701 ("ZZ").
QString ColumnLetter(std::int16_t index);

struct ScreenDumpBooking {
    std::int32_t BookingNumber = 0;
    QString ClientCode;
    QString ClientDescription;
    DateTime ArrivalDate;
    double Duration = 0;   // departure less arrival, in days
    QString Status;
};

struct ScreenDumpItem {
    QString Code;
    QString Description;
    QList<ScreenDumpBooking> Bookings;
};

// The period rules of the export window: at most 252 days between start and end, the end never
// before the start. Each moves the other date, as the changed picker leaves its own.
constexpr int ScreenDumpMaxDays = 252;
void ScreenDumpEndChanged(QDate& start, const QDate& end);
void ScreenDumpStartChanged(const QDate& start, QDate& end);
// The item range kept in order; codes compare by character code.
void ScreenDumpItemEndChanged(QString& start, const QString& end);
void ScreenDumpItemStartChanged(const QString& start, QString& end);

class ScreenDumpSheet {
public:
    static QString SheetName(const QDate& start, const QDate& end);
    // Title, legend, date header, item rows and bands, into the workbook's one sheet.
    static void Build(sheet::ExcelWorkbook& book, const QDate& start, const QDate& end,
                      const QList<ScreenDumpItem>& items);
    // The fill colour of a booking status; 0 for one without a colour.
    static int StatusColourIndex(const QString& status);
    // The items from start to end code with their bookings in the period, read from the company
    // database; bookings of the first status of the table are left out.
    static QList<ScreenDumpItem> Load(const QDate& start, const QDate& end, const QString& itemStart,
                                      const QString& itemEnd);
    // Writes the workbook into the temporary folder and opens it with the desktop's program; a
    // failure is raised as an error and leaves no file.
    static QString ExportToExcel(const QDate& start, const QDate& end, const QString& itemStart,
                                 const QString& itemEnd);
};

} // namespace qb
