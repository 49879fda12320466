#pragma once
// Chooses the printer of each restaurant role and the demo switch; Accept writes them to the
// settings file, Cancel writes nothing.

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace qb {

class frmShiftPrintLocation : public QDialog {
    Q_OBJECT
public:
    explicit frmShiftPrintLocation(QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();

    // By role 0 to 5: supervisor, waitron, kitchen, bar, front desk, shop.
    QComboBox* RoleList(int role) const { return m_lists.at(static_cast<std::size_t>(role)); }
    QCheckBox* chkDemoPrint = nullptr;

private:
    void FillPrinterLists();
    void ShowRolePrinters();
    void SaveRolePrinters();

    std::array<QComboBox*, 6> m_lists{};
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
