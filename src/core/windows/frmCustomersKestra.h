#pragma once
// The customer browser as its callers hold it: the properties they set before showing it and the
// results they read back after it hides itself. The customers' windows install the browser itself
// behind mainWindowTargets().showCustomerBrowser.

#include <QDialog>
#include <QString>

namespace qb {

class frmCustomersKestra : public QDialog {
public:
    explicit frmCustomersKestra(QWidget* parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmCustomersKestra"));
    }

    QString Description;   // the chosen customer's name
    QString SearchNumber;  // its ID number
    QString Number;        // its code; empty when the browser was closed without a choice
    bool Search = true;
    QString Telephone;
    QString email;
    bool EnableIsInactive = false;
    bool DisplayActive = false;
    QString Category;
    bool IsInactive = true;
    bool NewContract = false;
    bool IsCashContract = false;
    bool Payment = false;
    bool FromPOS = false;
    bool EnableEdit = true;
    bool CorporateOnly = false;
};

} // namespace qb
