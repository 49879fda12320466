#pragma once
// The program's one customer browser and supplier list, made on first use; after the caller
// deletes one, the next call makes it again.

namespace qb {

class frmCustomersKestra;
class frmSuppliersKestra;

frmCustomersKestra& GetCustomerForm();
frmSuppliersKestra& GetSupplierForm();
// Shows the supplier list as the program has it installed (mainWindowTargets().showSupplierList),
// else the form itself modally.
void ShowSupplierList(frmSuppliersKestra& list);

} // namespace qb
