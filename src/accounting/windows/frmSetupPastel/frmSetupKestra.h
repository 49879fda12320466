#pragma once
// The second version of the Pastel Partner set-up: the same settings in the same stores, with a
// Commission tab in place of Maintenance, a cash-book entry type for customer receipts on the
// POS tab, every deposit field shown, and a layout of its own per business type.

#include "accounting/windows/frmSetupPastel/frmSetupPastel.h"

namespace qb {

class frmSetupKestra : public frmSetupPastel {
    Q_OBJECT
public:
    explicit frmSetupKestra(QWidget* parent = nullptr);
};

} // namespace qb
