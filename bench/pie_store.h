// A data store for the pie benchmarks: twelve categories and 100,000 transactions over
// ten years (about 830 a month), newest first; four in five carry a category.

#pragma once

#include <random>
#include <string>
#include <vector>

#include "app/mutaties.h"

namespace qz {

// Total transactions; divided by 120 months it gives per_maand = 833 in fill_pie_store below.
inline constexpr std::size_t kPieTransacties = 100000;

// Fills the store of app; gives the category ids.
inline std::vector<std::string> fill_pie_store(Toepassing& app) {
    QF_Data& data = app.data;
    std::vector<std::string> ids;
    // A fixed seed, so every run builds the same store and the benchmark figures can be compared.
    std::mt19937 rng(2006);
    for (int k = 0; k < 12; ++k) {
        // The id depends only on k, never on rng, so the ids stay the same however the draws below
        // change.
        const std::string id = "CAT-" + CRC32_van_tekst("categorie " + std::to_string(k));
        ids.push_back(id);
        const std::string t = "\xBD";
        data.lst_catagorien.append("Categorie " + std::to_string(k) + t + t + "0" + t + id + t +
                                   std::to_string(1 + k * 2) + t + "0" + t + t + "0" + t);
    }
    const char* names[] = {"Albert", "Kiosk", "Employer", "Garage", "", "Landlord", "Shell", "Bakery"};
    // 100,000 / 120 = 833 by integer division; months are counted in blocks of 833 transactions.
    const std::size_t per_maand = kPieTransacties / 120;
    for (std::size_t i = 0; i < kPieTransacties; ++i) {
        std::string rek = "NL01BANK0123456789",
                    bedrag = std::to_string(rng() % 1000) + "," + std::to_string(rng() % 100);
        // Index to year and month, newest first: i = 0 is 2009 month 12, i = 833 is 2009 month 11,
        // and i = 9,996 (833 × 12) begins 2008 month 12.
        const int jaar = 2009 - static_cast<int>(i / (per_maand * 12));
        const int maand = 12 - static_cast<int>((i / per_maand) % 12);
        std::string dag = std::to_string(1 + rng() % 28), ms = std::to_string(maand),
                    js = std::to_string(jaar);
        std::string vanaan = names[rng() % 8], oms = "payment " + std::to_string(i), details;
        // A draw of 1 to 4 out of 5 picks one of the twelve ids with a second draw; a draw of 0
        // leaves the transaction without a category.
        const std::string cat = rng() % 5 ? ids[rng() % ids.size()] : std::string();
        data.lst_mutaties.append(Maak_mutatie_record(app, rek, "", static_cast<int>(rng() % 4 == 0), bedrag,
                                                     dag, ms, js, vanaan, oms, cat, details,
                                                     "BNK-" + std::to_string(i)));
    }
    return ids;
}

}  // namespace qz
