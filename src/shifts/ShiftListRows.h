#pragma once
// The rows of the supervisor's shift list: the user shifts of the supervisor shift that are not
// cashed up, grouped under their till location's heading with blank rows between, each with its
// total (live while open, stored once closed) and its end date; and which rows the date pickers
// over the end-date column stand on.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

struct ShiftListRow {
    enum class Kind { Blank, Heading, Shift };
    // Columns: 0 empty, 1 shift number, 2 user, 3 total, 4 invoice date, 5 "1" open / "0" closed,
    // 6 location index. A heading row holds its location text in columns 0 to 3.
    enum Column { Number = 1, User = 2, Total = 3, InvoiceDate = 4, OpenFlag = 5, Location = 6 };
    static constexpr int ColumnCount = 7;

    Kind kind = Kind::Blank;
    std::array<QString, ColumnCount> cells;

    const QString& text(int column) const { return cells.at(static_cast<std::size_t>(column)); }
    bool isOpenShift() const { return kind == Kind::Shift && text(OpenFlag) == QLatin1String("1"); }
};

struct ShiftList {
    bool Changed = false;               // false for a location text the list does not know
    std::vector<ShiftListRow> Rows;     // indexed as the grid's rows; row 0 stands for the heading
    Currency Total;                     // ShiftListTotal: the shifts listed
};

// Where picker k of the end-date column stands: the grid row, or -1 when it stays hidden.
struct ShiftEndPicker {
    std::int32_t Row = -1;
    DateTime Date;
};

class ShiftListRows {
public:
    static constexpr int PickerCount = 16;

    // "All", "Restaurant", "Bar", "Front Desk", "Shop", "Supervisor".
    static const QStringList& LocationTexts();
    // The location list's text for a location index 0 to 4.
    static QString LocationText(std::int16_t location);

    // The list for one location text or "All". The shifts are read once and each user's rights
    // once per fill.
    static ShiftList FillShiftList(const QString& location, const QString& superShiftNumber);

    // Picker k over the closed-shift row topRow + k, dated from its end-date cell (today without
    // a date there).
    static std::array<ShiftEndPicker, PickerCount> PlaceShiftEndPickers(const std::vector<ShiftListRow>& rows,
                                                                        std::int32_t topRow);
};

} // namespace qb
