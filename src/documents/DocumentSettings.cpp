/*
 * Moves the document settings between their three stores and a plain value object, and decides
 * from the business type which invoice layouts and controls apply. Read fills a DocumentSettings;
 * the caller edits it, asks Refusal, and then calls Write, which doesn't check the length itself.
 * Write goes to the database first and to the settings file last. The layout functions hold no
 * state: LayoutFrameFor gives the frame that LayoutOptionFor and LayoutChoiceShows interpret.
 */
#include "documents/DocumentSettings.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Section = u"ItemGrid"_s;
const QString PlainPaper = u"Plain Paper"_s;
const QString Plentor = u"Plentor"_s;

// Numbered from 1, so that behind "Plain Paper" at index 0 each logo layout's number equals its
// option index.
QStringList logoLayouts(int last)
{
    QStringList out;
    for (int i = 1; i <= last; ++i)
        out << u"Logo Layout "_s + QString::number(i);
    return out;
}

} // namespace

// The position of a caption is the layout number that gets stored, so reordering captions would
// change the meaning of saved settings. The Plentor index must match its caption's place: for
// vehicle hire, plain paper is 0, the logo layouts are 1 to 7, the pre-printed layout is 8 and
// Plentor is 9.
std::optional<InvoiceLayoutFrame> LayoutFrameFor(std::int32_t businessType)
{
    switch (businessType) {
    case business::VehicleHire:
        return InvoiceLayoutFrame{u"FrameLayoutVehicle"_s, u"OptionVehicle"_s,
                                  QStringList{PlainPaper} + logoLayouts(7) + QStringList{u"Pre-Printed Layout"_s, Plentor},
                                  9, true, true};
    case business::EquipmentHire:
        return InvoiceLayoutFrame{u"FrameLayoutRoom"_s, u"OptionRoom"_s, QStringList{PlainPaper} + logoLayouts(2) + QStringList{Plentor},
                                  3, false, false};
    case business::PropertyManagement:
    case business::ContractManagement:
        return InvoiceLayoutFrame{u"FrameLayoutProperty"_s, u"OptionProperty"_s,
                                  QStringList{PlainPaper} + logoLayouts(2) + QStringList{Plentor}, 3, true, false};
    case business::DudivuraHire:
        return InvoiceLayoutFrame{u"FrameLayoutItem"_s, u"OptionItem"_s, {PlainPaper, Plentor}, 1, true, false};
    case business::SelfStorage:
        return InvoiceLayoutFrame{u"FrameLayoutStorage"_s, u"OptionStorage"_s, {PlainPaper, Plentor}, 1, true, false};
    default: return std::nullopt;
    }
}

// Guards against a number saved under a frame with more options: 8 is valid for vehicle hire, but
// falls back to 0, plain paper, in a frame of four captions.
std::int16_t LayoutOptionFor(const InvoiceLayoutFrame& frame, std::int16_t number)
{
    return number >= 0 && number < frame.Captions.size() ? number : std::int16_t{0};
}

// Option 0 matches no branch and keeps the defaults: picture 1 with the paper size shown. Plentor
// has to be tested first, because its index is above 0 and would otherwise be taken for a logo
// layout.
LayoutChoiceView LayoutChoiceShows(const InvoiceLayoutFrame& frame, std::int16_t option)
{
    LayoutChoiceView v;
    if (option == frame.Plentor) {
        v.Picture = frame.VehiclePictures ? 7 : 3;
        v.PaperSize = false;
        v.FormsDesignerTab = true;
    } else if (frame.VehiclePictures && option == 8) {   // "Pre-Printed Layout"
        v.Picture = 7;
        v.PaperSize = false;
    } else if (option > 0) {                             // a logo layout
        // Picture 1 belongs to plain paper, so logo n shows picture n + 1: logo 2 shows picture 3.
        // In the vehicle frame logo 6 already reaches picture 7, and logo 7 shares it.
        v.Picture = frame.VehiclePictures && option == 7 ? 7 : option + 1;
        v.LogoPath = true;
    }
    return v;
}

bool UsesPreprintChoice(std::int32_t businessType) { return businessType == business::EquipmentHire; }

QString RentalAgreementCaption(std::int32_t businessType)
{
    // A business type without a layout frame is treated like vehicle hire here, and likewise in
    // ShowsDeliveryNotePath.
    return businessType == business::VehicleHire || !LayoutFrameFor(businessType) ? u"Rental Agreement :"_s : u"Quote :"_s;
}

bool ShowsDeliveryNotePath(std::int32_t businessType)
{
    return businessType == business::VehicleHire || !LayoutFrameFor(businessType);
}

bool ShowsPropertyImages(std::int32_t businessType) { return businessType == business::PropertyManagement; }

bool ShowsHygieneControls(std::int32_t thisDatabaseManages)
{
    return thisDatabaseManages == 0 || thisDatabaseManages == 2 || thisDatabaseManages == 6;
}

