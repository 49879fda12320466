#pragma once
// The customer search: every customer is copied into memory when the window opens, searches by
// one column run on that copy, and the listed customers are printed as the customer listing on
// screen or written to a workbook.

#include "customers/collCustomers.h"
#include "reports/CustomerSearch.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;

class frmCustomerReports : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomerReports(QWidget* parent = nullptr);

    // Captions of the user-defined options, the package-linked layout and the customer copy.
    void Form_Load();
    void cmdSearch_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    std::int16_t EntriesFound() const { return m_entriesFound; }
    // Where the workbook goes; the temporary folder unless a test says otherwise.
    static QString WorkbookPath();

    QGroupBox* fraSearchBy = nullptr;
    std::array<QRadioButton*, 11> optSearch{};
    QLabel* lblUserDefined = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    ListView* lvwCustomers = nullptr;
    QLabel* lblNumRecords = nullptr;
    QGroupBox* fraPrint = nullptr;
    std::array<QRadioButton*, 2> optPrint{};
    QPushButton* cmdPrint = nullptr;
    QLabel* lblPrint = nullptr;
    QProgressBar* prgPrint = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void setPrintEnabled(bool enabled);
    void printToScreen();
    void printToExcel();

    collCustomers m_all;
    CustomerSearch m_copy;
    std::int16_t m_entriesFound = 0;
};

} // namespace qb
