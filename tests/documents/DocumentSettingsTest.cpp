/*
 * Tests which layout choices each business type offers and how the document settings are kept. The
 * layout rules are plain functions of a business type, a frame or an option number. The settings
 * come from the Parameter and POSParameter tables and the INI file: Read gathers them in one
 * object, the caller edits it, Refusal() tells whether a text is too long, and Write puts the
 * values back. Each of the database tests opens its own company database and fills in starting
 * values first.
 */
#include "documents/DocumentSettings.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(DocumentLayoutChoices, PerBusinessType)
{
    // Here options is the number of captions and plentor the position of Plentor among them, which
    // is the last one in each frame, such as 9 of 10 for vehicle hire. Plant hire has no frame,
    // hence the nullptr and the zeros.
    const struct {
        std::int32_t type;
        const char* frame;
        int options;
        int plentor;
        bool choosable;
        bool preprint;
        const char* agreement;
        bool deliveryNote;
        bool propertyImages;
    } cases[] = {
        {business::VehicleHire, "FrameLayoutVehicle", 10, 9, true, false, "Rental Agreement :", true, false},
        {business::EquipmentHire, "FrameLayoutRoom", 4, 3, false, true, "Quote :", false, false},
        {business::PropertyManagement, "FrameLayoutProperty", 4, 3, true, false, "Quote :", false, true},
        {business::ContractManagement, "FrameLayoutProperty", 4, 3, true, false, "Quote :", false, false},
        {business::DudivuraHire, "FrameLayoutItem", 2, 1, true, false, "Quote :", false, false},
        {business::SelfStorage, "FrameLayoutStorage", 2, 1, true, false, "Quote :", false, false},
        {business::PlantHire, nullptr, 0, 0, false, false, "Rental Agreement :", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto frame = LayoutFrameFor(c.type);
        EXPECT_EQ(UsesPreprintChoice(c.type), c.preprint);
        EXPECT_EQ(RentalAgreementCaption(c.type), QString::fromLatin1(c.agreement));
        EXPECT_EQ(ShowsDeliveryNotePath(c.type), c.deliveryNote);
        EXPECT_EQ(ShowsPropertyImages(c.type), c.propertyImages);
        if (!c.frame) {
            EXPECT_FALSE(frame);
            continue;
        }
        // Ends the test if there is no frame, since the lines below dereference it.
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->Frame, QString::fromLatin1(c.frame));
        EXPECT_EQ(frame->Captions.size(), c.options);
        EXPECT_EQ(frame->Captions.value(c.plentor), u"Plentor"_s);
        EXPECT_EQ(frame->PlentorChoosable, c.choosable);
        EXPECT_EQ(frame->Captions.first(), u"Plain Paper"_s);
        // A number outside the options selects "Plain Paper"; the hidden Plentor of equipment hire
        // is still selected by its number.
        EXPECT_EQ(LayoutOptionFor(*frame, 5), c.options > 5 ? 5 : 0);
        EXPECT_EQ(LayoutOptionFor(*frame, -1), 0);
        EXPECT_EQ(LayoutOptionFor(*frame, static_cast<std::int16_t>(c.plentor)), c.plentor);
    }
}

TEST(DocumentLayoutChoices, WhatEachChoiceShows)
{
    const auto vehicle = *LayoutFrameFor(business::VehicleHire);
    const auto room = *LayoutFrameFor(business::EquipmentHire);
    const auto storage = *LayoutFrameFor(business::SelfStorage);
    using V = LayoutChoiceView;
    // The first number of a view is not simply the option plus one: vehicle options 6 to 9 all
    // give 7, and storage option 1 gives 3. The last flag is set only for the Plentor option,
    // which is 9, 3 and 1 in these three frames.
    const struct {
        const InvoiceLayoutFrame* frame;
        std::int16_t option;
        LayoutChoiceView view;
    } cases[] = {
        {&vehicle, 0, V{1, false, true, false}}, {&vehicle, 1, V{2, true, true, false}},
        {&vehicle, 6, V{7, true, true, false}},  {&vehicle, 7, V{7, true, true, false}},
        {&vehicle, 8, V{7, false, false, false}}, {&vehicle, 9, V{7, false, false, true}},
        {&room, 0, V{1, false, true, false}},    {&room, 2, V{3, true, true, false}},
        {&room, 3, V{3, false, false, true}},    {&storage, 0, V{1, false, true, false}},
        {&storage, 1, V{3, false, false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutChoiceShows(*c.frame, c.option), c.view) << c.frame->Frame.toStdString() << " " << c.option;
}

TEST(DocumentLayoutChoices, HygieneControlsFollowWhatTheDatabaseManages)
{
    for (int manages : {0, 2, 6})
        EXPECT_TRUE(ShowsHygieneControls(manages)) << manages;
    for (int manages : {1, 3, 5})
        EXPECT_FALSE(ShowsHygieneControls(manages)) << manages;
}

class DocumentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Known starting values, which the tests look for again where a write should have left the
        // stored text alone.
        ExecuteCompanySql(u"UPDATE Parameter SET ConfirmedMess = 'We confirm', CustomInvoiceNote = 'Thanks', "
                          u"ContractMess = 'Terms', UseOwnLetterHead = 1, HygieneDisclaimer = 'Old'"_s);
        ExecuteCompanySql(u"UPDATE POSParameter SET WorkOrderLayout = 2"_s);
    }
    // Reads the first column of the first row straight from the table, so a check doesn't depend
    // on the objects that did the writing.
    static Variant stored(const QString& sql)
    {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly)->field(0).value();
    }
    static QString ini(const QString& key)
    {
        // A new filer is opened for each key, so the value comes from the file and not from an
        // object used for writing.
        clsINIFiler f;
        f.OpenDefaultINIFile();
        return f.ReadValue(u"ItemGrid"_s, key);
    }
};

