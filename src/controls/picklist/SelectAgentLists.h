#pragma once
// The lists of the universal pick list, as data: for a kind and the caller's filters, the caption,
// the window width, the columns and the rows that the pick list shows. No widget is touched here;
// the window applies what the loader describes.

#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace qb {

struct SelectAgentColumn {
    enum Alignment { Left = 0, Right = 1, Centre = 2 };
    QString caption;
    double width = 0;  // twips
    int alignment = Left;
};

struct SelectAgentRow {
    QString text;
    QStringList subItems;     // sub-items 1, 2, ... in column order
    bool grey = false;        // the row and its sub-items drawn in grey text
    QString toolTip;          // on the row and its sub-items
    std::vector<std::pair<int, std::int32_t>> cellColours;  // sub-item and its VB text colour
};

struct SelectAgentList {
    QString caption;                   // empty: the caption stays
    int formWidth = 0;                 // window width in twips; 0 keeps the window's width
    std::vector<SelectAgentColumn> columns;
    std::optional<bool> searchVisible;  // show or hide both search frames
    int listHeight = 0;                // 0 keeps the list's height
    std::optional<bool> sorted;        // the list's own sorting switched on or off
    bool numericSearch = false;        // second column searched, numbers padded to eight digits
    QString codeCaption;               // a caption of its own for the code search option
    bool listFirst = false;            // the list first in the tab order
    std::vector<SelectAgentRow> rows;

    // The list width that percentages are taken of: the list's width before the loader, then the
    // one that the loader's form width gives.
    double listWidth = 4845;
    void setFormWidth(int width);
    // A column of a share of the list width: whole twips, or rounded to two decimals.
    void percentColumn(const QString& caption, double percent, int alignment = SelectAgentColumn::Left,
                       int decimals = 0, double less = 0);
    void fixedColumn(const QString& caption, double twips, int alignment = SelectAgentColumn::Left);
    SelectAgentRow& addRow(const QString& text, const QStringList& subItems = {});
};

// The filters a caller sets before choosing the kind.
struct SelectAgentFilters {
    QString CustomerCode;
    QString SupplierCode;
    QDate dateStart;
    QDate dateEnd;
    std::int32_t GroupNumber = 0;
    std::int32_t TimeFrame = 0;
    std::int32_t EvoModule = 0;
    std::int32_t EvoGLTypeFilter = 0;
    QString Item;
    QString Booking;
    bool XeroGLApplyFilter = false;
    std::int32_t XeroGLTypeFilter = 0;
    bool UseRateSuppTaxCode = false;
};

// The kinds the pick list knows.
bool IsSelectAgentKind(const QString& kind);
// Fills `list` for `kind`. False when the kind has no list (an unknown kind, a kind without a
// loader, or one that is not loaded under Xero). A failure while loading is thrown with the rows
// read so far left in `list`.
bool LoadSelectAgentList(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list);

// The colour of a greyed row: the system colour of greyed text.
constexpr std::int32_t kSelectAgentGrey = static_cast<std::int32_t>(0x80000011u);

} // namespace qb

namespace qb {

// The contract picker's status filters.
enum class ContractStatusFilter { All, ProvisionalConfirmed, OnRent, Returned, ReturnedIncomplete };

// The contracts of the signed-in user's branch under a status filter, highest number first: the
// volume number and nine columns (contract number, end date, description, customer code and
// name, start date, status text, site, order number).
std::vector<SelectAgentRow> LoadSelectContractRows(ContractStatusFilter filter);

// A numeric search text that fits a 32-bit number, written with at least eight digits as the
// contract numbers show; any other text unchanged.
QString ZeroFillNumber(const QString& text);

} // namespace qb
