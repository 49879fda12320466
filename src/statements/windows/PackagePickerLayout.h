#pragma once
// What the package's customer and supplier lists share: their controls and layout, the grid's
// look and its two orders, the search box's capitals, the saved order, the row that the search
// text names, and how a failure while the list fills is shown.

#include "statements/PackageAccountPages.h"

#include <QString>

#include <cstdint>

class QDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class Error;
class TextBox;
class ctlFlexGrid;

struct PackagePickerControls {
    ctlFlexGrid* grid = nullptr;
    QGroupBox* frameSearch = nullptr;
    QRadioButton* radNumber = nullptr;
    QRadioButton* radDescription = nullptr;
    TextBox* txtFilter = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnClose = nullptr;
};

PackagePickerControls LayOutPackagePicker(QDialog& window, const QString& gridName);
// Header row only, the columns left-aligned, telephone and fax 1500 twips wide.
void SetUpPackagePickerGrid(ctlFlexGrid& grid, int columns);
// Number and description swap headers and widths between the two orders.
void SetPackagePickerOrder(ctlFlexGrid& grid, bool byDescription);
std::int16_t UpperCaseKey(std::int16_t key);
// A saved value other than a number, or 0, is number order.
bool SavedOrderIsDescription(const QString& saved);
// The number exactly in number order, the description in any case in description order.
bool PackagePickerRowMatches(const PackageAccount& account, bool byDescription, const QString& searchText);
void ShowPackagePickerError(const QString& window, const QString& routine, const Error& error);

} // namespace qb
