// Reasons as the code knows them: building them, their English words, and the reason of a caught exception.
#include "base/reden.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <utility>

#include "base/bestanden.h"

namespace qz {

Reden& Reden::woorden(Tekstplaats plaats) {
    Deel d;
    d.soort = Deel::Soort::woorden;
    d.plaats = plaats;
    delen_.push_back(std::move(d));
    return *this;
}

Reden& Reden::tekst(std::string_view tekst) {
    // An empty text adds no part, so a reason built only from empty texts stays empty().
    if (tekst.empty()) return *this;
    // Texts side by side are one text.
    if (!delen_.empty() && delen_.back().soort == Deel::Soort::tekst) {
        // tekst(" ").tekst(pad) thus yields one part " PATH", not two.
        delen_.back().tekst += tekst;
        return *this;
    }
    Deel d;
    d.tekst = std::string(tekst);
    delen_.push_back(std::move(d));
    return *this;
}

Reden& Reden::systeem(int nummer) {
    Deel d;
    d.soort = Deel::Soort::systeem;
    d.nummer = nummer;
    delen_.push_back(std::move(d));
    return *this;
}

Reden& Reden::systeem(const std::error_code& ec) {
    // Codes of the generic or system category are kept by number, so that the system's reason is
    // worded in the program's language. Others keep their own message as text.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return systeem(ec.value());
    return tekst(ec.message());
}

Reden& Reden::regel() {
    return tekst("\r\n");
}

Reden& Reden::zin() {
    Deel d;
    d.soort = Deel::Soort::zin;
    delen_.push_back(std::move(d));
    return *this;
}

void Reden::eindig_zin(std::string& uit, bool na_woorden) {
    // After words of the tables or the system's reason, their own full stops are dropped first, so
    // "No file name given." followed by zin ends in exactly one stop. After a plain text, a stop
    // is always added: "1.5" becomes "1.5.".
    if (na_woorden)
        while (!uit.empty() && uit.back() == '.') uit.pop_back();
    uit += '.';
}

Reden& Reden::erbij(const Reden& ander) {
    // Texts go through tekst, so they merge with a text that ends this reason; other parts are
    // copied as they are.
    for (const Deel& d : ander.delen_) {
        if (d.soort == Deel::Soort::tekst)
            tekst(d.tekst);
        else
            delen_.push_back(d);
    }
    return *this;
}

Reden Reden::met_pad(Tekstplaats plaats, std::string_view pad) {
    Reden r(plaats);
    // met_pad(kLezen, "/a") gives a words part and the text " /a", which in English reads "Could
    // not read the file: /a".
    r.tekst(" ").tekst(pad);
    return r;
}

std::string Reden::engels() const {
    std::string uit;
    bool na_woorden = false;
    for (const Deel& d : delen_) {
        switch (d.soort) {
            case Deel::Soort::tekst:
                uit += d.tekst;
                break;
            case Deel::Soort::woorden:
                uit += d.plaats.engels;
                break;
            case Deel::Soort::systeem:
                uit += system_reason(d.nummer);
                break;
            case Deel::Soort::zin:
                eindig_zin(uit, na_woorden);
                break;
        }
        // A zin part itself resets na_woorden, so a second zin straight after the first adds
        // another stop.
        na_woorden = d.soort == Deel::Soort::woorden || d.soort == Deel::Soort::systeem;
    }
    return uit;
}

bool Reden::operator==(const Reden& ander) const {
    if (delen_.size() != ander.delen_.size()) return false;
    for (std::size_t k = 0; k < delen_.size(); ++k) {
        const Deel& a = delen_[k];
        const Deel& b = ander.delen_[k];
        // Descriptions are compared by section and item only; their English words play no part.
        if (a.soort != b.soort || a.tekst != b.tekst || a.nummer != b.nummer ||
            a.plaats.sectie != b.plaats.sectie || a.plaats.item != b.plaats.item)
            return false;
    }
    return true;
}

Reden Reden_van(const std::exception& e) {
    if (const auto* f = dynamic_cast<const Fout*>(&e)) return f->reden();
    // Checked before std::system_error, from which filesystem_error derives, so that its paths are
    // kept.
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        Reden r;
        if (!fs->path1().empty()) r.tekst(from_os_path(fs->path1()));
        // Without a first path the separator is the empty text, which tekst drops.
        if (!fs->path2().empty()) r.tekst(fs->path1().empty() ? "" : ", ").tekst(from_os_path(fs->path2()));
        // ": " stands only where a path went before it; a reason without paths is the system's
        // reason alone.
        if (!r.empty()) r.tekst(": ");
        return r.systeem(fs->code());
    }
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) return Reden().systeem(s->code());
    if (dynamic_cast<const std::bad_alloc*>(&e)) return Reden().systeem(ENOMEM);
    // A length_error counts as a range fault, like out_of_range.
    if (dynamic_cast<const std::out_of_range*>(&e) || dynamic_cast<const std::length_error*>(&e))
        return reden::kBereik;
    if (dynamic_cast<const std::overflow_error*>(&e)) return reden::kOverloop;
    if (dynamic_cast<const std::invalid_argument*>(&e)) return reden::kType;
    return reden::kOnverwacht;
}

}  // namespace qz
