#pragma once
// Copies every supplier of the linked package into the own supplier table, after an optional
// clearing of it, and drops the supplier links whose supplier is gone.

#include "accounting/windows/PackageImportRun.h"

namespace qb {

class frmSuppliersFromPastel : public PackageImportDialog {
    Q_OBJECT
public:
    explicit frmSuppliersFromPastel(QWidget* parent = nullptr);

    void btnStart_Click();
    void btnClear_Click();
    void CopySuppliersFromPastel();

private:
    QPushButton* btnStart = nullptr;
    QPushButton* btnClear = nullptr;
};

} // namespace qb
