// A data store with an open data file, the built-in filters in "My Filters" and the
// service doubles, for the windows of the bank import. Texts come from the marker
// table: text S.I reads "S.I".

#pragma once

#include <QCoreApplication>
#include <filesystem>

#include "app/standaard_bestanden.h"
#include "app_windows/qt_app.h"
#include "platform/form.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"

namespace qz::test {

struct ImportWindowFixture : AppFixture {
    ImportWindowFixture() {
        data.Programma_map = map.map() + "program/";
        data.Data_map = map.map() + "data/";
        data.Filter_map = data.Data_map + "My Filters/";
        data.Import_map = data.Data_map + "Imported files/";
        for (const std::string& m : {data.Programma_map, data.Filter_map})
            std::filesystem::create_directories(m);
        data.Instelling[42] = "1";
        data.Instelling[41] = "0";
    }
    ~ImportWindowFixture() {
        platform::set_modal_driver(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void open_file(const std::string& rekening = "123456789") {
        for (const std::string& s : {rekening, std::string("100.00"), std::string("0"), std::string(),
                                     std::string("\x80"), std::string("Anna")})
            data.lst_filesettings.append(s);
    }
    void built_in_filters() { Maak_standaard_filters(app); }
    std::string bank_file(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(data.Data_map);
        const std::string pad = data.Data_map + name;
        schrijf_bytes(pad, text);
        return pad;
    }

    QtApp qt;
    platform::TestServices diensten;
};

}  // namespace qz::test
