#pragma once
// The supplier list: the suppliers in code or name order, thirty at a time from the start typed
// into the filter box and more as the list is scrolled; Add New and Edit through the supplier
// window and, in pick mode, Select. The caller sets Search, loads it, shows it modally, reads the
// chosen supplier once it has hidden itself and unloads it.

#include "statements/SupplierList.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class ctlFlexGrid;
class frmAddSupplier;

class frmSuppliers : public QDialog {
    Q_OBJECT
public:
    explicit frmSuppliers(QWidget* parent = nullptr);
    ~frmSuppliers() override;

    // Pick mode (Select shown) or maintenance; set before Form_Load.
    bool Search = true;
    // The supplier picked, as the list shows it; Number is empty when none was.
    QString Number;
    QString Description;
    QString Telephone;
    QString Fax;

    void Form_Load();
    // Stores the list order for the next opening.
    void Form_Unload();

    void radOrder_Click(bool byName);
    void btnRefresh_Click();
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnSelect_Click();
    void btnClose_Click();
    void fgSuppliers_DblClick();
    void fgSuppliers_VScroll();

    bool ByName() const { return m_byName; }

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

    static constexpr int PageRows = 30;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void SetupSupplierGrid();
    void RefillSupplierList();
    void FillSupplierList(int count, const QString& startKey);
    void ReadSelectedSupplier();
    void setRowButtonsEnabled(bool enabled);
    void writeFilter(const QString& text);
    void afterDialog(frmAddSupplier& dialog);

    bool m_byName = false;
    bool m_writingFilter = false;
    bool m_loaded = false;
    QString m_lastCode;
    QString m_lastName;
};

} // namespace qb