DocumentSettings DocumentSettings::Read(clsParameters& parameters, const clsPOSParameter& pos)
{
    // The two layout numbers that Write stores aren't read here; the caller supplies them to Write
    // separately.
    DocumentSettings s;
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        s.InvoicePicturePath = ini.ReadValue(Section, u"InvoicePicturePath"_s);
        s.TaxInvoicePath = ini.ReadValue(Section, u"TaxInvoicePath"_s);
        s.RentalAgreementPath = ini.ReadValue(Section, u"RentalAgreementPath"_s);
        s.DeliveryNotePath = ini.ReadValue(Section, u"DeliveryNotePath"_s);
    }
    // Refreshed before the getters run, so the window starts from the stored values and not from
    // what the shared object held earlier.
    parameters.Refresh();
    s.ProvisionalHeader = parameters.ProvisionalHeader();
    s.ProvisionalMess = parameters.ProvisionalMess();
    s.ConfirmedHeader = parameters.ConfirmedHeader();
    s.ConfirmedMess = parameters.ConfirmedMess();
    s.UseOwnLetterHead = parameters.UseOwnLetterHead();
    s.CustomInvoiceNote = parameters.CustomInvoiceNote();
    s.ProvisionalInvoiceNote = parameters.ProvisionalInvoiceNote();
    s.CustomerInvoiceNote = parameters.CustomerInvoiceNote();
    s.LandlordStatementNote = parameters.LandlordStatementNote();
    s.ContractMess = parameters.ContractMess();
    s.HygieneRouteSheetDisclaimer = parameters.HygieneRouteSheetDisclaimer();
    s.RouteSheetSignature = parameters.RouteSheetSignature();
    s.RouteSheetCustomPath = parameters.RouteSheetCustomPath();
    s.UDFMonthlyInvNote = {parameters.UDFMonthlyInvNote1(), parameters.UDFMonthlyInvNote2(),
                           parameters.UDFMonthlyInvNote3(), parameters.UDFMonthlyInvNote4()};
    s.UseCustomHireContract = parameters.UseCustomHireContract();
    s.DisplayMXDiscount = parameters.DisplayMXDiscount();
    s.DisplayTCOnInvoice = parameters.DisplayTCOnInvoice();
    s.WorkOrderLayout = pos.WorkOrderLayout();
    return s;
}

QString DocumentSettings::Refusal() const
{
    // Counts UTF-16 units, as QString does, so a character outside the basic plane counts as two.
    // Exactly 255 is accepted.
    if (HygieneRouteSheetDisclaimer.size() > MaxHygieneDisclaimerLength)
        return u"Hygiene Route Sheet has more than 255 Characters!"_s;
    return {};
}

void DocumentSettings::Write(clsParameters& parameters, clsPOSParameter& pos, std::int16_t invoiceLayout,
                             std::int16_t invoicePreprint) const
{
    // Fields that this object doesn't cover keep their freshly read values when the parameters are
    // saved below. All edited values must be set after this call, or the refresh would replace
    // them.
    parameters.Refresh();
    // Blank is judged on the trimmed text, but the text is stored untrimmed. Clearing one of these
    // four texts therefore doesn't erase it, while the notes below can be emptied.
    const auto letter = [](const QString& text, void (clsParameters::*set)(QString), clsParameters& p) {
        if (!text.trimmed().isEmpty())
            (p.*set)(text);
    };
    letter(ProvisionalMess, &clsParameters::setProvisionalMess, parameters);
    letter(ConfirmedMess, &clsParameters::setConfirmedMess, parameters);
    letter(ProvisionalHeader, &clsParameters::setProvisionalHeader, parameters);
    letter(ConfirmedHeader, &clsParameters::setConfirmedHeader, parameters);
    parameters.setUseOwnLetterHead(UseOwnLetterHead);
    parameters.setCustomInvoiceNote(CustomInvoiceNote);
    parameters.setProvisionalInvoiceNote(ProvisionalInvoiceNote);
    parameters.setCustomerInvoiceNote(CustomerInvoiceNote);
    parameters.setLandlordStatementNote(LandlordStatementNote);
    parameters.setContractMess(ContractMess);
    parameters.setHygieneRouteSheetDisclaimer(HygieneRouteSheetDisclaimer);
    parameters.setRouteSheetSignature(RouteSheetSignature);
    parameters.setRouteSheetCustomPath(RouteSheetCustomPath);
    parameters.setUseCustomHireContract(UseCustomHireContract);
    parameters.setDisplayMXDiscount(DisplayMXDiscount);
    parameters.setDisplayTCOnInvoice(DisplayTCOnInvoice);
    parameters.setUDFMonthlyInvNote1(UDFMonthlyInvNote[0]);
    parameters.setUDFMonthlyInvNote2(UDFMonthlyInvNote[1]);
    parameters.setUDFMonthlyInvNote3(UDFMonthlyInvNote[2]);
    parameters.setUDFMonthlyInvNote4(UDFMonthlyInvNote[3]);
    {
        // The point-of-sale object is not refreshed here, so only the one column is written:
        // saving it whole would put back what other workstations changed since it was loaded.
        db::TransactionGuard guard(CompanyConnection());
        // Both writes have to succeed before the commit is reached; an exception from either one
        // skips it, along with everything after this block.
        parameters.Save();
        ExecuteCompanySql(u"UPDATE POSParameter SET WorkOrderLayout = ?"_s, {Variant(WorkOrderLayout)});
        guard.commit();
    }
    // Set only after the commit, so the shared object doesn't show a layout that the database
    // failed to take.
    pos.setWorkOrderLayout(WorkOrderLayout);

    // The settings file lies outside the transaction. Writing it last means that a database error
    // leaves its keys as they were.
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(Section, u"InvoiceLayout"_s, QString::number(invoiceLayout));
    ini.WriteValue(Section, u"InvoicePreprint"_s, QString::number(invoicePreprint));
    ini.WriteValue(Section, u"InvoicePicturePath"_s, InvoicePicturePath);
    ini.WriteValue(Section, u"TaxInvoicePath"_s, TaxInvoicePath);
    ini.WriteValue(Section, u"RentalAgreementPath"_s, RentalAgreementPath);
    ini.WriteValue(Section, u"DeliveryNotePath"_s, DeliveryNotePath);
}

} // namespace qb
