// The notes window: the user's short notes, each with one of three importance levels,
// kept in "MyNotes.dat" in the "My Notes" folder independent of the open data file. The
// window reads the file whenever it opens and writes it after every save and delete.
//
// A note is stored as its importance digit, its text and the field terminator. Edit
// and Delete act on the highlighted note (Geselecteerde_rij follows the list's
// highlight, whatever changed it), or on none while no note is highlighted. The
// note being edited is remembered by its row number, so that Save changes that note
// even when another row was clicked meanwhile, and found again by what it holds whenever
// the notes are read anew (after a delete, stored or not, or a save that failed). A stored
// note whose importance does not read as a number is kept, with the lowest importance.
//
// The list shows what the notes file holds. A save or delete after the file was deleted
// on disk starts from what it holds now (no notes) and stores only the user's own note. A
// note whose save failed (a full disk, or No to saving over notes stored elsewhere
// meanwhile) is not listed as stored: it stays in the text box, with its importance and,
// for an edit, the note it replaces, until a save stores it or the user lets it go; the
// status says so. What the box holds and the notes file does not (a note not saved yet or
// whose save failed, an edit that changed its note) is never dropped unasked: New, Edit
// and closing the window ask first, and a window the program closes keeps it as a note
// that waits for a save, shown again when the window opens; Exit asks about such a note.

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/qf_core.h"
#include "base/reden.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/listview.h"

class QStatusBar;

namespace qz {

class QF_Notities : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_Notities(QF_Core& core);
    ~QF_Notities() override;

    void Set_taal() override;

    // Controls.
    platform::PictureBox Pic_XP_infobar{this};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::ListView LV_Notities{this};
    platform::TextBox txt_tekst{this};
    platform::ImageCombo Combo_belang{this};
    platform::CommandButton cmd_opslaan{this};
    std::unique_ptr<platform::StatusBar> StatusBar;
    // The popup menu with its items New, Delete and Edit.
    platform::MenuItem& mnu_notitie() const;
    platform::MenuItem& mnu_new() const;
    platform::MenuItem& mnu_del() const;
    platform::MenuItem& mnu_edit() const;

    // Members of the window.
    float Bewerk_modus = 0;
    float Geselecteerde_rij = 0;
    std::int16_t Sorteer_kolom = 0;
    // The row number of the note being edited (0 for none).
    float Bewerkte_rij = 0;

    // Event handlers, public so that tests reach them as the user would.
    void cmd_opslaan_Click();
    void txt_tekst_KeyPress(int& key);
    void Combo_belang_KeyPress(int& key);
    void LV_Notities_Click();
    void LV_Notities_DblClick();
    void LV_Notities_KeyUp(int key_code, int shift);
    void LV_Notities_MouseDown(int button, int shift, int x, int y);
    void LV_Notities_ColumnClick(int column);
    void mnu_new_Click();
    void mnu_del_Click();
    void mnu_edit_Click();

    // The notes file.
    std::string notities_pad() const;

  protected:
    void on_load() override;  // Form_Load
    void on_unload() override;
    void resizeEvent(QResizeEvent* event) override;
    // The close box and Escape: they ask first about a note the file does not hold.
    bool on_query_close() override;

  private:
    void Set_layout();
    // A note as the list shows it, to find it again once the notes are read anew: its
    // importance and text, and how many notes above it read the same.
    // zonder: the row of a note being deleted, counted as gone (its own key finds no row).
    using Notitiesleutel = std::pair<std::string, int>;
    Notitiesleutel sleutel_van(int rij, int zonder = 0) const;
    int rij_van(const Notitiesleutel& sleutel) const;
    platform::ScreenPlace<Notitiesleutel> plaats_op_scherm(int zonder = 0) const;
    // The note being edited by its key, none when no note is (or it is the row zonder).
    std::optional<Notitiesleutel> bewerkte_sleutel(int zonder = 0) const;
    // Edit mode on the listed note of that key, or new-note mode when none is listed.
    void neem_bewerking_op(const std::optional<Notitiesleutel>& sleutel);
    // True while the box holds a note the notes file does not: text for a new note, or an
    // edit whose text or importance differs from the note it was taken up for.
    bool onbewaarde_tekst() const;
    // Asks (with the question at vraag) about a note the box holds and the file does not,
    // before the box takes up another or the window closes: true when it may (the note was
    // stored or let go, or there was none).
    bool onbewaarde_tekst_weg(Tekstplaats vraag);
    // Reads the notes again; the list stays where plaats remembers it on screen (where it
    // stands now when none is given). lees_bestand false: the list built again from the
    // notes text as the program holds it, without reading the file.
    void Laad_notities(bool lees_bestand = true);
    void Laad_notities(const platform::ScreenPlace<Notitiesleutel>& plaats, bool lees_bestand = true);
    void Voeg_notitie_toe(const std::string& record);
    // False when the notes were not stored; *geweigerd then says whether the user would
    // not save over notes stored elsewhere meanwhile.
    bool Bewaar_notities(bool* geweigerd = nullptr);
    void Set_menu_status();
    void toon_aantal();
    int rij_van_nummer(float nummer) const;
    void paint_row(QPainter& p, const QRect& rect, int index) const;
    class Toetsfilter;

    QF_Core& core_;
    Toepassing& app_;
    QStatusBar* statusbalk_ = nullptr;
    std::unique_ptr<platform::MenuBar> menu_;
    std::unique_ptr<Toetsfilter> toetsfilter_;
    bool oplopend_ = true;
    bool in_layout_ = false;
    // False while the notes file stands but could not be read: the window then lists no
    // notes (none of an earlier read either) and does not count them as if the file held none.
    bool gelezen_ = true;
};

}  // namespace qz
