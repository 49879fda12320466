#pragma once
// The escalation of one contract item: initial amount, whole percentage and month, and whether
// to apply them to every item. Accept and Cancel only hide it; closing it leaves Accept false.

#include "platform/types/Currency.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace qb {

class TextBox;

// The month names of the escalation lists, January first.
QStringList EscalationMonthNames();

class frmEscalations : public QDialog {
    Q_OBJECT
public:
    explicit frmEscalations(QWidget* parent = nullptr);

    bool Accept() const { return m_accept; }
    // The percentage box as a whole number, halves to even; empty reads 0.
    std::int16_t EscalationPercentage() const;
    void setEscalationPercentage(std::int16_t value);
    // 1 for January; 0 selects January; outside 0 to 12 is an error.
    std::int16_t EscalationMonth() const;
    void setEscalationMonth(std::int16_t value);
    Currency InitialAmount() const;
    void setInitialAmount(Currency value);
    bool ApplyToAllItems() const;
    void setApplyToAllItems(bool value);

    void cmdAccept_Click();
    void cmdCancel_Click();

    TextBox* txtEscalationPercentage;
    QSpinBox* udEscalationPercentage;
    QComboBox* cboEscalationMonth;
    TextBox* txtInitialAmount;
    QCheckBox* chkApplyAllItems;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

private:
    bool m_accept = false;
};

} // namespace qb
