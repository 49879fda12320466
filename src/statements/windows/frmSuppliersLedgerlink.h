#pragma once
// The package's supplier list: the suppliers of the linked Pastel Partner company in number or
// description order from the search text on, a hundred rows at a time and more as the list
// scrolls; Add New and Edit through the supplier window and, in pick mode, Select. Used as the
// customer list is, without the inactive filter and the category.

#include "statements/PackageAccountPages.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class ctlFlexGrid;
class frmAddSupplier;

class frmSuppliersLedgerlink : public QDialog {
    Q_OBJECT
public:
    explicit frmSuppliersLedgerlink(QWidget* parent = nullptr);
    ~frmSuppliersLedgerlink() override;

    // Set before Form_Load.
    bool Search = true;
    // In: where the list opens; out: the chosen supplier, empty when none was.
    QString Number;
    QString Description;
    QString Telephone;
    QString Fax;

    void Form_Load();
    // Saves the order and closes the package's file.
    void Form_Unload();

    void radOrder_Click(bool byDescription);
    void txtFilter_Change();
    void SearchList();
    void LoadRows(int count, const QString& searchText);
    void fgSuppliers_VScroll();
    void fgSuppliers_DblClick();
    void btnRefresh_Click();
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnSelect_Click();
    void btnClose_Click();

    bool ByDescription() const { return m_byDescription; }
    const PackageAccountPages* Pages() const { return m_pages.get(); }
    // The file the order is kept in, beside the program.
    static QString OrderFile();

    ctlFlexGrid* fgSuppliers = nullptr;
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
    void ReadSelectedRow();
    void setRowButtonsEnabled(bool enabled);
    void setFilterQuietly(const QString& text);
    void openSupplierWindow(const QString& code);
    void guarded(const char* routine, const std::function<void()>& work);

    std::unique_ptr<PackageAccountPages> m_pages;
    bool m_byDescription = false;
    bool m_searchSuppressed = false;
    bool m_loaded = false;
};

} // namespace qb
