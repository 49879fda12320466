#pragma once
// Opening the supplier category and service windows, modally, for set-up or for the open
// supplier window.

class QComboBox;
class QLineEdit;
class QString;
class QWidget;

namespace qb {

// Set-up mode when categoryBox is null; pick mode otherwise (the pick writes
// "code - description" into the box).
void OpenSupplierCategories(QWidget* parent, QLineEdit* categoryBox);
// Set-up mode when services is null; else the link mode: removeFromList false adds
// entries to the list, true removes entries from it.
void OpenSupplierServices(QWidget* parent, QComboBox* services, const QString& supplierCode, bool removeFromList);

} // namespace qb
