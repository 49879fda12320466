#include "core/windows/DefaultBrowsers.h"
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
    delete &suppliers;
    EXPECT_TRUE(old.isNull());
    frmSuppliersKestra& again = GetSupplierForm();
    again.Search = true;
    EXPECT_TRUE(GetSupplierForm().Search);
}
