#pragma once
// The supplier window: one supplier's code, name, contact numbers, postal and delivery
// addresses, user-defined fields and linked accounts; for property management also its type,
// category and services. The caller loads it, sets SupplierCode (empty for a new supplier),
// shows it modally and reads SupplierCode and SupplierDesc back: empty after Cancel.

#include "statements/SupplierSave.h"
#include "statements/clsSupplierKestra.h"

#include <QDialog>
#include <QString>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qb {

class SupplierBankDetails;
class TextBox;

class frmAddSupplier : public QDialog {
    Q_OBJECT
public:
    explicit frmAddSupplier(QWidget* parent = nullptr);

    void Form_Load();
    // Loads the supplier of that code; an empty code prepares a new supplier.
    void setSupplierCode(const QString& code);
    const QString& SupplierCode() const { return m_supplierCode; }
    const QString& SupplierDesc() const { return m_supplierDesc; }

    void btnSave_Click();
    void btnCancel_Click();
    void cboType_Click();
    void btnSearchCategory_Click();
    // "Add To List..." and "Remove From List..." open the services window; a service does nothing.
    void cboServices_Click();
    void btnSearchLinkedCustomer_Click();
    void btnSearchLinkedSupplier_Click();
    // Leaving the code box of a new supplier: false, with the message, when the code is taken.
    bool txtCode_Validate();

    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    QLabel* lblType = nullptr;
    QComboBox* cboType = nullptr;
    QTabWidget* ssTab1 = nullptr;
    TextBox* txtTel = nullptr;
    TextBox* txtFax = nullptr;
    TextBox* txtCell = nullptr;
    TextBox* txtEmail = nullptr;
    std::array<TextBox*, 5> txtAddress{};
    QLabel* lblCategory = nullptr;
    TextBox* txtCategory = nullptr;
    QPushButton* btnSearchCategory = nullptr;
    QLabel* lblServices = nullptr;
    QComboBox* cboServices = nullptr;
    std::array<TextBox*, 5> txtDAddress{};
    std::array<QLabel*, 5> lblUDF{};
    std::array<TextBox*, 5> txtUDF{};
    QGroupBox* frameLinkedCustomer = nullptr;
    TextBox* txtLinkedCustomer = nullptr;
    QPushButton* btnSearchLinkedCustomer = nullptr;
    QLabel* lblLinkedCustomerDesc = nullptr;
    QGroupBox* frameLinkedSupplier = nullptr;
    TextBox* txtLinkedSupplier = nullptr;
    QPushButton* btnSearchLinkedSupplier = nullptr;
    QLabel* lblLinkedSupplierDesc = nullptr;
    SupplierBankDetails* bankDetails = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;

    clsSupplierKestra& Supplier() { return m_supplier; }
    // What the boxes hold, as the save takes it.
    SupplierEntry Entry() const;
    // The services of the list, without its two action entries.
    QStringList ServiceEntries() const;
    // "Add To List..." and "Remove From List..." stand first in the services list.
    static constexpr int ServiceActionCount = 2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PrepareLayout();
    void ShowSupplier();
    void LoadCategoriesServices(const QString& supplierCode);
    void showFirstService();
    void ClearTextBoxes();
    bool hasLinkedTab() const;
    bool isPropertyManagement() const;

    clsSupplierKestra m_supplier;
    QString m_supplierCode;
    QString m_supplierDesc;
    bool m_firstActivation = false;
    QWidget* m_linkedTab = nullptr;
};

} // namespace qb
