/*
 * Exercises the in-memory invoice object: header setters that fit values to the layout of their
 * version, AddLine, which commits a copy of the pending line, and the first range check of
 * ImportDocument. Pending line values outlive AddLine, so a later line starts from what was set
 * before. Failures are compared by error number, and the last error is also kept in a place that
 * the invoice classes share.
 */
#include "ledgerlink/RecordFixtures.h"

#include "ledgerlink/pastel/documents/InvoiceImport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::PastelInvoiceImport;
namespace hh = lib::hh;
namespace hl = lib::hl;

TEST(InvoiceObject, SettersCutPadAndRangeCheck)
{
    lib::clsInvoiceHeaderVer06 old;
    lib::clsInvoiceHeaderVer14 recent;
    EXPECT_EQ(old.pDocumentNumber(), u"        "_s);
    // Both versions go through the same calls by way of their common base, so a difference seen
    // afterwards comes from the version's own layout.
    for (PastelInvoiceImport* d : {static_cast<PastelInvoiceImport*>(&old), static_cast<PastelInvoiceImport*>(&recent)}) {
        d->setpCustomerCode(u"ABCDEFGH"_s);
        d->setpOrderNumber(u"12345678901234567890"_s);
        d->setpMessage(0, u"Thanks"_s);
        d->setpContact(QString());
        // Indexes count from 0, as index 0 fills Message1. An index that is out of range raises an
        // error and stores nothing elsewhere.
        EXPECT_EQ(errorOf([&] { d->setpMessage(3, u"x"_s); }), err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { d->setpDeliveryAddress(5, u"x"_s); }), err::SubscriptOutOfRange);
        // Three bytes: the first three are kept before the missing fourth fails.
        EXPECT_EQ(errorOf([&] { d->setpDate(ByteArray(0, {15, 4, 232})); }), err::SubscriptOutOfRange);
        EXPECT_EQ(PastelInvoiceImport::textOf(d->header(), hh::CustomerCode), u"ABCDEF"_s);
        EXPECT_EQ(PastelInvoiceImport::textOf(d->header(), hh::Message1), u"Thanks"_s + QString(24, u' '));
        EXPECT_EQ(PastelInvoiceImport::textOf(d->header(), hh::Contact), QString(16, u' '));
        EXPECT_EQ(std::get<lib::PastelDateBytes>(d->header()[hh::HeaderDate]), (lib::PastelDateBytes{{15, 4, 232, 0}}));
    }
    EXPECT_EQ(PastelInvoiceImport::textOf(old.header(), hh::OrderNumber), u"123456789012345"_s);
    EXPECT_EQ(PastelInvoiceImport::textOf(recent.header(), hh::OrderNumber), u"12345678901234567890     "_s);
    // The old header leaves this field unassigned, which monostate shows, while the newer one
    // starts it with the text "0".
    EXPECT_TRUE(std::holds_alternative<std::monostate>(old.header()[hh::Reserved9]));
    EXPECT_EQ(PastelInvoiceImport::textOf(recent.header(), hh::Reserved9), u"0"_s);
}

TEST(InvoiceObject, AddLineKeepsAllOfAPricedLineAndOnlyTheTextOfOthers)
{
    lib::clsInvoiceHeaderVer10 d;
    d.setpLinesSearchType(4);
    d.setpLinesProductCode(u"DRILL"_s);
    d.setpLinesDescription(u"Drill"_s);
    d.setpLinesQty(2);
    d.setpLinesMultiStore(u"001"_s);
    d.AddLine();
    // The item code and quantity of the first line are still pending here. Type 7 makes AddLine
    // keep just the description, so they must not show up in the committed line.
    d.setpLinesSearchType(7);
    d.setpLinesDescription(u"Deliver to site"_s);
    d.AddLine();
    // Type 5 is treated like type 7. No new description is set, so both following lines repeat
    // "Deliver to site".
    d.setpLinesSearchType(5);
    d.AddLine();
    d.AddLine();
    ASSERT_EQ(d.lineCount(), 4);
    const auto& item = d.lines()[0].values;
    EXPECT_EQ(PastelInvoiceImport::textOf(item, hl::ItemCode), u"DRILL"_s + QString(10, u' '));
    EXPECT_EQ(PastelInvoiceImport::numberOf<double>(item, hl::Qty), 2);
    EXPECT_EQ(PastelInvoiceImport::textOf(item, hl::StoreCode), u"001"_s);
    for (int i : {1, 2, 3}) {
        const auto& remark = d.lines()[static_cast<std::size_t>(i)].values;
        EXPECT_EQ(PastelInvoiceImport::textOf(remark, hl::Description), u"Deliver to site"_s + QString(25, u' ')) << i;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(remark[hl::ItemCode])) << i;
        // The quantity reads as 0 although 2 is still pending: numberOf gives 0 for a field
        // without a value.
        EXPECT_EQ(PastelInvoiceImport::numberOf<double>(remark, hl::Qty), 0) << i;
    }
    EXPECT_EQ(d.lines()[2].values, d.lines()[3].values) << "two AddLine calls commit two identical lines";
}

TEST(InvoiceObject, TheLineCountStopsAt32767)
{
    lib::clsInvoiceHeaderVer09 d;
    // 32767 is the highest 16-bit signed value. The call after it must fail before it adds a line,
    // so the count stays put.
    for (int i = 0; i < 32767; ++i)
        d.AddLine();
    EXPECT_EQ(errorOf([&] { d.AddLine(); }), err::Overflow);
    EXPECT_EQ(d.lineCount(), 32767);
}

TEST(InvoiceObject, TheUserNumberMustFitAByte)
{
    // Both variants refuse before any check runs; 255 goes on to the checks (the folder is empty).
    lib::clsInvoiceHeaderVer14 recent;
    recent.SetDataPath(u"/nonexistent"_s);
    EXPECT_EQ(errorOf([&] { recent.ImportDocument(3, 256, QString()); }), err::Overflow);
    EXPECT_EQ(PastelInvoiceImport::Error().Number, err::Overflow);
    // User 255 is the largest that fits a byte. The missing folder may make the import fail later,
    // so the test asks only that the error is not an overflow.
    EXPECT_NE(errorOf([&] { recent.ImportDocument(3, 255, QString()); }), err::Overflow);
    lib::clsInvoiceHeaderVer07 old;
    old.SetDataPath(u"/nonexistent"_s);
    // The old variant does not raise the error: it returns an empty string, and the reason can
    // only be read from Error(). As that is static, it must be read before another import changes
    // it.
    EXPECT_EQ(old.ImportDocument(3, 256, QString()), QString());
    EXPECT_EQ(PastelInvoiceImport::Error().Number, err::Overflow);
    EXPECT_EQ(PastelInvoiceImport::Error().Source, u"Ledgerlink"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
