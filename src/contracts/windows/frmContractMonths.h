#pragma once
// The months of the year that a long-term contract covers. The result is the set of ticked
// months after Accept, or -1 after Cancel or the close box.

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QPushButton;

namespace qb {

class frmContractMonths : public QDialog {
    Q_OBJECT
public:
    explicit frmContractMonths(QWidget* parent = nullptr);

    void SetContractMonths(std::int32_t contractMonths);
    std::int32_t ContractMonths() const { return m_result; }

    void cmdAccept_Click();
    void cmdCancel_Click();
    void cmdSelectAll_Click();
    void cmdClear_Click();

    std::array<QCheckBox*, 12> chkMonth{};
    QPushButton* cmdSelectAll;
    QPushButton* cmdClear;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc.
    void reject() override;

private:
    std::int32_t m_result = -1;
};

} // namespace qb
