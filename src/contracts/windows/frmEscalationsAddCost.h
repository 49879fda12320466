#pragma once
// The escalation entries of a contract's additional costs in a grid, with a frame that sets one
// percentage and month on every row. Accept writes the rows into the entries; Cancel and the
// close box leave them untouched.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;

namespace qb {

class collAddCostEscalations;
class ctlFlexGrid;
class TextBox;

class frmEscalationsAddCost : public QDialog {
    Q_OBJECT
public:
    explicit frmEscalationsAddCost(QWidget* parent = nullptr);

    void DisplayAddCostsEscalations(collAddCostEscalations& escalations);
    bool Accept() const { return m_accept; }

    void cfgAddCostEscalations_ItemClick(std::int16_t row);
    void cfgAddCostEscalations_VScroll();
    void cmdApply_Click();
    void cmdAccept_Click();
    void cmdCancel_Click();

    ctlFlexGrid* cfgAddCostEscalations;
    TextBox* txtEscalationPercentage;
    QSpinBox* udEscalationPercentage;
    QComboBox* cboEscalationMonth;
    QGroupBox* fraApplyAll;
    TextBox* txtApplyPercentage;
    QSpinBox* udApplyPercentage;
    QComboBox* cboApplyMonth;
    QPushButton* cmdApply;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

private:
    void hideEditors();
    void placeOver(QWidget& editor, std::int32_t row, std::int32_t col, int width);

    bool m_accept = false;
    std::int32_t m_row = -1;
    collAddCostEscalations* m_escalations = nullptr;
};

} // namespace qb
