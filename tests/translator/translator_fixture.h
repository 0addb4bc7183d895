// What the window tests of the translator share: its main window, loaded and shown on
// the service doubles, a documents folder in a temporary folder, and helpers that act
// as the user does.

#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app_windows/qt_app.h"
#include "language/taalbestanden.h"
#include "platform/test_diensten.h"
#include "support/temp_map.h"
#include "tools/translator/tr_core.h"

namespace qz::translator::test {

using qz::test::lees_bytes;
using qz::test::schrijf_bytes;

class TranslatorFixture : public ::testing::Test {
  protected:
    TranslatorFixture() {
        diensten.folders.docs = map.pad("docs");
        std::filesystem::create_directories(diensten.folders.docs);
        core = new TR_Core(diensten.services());
        core->load();
        core->show();
    }
    ~TranslatorFixture() override {
        platform::set_modal_driver(nullptr);
        delete core.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs act on every modal window of type T shown while f runs.
    template <typename T>
    void met_dialoog(const std::function<void(T&)>& act, const std::function<void()>& f) {
        platform::set_modal_driver([act](platform::Form& venster) {
            if (auto* d = dynamic_cast<T*>(&venster)) act(*d);
        });
        f();
        platform::set_modal_driver(nullptr);
    }

    // A language file in the documents folder: form names "Form k" (none for form 7),
    // the texts given for form 2 from slot 0 on, and a header.
    std::string schrijf_taal(const std::string& naam, const std::vector<std::string>& form2 = {}) {
        Taalteksten t;
        for (int k = 1; k <= 24; ++k)
            if (k != 7) t.Sectienaam[static_cast<std::size_t>(k)] = "Form " + std::to_string(k);
        t.Slot(1, 0) = "File";
        t.Slot(1, 2) = "Open";
        for (std::size_t i = 0; i < form2.size(); ++i) t.Slot(2, static_cast<int>(i)) = form2[i];
        const char* header[] = {"Quillory", "2.28", "Ann", "01-06-2027", "3"};
        for (std::size_t i = 0; i < 5; ++i) t.Taal_header[i] = header[i];
        t.Taal_header[120] = "kept";
        const std::string pad = map.pad("docs/" + naam);
        EXPECT_TRUE(Schrijf_taalbestand(t, pad, diensten.messages));
        return pad;
    }

    // Open file with the dialog answering path.
    void open(const std::string& pad) {
        diensten.file_dialogs.answers.push_back(pad);
        core->mnu_open_Click();
    }

    void kies_formulier(int k) { core->lst_forms.set_list_index(k - 1); }
    void kies_rij(int r) { core->lst_lang.set_list_index(r); }
    // A click on row r of the row list with a mouse button, as the user gives it.
    void klik_rij(int r, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen = {}) {
        QListWidget* w = core->lst_lang.list_widget();
        QTest::mouseClick(w->viewport(), knop, toetsen, w->visualItemRect(w->item(r)).center());
    }

    std::vector<std::string> rijen() const {
        std::vector<std::string> r;
        for (int i = 0; i < core->lst_lang.list_count(); ++i) r.push_back(core->lst_lang.list(i));
        return r;
    }
    std::vector<std::string> box_teksten() const {
        std::vector<std::string> r;
        for (const auto& b : diensten.messages.boxes) r.push_back(b.text);
        return r;
    }

    qz::test::QtApp app;
    qz::test::TempMap map;
    platform::TestServices diensten;
    QPointer<TR_Core> core;
};

}  // namespace qz::translator::test
