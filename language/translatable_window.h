// A window whose texts a change of language assigns again while it is open: the
// program settings reach every open window through this when the user picks a
// language file.

#pragma once

namespace qz {

class TranslatableWindow {
  public:
    virtual ~TranslatableWindow() = default;
    // Assigns every caption and tooltip of the window from the current language tables.
    virtual void Set_taal() = 0;
};

}  // namespace qz
