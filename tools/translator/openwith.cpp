// The translator's opening of a document or web address with the desktop's program for it.
#include "tools/translator/openwith.h"

#include "base/bestanden.h"
#include "base/tekst.h"

namespace qz::translator {

void Class_Openwith::OpenDialog(const std::string& path) {
    const std::string begin = lower_cp1252(path.substr(0, 8));
    if (begin.rfind("http://", 0) == 0 || begin.rfind("https://", 0) == 0) {
        opener_.open_address(path);
        return;
    }
    // Also when the desktop's opener finds out only after its search that it cannot.
    platform::ProgramChooser& chooser = chooser_;
    if (!opener_.open_document(path,
                               [&chooser, path](const Reden&) {
                                   if (Bestand_bestaat(path)) chooser.choose_program(path);
                               }) &&
        Bestand_bestaat(path))
        chooser_.choose_program(path);
}

}  // namespace qz::translator
