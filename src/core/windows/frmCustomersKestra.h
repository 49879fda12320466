#pragma once
// The customer browser as its callers hold it: the properties they set before showing it and the
// results they read back after it hides itself. The customers' windows install the browser itself
// behind mainWindowTargets().showCustomerBrowser.

#include "core/CustomerBrowserProperties.h"

#include <QDialog>
#include <QString>

namespace qb {

class frmCustomersKestra : public QDialog, public CustomerBrowserProperties {
public:
    explicit frmCustomersKestra(QWidget* parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmCustomersKestra"));
    }
};

} // namespace qb
