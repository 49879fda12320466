#include "restaurant/OrderSlips.h"

#include "bookings/clsReservation.h"
#include "core/SignedInObjects.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "restaurant/RestaurantSlips.h"
#include "transactions/DataReport1.h"
#include "transactions/clsTableTransaction.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionShift.h"
#include "transactions/modPOS.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::OrderSlips {

namespace {

constexpr std::int32_t WaitronRole = 1;

bool isBarGroup(const collTransactionLines& group)
{
    const TransactionLinePtr& first = group.Item(1);
    if (!first->Rate())
        throw Error(91, u"Object variable or With block variable not set"_s);
    return first->Rate()->BarItem();
}

QString userName() { return CurrentUser() ? CurrentUser()->UserName() : QString(); }
QString activeShiftNumber()
{
    const auto& user = CurrentUser();
    return user && user->ActiveShift() ? user->ActiveShift()->ShiftNumber() : QString();
}

QString fmt(const Variant& v, const char16_t* pattern) { return vbFormat(v, QString::fromUtf16(pattern)); }

void caption(report::Section& s, const char16_t* name, const QString& text)
{
    s.Controls(QString::fromUtf16(name)).setCaption(text);
}
void hide(report::Section& s, const char16_t* name) { s.Controls(QString::fromUtf16(name)).visible = false; }

QString tenderTotal(const clsTransaction& o)
{
    return fmt(Variant(o.CashAmount() + o.CreditCardAmount() + o.ChequeAmount() + o.VoucherAmount() +
                       o.BankTransferAmount() + o.ChangeAmount()),
               u"0.00");
}

// "Table - 7 Smith" and the like; empty for an order type outside the four.
QString orderDescription(std::int32_t type, std::int32_t table, std::int32_t takeAway, std::int32_t delivery,
                         std::int32_t bar, const QString& name)
{
    QString prefix;
    std::int32_t number = 0;
    switch (type) {
    case -1: prefix = u"Take Away - "_s; number = takeAway; break;
    case 0: prefix = u"Table - "_s; number = table; break;
    case 1: prefix = u"Delivery - "_s; number = delivery; break;
    case 2: prefix = u"Bar Sale - "_s; number = bar; break;
    default: return QString();
    }
    return prefix + QString::number(number) + u' ' + name;
}

Variant column(db::Recordset& rs, const char16_t* name, const char16_t* type)
{
    return NzTyped(rs.value(QString::fromUtf16(name)), QString::fromUtf16(type));
}

} // namespace

bool Guarded(const QString& slip, const std::function<void()>& print)
{
    try {
        print();
        return true;
    } catch (const Error& e) {
        ui::prompts().msgBox(u"The "_s + slip + u" could not be printed: "_s + e.description(), ui::vbExclamation);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(u"The "_s + slip + u" could not be printed: "_s + QString::fromUtf8(e.what()),
                             ui::vbExclamation);
    }
    return false;
}

collGroupTrnLines GetUnprintedGroups(const collGroupTrnLines& groups, bool bar)
{
    collGroupTrnLines out;
    for (const TransactionLinesPtr& group : groups) {
        if (!group || group->Count() == 0 || isBarGroup(*group) != bar)
            continue;
        auto waiting = std::make_shared<collTransactionLines>();
        for (const TransactionLinePtr& line : *group)
            if (!line->ReprintKitchen())
                waiting->AddLine(line);
        if (waiting->Count() > 0)
            out.Add(waiting);
    }
    return out;
}

void PrintKitchenSlip(const std::shared_ptr<clsTransaction>& order, const collGroupTrnLines& groups)
{
    drRestKitchen& slip = RestKitchen();
    const auto copy = std::make_shared<collGroupTrnLines>(groups);
    slip.setTransaction(order);
    slip.setGroups(copy);
    slip.ShowReport();
    if (POSParameter() && POSParameter()->SplitKitchenPrint()) {
        // Printing closed the slip; it is given the order and groups again.
        slip.setTransaction(order);
        slip.setGroups(copy);
        slip.ShowReportWaitron();
    }
}

