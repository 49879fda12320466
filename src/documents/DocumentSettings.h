#pragma once
// The settings of the printed documents as the documents setup edits them: the company's texts
// and flags (Parameter), the work-order layout (POSParameter) and the workstation user's layout
// files in section ItemGrid of the settings file. Also what each business type offers as invoice
// layouts, and what each layout choice shows.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

class clsParameters;
class clsPOSParameter;

// The layout frame of a business type: its options, indexed by the invoice layout number.
struct InvoiceLayoutFrame {
    QString Frame;            // "FrameLayoutVehicle"
    QString Options;          // the option array, "OptionVehicle"
    QStringList Captions;
    std::int16_t Plentor = 0; // index of "Plentor"
    bool PlentorChoosable = true;
    bool VehiclePictures = false;   // previews from the vehicle pictures, else the room ones
};

// None for a business type that has no layout frame (the number is then left alone).
std::optional<InvoiceLayoutFrame> LayoutFrameFor(std::int32_t businessType);
// The option a stored number selects: itself when it is one of the frame's options, else 0.
std::int16_t LayoutOptionFor(const InvoiceLayoutFrame& frame, std::int16_t number);

// What choosing an option shows: the preview picture (1-based in the frame's picture list), the
// logo path box with its button, the paper-size label and the "Forms Designer" tab.
struct LayoutChoiceView {
    int Picture = 1;
    bool LogoPath = false;
    bool PaperSize = true;
    bool FormsDesignerTab = false;
    bool operator==(const LayoutChoiceView&) const = default;
};
LayoutChoiceView LayoutChoiceShows(const InvoiceLayoutFrame& frame, std::int16_t option);

// Per business type: whether the pre-print choice is shown selected and taken on Accept (equipment
// hire only), the caption of the rental agreement layout path, whether the delivery-note path
// shows, and whether the property images tab shows.
bool UsesPreprintChoice(std::int32_t businessType);
QString RentalAgreementCaption(std::int32_t businessType);
bool ShowsDeliveryNotePath(std::int32_t businessType);
bool ShowsPropertyImages(std::int32_t businessType);
// Whether the hygiene disclaimer and driver signature apply to the kind of hire the database
// manages.
bool ShowsHygieneControls(std::int32_t thisDatabaseManages);

inline constexpr int MaxHygieneDisclaimerLength = 255;

// Every value the documents setup edits, apart from the two layout numbers held in memory and
// the four lists.
struct DocumentSettings {
    QString ProvisionalHeader;
    QString ProvisionalMess;
    QString ConfirmedHeader;
    QString ConfirmedMess;
    std::uint8_t UseOwnLetterHead = 0;
    QString CustomInvoiceNote;
    QString ProvisionalInvoiceNote;
    QString CustomerInvoiceNote;
    QString LandlordStatementNote;
    QString ContractMess;
    QString HygieneRouteSheetDisclaimer;
    bool RouteSheetSignature = false;
    QString RouteSheetCustomPath;
    std::array<QString, 4> UDFMonthlyInvNote;
    bool UseCustomHireContract = false;
    bool DisplayMXDiscount = false;
    bool DisplayTCOnInvoice = false;

    std::int16_t WorkOrderLayout = 0;

    QString InvoicePicturePath;
    QString TaxInvoicePath;
    QString RentalAgreementPath;
    QString DeliveryNotePath;

    // Refreshes the company parameters and reads them, the work-order layout of the point-of-sale
    // object and the four paths of the settings file.
    static DocumentSettings Read(clsParameters& parameters, const clsPOSParameter& pos);

    // The message that refuses these values, empty when they can be stored. Checked before
    // anything is assigned, so a refusal leaves the shared objects as loaded.
    QString Refusal() const;

    // Refreshes the company parameters and writes the values over them (a blank letter text keeps
    // the stored one), with the work-order layout in its own column, both rows in one transaction;
    // then the six keys of the settings file with the two layout numbers.
    void Write(clsParameters& parameters, clsPOSParameter& pos, std::int16_t invoiceLayout,
               std::int16_t invoicePreprint) const;
};

} // namespace qb
