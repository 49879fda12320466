#pragma once
// The contract picker: the hire contracts of the user's branch under a status filter, searched as
// the user types by any column; Accept hands the chosen contract's number back in Code.

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListItem;
class ListView;
class TextBox;
enum class ContractStatusFilter;

class frmSelectContract : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectContract(QWidget* parent = nullptr);
    ~frmSelectContract() override;

    // The chosen contract's number, trimmed; empty after Cancel.
    QString Code;

    // "Contract" builds the columns and loads the contracts; any other kind shows nothing.
    void setItemType(const QString& kind);
    const QString& ItemType() const { return m_itemType; }
    ListItem* SelectedItem() const;

    // The modal show, or the installed stand-in for the user.
    void ShowModal();

    void btnAccept_Click();
    void btnCancel_Click();
    void lvContracts_DblClick();
    void cboSearchBy_Click();
    void txtSearch_Change();
    void radStatus_Click();

    ListView* lvContracts = nullptr;
    QGroupBox* frameStatus = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radProvisionalConfirmed = nullptr;
    QRadioButton* radOnRent = nullptr;
    QRadioButton* radReturned = nullptr;
    QRadioButton* radReturnedInc = nullptr;
    QGroupBox* FrameRadio = nullptr;
    QComboBox* cboSearchBy = nullptr;
    QGroupBox* FrameSearch = nullptr;
    QLabel* lblSearchFor = nullptr;
    TextBox* txtSearch = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    void reject() override;

private:
    ContractStatusFilter statusFilter() const;
    void LoadContracts();
    void chooseSearchColumn(int column);
    void SaveSearchIndex() const;

    QString m_itemType;
};

// Tests stand in for the user here: the hook gets the loaded list in place of the modal show.
void setSelectContractHook(std::function<void(frmSelectContract&)> hook);

} // namespace qb