void PrintBarSlip(const std::shared_ptr<clsTransaction>& order, const collGroupTrnLines& groups)
{
    drRestBar& slip = RestBar();
    slip.setTransaction(order);
    slip.setGroups(std::make_shared<collGroupTrnLines>(groups));
    slip.ShowReport();
}

collGroupTrnLines SendUnprintedGroups(const std::shared_ptr<clsTransaction>& order, const collGroupTrnLines& groups,
                                      bool bar, const SaveStep& save)
{
    collGroupTrnLines waiting;
    const QString slip = bar ? u"bar slip"_s : u"kitchen slip"_s;
    const bool ok = Guarded(slip, [&] {
        waiting = GetUnprintedGroups(groups, bar);
        if (waiting.Count() == 0)
            return;
        if (order->State() == 0 && save)
            save();
        if (bar)
            PrintBarSlip(order, waiting);
        else
            PrintKitchenSlip(order, waiting);
    });
    return ok ? waiting : collGroupTrnLines();
}

bool PrintSelectedGroup(const std::shared_ptr<clsTransaction>& order, const TransactionLinesPtr& selected,
                        const SaveStep& save)
{
    if (!selected)
        return true;
    return Guarded(u"group slip"_s, [&] {
        if (order->State() == 0 && save)
            save();
        collGroupTrnLines one;
        one.Add(selected);
        if (selected->Count() > 0 && isBarGroup(*selected))
            PrintBarSlip(order, one);
        else
            PrintKitchenSlip(order, one);
    });
}

void OpenCashDrawer()
{
    const auto& user = CurrentUser();
    if (user && user->CDrawer())
        user->Kick();
}

void PrintFrontDeskReceipt(const clsTransaction& o, const QString& amountDue)
{
    // Text fields take the whole value: a long name or description prints in full.
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"DateL"_s, db::DataType::Date);
    rs->appendField(u"TimeL"_s, db::DataType::Date);
    rs->appendField(u"User"_s, db::DataType::VarChar);
    rs->appendField(u"PaymentType"_s, db::DataType::VarChar);
    rs->appendField(u"AmountPaid"_s, db::DataType::Currency);
    rs->appendField(u"AmountDue"_s, db::DataType::Currency);
    rs->appendField(u"AmountChange"_s, db::DataType::Currency);
    rs->appendField(u"Customer"_s, db::DataType::VarChar);
    rs->appendField(u"ShiftNum"_s, db::DataType::VarChar);
    rs->appendField(u"TransID"_s, db::DataType::BigInt);
    rs->appendField(u"Discount"_s, db::DataType::Currency);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);

    const DateTime at = clock::now();
    QString customer;
    if (!o.CustCode().isEmpty()) {
        customer = GetCustomerDescription(o.CustCode());
        if (customer.isEmpty())
            customer = u"Customer not found."_s;
    }
    const Currency discount = o.Lines() ? o.Lines()->GetDiscountTotal() : Currency();
    rs->addNew();
    rs->setValue(u"DateL"_s, Variant(DateTime::fromDate(at.toQDateTime().date())));
    rs->setValue(u"TimeL"_s, Variant(DateTime::fromTime(at.toQDateTime().time())));
    rs->setValue(u"User"_s, Variant(userName()));
    rs->setValue(u"PaymentType"_s, Variant(PaymentTypeName(o.PaymentType())));
    rs->setValue(u"AmountPaid"_s, Variant(Variant(tenderTotal(o)).toCurrency()));
    rs->setValue(u"AmountDue"_s, amountDue.trimmed().isEmpty() ? Variant(Currency()) : Variant(Variant(amountDue).toCurrency()));
    rs->setValue(u"AmountChange"_s, Variant(Variant(fmt(Variant(o.ChangeAmount()), u"0.00")).toCurrency()));
    rs->setValue(u"Customer"_s, Variant(customer));
    rs->setValue(u"ShiftNum"_s, Variant(activeShiftNumber()));
    rs->setValue(u"TransID"_s, Variant(static_cast<std::int64_t>(o.Id())));
    rs->setValue(u"Discount"_s, Variant(discount));
    rs->update();

    report::DataReport& r = DRFDeskReciept();
    r.setDataSource(rs);
    QString title = u"Receipt"_s;
    if (o.BarSaleNumber() != 0)
        title = u"Bar Receipt"_s;
    else if (o.TableNum() != 0)
        title = u"Restaurant Receipt"_s;
    else if (o.DeliveryNumber() != 0)
        title = u"Delivery Receipt"_s;
    else if (o.TakeAwayNum() != 0)
        title = u"Takeaway Receipt"_s;

    report::Section& body = r.Sections(u"Section1"_s);
    if (o.OrderType() == 0) {
        body.Controls(u"lblTableTrnDescH"_s).visible = true;
        body.Controls(u"lblTableTrnDesc"_s).visible = true;
        const auto table = o.TableTransaction();
        caption(body, u"lblTableTrnDesc", table ? table->Description() : QString());
    }
    const std::pair<const char16_t*, const char16_t*> bound[] = {
        {u"txtCashier", u"User"},           {u"txtPaymentType", u"PaymentType"}, {u"txtAmountDue", u"AmountDue"},
        {u"txtAmountPaid", u"AmountPaid"},  {u"txtChange", u"AmountChange"},     {u"txtCustomer", u"Customer"},
        {u"txtShiftNum", u"ShiftNum"},      {u"txtTransID", u"TransID"}};
    for (const auto& [box, field] : bound)
        body.Controls(QString::fromUtf16(box)).dataField = QString::fromUtf16(field);
    caption(body, u"lblDateL", fmt(rs->value(u"DateL"_s), u"yyyy/mm/dd"));
    caption(body, u"lblTimeL", vbFormat(rs->value(u"TimeL"_s), u"Long Time"_s));
    caption(body, u"lblDiscount", fmt(Variant(discount), u"0.00"));
    caption(body, u"lblDiscountH", u"Discount("_s + Variant(o.DiscountPerc()).toString() + u"%)"_s);

    clsParameters& p = LoadedParameters();
    report::Section& head = r.Sections(u"Section4"_s);
    caption(head, u"lblCompanyName", p.CompanyName());
    caption(head, u"lblTelNum", u"Tel: "_s + p.BranchTel());
    caption(head, u"lblFaxNum", u"Fax: "_s + p.BranchFax());
    caption(head, u"lblAddress1", p.BranchAddress(0));
    caption(head, u"lblAddress2", p.BranchAddress(1));
    caption(head, u"lblAddress3", p.BranchAddress(2));
    caption(head, u"lblAddress4", p.BranchAddress(4));
    caption(head, u"lblDivision", title);

    PrintReportOnRolePrinter(r, WaitronRole);
    r.Unload();
    rs->close();
}

