// An open that ends with no file open leaves no window showing or acting on the closed file's
// records, and a file that cannot be read at all never costs the user the file that is open,
// from the recent files or the Open dialog, run with every window subsystem connected.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/bestandscommandos.h"
#include "app/instellingen.h"
#include "app/qf_password.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "import/import_koppelingen.h"
#include "language/qf_instellingen_koppelingen.h"
#include "language/vul_taal.h"
#include "ledger/qf_kolombreedte.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "reports/qf_rapport_koppelingen.h"
#include "startup_fixture.h"
#include "support/gewone_gebruiker.h"
#include "support/mutatie_records.h"

namespace qz {
namespace {

using platform::MsgAnswer;

// The windows that show the open file's records.
constexpr Venster kBestandsvensters[] = {Venster::QF_tb_LijstMutaties, Venster::QF_tb_LijstCatagorien,
                                         Venster::QF_tb_Grafiek_Line, Venster::QF_tb_Grafiek_pie};

class MisluktOpenen : public ::testing::Test, public test::StartupFixture {
  protected:
    MisluktOpenen() {
        // Every window subsystem besides the main window's own, as the program connects them.
        connect_settings_windows(*core);
        connect_lijstmutaties(*core);
        connect_kolombreedte(*core);
        connect_catagorie_vensters(*core);
        connect_mutatie_vensters(*core);
        connect_import(*core);
        connect_reports(*core);
        connect_chart_windows(*core, [this] { return data.Selected_jaar; });
        data.Instelling[Instelling_quickscreen] = "1";
        core->show();
        goed = home() + "/Huishouden.qfn";
    }

