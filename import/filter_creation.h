// The eight built-in bank filters. Each builder overwrites all 51 fields of the given
// definition (the program passes its current definition).

#pragma once

#include <array>

#include "import/filter_record.h"

namespace qz {

void Maak_filter_ABN_AMRO(Filter_record& f);
void Maak_filter_Rabobank(Filter_record& f);
void Maak_filter_Postbank(Filter_record& f);
void Maak_filter_Girotel(Filter_record& f);
void Maak_filter_HSBC(Filter_record& f);
void Maak_filter_SNS(Filter_record& f);
void Maak_filter_ING(Filter_record& f);
void Maak_filter_Fortis(Filter_record& f);

struct Standaard_filter {
    const char* bestandsnaam;  // the file written into "My Filters"
    void (*maak)(Filter_record&);
};

// The built-in filters in the order their files are written.
const std::array<Standaard_filter, 8>& Standaard_filters();

}  // namespace qz
