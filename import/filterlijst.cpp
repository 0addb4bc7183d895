// The listing of a filter definition to copy into an e-mail: one "FF_k = value" line per field.
#include "import/filterlijst.h"

#include <charconv>

namespace qz {

std::string number_text(float v) {
    char buf[32];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string Filter_listing(const Filter_record& f) {
    std::string r;
    for (int k = 0; k < 51; ++k) {
        std::string waarde;
        if (Filter_record::Is_getal(k))
            waarde = number_text(f.Getal(k));
        else if (k == 0 && f.FF[0] == "\n")
            waarde = "chr10";
        else if (k == 1 && f.FF[1] == "\t")
            waarde = "chr9";
        else
            waarde = f.FF[static_cast<std::size_t>(k)];
        r += "\tFF_" + std::to_string(k) + " = \"" + waarde + "\"\r\n";
    }
    return r;
}

}  // namespace qz
