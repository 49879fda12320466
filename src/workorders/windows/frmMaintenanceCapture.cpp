#include "workorders/windows/frmMaintenanceCapture.h"

namespace qb {

frmMaintenanceCapture::frmMaintenanceCapture(QWidget* parent) : QDialog(parent) {}

frmMaintenanceCapture::~frmMaintenanceCapture() = default;

void frmMaintenanceCapture::setMaintenanceId(std::int32_t damageId)
{
    m_damageId = damageId;
}

} // namespace qb
