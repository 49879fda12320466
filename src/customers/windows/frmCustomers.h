#pragma once
// The customer list: every customer, or only the normal or the corporate ones, filled twenty at
// a time in the background, with a search by the beginning of the code or description, and Add,
// Edit, Delete and Select. The caller sets the members, shows it modally and reads the selection
// once it has hidden itself.

#include "platform/db/Recordset.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qb {

class TextBox;
class ctlFlexGrid;
class frmAddCustomer;

class frmCustomers : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomers(QWidget* parent = nullptr);
    ~frmCustomers() override;

    // Stored only for equipment hire.
    void CustomerType(std::int32_t type);
    QString Description() const { return m_selectedDesc; }
    void setDescription(const QString& value) { m_selectedDesc = value; }
    QString Number() const { return m_selectedCode; }
    void setNumber(const QString& value) { m_selectedCode = value; }
    QString SelectedCode() const { return m_selectedCode; }
    void setSelectedCode(const QString& value) { m_selectedCode = value; }
    QString SelectedDesc() const { return m_selectedDesc; }
    // Set before the window is loaded (Form_Load reads them).
    bool Search = true;
    bool EnableIsInactive = false;
    bool DisplayActive = false;
    bool IsInactive = false;
    // The browser's new-contract road: each showing of the customer window starts in it or not,
    // whatever an earlier Accept of this list set.
    bool NewContract = false;

    void Form_Load();
    void btnRefresh_Click();
    void tmrLoadGrid_Timer();
    void SelectRow(std::int32_t row);
    void txtSearch_Change();
    void radSearch_Click(bool byCode);
    void radCustType_Click(std::int32_t type);
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnSelect_Click();
    void btnCancel_Click();
    // The customer window this list opens, loaded with the list.
    frmAddCustomer& CustomerWindow() { return *m_customerWindow; }

    QGroupBox* frameCustomerType = nullptr;
    QRadioButton* radCustAll = nullptr;
    QRadioButton* radCustCorporate = nullptr;
    QRadioButton* radCustNormal = nullptr;
    ctlFlexGrid* fgCustomers = nullptr;
    QGroupBox* frameRadio = nullptr;
    TextBox* txtSearch = nullptr;
    QLabel* lblSearchFor = nullptr;
    QRadioButton* radSearchByCode = nullptr;
    QRadioButton* radSearchByDesc = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QTimer* tmrLoadGrid = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyCaption(std::int32_t type);
    void Reload(bool hourglass);
    void closeRows();
    bool passesType(const QString& code);
    void setButtonsEnabled(bool enabled);
    bool selectAllowed() const;

    std::unique_ptr<frmAddCustomer> m_customerWindow;
    std::int32_t m_customerType = 5;
    QString m_selectedCode;
    QString m_selectedDesc;
    std::int32_t m_selectedRow = 0;
    bool m_searchByCode = true;
    db::RecordsetPtr m_rows;
    QSet<QString> m_corporate;   // CorporateCustomer codes, in capitals
};

} // namespace qb
