#pragma once
// The package's customer list: the customers of the linked Pastel Partner company in number or
// description order from the search text on, a hundred rows at a time and more as the list
// scrolls; Add New and Edit through the customer window and, in pick mode, Select. The caller
// sets Search, the preset Number or Description and the inactive filter, loads it, shows it
// modally, reads Number (empty: nothing chosen) and the other values, and unloads it.

#include "statements/PackageAccountPages.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class ctlFlexGrid;
class frmAddCustomer;

class frmCustomersLedgerlink : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomersLedgerlink(QWidget* parent = nullptr);
    ~frmCustomersLedgerlink() override;

    // Set before Form_Load.
    bool Search = true;
    bool EnableIsInactive = false;
    // With EnableIsInactive: true lists the active customers, false the inactive ones.
    bool DisplayActive = false;
    // In: where the list opens; out: the chosen customer, empty when none was.
    QString Number;
    QString Description;
    QString Telephone;
    QString Fax;
    QString Category;

    std::int16_t FindCustomerDetail(const QString& code) const;

    void Form_Load();
    // Saves the order and closes the package's files.
    void Form_Unload();

    void radOrder_Click(bool byDescription);
    void txtFilter_Change();
    void SearchList();
    void LoadRows(int count, const QString& searchText);
    void fgCustomers_VScroll();
    void fgCustomers_DblClick();
    void btnRefresh_Click();
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnSelect_Click();
    void btnClose_Click();

    bool ByDescription() const { return m_byDescription; }
    const PackageAccountPages* Pages() const { return m_pages.get(); }
    frmAddCustomer& CustomerWindow() { return *m_customerWindow; }

    ctlFlexGrid* fgCustomers = nullptr;
    QGroupBox* frameSearch = nullptr;
    QRadioButton* radNumber = nullptr;
    QRadioButton* radDescription = nullptr;
    TextBox* txtFilter = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnClose = nullptr;

    static constexpr int BatchRows = 100;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void SetupGrid();
    void AddRow(const PackageAccount& account, const QString& searchText);
    void ReadSelectedRow();
    void setRowButtonsEnabled(bool enabled);
    void setFilterQuietly(const QString& text);
    void afterCustomerWindow();
    // A failure of the package or the database while the list fills is shown; the list stays.
    void guarded(const char* routine, const std::function<void()>& work);

    std::unique_ptr<PackageAccountPages> m_pages;
    std::unique_ptr<frmAddCustomer> m_customerWindow;
    std::vector<CustomerDetail> m_details;
    bool m_byDescription = false;
    bool m_searchSuppressed = false;
    bool m_loaded = false;
};

} // namespace qb