namespace {

struct BillLineGroup {
    QString RateCode;
    Currency Qty;
    Currency InclAmount;
    Currency TaxAmount;
    QString Description;
};

void fillTillSlipHeader(report::DataReport& r, const QString& title, const QString& faxCaption)
{
    clsParameters& p = LoadedParameters();
    report::Section& head = r.Sections(u"ReportHeader"_s);
    caption(head, u"lblCompanyName", p.CompanyName());
    for (std::int16_t i = 0; i < 4; ++i)
        head.Controls(u"lblAddress"_s + QString::number(i + 1)).setCaption(p.BranchAddress(i));
    caption(head, u"lblTelNum", u"Tel : "_s + p.BranchTel());
    caption(head, u"lblFaxNum", faxCaption + p.BranchFax());
    const QString tax = p.TaxNumber().trimmed();
    caption(head, u"lblTaxNum", u"Tax : "_s + tax);
    caption(head, u"lblTitle", title);
    head.height = 3435;
    head.Controls(u"Line1"_s).top = 3370;
}

} // namespace

void PrintBillAndReceipt(const std::int32_t& transactionId, const clsTransaction& order)
{
    Currency discountTotal;
    Currency taxTotal;
    auto lines = std::make_shared<db::Recordset>();
    // Fixed sizes would refuse a long description; the whole text is kept.
    lines->appendField(u"Qty"_s, db::DataType::Char);
    lines->appendField(u"Item"_s, db::DataType::Char);
    lines->appendField(u"TAX"_s, db::DataType::Char);
    lines->appendField(u"Price"_s, db::DataType::Char);
    lines->open(db::CursorType::Static, db::LockType::Optimistic);

    report::DataReport& r = DataReport1();
    const db::RecordsetPtr h = OpenCompanyRecordset(
        u"SELECT TransactionHeader.*, Username FROM TransactionHeader INNER JOIN "
        u"(TransactionShift INNER JOIN Users ON TransactionShift.UserID = Users.USerID) ON "
        u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber WHERE TransactionHeader.ID = "_s +
            SqlNumber(transactionId),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!h->eof()) {
        fillTillSlipHeader(r, u"TAX INVOICE"_s, u"Fax : "_s);
        report::Section& detail = r.Sections(u"Detail"_s);
        detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
        detail.Controls(u"txtItemDesc"_s).dataField = u"Item"_s;
        detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;
        detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;

        const std::int32_t headerId = column(*h, u"ID", u"LONG").toInt32();
        if (column(*h, u"TransactionType", u"INTEGER").toInt32() == 0) {
            std::vector<BillLineGroup> groups;
            const db::RecordsetPtr l = OpenCompanyRecordset(
                u"SELECT Qty, InclAmount, Description, TaxPerc, Discount, TransactionLines.Rate FROM TransactionLines "
                u"INNER JOIN Rates ON TransactionLines.Rate = Rates.Code WHERE TransID = "_s +
                    SqlNumber(headerId),
                db::CursorType::Static, db::LockType::ReadOnly);
            for (; !l->eof(); l->moveNext()) {
                discountTotal += column(*l, u"Discount", u"CURRENCY").toCurrency();
                const Currency incl = column(*l, u"InclAmount", u"CURRENCY").toCurrency();
                const double perc = column(*l, u"TaxPerc", u"DOUBLE").toDouble();
                const Currency excl4 = Currency::fromDouble(incl.toDouble() * 100.0 / (100.0 + perc));
                const Currency excl = Variant(fmt(Variant(excl4), u"0.00")).toCurrency();
                const Currency tax = incl - excl;
                const QString code = column(*l, u"Rate", u"STRING").toString().trimmed();
                const Currency qty = column(*l, u"Qty", u"CURRENCY").toCurrency();
                const QString description = column(*l, u"Description", u"STRING").toString();
                auto found = std::find_if(groups.begin(), groups.end(),
                                          [&](const BillLineGroup& g) { return g.RateCode == code; });
                if (found == groups.end()) {
                    groups.push_back({code, qty, incl, tax, description});
                } else {
                    found->Qty += qty;
                    found->InclAmount += incl;
                    found->TaxAmount += tax;
                    found->Description = description;
                }
            }
            for (const BillLineGroup& g : groups) {
                lines->addNew();
                lines->setValue(u"Qty"_s, Variant(Variant(g.Qty).toString()));
                lines->setValue(u"Item"_s, Variant(g.Description));
                lines->setValue(u"Price"_s, Variant(Variant(g.InclAmount).toString()));
                lines->setValue(u"TAX"_s, Variant(Variant(g.TaxAmount).toString()));
                lines->update();
                taxTotal += g.TaxAmount;
            }
            l->close();
        }

        report::Section& foot = r.Sections(u"ReportFooter"_s);
        const QString custCode = column(*h, u"CustCode", u"STRING").toString();
        const std::int32_t bookingNum = column(*h, u"BookingNum", u"LONG").toInt32();
        db::RecordsetPtr booking;
        if (bookingNum != 0)
            booking = OpenCompanyRecordset(u"SELECT ItemCode, ClientCode FROM Bookings WHERE BookingNumber = "_s +
                                               SqlNumber(bookingNum),
                                           db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        caption(foot, u"lblCustomer",
                bookingNum == 0 ? custCode : custCode + u" - "_s + GetCustomerDescription(custCode));

        const QString description = orderDescription(
            column(*h, u"OrderType", u"INTEGER").toInt32(), column(*h, u"TableNum", u"LONG").toInt32(),
            column(*h, u"TakeAwayNum", u"LONG").toInt32(), column(*h, u"DeliveryNumber", u"LONG").toInt32(),
            column(*h, u"BarSaleNum", u"LONG").toInt32(), column(*h, u"TransactionName", u"STRING").toString().trimmed());
        if (!description.isEmpty())
            caption(foot, u"lblTableTrnDesc", description);

        if (!booking || booking->eof()) {
            hide(foot, u"lblItemH");
            hide(foot, u"lblItem");
        } else {
            clsItem item;
            item.LoadFromId(column(*booking, u"ItemCode", u"STRING").toString().trimmed());
            caption(foot, u"lblItem", item.Code() + u" - "_s + item.Description());
            const QString client = column(*booking, u"ClientCode", u"STRING").toString();
            caption(foot, u"lblCustomer", client + u" - "_s + GetCustomerDescription(client));
        }
        if (booking)
            booking->close();

        const Currency price1 = column(*h, u"Price1", u"CURRENCY").toCurrency();
        const Currency change = column(*h, u"ChangeAmount", u"CURRENCY").toCurrency();
        const auto text = [&](const char16_t* name) { return column(*h, name, u"STRING").toString(); };
        switch (column(*h, u"PaymentType", u"INTEGER").toInt32()) {
        case 0:
            if (column(*h, u"CashAmount", u"CURRENCY").toCurrency() > Currency()) {
                caption(foot, u"lblPaymentType", u"Cash"_s);
            } else if (column(*h, u"CreditCardAmount", u"CURRENCY").toCurrency() > Currency()) {
                caption(foot, u"lblPaymentType", u"Credit Card"_s);
                caption(foot, u"lblPaymentNumber1H", u"Credit Card Number :"_s);
                caption(foot, u"lblPaymentNumber1", text(u"CreditCardNumber"));
                caption(foot, u"lblPaymentNumber2H", u"Credit Card Type :"_s);
                caption(foot, u"lblPaymentNumber2", text(u"CreditCardType"));
            } else if (column(*h, u"ChequeAmount", u"CURRENCY").toCurrency() > Currency()) {
                caption(foot, u"lblPaymentType", u"Cheque"_s);
                caption(foot, u"lblPaymentNumber1H", u"Cheque Number :"_s);
                caption(foot, u"lblPaymentNumber1", text(u"ChequeNumber"));
            } else if (column(*h, u"BankTransferAmount", u"CURRENCY").toCurrency() > Currency()) {
                caption(foot, u"lblPaymentType", u"Bank Transfer"_s);
                caption(foot, u"lblPaymentNumber1H", u"Bank Account Number :"_s);
                caption(foot, u"lblPaymentNumber1", text(u"BankAccountNumber"));
                caption(foot, u"lblPaymentNumber2H", u"Bank Type :"_s);
                caption(foot, u"lblPaymentNumber2", text(u"BankType"));
            }
            hide(foot, u"lblSignature");
            hide(foot, u"lblLine");
            caption(foot, u"lblPaymentReceived", fmt(Variant(price1 + change), u"##,##0.00"));
            break;
        case 1:
            caption(foot, u"lblPaymentType", u"On Account"_s);
            caption(foot, u"lblSignature", u"Signature"_s);
            caption(foot, u"lblLine", QString(59, u'-'));
            caption(foot, u"lblPaymentReceived", tenderTotal(order));
            caption(foot, u"lblCustomer", custCode + u" - "_s + GetCustomerDescription(custCode));
            break;
        default:
            break;
        }

        caption(foot, u"lblPaymentDue", fmt(Variant(price1), u"##,##0.00"));
        caption(foot, u"lblDiscount", fmt(Variant(discountTotal), u"0.00"));
        caption(foot, u"lblChange", fmt(Variant(change), u"##,##0.00"));
        caption(foot, u"lblTaxTotal", fmt(Variant(taxTotal), u"0.00"));
        const Variant paid = h->value(u"PaymentDate"_s);
        caption(foot, u"lblPaymentDate",
                vbFormat(paid.isNull() || paid.isEmpty() ? Variant(DateTime::fromDate(clock::today())) : paid, u"Short Date"_s));
        caption(foot, u"lblUser", text(u"Username"));
        const Variant created = h->value(u"CreationTimeStamp"_s);
        if (!created.isNull() && !created.isEmpty()) {
            caption(foot, u"lblDate", vbFormat(created, GetLocaleText(31)));
            caption(foot, u"lblTime", vbFormat(created, u"hh:mm:ss"_s));
        }
        caption(foot, u"lblShiftNumber", text(u"ShiftNumber"));
        caption(foot, u"lblDocumentNumCaption", u"Receipt Number :"_s);
        caption(foot, u"lblDocumentNum", text(u"DocumentNum"));
        caption(foot, u"lblDiscountH", u"Discount("_s + column(*h, u"DiscountPerc", u"CURRENCY").toString() + u"%)"_s);
        hide(foot, u"lblNote");
    }
    h->close();
    r.setDataSource(lines);
    PrintReportOnRolePrinter(r, WaitronRole);
    r.Unload();
    lines->close();
}

void PrintGoodsIssueNote(const clsTransaction& o, const collGroupTrnLines& groups)
{
    QString customer = o.CustCode().isEmpty() ? QString() : GetCustomerDescription(o.CustCode());
    if (customer.isEmpty())
        customer = u"Customer not found."_s;
    QString itemText = u"-"_s;
    if (o.BookingNum() != 0) {
        clsReservation booking;
        booking.LoadFromId(o.BookingNum());
        const auto& item = booking.Item();
        if (item)
            itemText = item->Code() + u'-' + item->Description();
    }

    report::DataReport& r = DataReport1();
    fillTillSlipHeader(r, u"GOODS ISSUE NOTE"_s, u"Fax :"_s);

    const auto rows = NewReceiptLineSet();
    Currency discountTotal;
    Currency taxTotal;
    for (const TransactionLinesPtr& group : groups) {
        if (!group || group->Count() == 0)
            continue;
        const TransactionLinePtr& first = group->Item(1);
        if (!first->Rate())
            throw Error(91, u"Object variable or With block variable not set"_s);
        const Currency tax = group->GetInclTotal() - group->GetExclTotal();
        rows->addNew();
        rows->setValue(u"Qty"_s, Variant(QString::number(group->Count())));
        rows->setValue(u"ItemDesc"_s, Variant(first->Rate()->Description()));
        rows->setValue(u"Price"_s, Variant(group->GetInclTotal()));
        rows->setValue(u"TAX"_s, Variant(tax));
        rows->update();
        discountTotal += group->GetDiscountTotal();
        taxTotal += tax;
    }
    BindReceiptLines(r);

    report::Section& foot = r.Sections(u"ReportFooter"_s);
    foot.Controls(u"lblTableTrnDescH"_s).visible = true;
    foot.Controls(u"lblTableTrnDesc"_s).visible = true;
    const QString description = orderDescription(o.OrderType(), o.TableNum(), o.TakeAwayNum(), o.DeliveryNumber(),
                                                 o.BarSaleNumber(), o.TransactionName());
    if (!description.isEmpty())
        caption(foot, u"lblTableTrnDesc", description);
    caption(foot, u"lblTaxTotal", fmt(Variant(taxTotal), u"0.00"));
    caption(foot, u"lblCustomer", o.CustCode() + u" - "_s + customer);
    caption(foot, u"lblItem", itemText);
    caption(foot, u"lblPaymentType",
            o.GroupNum() != 0 ? u"In House Group "_s + QString::number(o.GroupNum()) : u"In House"_s);
    caption(foot, u"lblPaymentDue", fmt(Variant(o.Price1()), u"0.00"));
    caption(foot, u"lblPaymentReceived", u"0.00"_s);
    caption(foot, u"lblChange", u"0.00"_s);
    caption(foot, u"lblDiscount", fmt(Variant(discountTotal), u"0.00"));
    caption(foot, u"lblUser", userName());
    const DateTime at = clock::now();
    caption(foot, u"lblDate", vbFormat(Variant(at), u"Short Date"_s));
    caption(foot, u"lblTime", vbFormat(Variant(at), u"Long Time"_s));
    caption(foot, u"lblShiftNumber", activeShiftNumber());
    caption(foot, u"lblDocumentNumCaption", u"Goods Issue Note :"_s);
    caption(foot, u"lblDocumentNum", o.DocumentNum());
    hide(foot, u"lblNote");

    r.setDataSource(rows);
    PrintReportOnRolePrinter(r, WaitronRole);
    r.Unload();
    rows->close();
}

} // namespace qb::OrderSlips
