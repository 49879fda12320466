// The booking windows' shared rules: the payment group's display, the invoice buttons, the
// invoice texts with the vehicle-hire words, the browse copy and the support address.

#include "contracts/BookingWindowRules.h"

#include "core/clsINIFiler.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A blank customer or status refuses the accept whatever the other fields hold. A blank agent
// refuses it only while commission is forced: the first two cases differ in that flag alone and
// give opposite answers.
TEST(BookingWindowRules, AcceptNeedsCustomerAndStatusAndAnAgentOnlyWhenCommissionIsForced)
{
    const QString x = QStringLiteral("x");
    struct Case {
        QString customer, status, agent;
        bool forced, allowed;
    };
    // The loop has no trace scope, so the message streamed after the check is what tells a failing
    // case from the others. It prints the three texts and the forced flag.
    for (const Case& c : std::initializer_list<Case>{{x, x, QString(), false, true},
                                                     {x, x, QString(), true, false},
                                                     {x, x, x, true, true},
                                                     {QString(), x, x, false, false},
                                                     {x, QString(), x, false, false},
                                                     {QString(), x, x, true, false}})
        EXPECT_EQ(BookingAcceptAllowed(c.customer, c.status, c.agent, c.forced), c.allowed)
            << c.customer.toStdString() << '/' << c.status.toStdString() << '/' << c.agent.toStdString() << ' '
            << c.forced;
}

// The display is made of optionals with three meanings: true shows a part, false hides it, and an
// empty optional leaves the window as it was. Treating empty as false would wrongly hide parts for
// text the rule does not know.
TEST(BookingWindowRules, PaymentDisplayShowsAndHidesButNeverChangesForOtherText)
{
    struct Case {
        QString type;
        std::optional<QString> caption;
        std::optional<bool> number, cardType, expiry;
    };
    // "Cheque " with a trailing space and "Traveller's Cheque" must both give the plain cheque
    // display. Cash, on account and a blank type hide the number yet give no caption, so the old
    // caption stays under the hidden box.
    const std::vector<Case> cases{
        {u"Credit Card"_s, u"Credit Card Number"_s, true, true, true},
        {u"Cheque"_s, u"Cheque Number"_s, true, false, false},
        {u"Cheque "_s, u"Cheque Number"_s, true, false, false},
        {u"Traveller's Cheque"_s, u"Cheque Number"_s, true, false, false},
        {u"Cash"_s, std::nullopt, false, false, false},
        {u"On Account"_s, std::nullopt, false, false, false},
        {QString(), std::nullopt, false, false, false},
        // What an earlier window's browse put there: every part stays as it is.
        {u"True"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const PaymentDisplay d = PaymentDisplayFor(c.type);
        EXPECT_EQ(d.numberCaption, c.caption) << c.type.toStdString();
        EXPECT_EQ(d.number, c.number) << c.type.toStdString();
        EXPECT_EQ(d.cardType, c.cardType) << c.type.toStdString();
        EXPECT_EQ(d.expiry, c.expiry) << c.type.toStdString();
        // The CVV box is checked against the expiry column because the two appear and disappear
        // together. A payment type that splits them would need a column of its own here.
        EXPECT_EQ(d.cvv, c.expiry) << c.type.toStdString();
    }
}

// One state object is changed step by step, so each check relies on the assignments above it.
// Moving a block changes what the later checks prove.
TEST(BookingWindowRules, InvoiceButtonsFollowTheStatusTheMarksAndTheRights)
{
    InvoiceButtonState s;
    s.bookingNumber = 5;
    s.statusCode = u"B"_s;
    s.mayUpdate = s.mayUnupdate = true;
    // A paid letting may be invoiced; a paid vehicle hire may not.
    EXPECT_TRUE(UpdateInvoiceShown(BookingWindowKind::Property, s));
    EXPECT_FALSE(UpdateInvoiceShown(BookingWindowKind::Vehicle, s));
    s.statusCode = u"A"_s;
    EXPECT_TRUE(UpdateInvoiceShown(BookingWindowKind::Vehicle, s));
    // A zero booking number stops a vehicle hire from being invoiced but not a letting. Status A
    // is still set from the step before, so the number is what makes the vehicle answer change.
    s.bookingNumber = 0;
    EXPECT_FALSE(UpdateInvoiceShown(BookingWindowKind::Vehicle, s));
    EXPECT_TRUE(UpdateInvoiceShown(BookingWindowKind::Property, s));
    s.invoiced = true;
    s.invoiceNum = u"INV001"_s;
    EXPECT_FALSE(UpdateInvoiceShown(BookingWindowKind::Property, s));
    EXPECT_TRUE(UnupdateInvoiceShown(s));
    s.mayUnupdate = false;
    EXPECT_FALSE(UnupdateInvoiceShown(s));
    s.invoiced = false;
    s.mayUpdate = false;
    EXPECT_FALSE(UpdateInvoiceShown(BookingWindowKind::Property, s));
}

// The action and hire words arrive with a capital and must be lowered inside a sentence: "Update"
// stays as it is at the start of the question but becomes "update" in the success and overlap
// texts.
TEST(BookingWindowRules, InvoiceTextsReadLetterForLetterWithTheHireWords)
{
    EXPECT_EQ(InvoiceQuestionText(u"Update"_s), u"Update invoice ?"_s);
    EXPECT_EQ(InvoiceSuccessText(u"Update"_s), u"Invoice update successful."_s);
    EXPECT_EQ(InvoiceOverlapText(u"Update"_s, u"Hire"_s),
              u"Could not continue with update. This hire currently overlaps an existing hire."_s);
    EXPECT_EQ(UnupdateRefusedText(u"Unupdate"_s, u"Payments have already been received on this hire."_s),
              u"Could not proceed with unupdate - Payments have already been received on this hire."_s);
    EXPECT_EQ(NoOwnerSubhireText(u"Property"_s),
              u"This property cannot be sub-rented until it has been linked to a proprietor / owner."_s);
}

TEST(BookingWindowRules, BrowseCopiesTheSundayFlagToALettingAndAllFourElsewhere)
{
    BookingChargeFlags chosen;
    chosen.chargeSaturday = chosen.chargeSaturdayHalf = chosen.chargeSunday = chosen.chargeHoliday = true;
    // Set to a value other than zero so that the last check can tell a field left alone from one
    // that was copied.
    chosen.adjustTimeQty = Currency::fromInt(3);
    BookingChargeFlags letting;
    letting.CopyFrom(chosen, BookingWindowKind::Property);
    EXPECT_TRUE(letting.chargeSunday);
    EXPECT_FALSE(letting.chargeSaturday || letting.chargeSaturdayHalf || letting.chargeHoliday);
    BookingChargeFlags storage;
    storage.CopyFrom(chosen, BookingWindowKind::Storage);
    EXPECT_TRUE(storage.chargeSaturday && storage.chargeSaturdayHalf && storage.chargeSunday && storage.chargeHoliday);
    // The time adjustment is the booking's own, not a payment detail of another.
    EXPECT_EQ(storage.adjustTimeQty, Currency());
}

// The built-in address is read first, while no setting has been written. The second call must then
// see the new value, so an address remembered from the first call would fail here.
TEST(BookingWindowRules, TheSupportAddressIsASetting)
{
    EXPECT_EQ(SupportAddress(), u"support@quellbay.com"_s);
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"Support"_s, u"SupportAddress"_s, u"help@example.org"_s);
    }
    EXPECT_EQ(SupportAddress(), u"help@example.org"_s);
}

} // namespace
} // namespace qb
