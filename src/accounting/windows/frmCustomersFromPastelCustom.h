#pragma once
// Lists the linked package's customers with a tick box each, finds them by any column, and
// copies only the ticked ones into the own customer table.

#include "accounting/windows/PackageImportRun.h"
#include "customers/CopyCustomersFromPastel.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace qb {

class ListView;

class frmCustomersFromPastelCustom : public PackageImportDialog {
    Q_OBJECT
public:
    explicit frmCustomersFromPastelCustom(QWidget* parent = nullptr);

    void btnPopulate_Click();
    void btnStart_Click();
    void btnClear_Click();
    void LoadCustomersFromPastel();
    void CopyCustomersFromPastel();
    void txtSearch_Change();
    void cboSearchBy_Click();

    ListView* List() const { return lvCustomers; }

private:
    // The rows in the list's present order, and whether each is ticked.
    std::vector<PackageCustomerRow> listedRows(std::vector<bool>* ticked = nullptr) const;

    std::vector<PackageCustomerRow> m_rows;
    ListView* lvCustomers = nullptr;
    QGroupBox* FrameRadio = nullptr;
    QComboBox* cboSearchBy = nullptr;
    QGroupBox* FrameSearch = nullptr;
    QLabel* lblSearchFor = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* btnPopulate = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnClear = nullptr;
};

} // namespace qb
