#pragma once
// Who pays for a damage whose repair is being completed: the tenant (an additional-cost line of
// the item's current booking), the owner (a MaintenanceCosts row) or the office (nothing
// charged). Shown modally through showModal once per unbilled repair line.

#include <QDialog>
#include <QString>

#include <cstdint>

namespace qb {

class frmMaintenanceCapture : public QDialog {
    Q_OBJECT
public:
    explicit frmMaintenanceCapture(QWidget* parent = nullptr);
    ~frmMaintenanceCapture() override;

    void setItemCode(const QString& code) { m_itemCode = code; }
    void setBookingNum(std::int32_t number) { m_bookingNum = number; }
    // Fills the window from the damage; set the item code and booking number first.
    void setMaintenanceId(std::int32_t damageId);
    // True once Record has completed in this showing.
    bool MaintenanceBilled() const { return m_billed; }

private:
    QString m_itemCode;
    std::int32_t m_bookingNum = 0;
    std::int32_t m_damageId = 0;
    bool m_billed = false;
};

} // namespace qb
