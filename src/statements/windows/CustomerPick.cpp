/*
 * Runs the installed customer browser and hands back the customer it was left on.
 */
#include "statements/windows/CustomerPick.h"

#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"

#include <QLabel>
#include <QLineEdit>

namespace qb {

std::optional<std::pair<QString, QString>> PickCustomer(QWidget* parent)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return std::nullopt;
    frmCustomersKestra browser(parent);
    show(browser);
    // An empty number is the sign that nothing was picked.
    if (browser.Number.isEmpty())
        return std::nullopt;
    return std::pair{browser.Number, browser.Description};
}

void PickCustomerInto(QWidget* parent, QLineEdit& code, QLabel& name)
{
    // Without a pick, both the box and the label keep what they had.
    if (const auto picked = PickCustomer(parent)) {
        code.setText(picked->first);
        name.setText(picked->second);
    }
}

} // namespace qb
