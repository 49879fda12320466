#pragma once
// Copies every customer of the linked package into the own customer table, after an optional
// clearing of the customer tables; values too long for the own columns are listed on a page.

#include "accounting/windows/PackageImportRun.h"

namespace qb {

class frmCustomerFromPastel : public PackageImportDialog {
    Q_OBJECT
public:
    explicit frmCustomerFromPastel(QWidget* parent = nullptr);

    void btnStart_Click();
    void btnClear_Click();
    void CopyCustomersFromPastel();

private:
    QPushButton* btnStart = nullptr;
    QPushButton* btnClear = nullptr;
};

} // namespace qb
