#pragma once
// "Setup Rental Day Limits": the four captioned ranges of rental days and the two switches of the
// point-of-sale parameters, checked on Accept.

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace qb {

class TextBox;

class frmSetupRentalDayLimits : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupRentalDayLimits(QWidget* parent = nullptr);
    ~frmSetupRentalDayLimits() override;

    void chkDayLimitRate_Click();
    void txtDay_Change(TextBox& box);
    void btnAccept_Click();
    void btnCancel_Click();

    QCheckBox* chkDayLimitRate = nullptr;
    QCheckBox* chkDayLimitRateItem = nullptr;
    std::array<TextBox*, 4> txtRentalCaption{};
    // txtRental1Start, txtRental1End, ..., txtRental4Start; then the fixed txtRental4End.
    std::array<TextBox*, 7> txtRentalDay{};
    TextBox* txtRental4End = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The rental-day limits, shown modally over the parent.
void OpenRentalDayLimits(QWidget* parent);

} // namespace qb
