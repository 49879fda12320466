#pragma once
// The customer browser's list: a page of customers at a time from CustomerMaster, ordered and
// searched by the column of the chosen search mode, limited to corporate or private customers
// where the caller asks. No recordset is kept between pages: a next page is read afresh and starts
// after the last row taken. Widget-free: the rows go to a sink that the window puts on its grid.

#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

// The option button set in the browser; None when none is.
enum class CustomerSearchMode : std::int8_t {
    None,
    Number,
    Description,
    SearchNumber,
    Telephone,
    Mobile,
    ExternalRef,
    Physical,
    Postal,
    Email
};

// The nine search columns in their standard order; a mode's column is the one of its position.
inline constexpr int CustomerSearchColumnCount = 9;
inline constexpr std::array<const char16_t*, CustomerSearchColumnCount> CustomerSearchColumns{
    u"Number", u"Description", u"SearchNumber", u"Telephone", u"CellPhone", u"ExternalReference", u"DAddress1",
    u"Address1", u"email"};

// What a mode means: its option button and caption, its search (and sort) column, its last-key
// field, its page test and the order of a listed row's cells 0 to 8 (as search-column positions).
struct CustomerSearchModeInfo {
    CustomerSearchMode mode;
    const char16_t* optionButton;
    const char16_t* caption;
    int column;               // position in CustomerSearchColumns; the last-key field is the same
    bool strictlyAfter;       // page test: greater than the last key (Number), else greater or equal
    std::array<int, CustomerSearchColumnCount> cells;
};
// The mode's row; null for None.
const CustomerSearchModeInfo* CustomerSearchModeOf(CustomerSearchMode mode);
// All nine modes in the order their option buttons are tested.
const std::array<CustomerSearchModeInfo, CustomerSearchColumnCount>& CustomerSearchModes();

// The window's last-key record: the search columns of the last row the row step was given.
struct CustomerLastKeys {
    QString LastNumber;
    QString LastDescription;
    QString LastSearchNumber;
    QString LastTelephone;
    QString LastCellPhone;
    QString LastExternalReference;
    QString LastDAddress1;
    QString LastAddress1;
    QString LastEmail;

    // The field of a search-column position (0 to 8).
    QString& field(int column);
    const QString& field(int column) const;
};

// The values of one row of the customer statement: the nine search columns in their standard
// order, then Category and IsInactive.
struct CustomerListValues {
    std::array<Variant, CustomerSearchColumnCount> search;
    Variant category;
    Variant isInactive;
};

// A listed row's 11 cells in the mode's order: cell 0 the search column, cells 1 to 8 the other
// search columns, cell 9 Category, cell 10 "True" or "False". Number as stored, the others trimmed.
QStringList CustomerListRow(CustomerSearchMode mode, const CustomerListValues& row);

// Where the listed rows go: the browser's grid.
class CustomerListSink {
public:
    virtual ~CustomerListSink() = default;
    // Appends a row of 11 tab-separated cells; the new row's index (the header row is 0).
    virtual int AppendRow(const QString& cells) = 0;
    // Makes the row the selected one (as a click would).
    virtual void SelectRow(int row) = 0;
    // Sets the text colour of one cell, a colour number in the 0x00BBGGRR form.
    virtual void ColourCell(int row, int column, std::int32_t colour) = 0;
};

// The text colour of an inactive customer's cells 0 to 8: blue.
inline constexpr std::int32_t InactiveCustomerColour = 0xFF0000;

class CustomerBrowserList {
public:
    CustomerSearchMode Mode = CustomerSearchMode::None;
    // The caller's flags.
    bool NewContract = false;
    bool IsCashContract = false;
    bool Payment = false;
    bool CorporateOnly = false;
    bool EnableIsInactive = false;

    CustomerLastKeys Keys;

    // Before a new search: the last-key record empty, the list starting anew.
    void ClearLastKeys();

    // The statement of a page that starts at startValue. A next page (startValue is the mode's
    // last key after a row was taken) starts after the search column and Number of that row.
    QString CustomerListStatement(const QString& startValue) const;

    // Reads up to count rows of the statement and lists those that pass the page test. Nothing
    // is reported: a step that fails is skipped, and a statement that cannot be opened lists nothing.
    void FillCustomerList(std::int16_t count, const QString& startValue, CustomerListSink& sink);

private:
    struct Resume {
        Variant value;   // the search column as stored
        QString number;  // Number as stored
    };
    bool continues(const QString& startValue) const;
    QString corporateFilter() const;
    bool passesPageTest(const CustomerListValues& row, bool nextPage) const;
    void takeRow(const CustomerListValues& row, const QString& startValue, CustomerListSink& sink);

    std::optional<Resume> m_resume;
};

} // namespace qb
