#pragma once
// The standing notes of the items of one hire contract, edited apart from their window: the items
// with their notes, a working set picked from them, notes composed onto many items at once, and
// every item's note written in one go. Nothing is written before Accept.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct ContractItemNoteRow {
    QString ItemCode;
    QString Description;
    QString Notes;
    bool Checked = false;
};

struct ContractWorkingItem {
    QString ItemCode;
    QString Description;
    bool Checked = false;
};

class ContractItemNotes {
public:
    // A stored note holds at most this many characters.
    static constexpr int MaxNoteLength = 255;

    std::int32_t ContractID = 0;
    std::int32_t GroupNumber = 0;
    std::vector<ContractItemNoteRow> Available;  // each item of the contract once
    std::vector<ContractWorkingItem> Selected;   // the working set

    // Reloads the items and their notes; the working set stays. With a long-term contract an item
    // shows the note it has under any hire contract of it; without one, only this contract's.
    void LoadContractItems();

    void Forward();  // the checked items into the working set, each item once
    void Back();     // the checked rows out of the working set
    // Each returns the refusal when a note would pass MaxNoteLength, and then changes nothing.
    QString Allocate(const QString& text);      // appended to every item of the working set
    QString AddToChecked(const QString& text);  // appended to the checked items
    QString Override(const QString& text);      // the checked items' notes replaced

    // Writes every item's note, all or none: a failure leaves the stored notes as they were and
    // is raised.
    void Accept() const;

    static QString TooLongMessage(const QString& itemCode);

private:
    template <typename Change>
    QString compose(Change change);
};

inline constexpr const char* NotesOverriddenMessage = "Notes/Instructions Override was Successful.";
inline constexpr const char* NotesSavedMessage = "Notes Saved Successfully!";

} // namespace qb
