#pragma once
// Stand-in for the customer browser until its own window lands: the members its callers set
// before showing it and read back after it closes.

#include <QDialog>
#include <QString>

namespace qb {

class frmCustomersKestra : public QDialog {
public:
    explicit frmCustomersKestra(QWidget* parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmCustomersKestra"));
    }

    bool Search = false;
    bool EnableEdit = false;
    bool EnableIsInactive = false;
    bool DisplayActive = false;
    bool NewContract = false;
    bool IsCashContract = false;
    bool Payment = false;
    QString Number;     // the chosen customer's code, read after it closes
    QString Description;   // and its name
    bool IsInactive = false;
};

} // namespace qb