    // A saved file with a category and transactions of one year, as the user keeps it.
    void schrijf_goed(const std::string& pad, const std::string& wachtwoord = "",
                      const std::string& versie = kProgrammaVersie) {
        test::AppFixture f;
        f.data.Programma_versie = versie;
        for (const char* item : {"NL01", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        f.data.lst_catagorien.append(
            "Boodschappen\xBD"
            "eten\xBD"
            "0\xBD"
            "CAT-1\xBD"
            "3\xBD"
            "100\xBD\xBD"
            "0\xBD");
        for (const auto& r : {test::mut("BNK-A", "0", "12.50", "2", "3", "2006", "winkel", "brood", "CAT-1"),
                              test::mut("BNK-B", "1", "900.00", "1", "3", "2006", "werk", "loon"),
                              test::mut("STD-C", "0", "7.00", "9", "4", "2006", "markt", "kaas", "CAT-1")})
            f.data.lst_mutaties.append(r);
        f.data.Versleuteld = "0";
        if (!wachtwoord.empty())
            f.data.Opgeslagen_wachtwoord = Encrypt_string(wachtwoord, f.data.Sleutels.Woord_wachtwoord,
                                                          f.data.Sleutels.Encryptie_sleutel);
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }

    void open_goed() {
        schrijf_goed(goed);
        Open_bestand(core->app(), goed);
        ASSERT_EQ(data.Huidig_bestand, goed);
        for (Venster v : kBestandsvensters) ASSERT_EQ(data.Vlag(v), 1) << window_name(v);
        ASSERT_GT(Lijstmutaties::venster(*core)->LV_browse_mutaties.count(), 0);
    }

    // The open windows that show records, by name.
    std::vector<std::string> open_bestandsvensters() const {
        std::vector<std::string> open;
        for (Venster v : kBestandsvensters)
            if (data.Vlag(v) == 1) open.push_back(window_name(v));
        return open;
    }

    std::string goed;
};

TEST_F(MisluktOpenen, AnOpenThatEndsWithNoFileLeavesNoWindowOfTheClosedFile) {
    const std::string kapot = home() + "/Kapot.qfn";
    const std::string veel = home() + "/Veel.qfn";
    const std::string geheim = home() + "/Geheim.qfn";
    const std::string oud = home() + "/Oud.qfn";
    struct Geval {
        const char* naam;
        std::string pad;
        std::function<void()> voor;
    };
    const std::vector<Geval> gevallen = {
        {"cut short", kapot,
         [&] {
             schrijf_goed(kapot);
             std::filesystem::resize_file(kapot, std::filesystem::file_size(kapot) - 20);
         }},
        {"too many items", veel,
         [&] {
             schrijf_goed(veel);
             max_list_items() = 2;
         }},
        {"password cancelled", geheim,
         [&] {
             schrijf_goed(geheim, "pw");
             on_modal["QF_Password"] = [](platform::Form& f) { f.close(); };
         }},
        {"password refused", geheim,
         [&] {
             schrijf_goed(geheim, "pw");
             on_modal["QF_Password"] = [](platform::Form& f) {
                 auto& p = dynamic_cast<QF_Password&>(f);
                 QTest::keyClicks(p.txt_pass.line_edit(), "fout");
                 p.cmd_ok.click();
                 if (p.loaded()) p.cmd_annuleer.click();
             };
         }},
        {"version No", oud,
         [&] {
             schrijf_goed(oud, "", "0.1");
             diensten.messages.answers = {MsgAnswer::No};
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        open_goed();
        g.voor();
        Open_bestand(core->app(), g.pad);
        max_list_items() = kMaxListItems;
        on_modal.erase("QF_Password");

        EXPECT_TRUE(data.Huidig_bestand.empty());
        EXPECT_TRUE(data.lst_mutaties.empty());
        EXPECT_TRUE(data.lst_catagorien.empty());
        // No window shows a record the store no longer holds.
        EXPECT_EQ(open_bestandsvensters(), std::vector<std::string>{});
        EXPECT_EQ(Lijstmutaties::venster(*core), nullptr);
        // Nothing is stored while no file is open, whatever asks for it.
        modal_log.clear();
        core->mnu_mutatie_uitgave_Click();
        core->mnu_mutatie_inkomsten_Click();
        EXPECT_EQ(modal_log, std::vector<std::string>{});
        EXPECT_TRUE(data.lst_mutaties.empty());
        EXPECT_EQ(data.Bestand_gewijzigd, 0);
        EXPECT_FALSE(core->menu("mnu_mutaties").enabled());
        diensten.messages.boxes.clear();
        diensten.messages.answers.clear();
    }
}

// A file the user may not read is refused, with its reason in the program's language, from the
// recent files and from the Open dialog; the open file stays open with its windows, its rows
// and the recent files as they were.
TEST_F(MisluktOpenen, AFileTheUserMayNotReadIsRefusedBeforeTheOpenFileIsClosed) {
    Vul_taal_Nederlands(taal);
    core->Set_taal();
    open_goed();
    const std::string slot = map.pad("Slot.qfn");
    schrijf_goed(slot);
    ::chmod(slot.c_str(), 0);
    data.Instelling[Bookmark_1 + 1] = slot;
    core->Refresh_bookmarks();
    std::filesystem::permissions(home(), std::filesystem::perms::all);
    std::filesystem::permissions(goed, std::filesystem::perms::all);

    for (bool via_dialoog : {false, true}) {
        SCOPED_TRACE(via_dialoog ? "Open dialog" : "recent file");
        const std::string uit = test::als_gewone_gebruiker(map, [&] {
            diensten.messages.boxes.clear();
            if (via_dialoog) {
                diensten.file_dialogs.answers.push_back(slot);
                core->menu("mnu_load_file").click();
            } else {
                core->menu("mnu_bookmark_2").click();
            }
            std::string r;
            for (const auto& b : diensten.messages.boxes) r += b.text + "|";
            r += "\n" + data.Huidig_bestand + "\n" + std::to_string(data.lst_mutaties.size()) + "\n";
            QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(*core);
            r += std::to_string(lijst ? lijst->LV_browse_mutaties.count() : -1) + "\n";
            r += data.Instelling[Bookmark_1] + "\n" + data.Instelling[Bookmark_1 + 1] + "\n";
            for (Venster v : kBestandsvensters) r += std::to_string(data.Vlag(v));
            return r;
        });
        const std::string verwacht_box =
            "Er is een fout opgetreden.\r\n\r\nGeen toegang tot dit bestand: " + slot +
            "\r\nTorvane CODE:#FF1-0|";
        EXPECT_EQ(uit, verwacht_box + "\n" + goed + "\n3\n3\n" + goed + "\n" + slot + "\n1111");
    }
}

}  // namespace
}  // namespace qz
