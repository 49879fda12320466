#pragma once
// The long-term contracts, one row per contract item, from which the contract window is opened
// to add a contract or edit the chosen one. Exit and the close box hide it.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;

namespace qb {

class collCustomers;
class ctlSelectGrid;

// What the list needs of the long-term contract window, installed by that window's unit.
class IContractWindow {
public:
    virtual ~IContractWindow() = default;
    virtual void NewContract() = 0;
    virtual void EditContract(std::int32_t contractId) = 0;
    // Shows it modally.
    virtual void ShowModal() = 0;
    // A contract was saved or changed while it was shown.
    virtual bool IsDirty() const = 0;
};

// Makes the contract window; empty until that window exists, and then Add New and Edit are not
// offered.
std::function<std::unique_ptr<IContractWindow>(QWidget* parent)>& ContractWindowOpener();

class frmContractManager : public QDialog {
    Q_OBJECT
public:
    explicit frmContractManager(QWidget* parent = nullptr);
    // Writes the list's ordering column to the settings file.
    ~frmContractManager() override;

    bool IsDirty() const { return m_dirty; }

    void FillGrid();
    void cmdAddNew_Click();
    void cmdEdit_Click();
    void cmdExit_Click();
    void chkShowCancelled_Click();
    void grdContracts_ItemClick();

    ctlSelectGrid* grdContracts;
    QCheckBox* chkShowCancelled;
    QPushButton* cmdAddNew;
    QPushButton* cmdEdit;
    QPushButton* cmdExit;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool m_dirty = false;
    std::unique_ptr<collCustomers> m_customers;
    std::unique_ptr<IContractWindow> m_contractWindow;
};

} // namespace qb
