#pragma once
// Stand-in for the settlement discount scale editor until its own window lands: the caller sets
// FormType ("Company" edits the company's scale) and shows it modally; it saves on its own.

#include <QDialog>
#include <QString>

#include <functional>

namespace qb {

class frmSettlementDiscountScale : public QDialog {
public:
    explicit frmSettlementDiscountScale(QWidget* parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmSettlementDiscountScale"));
        setModal(true);
    }

    QString FormType;

    // The modal show, or the installed stand-in for the user.
    void ShowModal();
};

void setSettlementDiscountScaleHook(std::function<void(frmSettlementDiscountScale&)> hook);

} // namespace qb
