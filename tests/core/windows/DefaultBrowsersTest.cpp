/*
 * Checks the shared default customer and supplier forms, which are made on first use and made
 * again after deletion, and the route by which a supplier list is shown. An installed main window
 * target takes precedence; without one the form itself is shown modally, which a hook intercepts
 * here.
 */
#include "core/windows/DefaultBrowsers.h"
#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qb;

TEST(DefaultBrowsers, DefaultCustomerAndSupplierWindowsAreMadeOnce)
{
    frmCustomersKestra& customers = GetCustomerForm();
    EXPECT_EQ(&GetCustomerForm(), &customers);
    EXPECT_EQ(customers.objectName(), QStringLiteral("frmCustomersKestra"));
    frmSuppliersKestra& suppliers = GetSupplierForm();
    EXPECT_EQ(&GetSupplierForm(), &suppliers);

    // Unloaded by its caller, it is made again on the next use.
    QPointer<frmSuppliersKestra> old(&suppliers);
    // The form may be deleted by its user, and the next GetSupplierForm call must not return the
    // dead object. The QPointer proves the deletion; addresses are not compared, as a new form
    // could reuse the old one's memory.
    delete &suppliers;
    EXPECT_TRUE(old.isNull());
    frmSuppliersKestra& again = GetSupplierForm();
    again.Search = true;
    EXPECT_TRUE(GetSupplierForm().Search);
}

TEST(DefaultBrowsers, TheSupplierListIsShownThroughTheInstalledWindow)
{
    int shown = 0;
    modalHook<frmSuppliersKestra>() = [&shown](frmSuppliersKestra&) { ++shown; };
    frmSuppliersKestra list;
    ShowSupplierList(list);   // nothing installed: the form itself
    EXPECT_EQ(shown, 1);

    // The target receives the caller's own form by reference, so Search travels in and the chosen
    // Number and Description come back in the same object. The count staying at 1 shows that the
    // modal route was not used as well.
    mainWindowTargets().showSupplierList = [](frmSuppliersKestra& l) {
        l.Number = QStringLiteral("S1");
        l.Description = l.Search ? QStringLiteral("picked") : QString();
    };
    list.Search = true;
    ShowSupplierList(list);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(list.Number, QStringLiteral("S1"));
    EXPECT_EQ(list.Description, QStringLiteral("picked"));
    // Both hooks outlive the test, and the modal one holds a reference to the local counter, so
    // they are cleared before it goes out of scope.
    modalHook<frmSuppliersKestra>() = nullptr;
    mainWindowTargets().showSupplierList = nullptr;
}