TEST_F(DocumentSettingsTest, ReadsTheStoresAndWritesBackWithBlankLettersKept)
{
    clsParameters parameters;
    clsPOSParameter pos;
    DocumentSettings s = DocumentSettings::Read(parameters, pos);
    EXPECT_EQ(s.ConfirmedMess, u"We confirm"_s);
    EXPECT_EQ(s.UseOwnLetterHead, 1);
    EXPECT_EQ(s.WorkOrderLayout, 2);
    EXPECT_TRUE(s.InvoicePicturePath.isEmpty());

    // A letter of nothing but spaces counts as blank, and the stored text stays. One with words in
    // it is saved with its outer spaces. The note cleared below is not kept in that way and is
    // stored empty.
    s.ConfirmedMess = u"   "_s;
    s.ProvisionalHeader = u" Welcome "_s;
    s.CustomInvoiceNote.clear();
    s.UseOwnLetterHead = 0;
    s.DisplayTCOnInvoice = true;
    s.TaxInvoicePath = u"/forms/tax.kes"_s;
    // Another workstation changes a column this window does not edit meanwhile; it survives.
    ExecuteCompanySql(u"UPDATE Parameter SET ProvisionalInvoiceNote = 'elsewhere'"_s);
    s.ProvisionalInvoiceNote = u"elsewhere"_s;
    // Changed after Read, so Write must leave this column alone and not put back an older copy of
    // the row.
    ExecuteCompanySql(u"UPDATE POSParameter SET BarPrint = 'kept'"_s);
    // The 9 and the 0 end up in the INI file as InvoiceLayout and InvoicePreprint.
    s.Write(parameters, pos, 9, 0);

    EXPECT_EQ(stored(u"SELECT ConfirmedMess FROM Parameter"_s).toString(), u"We confirm"_s);
    EXPECT_EQ(stored(u"SELECT ProvisionalHeader FROM Parameter"_s).toString(), u" Welcome "_s);
    EXPECT_EQ(stored(u"SELECT CustomInvoiceNote FROM Parameter"_s).toString(), QString());
    EXPECT_EQ(stored(u"SELECT UseOwnLetterHead FROM Parameter"_s).toInt16(), 0);
    EXPECT_TRUE(stored(u"SELECT DisplayTCOnInvoice FROM Parameter"_s).toBool());
    EXPECT_EQ(stored(u"SELECT WorkOrderLayout FROM POSParameter"_s).toInt16(), 2);
    EXPECT_EQ(stored(u"SELECT BarPrint FROM POSParameter"_s).toString(), u"kept"_s);
    EXPECT_EQ(ini(u"InvoiceLayout"_s), u"9"_s);
    EXPECT_EQ(ini(u"InvoicePreprint"_s), u"0"_s);
    EXPECT_EQ(ini(u"TaxInvoicePath"_s), u"/forms/tax.kes"_s);
    EXPECT_EQ(ini(u"DeliveryNotePath"_s), QString());
    EXPECT_EQ(DocumentSettings::Read(parameters, pos).TaxInvoicePath, u"/forms/tax.kes"_s);
}

TEST_F(DocumentSettingsTest, DisclaimerOfMoreThan255CharactersIsRefused)
{
    clsParameters parameters;
    clsPOSParameter pos;
    DocumentSettings s = DocumentSettings::Read(parameters, pos);
    // The limit itself is allowed: 256 characters are refused, while 255 pass and are stored in
    // full.
    s.HygieneRouteSheetDisclaimer = QString(256, u'x');
    EXPECT_EQ(s.Refusal(), u"Hygiene Route Sheet has more than 255 Characters!"_s);
    s.HygieneRouteSheetDisclaimer.chop(1);
    EXPECT_TRUE(s.Refusal().isEmpty());
    s.Write(parameters, pos, 0, 0);
    EXPECT_EQ(stored(u"SELECT HygieneDisclaimer FROM Parameter"_s).toString(), QString(255, u'x'));
}

TEST_F(DocumentSettingsTest, CompanyAndPointOfSaleRowsAreWrittenTogetherOrNotAtAll)
{
    clsParameters parameters;
    clsPOSParameter pos;
    DocumentSettings s = DocumentSettings::Read(parameters, pos);
    s.CustomInvoiceNote = u"New note"_s;
    // Dropped after Read, so that loading succeeds and the write of the point-of-sale row fails.
    // The company row must then still hold Thanks from SetUp, which requires both writes to
    // succeed or fail as one.
    ExecuteCompanySql(u"DROP TABLE POSParameter"_s);
    EXPECT_ANY_THROW(s.Write(parameters, pos, 0, 0));
    EXPECT_EQ(stored(u"SELECT CustomInvoiceNote FROM Parameter"_s).toString(), u"Thanks"_s);
}

} // namespace
} // namespace qb
